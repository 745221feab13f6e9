#include "windows/housing/Tmek_PermitFriListForm.h"

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "media/TRect.h"
#include "media/Tqo_Chinese.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_ScrollButton.h"
#include "ui/WidgetRoutines.h"

Tmek_PermitFriListForm* mek_PermitFriListForm = nullptr;

namespace permit_list_form {

using W = Tmek_PermitFriListForm;

constexpr uint16_t kCyan = 0x07FF, kYellow = 0xFFE0, kWhite = 0xFFFF;
constexpr int32_t kTrackX = 239, kTrackTopY = 85, kTrackRestY = 125;
constexpr int32_t kNameX = 18, kNameY = 92, kNameStep = 21, kNameWidth = 128;
constexpr int32_t kLineHeight = 16, kLargeLineHeight = 24;

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {223, 5, 16, 16}, .Slot = ChildSlot<&W::CloseBox>,
     .Event = Call<&W::Close>},
    {.Kind = TChildKind::Button, .Picture = {"scr007"}, .Bounds = {230, 60, 12, 12}, .Slot = ChildSlot<&W::UpButton>,
     .Event = Call<&W::RowUp>},
    {.Kind = TChildKind::Button, .Picture = {"scr008"}, .Bounds = {230, W::kHeight - 32, 12, 12},
     .Slot = ChildSlot<&W::DownButton>, .Event = Call<&W::RowDown>},
    {.Kind = TChildKind::ScrollThumb, .Picture = {"scr005"}, .Bounds = {231, W::kThumbMin, 10, 10},
     .Slot = ChildSlot<&W::Thumb>, .Event = Call<&W::ThumbMoved>, .Release = Call<&W::PlaceThumb>,
     .ThumbMin = W::kThumbMin, .ThumbMax = W::kThumbMax, .Vertical = true},
};

}  // namespace permit_list_form

Tmek_PermitFriListForm::Tmek_PermitFriListForm() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(kBorder);
  UseBorderSet2();
  PictureId = UiPicture("add010");
  TrackPicture = UiPicture("scr004");
  BuildChildren(this, permit_list_form::kChildren);
  // The window closes itself; the box need not hide it afterwards.
  if (CloseBox) CloseBox->HidesOwner = false;
}

void Tmek_PermitFriListForm::Show() {
  Count = static_cast<int32_t>(Names.size());
  RowsShown = Count < TopRow + kRows ? Count : kRows;
  ShowModalWindow(this);
}

void Tmek_PermitFriListForm::Close() {
  Names.clear();
  WithdrawWindow(this);
  if (mek_PermitFriListForm == this) FreeGlobalLater(mek_PermitFriListForm);
}

void Tmek_PermitFriListForm::RowUp() {
  if (TopRow >= 1) --TopRow;
  PlaceThumb();
}

void Tmek_PermitFriListForm::RowDown() {
  if (TopRow < Count - kRows) ++TopRow;
  PlaceThumb();
}

void Tmek_PermitFriListForm::ThumbMoved() {
  if (Count <= kRows || !Thumb) return;
  TopRow = (Count - kRows) * (Thumb->Position() - kThumbMin) / (kThumbMax - kThumbMin);
}

void Tmek_PermitFriListForm::PlaceThumb() {
  if (!Thumb) return;
  if (Count <= kRows) return Thumb->SetPosition(kThumbMin);
  Thumb->SetPosition(kThumbMin + (kThumbMax - kThumbMin) * TopRow / (Count - kRows));
}

std::string Tmek_PermitFriListForm::StatusLine() const {
  return OrganizationAuthorized == 1 ? "~你已经授权给你的组织~" : "~你尚未授权给你的组织~";
}

void Tmek_PermitFriListForm::Draw(const TPaintContext& ctx) {
  using namespace permit_list_form;
  if (CachePicDB) {
    CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
    CachePicDB->DrawPictureRect(TrackPicture, ctx.Target, Left + kTrackX, Top + kTrackTopY, TRect{0, 0, 10, 40}, 1);
    CachePicDB->DrawPictureRect(TrackPicture, ctx.Target, Left + kTrackX, Top + kTrackRestY, TRect{0, 100, 10, 296}, 1);
  }
  if (!ChineseText) return;
  const std::string title = "授权名单";
  ChineseText->DrawTextLarge(Left + 76, Top + 15, 1, ctx.Target, title, kLargeLineHeight,
                             24 * static_cast<int32_t>(title.size()), 0, kCyan, 0);
  const std::string status = StatusLine();
  ChineseText->DrawText(Left + 40, Top + 50, 1, ctx.Target, status, kLineHeight, 12 * static_cast<int32_t>(status.size()),
                        0, kYellow, 0);
  const std::string head = "授 权 人 姓 名";
  ChineseText->DrawText(Left + 18, Top + 72, 1, ctx.Target, head, kLineHeight, 12 * static_cast<int32_t>(head.size()), 0,
                        kCyan, 0);
}

void Tmek_PermitFriListForm::Paint(const TPaintContext& ctx) {
  using namespace permit_list_form;
  if (!Visible) return;
  Draw(ctx);
  if (ChineseText) {
    for (int32_t i = 0; i < RowsShown; ++i) {
      const size_t n = static_cast<size_t>(TopRow + i);
      if (n >= Names.size()) break;
      ChineseText->DrawText(Left + kNameX, Top + kNameY + kNameStep * i, 1, ctx.Target, Names[n], kLineHeight, kNameWidth,
                            0, kWhite, 0);
    }
  }
  if (ctx.MouseIn(Left, Top, Width, Height)) ctx.Claim(this);
  PaintChildren(ctx);
}

void FillPermitList(uint8_t flag, const std::vector<std::string>& names, bool show) {
  if (!mek_PermitFriListForm) {
    CreateGlobalWindow(mek_PermitFriListForm, "mek_PermitFriListForm", false);
  } else if (!mek_PermitFriListForm->Visible) {
    // A list filled but never shown (a furnishing's list) starts over.
    mek_PermitFriListForm->Names.clear();
    mek_PermitFriListForm->OrganizationAuthorized = 0;
    mek_PermitFriListForm->TopRow = 0;
  }
  Tmek_PermitFriListForm& w = *mek_PermitFriListForm;
  if (flag == 1) w.OrganizationAuthorized = 1;
  w.Names.insert(w.Names.end(), names.begin(), names.end());
  if (show) w.Show();
}
