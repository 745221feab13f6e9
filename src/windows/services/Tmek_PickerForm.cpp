#include "windows/services/Tmek_PickerForm.h"

#include "media/Tqo_CachePicDB.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "ui/WidgetRoutines.h"
#include "windows/dialogs/TDru_ScrollForm.h"

namespace picker_form {

using F = Tmek_PickerForm;

constexpr int32_t kTrackX = 226, kTrackY = 60;

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {224, 2, 16, 16},
     .Slot = ChildSlot<&F::CloseBox>, .Event = Call<&F::Close>},
    {.Kind = TChildKind::Button, .Picture = {"scr007"}, .Bounds = {kTrackX, kTrackY, 13, 13},
     .Slot = ChildSlot<&F::UpButton>, .Event = Call<&F::ScrollUp>},
    {.Kind = TChildKind::Button, .Picture = {"scr008"}, .Bounds = {kTrackX, 310, 13, 13},
     .Slot = ChildSlot<&F::DownButton>, .Event = Call<&F::ScrollDown>},
    {.Kind = TChildKind::ScrollThumb, .Picture = {"scr005"}, .Bounds = {kTrackX + 1, F::kThumbMin, 10, 10},
     .Slot = ChildSlot<&F::Thumb>, .Event = Call<&F::ThumbMoved>, .ThumbMin = F::kThumbMin,
     .ThumbMax = F::kThumbMax, .Vertical = true},
};

}  // namespace picker_form

Tmek_PickerForm::Tmek_PickerForm() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(kBorder);
  UseBorderSet2();
  PictureId = UiPicture("add010");
  TrackPicture = UiPicture("scr004");
  BuildChildren(this, picker_form::kChildren);
}

void Tmek_PickerForm::ScrollUp() {
  if (TopRow >= 1) --TopRow;
  SyncThumb();
}

void Tmek_PickerForm::ScrollDown() {
  if (TopRow < TotalRows - kShownRows) ++TopRow;
  SyncThumb();
}

void Tmek_PickerForm::ThumbMoved() {
  TopRow = ScrollTopRowAt(Thumb->Position(), kThumbMin, kThumbMax, TotalRows, kShownRows, TopRow);
}

void Tmek_PickerForm::SyncThumb() {
  Thumb->SetPosition(ScrollThumbTopFor(TopRow, kThumbMin, kThumbMax, TotalRows, kShownRows));
}

void Tmek_PickerForm::Draw(const TPaintContext& ctx) {
  if (!CachePicDB) return;
  CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  const TPoint origin = GetClientOrigin();
  CachePicDB->DrawPicture(TrackPicture, ctx.Target, origin.X + picker_form::kTrackX, origin.Y + picker_form::kTrackY, 1);
}

void Tmek_PickerForm::ShowModal() {
  SyncThumb();
  if (!MenuHandler) return SetVisible(true);
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}
