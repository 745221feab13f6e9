#include "ui/TFal_Scroll2.h"

#include <algorithm>

#include "ui/TPaintContext.h"
#include "ui/Tqo_ScrollButton.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"

namespace fal_scroll2 {
constexpr int32_t kTrackWidth = 16;
}  // namespace fal_scroll2

TFal_Scroll2::TFal_Scroll2(Tqo_GrBasic* form, int32_t thumbKind) : TFal_Scroll(form, thumbKind) {
  Track = new TFal_Scroll2Track(this);
}

void TFal_Scroll2::SetTrack(int32_t left, int32_t top, int32_t height, const std::string& picture) {
  Track->PictureId = UiPicture(picture);
  Track->SetBounds(left, top, fal_scroll2::kTrackWidth, height);
  Cover(Track);
}

void TFal_Scroll2::SetRange(int32_t rows, int32_t visibleRows) {
  VisibleRows = std::max(1, visibleRows);
  SetMax(std::max(0, rows - VisibleRows));
}

void TFal_Scroll2::PageStep(int32_t direction) {
  const int64_t next = static_cast<int64_t>(Position) + static_cast<int64_t>(direction < 0 ? -1 : 1) * VisibleRows;
  SetPosition(static_cast<int32_t>(std::clamp<int64_t>(next, 0, Max)));
}

TFal_Scroll2Track::TFal_Scroll2Track(TFal_Scroll2* bar) : Tqo_GrBasic(bar), bar_(bar) { Transparent = true; }

void TFal_Scroll2Track::Draw(const TPaintContext& ctx) {
  if (PictureId < 0) return;
  const TPoint at = ScreenPos();
  DrawPictureFrame(PictureId, ctx.Target, at.X, at.Y, 0, Width, Height, 1);
}

void TFal_Scroll2Track::MouseDown(uint8_t button, uint8_t, int32_t, int32_t y) {
  if (button != 0 || !Enabled) return;
  const int32_t thumbTop = bar_->Thumb->ScreenPos().Y;
  if (y < thumbTop) bar_->PageStep(-1);
  else if (y >= thumbTop + bar_->Thumb->Height) bar_->PageStep(1);
}
