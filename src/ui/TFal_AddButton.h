#pragma once
// A picture button that carries an integer (its Tag) and hands it to its
// owner: a left press while enabled and visible shows the pressed frame
// (frame 1 of the strip) and fires OnClickTag with the tag at once; the
// release, wherever it happens, shows frame 0 again. Every press fires:
// there is no 250 ms lock. A disabled button shows frame 2 and ignores
// presses. The arrows and buy buttons of the mall and many lists use it.
#include <cstdint>

#include "ui/Tqo_Button.h"

class TFal_AddButton : public Tqo_Button {
 public:
  explicit TFal_AddButton(Tqo_GrBasic* parent = nullptr);

  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void MouseUp(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void Draw(const TPaintContext& ctx) override;
  int32_t CurrentFrame() const override;

  bool Held = false;  // pressed and not yet released
};
