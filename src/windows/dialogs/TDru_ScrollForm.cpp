#include "windows/dialogs/TDru_ScrollForm.h"

#include <algorithm>
#include <cstdint>

#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_ScrollButton.h"
#include "ui/WidgetRoutines.h"

namespace scroll_form_layout {

using ScrollFormW = TDru_ScrollForm;

// Nothing is placed here: each descendant lays out its own arrows, thumb
// and close box.
const TChildDecl kScrollFormChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Slot = ChildSlot<&ScrollFormW::CloseBox>,
     .Event = Call<&ScrollFormW::CloseWindow>},
    {.Kind = TChildKind::Button, .Slot = ChildSlot<&ScrollFormW::UpButton>, .Event = Call<&ScrollFormW::ScrollUp>},
    {.Kind = TChildKind::Button, .Slot = ChildSlot<&ScrollFormW::DownButton>, .Event = Call<&ScrollFormW::ScrollDown>},
    {.Kind = TChildKind::ScrollThumb, .Slot = ChildSlot<&ScrollFormW::Thumb>, .Event = Call<&ScrollFormW::ThumbDragged>,
     .Release = Call<&ScrollFormW::PlaceThumb>, .Vertical = true},
};

int32_t ToInt32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

}  // namespace scroll_form_layout

TDru_ScrollForm::TDru_ScrollForm() {
  SetBorderWidth(kBorderWidth);
  UseBorderSet2();
  // The close box calls through the virtual CloseWindow, so the press
  // reaches the descendant's override.
  BuildChildren(this, scroll_form_layout::kScrollFormChildren);
}

void TDru_ScrollForm::CloseWindow() {}

void TDru_ScrollForm::ScrollUp() {
  if (TopRow < 1) return;
  --TopRow;
  PlaceThumb();
}

void TDru_ScrollForm::ScrollDown() {
  if (static_cast<int64_t>(TopRow) >= static_cast<int64_t>(RowCount) - PageSize) return;
  ++TopRow;
  PlaceThumb();
}

void TDru_ScrollForm::ThumbDragged() {
  if (!Thumb) return;
  TopRow = ScrollTopRowAt(Thumb->Top, Thumb->MinPos, Thumb->MaxPos, RowCount, PageSize, TopRow);
}

void TDru_ScrollForm::PlaceThumb() {
  // SetPosition holds the thumb to its travel should TopRow lie past the
  // last page (a list that shrank under it).
  if (Thumb) Thumb->SetPosition(ScrollThumbTopFor(TopRow, Thumb->MinPos, Thumb->MaxPos, RowCount, PageSize));
}

int32_t ScrollTopRowAt(int32_t thumbTop, int32_t thumbMin, int32_t thumbMax, int32_t rows, int32_t pageSize,
                       int32_t current) {
  if (pageSize >= rows) return current;
  const int64_t travel = static_cast<int64_t>(thumbMax) - thumbMin;
  // A travel of one point has no place to read a row from.
  if (travel == 0) return current;
  const int64_t hidden = static_cast<int64_t>(rows) - pageSize;
  return scroll_form_layout::ToInt32(hidden * (static_cast<int64_t>(thumbTop) - thumbMin) / travel);
}

int32_t ScrollThumbTopFor(int32_t topRow, int32_t thumbMin, int32_t thumbMax, int32_t rows, int32_t pageSize) {
  if (pageSize >= rows) return thumbMin;
  // rows - pageSize is at least 1 here.
  const int64_t hidden = static_cast<int64_t>(rows) - pageSize;
  const int64_t travel = static_cast<int64_t>(thumbMax) - thumbMin;
  return scroll_form_layout::ToInt32(thumbMin + travel * topRow / hidden);
}

int32_t TDru_ScrollForm::VisibleRows() const { return std::clamp(RowCount - TopRow, 0, std::max(PageSize, 0)); }

int32_t TDru_ScrollForm::RowAt(int32_t x, int32_t y) const {
  if (RowArea.Pitch <= 0 || x < RowArea.Left || x > RowArea.Right) return -1;
  for (int32_t i = 0; i < VisibleRows(); ++i) {
    const int32_t top = RowArea.Top + RowArea.Pitch * i;
    if (y >= top && y <= top + RowArea.Height) return i;
  }
  return -1;
}

void TDru_ScrollForm::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_Form::MouseDown(button, shift, x, y);
  const int32_t row = RowAt(x - Left, y - Top);
  if (row >= 0) SelectedRow = TopRow + row;
}

void TDru_ScrollForm::PlaceScrollControls(int32_t arrowX, int32_t upY, int32_t downY, int32_t thumbMin,
                                          int32_t thumbMax) {
  UpButton->SetBounds(arrowX, upY, 12, 12);
  UpButton->PictureId = UiPicture("scr007");
  DownButton->SetBounds(arrowX, downY, 12, 12);
  DownButton->PictureId = UiPicture("scr008");
  Thumb->SetBounds(arrowX + 1, thumbMin, 10, 10);
  Thumb->PictureId = UiPicture("scr005");
  Thumb->SetMin(thumbMin);
  Thumb->SetMax(thumbMax);
}
