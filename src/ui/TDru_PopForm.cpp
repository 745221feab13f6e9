#include "ui/TDru_PopForm.h"

#include <algorithm>
#include <cmath>

#include "ui/Tqo_Button.h"
#include "ui/Tqo_ScrollButton.h"
#include "ui/WidgetRoutines.h"

TDru_PopForm::TDru_PopForm() { TrackPicture = UiPicture("ash011"); }

int32_t TDru_PopForm::PageSizeFor(int32_t height) {
  const long rounded = std::lrint(static_cast<double>(height) / kRowHeight);  // ties to even
  return std::max(0, static_cast<int32_t>(rounded) - 2);
}

void TDru_PopForm::Init() {
  TopIndex = 0;
  FirstRow = 0;
  VisibleRows = 0;
  PageSize = PageSizeFor(Height);
  if (!UpButton) {
    CloseButton = new Tqo_CloseButton(this);
    CloseButton->SetBounds(0, 0, 0, 0);
    UpButton = new Tqo_Button(this);
    UpButton->OnClick = [this](Tqo_GrBasic*) { ScrollUp(); };
    DownButton = new Tqo_Button(this);
    DownButton->OnClick = [this](Tqo_GrBasic*) { ScrollDown(); };
    Thumb = new Tqo_ScrollButton(this);
    Thumb->SetAxis(Tqo_ScrollButton::kVertical);
    Thumb->OnMove = [this](Tqo_GrBasic*) { ThumbMoved(); };
    Thumb->OnRelease = [this](Tqo_GrBasic*) { PlaceThumb(); };
  }
  UpButton->SetBounds(Width - 16, 2, 15, 15);
  DownButton->SetBounds(Width - 16, Height - 17, 15, 15);
  Thumb->SetBounds(Width - 15, kThumbMin, 13, 13);
  Thumb->SetMin(kThumbMin);
  Thumb->SetMax(std::max(kThumbMin, Height - kThumbBottomGap));
}

void TDru_PopForm::SetItemCount(int32_t count) {
  TopIndex = 0;
  ItemCount = std::max(0, count);
  VisibleRows = std::min(ItemCount, PageSize);
  PlaceThumb();
}

void TDru_PopForm::ShowAt(int32_t x, int32_t y) { ShowPopupAt(this, x, y); }

int32_t TDru_PopForm::MaxTop() const { return std::max(0, ItemCount - PageSize); }

void TDru_PopForm::ScrollUp() {
  if (TopIndex > 0) --TopIndex;
  PlaceThumb();
}

void TDru_PopForm::ScrollDown() {
  if (TopIndex < ItemCount - PageSize) ++TopIndex;
  PlaceThumb();
}

void TDru_PopForm::PlaceThumb() {
  if (!Thumb) return;
  const int32_t range = Thumb->MaxPos - kThumbMin;
  const int32_t maxTop = MaxTop();
  const int64_t offset = maxTop > 0 ? static_cast<int64_t>(range) * TopIndex / maxTop : 0;
  Thumb->SetPosition(kThumbMin + static_cast<int32_t>(offset));
}

void TDru_PopForm::ThumbMoved() {
  const int32_t range = Thumb->MaxPos - kThumbMin;
  if (PageSize >= ItemCount || range <= 0) return;
  TopIndex = static_cast<int32_t>(static_cast<int64_t>(ItemCount - PageSize) * (Thumb->Top - kThumbMin) / range);
}
