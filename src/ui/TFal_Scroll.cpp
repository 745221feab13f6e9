#include "ui/TFal_Scroll.h"

#include <algorithm>

#include "ui/TFal_AddButton.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_ScrollButton.h"
#include "ui/WidgetRoutines.h"

namespace fal_scroll {
constexpr int32_t kArrowWidth = 20, kArrowHeight = 18;
constexpr int32_t kThumbWidth = 24, kThumbHeight = 20;
}  // namespace fal_scroll

TFal_Scroll::TFal_Scroll(Tqo_GrBasic* form, int32_t thumbKind) : Tqo_GrBasic(form) {
  Transparent = true;
  SetBounds(0, 0, 1, 1);
  UpButton = new TFal_AddButton(this);
  DownButton = new TFal_AddButton(this);
  Thumb = new Tqo_ScrollButton(this);
  Thumb->SetAxis(Tqo_ScrollButton::kVertical);
  Thumb->SetCursorKind(thumbKind);
  UpButton->OnClickTag = [this](int32_t) { Step(-1); };
  DownButton->OnClickTag = [this](int32_t) { Step(1); };
  Thumb->OnMove = [this](Tqo_GrBasic*) { ThumbMoved(); };
  Thumb->OnRelease = [this](Tqo_GrBasic*) { PlaceThumb(); };
}

void TFal_Scroll::Cover(const Tqo_GrBasic* part) {
  SetWidth(std::max(Width, part->Left + part->Width));
  SetHeight(std::max(Height, part->Top + part->Height));
}

void TFal_Scroll::SetUpButton(int32_t left, int32_t top, const std::string& picture) {
  UpButton->PictureId = UiPicture(picture);
  UpButton->SetBounds(left, top, fal_scroll::kArrowWidth, fal_scroll::kArrowHeight);
  Cover(UpButton);
}

void TFal_Scroll::SetDownButton(int32_t left, int32_t top, const std::string& picture) {
  DownButton->PictureId = UiPicture(picture);
  DownButton->SetBounds(left, top, fal_scroll::kArrowWidth, fal_scroll::kArrowHeight);
  Cover(DownButton);
}

void TFal_Scroll::SetThumb(int32_t left, int32_t minTop, int32_t maxTop, const std::string& picture) {
  minTop_ = std::max(0, minTop);
  maxTop_ = std::max(minTop_, maxTop);
  Thumb->PictureId = UiPicture(picture);
  Thumb->SetBounds(left, minTop_, fal_scroll::kThumbWidth, fal_scroll::kThumbHeight);
  Thumb->SetMin(minTop_);
  Thumb->SetMax(maxTop_);
  Cover(Thumb);
  SetHeight(std::max(Height, maxTop_ + fal_scroll::kThumbHeight));
  PlaceThumb();
}

int32_t TFal_Scroll::ThumbTopFor(int32_t position) const {
  if (Max <= 0) return minTop_;
  return minTop_ + static_cast<int32_t>(static_cast<int64_t>(maxTop_ - minTop_) * position / Max);
}

int32_t TFal_Scroll::PositionForThumb(int32_t top) const {
  const int32_t travel = maxTop_ - minTop_;
  if (Max <= 0 || travel <= 0) return 0;
  const int64_t offset = std::clamp(top - minTop_, 0, travel);
  return static_cast<int32_t>((offset * Max + travel / 2) / travel);
}

void TFal_Scroll::PlaceThumb() { Thumb->SetPosition(ThumbTopFor(Position)); }

void TFal_Scroll::SetMax(int32_t max) {
  Max = std::max(0, max);
  Position = std::clamp(Position, 0, Max);
  PlaceThumb();
  if (OnChange) OnChange(Position);
}

void TFal_Scroll::SetPosition(int32_t position) {
  const int32_t held = std::clamp(position, 0, Max);
  const bool changed = held != Position;
  Position = held;
  PlaceThumb();
  if (changed && OnChange) OnChange(Position);
}

void TFal_Scroll::Step(int32_t delta) {
  const int64_t next = static_cast<int64_t>(Position) + delta;
  SetPosition(static_cast<int32_t>(std::clamp<int64_t>(next, 0, Max)));
}

void TFal_Scroll::ThumbMoved() {
  const int32_t position = PositionForThumb(Thumb->Position());
  if (position == Position) return;
  Position = position;
  if (OnChange) OnChange(Position);
}

// Only the parts are found under the mouse.
void TFal_Scroll::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  PaintChildren(ctx);
}
