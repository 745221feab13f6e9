#pragma once
// The battle view's input: while a battle model exists it watches the
// window manager's keys and mouse moves for the arrow keys held and the
// mouse position, which the view scrolling reads, and the control key held,
// which shows the grid's cell lines (gmViewFlag). It takes no event: the
// keys and moves go on to the windows as before.
#include "ui/TInputFilter.h"

class TVH_Fight;

// Least version: only the arrow keys, the control key and the mouse position reach the model here; the battle screen's hotkeys and menu keys are not routed, so the game master's tally request 245 is never sent (its clicks go through the battle screen's mouse, TBattleScreenMouse)
class TBattleViewInput : public TInputFilter {
 public:
  // Registers with the window manager (when it exists) for the life of
  // the model.
  explicit TBattleViewInput(TVH_Fight& fight);

  bool FilterKeyDown(uint16_t& key, uint8_t shift) override;
  bool FilterKeyUp(uint16_t& key, uint8_t shift) override;
  bool FilterMouseMove(uint8_t shift, int32_t x, int32_t y) override;

 private:
  void SetHeldKey(uint16_t key, uint8_t held);
  TVH_Fight& fight_;
};
