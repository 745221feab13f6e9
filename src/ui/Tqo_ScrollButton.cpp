#include "ui/Tqo_ScrollButton.h"

#include <algorithm>

#include "media/Tqo_CachePicDB.h"
#include "platform/Input.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_MenuHandler.h"

int32_t Tqo_ScrollButton::Clamp(int32_t value) const {
  // A minimum above the maximum wins.
  return std::max(MinPos, std::min(value, MaxPos));
}

void Tqo_ScrollButton::SetPosition(int32_t value) {
  const int32_t p = Clamp(value);
  if (Axis == kVertical) SetTop(p);
  else SetLeft(p);
}

void Tqo_ScrollButton::SetMin(int32_t value) {
  MinPos = value;
  SetPosition(Position());
}

void Tqo_ScrollButton::SetMax(int32_t value) {
  MaxPos = value;
  SetPosition(Position());
}

void Tqo_ScrollButton::Draw(const TPaintContext& ctx) {
  if (!CachePicDB) return;
  const TPoint at = ScreenPos();
  CachePicDB->DrawPicture(PictureId, ctx.Target, at.X, at.Y, 1);
}

void Tqo_ScrollButton::MouseDown(uint8_t button, uint8_t, int32_t x, int32_t y) {
  if (button != platform::mbLeft || !Enabled) return;
  const TPoint at = ScreenPos();
  grab_ = Axis == kVertical ? y - at.Y : x - at.X;
  Held = true;
  if (MenuHandler) MenuHandler->SetDragSource(this);
}

void Tqo_ScrollButton::MouseDrag(uint8_t, int32_t x, int32_t y) {
  if (!Held) return;
  const TPoint origin = Parent ? Parent->GetClientOrigin() : TPoint{};
  const int64_t wanted = Axis == kVertical ? static_cast<int64_t>(y) - grab_ - origin.Y
                                           : static_cast<int64_t>(x) - grab_ - origin.X;
  const int32_t p = Clamp(static_cast<int32_t>(std::clamp<int64_t>(wanted, INT32_MIN, INT32_MAX)));
  if (p == Position()) return;
  SetPosition(p);
  if (const TWidgetEvent onMove = OnMove) onMove(this);
}

void Tqo_ScrollButton::MouseUp(uint8_t button, uint8_t, int32_t, int32_t) {
  if (button != platform::mbLeft || !Held) return;
  Held = false;
  if (const TWidgetEvent onRelease = OnRelease) onRelease(this);
}
