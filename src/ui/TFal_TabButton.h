#pragma once
// A tab of a window's tab row: a picture button that stays pressed while it
// is selected. A left press on an enabled tab fires OnClickTag with its tag
// (the owner selects the tab itself, so a tab the owner refuses does not
// stay pressed). Frames: 0 normal, 1 selected.
#include <cstdint>

#include "ui/Tqo_Button.h"

class TFal_TabButton : public Tqo_Button {
 public:
  explicit TFal_TabButton(Tqo_GrBasic* parent = nullptr);

  void SetSelected(bool selected) { Selected = selected; }
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void Draw(const TPaintContext& ctx) override;
  int32_t CurrentFrame() const override;

  bool Selected = false;
};
