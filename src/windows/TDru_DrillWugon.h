#pragma once
// The martial-art practice window's object: the practice chosen, its
// automatic-refill toggle ("自动补精") and its paused flag, which the resume
// record reads; the global is nil while it is closed. It draws nothing and
// takes no input. A resumed training opens it on a page and takes the saved
// practice and refill toggle back.
#include <cstdint>
#include <vector>

#include "ui/Tqo_Form.h"

// Least version: no window content; only the practice value, the refill toggle, the paused flag, the resumed training's page and the item number of the training item that opened it
class TDru_DrillWugon : public Tqo_Form {
 public:
  uint16_t PracticeValue = 0;  // the practice chosen; 0 when none
  uint8_t AutoRefill = 0;      // "自动补精" is on
  uint8_t Paused = 0;
  uint8_t Page = 0;
  uint16_t ItemNumber = 0;     // the training item that opened it (0: none)
  // The skill list: ids with their levels and proficiencies, by position.
  std::vector<uint16_t> SkillIds;
  std::vector<uint16_t> Levels;
  std::vector<int32_t> Proficiencies;

  // Shows the window on `page`.
  void Open(uint8_t page);
  // Goes on with the saved practice; `option` 1 switches the refill on.
  void ResumeTraining(uint16_t practice, uint8_t option);
};

extern TDru_DrillWugon* Dru_DrillWugon;

// The self-practice request [63] with the window's practice value (0 while
// it is closed); once queued with a practice, the window closes. Nothing
// without the message sender.
void RequestSelfPractice(int32_t skill, int32_t mode);


// Sets the drill window hooks (scene/DrillWindowHooks.h) to reach this
// window while it exists, until the stage ends.
void InstallDrillWindowHooks();
