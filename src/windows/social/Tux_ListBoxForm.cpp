#include "windows/social/Tux_ListBoxForm.h"

#include <algorithm>

#include "media/Tqo_CachePicDB.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_ScrollButton.h"
#include "ui/WidgetRoutines.h"
#include "windows/social/Tux_ListBox.h"

namespace phrase_list_form {

using F = Tux_ListBoxForm;

constexpr int32_t kHiddenRowsBelow = 3;  // the top row goes up to count - 3

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"lvr008"}, .Bounds = {433, 6, 12, 12}, .Slot = ChildSlot<&F::UpButton>,
     .Event = Call<&F::ScrollUp>},
    {.Kind = TChildKind::Button, .Picture = {"lvr009"}, .Bounds = {433, 77, 12, 12},
     .Slot = ChildSlot<&F::DownButton>, .Event = Call<&F::ScrollDown>},
    {.Kind = TChildKind::ScrollThumb, .Picture = {"scr005"}, .Bounds = {435, 17, 10, 10},
     .Slot = ChildSlot<&F::Thumb>, .Event = Call<&F::ThumbDragged>, .ThumbMin = F::kThumbMin,
     .ThumbMax = F::kThumbMax, .Vertical = true},
    {.Bounds = {0, 0, Tux_ListBox::kListWidth, Tux_ListBox::kListHeight}, .Slot = ChildSlot<&F::ListBox>, .Create = NewChild<Tux_ListBox>},
};

}  // namespace phrase_list_form

Tux_ListBoxForm::Tux_ListBoxForm() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = UiPicture("lvr007");
  BuildChildren(this, phrase_list_form::kChildren);
}

int32_t Tux_ListBoxForm::Count() const { return ListBox ? static_cast<int32_t>(ListBox->Lines.size()) : 0; }

void Tux_ListBoxForm::ScrollUp() {
  ListBox->TopRow = std::max(0, ListBox->TopRow - 1);
  SyncThumb();
}

void Tux_ListBoxForm::ScrollDown() {
  if (ListBox->TopRow < Count() - phrase_list_form::kHiddenRowsBelow) ++ListBox->TopRow;
  ListBox->TopRow = std::min(ListBox->TopRow, Count());
  SyncThumb();
}

void Tux_ListBoxForm::SyncThumb() {
  const int32_t span = Count() - phrase_list_form::kHiddenRowsBelow;
  if (ListBox->TopRow == 0 || span <= 0) return Thumb->SetPosition(kThumbMin);
  Thumb->SetPosition(kThumbMin + static_cast<int32_t>(int64_t{ListBox->TopRow} * (kThumbMax - kThumbMin) / span));
}

void Tux_ListBoxForm::ThumbDragged() {
  const int32_t span = Count() - phrase_list_form::kHiddenRowsBelow;
  if (span <= 0) {
    ListBox->TopRow = 0;
    return;
  }
  ListBox->TopRow = static_cast<int32_t>(int64_t{Thumb->Position() - kThumbMin} * span / (kThumbMax - kThumbMin));
}

void Tux_ListBoxForm::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
}

void Tux_ListBoxForm::Paint(const TPaintContext& ctx) {
  if (Visible) PaintWindow(ctx);
}

void Tux_ListBoxForm::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_PopForm::MouseDown(button, shift, x, y);
}
