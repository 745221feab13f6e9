#pragma once
// The play assistant's object: the game stage ticks it, and it counts the
// ticks. No automation runs and no window is shown. The status notices read
// and change its synthesis fields: the item it synthesises (0 none), the
// automatic-synthesis tick, the successes and their label's text; the
// work results count the failures and set their label's text (lbl11).
#include <cstdint>
#include <string>

// Least version: counts ticks only; no automation, no window; the synthesis fields are only kept
class TForm3 {
 public:
  void Tick() { ++Ticks; }
  // Shows the assistant when it is hidden, hides it when it is shown.
  void ToggleWindow(int32_t /*page*/) { WindowShown = !WindowShown; }
  bool WindowShown = false;
  long Ticks = 0;  // ticks run so far
  uint16_t SynthesisItem = 0;
  bool SynthesisTicked = false;
  int32_t SuccessCount = 0;
  std::string SuccessText;
  int32_t FailureCount = 0;
  std::string FailureText;  // lbl11
};

extern TForm3* Form3;
