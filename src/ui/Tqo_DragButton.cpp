#include "ui/Tqo_DragButton.h"

#include <algorithm>

#include "platform/Host.h"
#include "platform/Input.h"
#include "ui/Tqo_MenuHandler.h"

void Tqo_DragButton::MouseDown(uint8_t button, uint8_t, int32_t x, int32_t y) {
  if (button != platform::mbLeft || !Enabled) return;
  const TPoint at = ScreenPos();
  grabX_ = x - at.X;
  grabY_ = y - at.Y;
  Held = true;
  Moved = false;
  if (MenuHandler) MenuHandler->SetDragSource(this);
}

void Tqo_DragButton::MouseDrag(uint8_t, int32_t x, int32_t y) {
  if (!Held) return;
  // The button stays wholly on the screen.
  const TPoint origin = Parent ? Parent->GetClientOrigin() : TPoint{};
  const int32_t screenX = std::clamp(x - grabX_, 0, std::max(0, platform::kScreenWidth - Width));
  const int32_t screenY = std::clamp(y - grabY_, 0, std::max(0, platform::kScreenHeight - Height));
  const int32_t left = screenX - origin.X, top = screenY - origin.Y;
  if (left == Left && top == Top) return;
  SetBounds(left, top, Width, Height);
  Moved = true;
}

void Tqo_DragButton::MouseUp(uint8_t button, uint8_t, int32_t, int32_t) {
  if (button != platform::mbLeft || !Held) return;
  Held = false;
  if (Moved) EndDrag(Left, Top);
  else FireClick();
}

void Tqo_DragButton::EndDrag(int32_t left, int32_t top) {
  SetBounds(left, top, Width, Height);
  if (const TWidgetEvent onDragEnd = OnDragEnd) onDragEnd(this);
}

int32_t Tqo_DragButton::CurrentFrame() const { return Held ? kPressedFrame : Tqo_Button::CurrentFrame(); }
