#pragma once
// A window the player moves by dragging it with the left button: the press
// holds the pointer's offset from the corner, the drag moves the corner
// with the pointer, the release leaves the window where it is.
#include <cstdint>

#include "ui/TWindowDrag.h"
#include "ui/Tqo_Form.h"

class Tmek_FloatForm : public Tqo_Form {
 public:
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void MouseDrag(uint8_t shift, int32_t x, int32_t y) override;
  void MouseUp(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  TWindowDrag Drag;
};
