#pragma once
// The battle screen's mouse on the battle model: while the scene is in its
// battle mode, a press that no window takes, every move and every release
// reach the model (TVH_Fight::ClickAt, MouseMoveAt, MouseUpAt) with screen
// coordinates. The battle widget kit's router owns it and registers it
// after the kit's own filter, so a press the kit's panel holds never
// reaches the battle.
#include <cstdint>

#include "ui/TInputFilter.h"

// Least version: a press is not dropped while a battle hotkey is pending (the battle screen's key handling is not built)
class TBattleScreenMouse final : public TInputFilter {
 public:
  // Whether the battle screen takes the mouse now: a battle model exists
  // and the scene shows the battle.
  static bool Active();

  bool FilterMouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  bool FilterMouseUp(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  bool FilterMouseMove(uint8_t shift, int32_t x, int32_t y) override;
};
