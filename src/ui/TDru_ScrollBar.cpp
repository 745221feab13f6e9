#include "ui/TDru_ScrollBar.h"

#include <algorithm>

#include "core/GameTickMs.h"
#include "media/Tqo_CachePicDB.h"
#include "platform/Input.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "ui/WidgetRoutines.h"

namespace {
uint32_t ScrollBarNow() { return static_cast<uint32_t>(GameTickMs()); }
}  // namespace

// --- Arrows ---------------------------------------------------------------------------

TDru_ScrollArrow::TDru_ScrollArrow(TDru_ScrollBar* bar, int32_t step) : Tqo_Button(bar), bar_(bar), step_(step) {}

void TDru_ScrollArrow::MouseDown(uint8_t button, uint8_t, int32_t, int32_t) {
  if (button != platform::mbLeft || !Enabled) return;
  Held = true;
  LastStep = ScrollBarNow();
  // The release reaches the arrow wherever it happens.
  if (MenuHandler) MenuHandler->SetDragSource(this);
  bar_->SetPosition(bar_->Position + step_);
}

void TDru_ScrollArrow::MouseUp(uint8_t, uint8_t, int32_t, int32_t) { Held = false; }

void TDru_ScrollArrow::Draw(const TPaintContext& ctx) {
  // A held arrow that no longer gets its release (the drag was cancelled)
  // stops repeating.
  if (Held && MenuHandler && MenuHandler->DragSource != this) Held = false;
  if (Held && ScrollBarNow() - LastStep >= bar_->RepeatMs) {
    LastStep = ScrollBarNow();
    bar_->SetPosition(bar_->Position + step_);
  }
  Tqo_Button::Draw(ctx);
}

// --- Bar ------------------------------------------------------------------------------

TDru_ScrollBar::TDru_ScrollBar(Tqo_GrBasic* parent) : Tqo_GrBasic(parent) {
  Transparent = true;
  UpButton = new TDru_ScrollArrow(this, -1);
  DownButton = new TDru_ScrollArrow(this, 1);
  Thumb = new Tqo_ScrollButton(this);
  Thumb->SetAxis(Tqo_ScrollButton::kVertical);
  Thumb->OnMove = [this](Tqo_GrBasic*) { ThumbMoved(); };
  Thumb->OnRelease = [this](Tqo_GrBasic*) { PlaceThumb(); };
}

uint32_t TDru_ScrollBar::RepeatTimeFor(int32_t count) {
  if (count <= 10) return 200;
  if (count <= 20) return 150;
  if (count <= 30) return 100;
  return 60;
}

int32_t TDru_ScrollBar::MaxPosition() const { return std::max(0, Count - PageSize); }

void TDru_ScrollBar::SetCount(int32_t count) {
  Count = std::max(0, count);
  VisibleRows = std::min(Count, PageSize);
  RepeatMs = RepeatTimeFor(Count);
  SetPosition(Position);
  PlaceThumb();
}

void TDru_ScrollBar::SetPageSize(int32_t rows) {
  PageSize = std::max(0, rows);
  SetCount(Count);
}

void TDru_ScrollBar::SetPosition(int32_t position) {
  const int32_t p = std::clamp(position, 0, MaxPosition());
  const bool changed = p != Position;
  Position = p;
  // While the thumb is dragged it stays under the mouse.
  if (!Thumb->Held) PlaceThumb();
  if (changed)
    if (const auto onChange = OnChange) onChange(p);
}

void TDru_ScrollBar::PlaceThumb() {
  const int32_t maxPosition = MaxPosition();
  const int32_t travel = std::max(0, ThumbTravel);
  Thumb->MinPos = thumbTop_;
  Thumb->MaxPos = thumbTop_ + travel;
  const int64_t offset = maxPosition > 0 ? static_cast<int64_t>(travel) * Position / maxPosition : 0;
  Thumb->SetTop(thumbTop_ + static_cast<int32_t>(offset));
}

void TDru_ScrollBar::ThumbMoved() {
  const int32_t travel = std::max(0, ThumbTravel);
  if (travel == 0) return;
  const int64_t offset = static_cast<int64_t>(Thumb->Top) - thumbTop_;
  // The position nearest to the thumb's place.
  SetPosition(static_cast<int32_t>((offset * MaxPosition() + travel / 2) / travel));
}

void TDru_ScrollBar::SetThumbTravel(int32_t pixels) {
  ThumbTravel = std::max(0, pixels);
  travelSet_ = true;
  PlaceThumb();
}

void TDru_ScrollBar::SetUpButtonBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  UpButton->SetBounds(left, top, width, height);
}

void TDru_ScrollBar::SetDownButtonBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  DownButton->SetBounds(left, top, width, height);
  if (!travelSet_) ThumbTravel = std::max(0, DownButton->Top - Thumb->Height - thumbTop_);
  PlaceThumb();
}

void TDru_ScrollBar::SetThumbBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  thumbTop_ = std::max(0, top);
  Thumb->MinPos = Thumb->MaxPos = thumbTop_;
  Thumb->SetBounds(left, thumbTop_, width, height);
  if (!travelSet_) ThumbTravel = std::max(0, DownButton->Top - height - thumbTop_);
  PlaceThumb();
}

void TDru_ScrollBar::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  Tqo_GrBasic::SetBounds(left, top, width, height);
  UpButton->SetBounds(0, 0, Width, kArrowHeight);
  DownButton->SetBounds(0, std::max(0, Height - kArrowHeight), Width, kArrowHeight);
  SetThumbBounds(0, kArrowHeight, Width, kArrowHeight);
  SetPageSize(Height / kRowHeight);
}

void TDru_ScrollBar::SetUpPicture(const std::string& name) { UpButton->PictureId = UiPicture(name); }
void TDru_ScrollBar::SetDownPicture(const std::string& name) { DownButton->PictureId = UiPicture(name); }
void TDru_ScrollBar::SetThumbPicture(const std::string& name) { Thumb->PictureId = UiPicture(name); }
void TDru_ScrollBar::SetBarPicture(const std::string& name) { BarPicture = UiPicture(name); }
void TDru_ScrollBar::SetBackPicture(const std::string& name) { BackPicture = UiPicture(name); }

void TDru_ScrollBar::Draw(const TPaintContext& ctx) {
  if (!CachePicDB) return;
  const TPoint at = ScreenPos();
  CachePicDB->DrawPicture(BackPicture, ctx.Target, at.X, at.Y, 1);
  CachePicDB->DrawPicture(BarPicture, ctx.Target, at.X, at.Y, 1);
}

void TDru_ScrollBar::Paint(const TPaintContext& ctx) {
  if (!Visible || ZeroBounds()) return;
  Draw(ctx);
  PaintChildren(ctx);
}
