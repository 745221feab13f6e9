#include "windows/family/TDru_ScrollForm.h"

#include <algorithm>
#include <cstdint>

#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_ScrollButton.h"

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
  if (!Thumb || PageSize >= RowCount) return;
  const int64_t travel = static_cast<int64_t>(Thumb->MaxPos) - Thumb->MinPos;
  // A travel of one point has no place to read a row from.
  if (travel == 0) return;
  const int64_t hidden = static_cast<int64_t>(RowCount) - PageSize;
  TopRow = scroll_form_layout::ToInt32(hidden * (static_cast<int64_t>(Thumb->Top) - Thumb->MinPos) / travel);
}

void TDru_ScrollForm::PlaceThumb() {
  if (!Thumb) return;
  if (PageSize >= RowCount) {
    Thumb->SetPosition(Thumb->MinPos);
    return;
  }
  // RowCount - PageSize is at least 1 here.
  const int64_t hidden = static_cast<int64_t>(RowCount) - PageSize;
  const int64_t travel = static_cast<int64_t>(Thumb->MaxPos) - Thumb->MinPos;
  // SetPosition holds the thumb to its travel should TopRow lie past the
  // last page (a list that shrank under it).
  Thumb->SetPosition(scroll_form_layout::ToInt32(Thumb->MinPos + travel * TopRow / hidden));
}
