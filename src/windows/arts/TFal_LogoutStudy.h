#pragma once
// The offline-study window ("离线练功"): the player picks one learned
// martial art the character keeps practising while offline. It lists the
// arts of the skill table (all but empty entries and 2501) with level and
// proficiency, nine rows a page; a clicked row is tested against the study
// rules (one notice per failed rule) and stays selected when they pass;
// the confirm button sends [31 A8] + the skill id, after using item 37368
// when the bags hold it. Opened by an NPC's service and by an item: the
// opener makes the window and calls Show. One global, LogoutStudy.
//
// Layout (window coordinates): (230, 85), 290 x 300, border 8, the second
// border set, "add011"; the close box "cls002" (294, 3); the confirm button
// "log011" (124, 260, 48 x 20); the scroll bar: up "scr007" (296, 42), down "scr008"
// (296, 232), thumb "scr005" from y 56 to 222, track "scr004". Rows at
// y 67 + 20 row: the name at x 10, level "/" proficiency at x 170.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Tqo_Form.h"
#include "windows/arts/SkillPointCap.h"

class TFal_Scroll;
class Tqo_Button;
class Tqo_CloseButton;

// One sect of the offline study: the character's sect code, its token item
// and the four sect arts.
struct TOfflineStudySect {
  uint16_t SectCode = 0;
  uint16_t TokenItem = 0;
  uint16_t Arts[4] = {};
};

class TFal_LogoutStudy : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 230, kTop = 85, kWidth = 290, kHeight = 300;
  static constexpr int32_t kRows = 9;
  static constexpr int32_t kRowTop = 67, kRowPitch = 20;
  static constexpr int32_t kRowLeft = 10, kRowRight = 300;
  static constexpr int32_t kLevelColumn = 170;
  static constexpr uint16_t kPairArt = 2501;
  static constexpr uint16_t kStudyItem = 37368;  // used before the request
  static constexpr uint16_t kWaiverItem = 40787;  // spares the basic ratio and the experience test

  // Builds the window; nothing selected.
  TFal_LogoutStudy();

  // Fills the lists from the skill table (entry order, without ids 0 and
  // 2501), the scroll maximum max(0, count - 9), focused and modal.
  void Show();
  // Lists emptied, modal released, out of the window manager, freed after
  // the running handler, the global cleared.
  void Close();
  // Nothing without a selection; item 37368 used first when held, then
  // [31 A8] + skill id, and the window closes.
  void Confirm();

  // The study rules for an art at a level; every refusal but those of
  // 2501 and a missing basic art shows its notice.
  bool CanStudy(uint16_t skill, int32_t level);
  // The art is one of the character's sect's four and the character holds
  // the sect's token item; else "非自身门派武功".
  bool CheckSect(uint16_t skill);
  // The attribute minimums of kind 1 or 2 (the first failure noticed).
  bool CheckAttributes(int32_t kind, uint16_t skill);
  // The level caps of the capped sect arts ("武功等级过高，无法再练").
  bool CheckLevel(uint16_t skill, int32_t level);
  // The basic-skill rule (steps of a catalogue art's basic arts).
  bool CheckBasicSkill(uint16_t skill, int32_t level);

  // The sect of a sect code; nullptr for an unlisted code.
  static const TOfflineStudySect* SectOf(int32_t sectCode);
  // The visible row (0..8) under the screen point whose list index exists;
  // -1 for none.
  int32_t RowAt(int32_t x, int32_t y) const;
  int32_t FirstRow() const;

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  std::vector<std::string> Names;
  std::vector<uint16_t> SkillIds;
  std::vector<uint16_t> Levels;
  std::vector<int32_t> Proficiencies;
  int32_t Selected = -1;
  // The server's training entries 0..49 (activity 23), kept as they arrive.
  static constexpr int32_t kTrainingEntries = 50;
  std::array<TSkillPointCap, kTrainingEntries> TrainingEntries{};
  TFal_Scroll* Scroll = nullptr;
  Tqo_CloseButton* CloseBox = nullptr;
  Tqo_Button* ConfirmButton = nullptr;
};

extern TFal_LogoutStudy* LogoutStudy;
