#pragma once
// The auction's own-items pop-up: 250 x 180 at 327,253 on "add012" with
// the scroll parts "cwugon21" (track) .. "cwugon24" (thumb). It shows the
// main window's pop-up lines (SellsMainForm->PopLines) from TopIndex on,
// a row of 20 pixels each: a channel's header line in colour 2047, the own
// items' lines in white. A press selects the line under the mouse; nothing
// else happens.
#include <cstdint>

#include "ui/TDru_PopForm.h"

class TDru_MySellPop : public TDru_PopForm {
 public:
  static constexpr int32_t kLeft = 327, kTop = 253, kWidth = 250, kHeight = 180;
  static constexpr int32_t kTextLeft = 10, kTextTop = 10;
  static constexpr uint16_t kHeaderColour = 2047, kLineColour = 0xFFFF;

  TDru_MySellPop();

  void Init() override;
  // The line index under the window point (x, y); -1 when none.
  int32_t LineAt(int32_t x, int32_t y) const;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
};

extern TDru_MySellPop* MySellPop;
