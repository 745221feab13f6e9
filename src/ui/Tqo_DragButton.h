#pragma once
// A picture button the player can drag to another place (the money buttons
// of the top bar are top-level windows of this class). A press grabs it;
// while the mouse moves it follows, kept on the screen; the release fires
// OnDragEnd when it moved, OnClick when it did not. Frame 1 of its strip
// shows while it is held. Click and EndDrag do the same from code.
#include "ui/Tqo_Button.h"

class Tqo_DragButton : public Tqo_Button {
 public:
  using Tqo_Button::Tqo_Button;

  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void MouseDrag(uint8_t shift, int32_t x, int32_t y) override;
  void MouseUp(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  int32_t CurrentFrame() const override;

  // Fires OnClick.
  void Click() { FireClick(); }
  // Moves the button to its dropped place (parent coordinates) and fires
  // OnDragEnd.
  void EndDrag(int32_t left, int32_t top);

  bool Held = false;
  bool Moved = false;
  TWidgetEvent OnDragEnd;

 private:
  int32_t grabX_ = 0;  // the mouse point inside the button at the press
  int32_t grabY_ = 0;
};
