#pragma once
// A check box: a 12 x 12 box at the left with a tick while Checked, the
// caption 4 pixels after it. A left press on an enabled box flips Checked
// and fires OnClick; SetChecked changes the state without an event.
#include <functional>

#include "ui/Tqo_GrBasic.h"

class TN_CheckBox : public Tqo_GrBasic {
 public:
  static constexpr int32_t kBoxSize = 12;

  explicit TN_CheckBox(Tqo_GrBasic* parent = nullptr);

  void SetChecked(bool on) { Checked = on; }
  void Draw(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  bool Checked = false;
  std::function<void()> OnClick;
};
