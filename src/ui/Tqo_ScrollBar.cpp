#include "ui/Tqo_ScrollBar.h"

#include <algorithm>

#include "media/Tqo_CachePicDB.h"
#include "platform/Input.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"

Tqo_ScrollBar::Tqo_ScrollBar(Tqo_GrBasic* parent) : Tqo_GrBasic(parent) {
  Transparent = true;
  Enabled = false;
}

void Tqo_ScrollBar::ChangeTo(int32_t position) {
  const int32_t p = std::max(MinValue, std::min(position, MaxValue));
  if (p == Pos) return;
  Pos = p;
  if (const auto onChange = OnChange) onChange(p);
}

void Tqo_ScrollBar::SetRange(int32_t minValue, int32_t maxValue, int32_t position) {
  MinValue = minValue;
  MaxValue = std::max(minValue, maxValue);
  Enabled = MinValue < MaxValue;
  ChangeTo(position);
}

void Tqo_ScrollBar::SetMax(int32_t maxValue) { SetRange(MinValue, maxValue, Pos); }

void Tqo_ScrollBar::SetPosition(int32_t position) { ChangeTo(position); }

void Tqo_ScrollBar::SetUpPicture(const std::string& name) { UpPicture = UiPicture(name); }
void Tqo_ScrollBar::SetDownPicture(const std::string& name) { DownPicture = UiPicture(name); }
void Tqo_ScrollBar::SetThumbPicture(const std::string& name) { ThumbPicture = UiPicture(name); }

int32_t Tqo_ScrollBar::TrackLength() const { return std::max(0, Height - 2 * ArrowSize - ThumbSize); }

int32_t Tqo_ScrollBar::ThumbOffset() const {
  const int64_t range = static_cast<int64_t>(MaxValue) - MinValue;
  if (range <= 0) return ArrowSize;
  return ArrowSize + static_cast<int32_t>((static_cast<int64_t>(Pos) - MinValue) * TrackLength() / range);
}

void Tqo_ScrollBar::Draw(const TPaintContext& ctx) {
  if (!CachePicDB) return;
  const TPoint at = ScreenPos();
  CachePicDB->DrawPicture(UpPicture, ctx.Target, at.X, at.Y, 1);
  CachePicDB->DrawPicture(DownPicture, ctx.Target, at.X, at.Y + Height - ArrowSize, 1);
  if (Enabled) CachePicDB->DrawPicture(ThumbPicture, ctx.Target, at.X, at.Y + ThumbOffset(), 1);
}

void Tqo_ScrollBar::MouseDown(uint8_t button, uint8_t, int32_t, int32_t y) {
  if (button != platform::mbLeft || !Enabled) return;
  const int32_t offset = y - ScreenPos().Y;
  const int32_t thumb = ThumbOffset();
  if (offset < ArrowSize) {
    ChangeTo(Pos - ArrowStep);
  } else if (offset >= Height - ArrowSize) {
    ChangeTo(Pos + ArrowStep);
  } else if (offset < thumb) {
    ChangeTo(Pos - PageStep);
  } else if (offset >= thumb + ThumbSize) {
    ChangeTo(Pos + PageStep);
  } else {
    draggingThumb_ = true;
    grab_ = offset - thumb;
    if (MenuHandler) MenuHandler->SetDragSource(this);
  }
}

void Tqo_ScrollBar::MouseDrag(uint8_t, int32_t, int32_t y) {
  const int32_t track = TrackLength();
  if (!draggingThumb_ || track <= 0) return;
  const int64_t top = std::clamp<int64_t>(static_cast<int64_t>(y) - ScreenPos().Y - grab_ - ArrowSize, 0, track);
  const int64_t range = static_cast<int64_t>(MaxValue) - MinValue;
  // The nearest position to the thumb's place.
  ChangeTo(MinValue + static_cast<int32_t>((top * range + track / 2) / track));
}

void Tqo_ScrollBar::MouseUp(uint8_t, uint8_t, int32_t, int32_t) { draggingThumb_ = false; }
