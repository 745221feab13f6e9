#include "windows/housing/Tmek_homeAttForm.h"

#include <algorithm>
#include <string>

#include "core/Lifetime.h"
#include "media/CharacterSet.h"
#include "media/TRect.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "requests/Tqo_MsgSender.h"
#include "text/HomeTables.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_ScrollButton.h"
#include "ui/WidgetRoutines.h"
#include "world/housing/HousingWindowHooks.h"
#include "world/StandardDialogHooks.h"
#include "world/housing/Tmek_homeHandle.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

Tmek_homeAttForm* HomeAttForm = nullptr;

namespace home_att_form {

using W = Tmek_homeAttForm;

constexpr uint16_t kYellow = 0xFFE0, kWhite = 0xFFFF, kCyan = 0x07FF, kHint = 0x0015;
constexpr int32_t kLoanTopSimplified = 362, kLoanTopOther = 364;

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {463, 36, 16, 16}, .Slot = ChildSlot<&W::CloseBox>,
     .Event = Call<&W::Close>},
    {.Kind = TChildKind::Button, .Picture = {"home01s", "home01"}, .Bounds = {72, 364, 64, 20},
     .Slot = ChildSlot<&W::RentButton>, .Event = Call<&W::RentOut>},
    {.Kind = TChildKind::Button, .Picture = {"home02s", "home02"}, .Bounds = {138, 364, 64, 20},
     .Slot = ChildSlot<&W::SellButton>, .Event = Call<&W::SellHouse>},
    {.Kind = TChildKind::Button, .Picture = {"home03s", "home03"}, .Bounds = {205, 364, 72, 20},
     .Slot = ChildSlot<&W::AuthoriseButton>, .Event = Call<&W::Authorise>},
    {.Kind = TChildKind::Button, .Picture = {"home04s", "home04"}, .Bounds = {280, 364, 68, 20},
     .Slot = ChildSlot<&W::WithdrawButton>, .Event = Call<&W::Withdraw>},
    {.Kind = TChildKind::Button, .Picture = {"home06s", "home06"}, .Bounds = {419, kLoanTopSimplified, 48, 20},
     .Slot = ChildSlot<&W::LoanButton>, .Event = Call<&W::PayLoan>},
    {.Kind = TChildKind::Button, .Picture = {"home08s", "home08"}, .Bounds = {351, 362, 64, 20},
     .Slot = ChildSlot<&W::SignboardButton>, .Event = Call<&W::Signboard>},
    {.Kind = TChildKind::Button, .Picture = {"Market15", "Market14"}, .Bounds = {172, 390, 64, 20},
     .Slot = ChildSlot<&W::DoorButton1>, .Event = Call<&W::OpenDoor>},
    {.Kind = TChildKind::Button, .Picture = {"home09s", "home09"}, .Bounds = {314, 390, 64, 20},
     .Slot = ChildSlot<&W::DoorButton2>, .Event = Call<&W::CloseDoor>},
    {.Kind = TChildKind::Button, .Picture = {"pad002"}, .Bounds = {222, 226, 16, 20}, .Slot = ChildSlot<&W::UpButton>,
     .Event = Call<&W::ScrollUp>},
    {.Kind = TChildKind::Button, .Picture = {"pad003"}, .Bounds = {222, 323, 16, 20}, .Slot = ChildSlot<&W::DownButton>,
     .Event = Call<&W::ScrollDown>},
    {.Kind = TChildKind::ScrollThumb, .Picture = {"scr003"}, .Bounds = {218, W::kThumbTop, 10, 10},
     .Slot = ChildSlot<&W::VerticalThumb>, .ThumbMin = W::kThumbTop, .ThumbMax = W::kThumbBottom, .Vertical = true},
    {.Kind = TChildKind::Button, .Picture = {"pad004"}, .Bounds = {269, 322, 21, 18},
     .Slot = ChildSlot<&W::PageBackButton>, .Event = Call<&W::PageBack>},
    {.Kind = TChildKind::Button, .Picture = {"pad005"}, .Bounds = {465, 322, 21, 18},
     .Slot = ChildSlot<&W::PageForwardButton>, .Event = Call<&W::PageForward>},
    {.Kind = TChildKind::ScrollThumb, .Picture = {"scr003"}, .Bounds = {W::kThumbLeft, 320, 10, 10},
     .Slot = ChildSlot<&W::HorizontalThumb>, .ThumbMin = W::kThumbLeft, .ThumbMax = W::kThumbRight},
};

int32_t ByteWidth(const std::string& text, int32_t perByte) { return perByte * static_cast<int32_t>(text.size()); }

}  // namespace home_att_form

Tmek_homeAttForm::Tmek_homeAttForm() {
  using namespace home_att_form;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = UiPicture("pad001");
  HousePicture = UiPicture("home07");
  BuildChildren(this, kChildren);
  if (CloseBox) CloseBox->HidesOwner = false;
  if (LoanButton && !IsSimplifiedChinese(false)) LoanButton->SetTop(kLoanTopOther);
  TopRow = 0;
  RowTotal = 3;
  FurnitureCount = 0;
  for (int32_t r = 0; r < kVisibleRows; ++r) {
    for (int32_t c = 0; c < kColumns; ++c) {
      auto* cell = new Tmek_FurnitureItemImage(this, c, r);
      cell->SetBounds(58 + 40 * c, 225 + 40 * r, 36, 36);
      Cells[static_cast<size_t>(r * kColumns + c)] = cell;
    }
  }
  if (mek_homeHandle) {
    mek_homeHandle->FurnitureCellMode = 1;
    mek_homeHandle->CellsActive = 1;
  }
}

void Tmek_homeAttForm::Show() { ShowModalWindow(this); }

void Tmek_homeAttForm::Close() {
  WithdrawWindow(this);
  if (HomeAttForm == this) FreeGlobalLater(HomeAttForm);
}

void Tmek_homeAttForm::RebuildFurnitureList() {
  Furniture.fill({});
  FurnitureCount = 0;
  if (Role) {
    for (int32_t bag = 1; bag <= Tqo_Role::kBags && FurnitureCount < kMaxFurniture; ++bag) {
      const Tqo_Role::TBag& b = Role->Bags[static_cast<size_t>(bag)];
      const int32_t length = std::min(b.Length, Tqo_Role::kBagSlots);
      for (int32_t i = 0; i < length && FurnitureCount < kMaxFurniture; ++i) {
        const TBagSlot& s = b.Slots[static_cast<size_t>(i)];
        if (Tmek_FurnitureItemImage::FurnitureKindOfItem(s.ItemId) == 0) continue;
        Furniture[static_cast<size_t>(FurnitureCount++)] = {s.ItemId, static_cast<uint16_t>(s.Extra), s.Key, s.Value};
      }
    }
  }
  VisibleRows = kVisibleRows;
  RowTotal = FurnitureCount / 4 + (FurnitureCount % 4 != 0 ? 3 : 2);
  // A shorter list (an item used up) keeps the top row in range.
  if (TopRow > std::max(0, RowTotal - 3)) TopRow = std::max(0, RowTotal - 3), PlaceVerticalThumb();
}

void Tmek_homeAttForm::ScrollUp() {
  if (TopRow > 0) --TopRow;
  PlaceVerticalThumb();
}

void Tmek_homeAttForm::ScrollDown() {
  if (TopRow < RowTotal - 3) ++TopRow;
  PlaceVerticalThumb();
}

void Tmek_homeAttForm::PageBack() {
  if (Page > 1) --Page;
  PlaceHorizontalThumb();
}

void Tmek_homeAttForm::PageForward() {
  if (Page < PageCount) ++Page;
  PlaceHorizontalThumb();
}

void Tmek_homeAttForm::PlaceVerticalThumb() {
  // A row total of 3 or less has nothing to scroll (and nothing to divide by).
  if (!VerticalThumb || RowTotal <= 3) return;
  VerticalThumb->SetPosition(kThumbTop + (kThumbBottom - kThumbTop) * TopRow / (RowTotal - 3));
}

void Tmek_homeAttForm::PlaceHorizontalThumb() {
  if (!HorizontalThumb) return;
  HorizontalThumb->SetPosition(PageCount <= 1 ? kThumbLeft
                                              : kThumbLeft + (kThumbRight - kThumbLeft) * (Page - 1) / (PageCount - 1));
}

void Tmek_homeAttForm::RentOut() {
  if (!mek_homeHandle) return;
  mek_homeHandle->InputPurpose = 0;
  HousingWindowHooks.ShowInputDialog();
}

void Tmek_homeAttForm::SellHouse() {
  StandardDialogHooks.AskYesNo(
      0, "你确定要卖掉此房屋吗?(注意! 售屋前请先清空屋内家俱, 否则一律没收)",
      [](bool ok, int32_t) {
        if (ok && MsgSender) MsgSender->SendSellHouse();
      },
      TDialogOwner(this));
}

void Tmek_homeAttForm::Authorise() {
  if (!mek_homeHandle) return;
  mek_homeHandle->MenuKind = 0;
  HousingWindowHooks.ShowChoiceMenu();
}

void Tmek_homeAttForm::Withdraw() {
  if (!mek_homeHandle) return;
  mek_homeHandle->MenuKind = 1;
  HousingWindowHooks.ShowChoiceMenu();
}

void Tmek_homeAttForm::PayLoan() {
  if (!mek_homeHandle) return;
  mek_homeHandle->ConfirmPurpose = 2;
  HousingWindowHooks.ShowConfirmation();
}

void Tmek_homeAttForm::Signboard() {
  if (!mek_homeHandle) return;
  mek_homeHandle->MenuKind = 2;
  HousingWindowHooks.ShowChoiceMenu();
}

void Tmek_homeAttForm::OpenDoor() {
  if (MsgSender) MsgSender->SendHouseDoorState(1);
}

void Tmek_homeAttForm::CloseDoor() {
  if (MsgSender) MsgSender->SendHouseDoorState(2);
}

void Tmek_homeAttForm::DrawTexts(const TPaintContext& ctx) {
  using namespace home_att_form;
  RebuildFurnitureList();
  if (!ChineseText) return;
  Tqo_Chinese& t = *ChineseText;
  auto text = [&](int32_t x, int32_t y, const std::string& s, uint16_t colour) {
    t.DrawText(Left + x, Top + y, 1, ctx.Target, s, 12, ByteWidth(s, 12), 0, colour, 0);
  };
  const std::string hint = "欲布置家请在家具图形上按下滑鼠左键";
  t.DrawText(Left + 124, Top + 22, 1, ctx.Target, hint, 12, 408, 0, kHint, 0);
  const Tqo_Man* own = OwnMan();
  const std::string name = own ? own->PlayerName() : std::string();
  const std::string title = name + "的家";
  const int32_t length = static_cast<int32_t>(name.size());
  t.DrawText(Left + 79 + (168 - 14 * length) / 2, Top + 194, 1, ctx.Target, title, 24, ByteWidth(title, 24), 0, kCyan,
             1);
  const Tmek_homeHandle* homes = mek_homeHandle;
  text(280, 75, "房主", kYellow);
  text(385, 75, name, kWhite);
  text(280, 105, "家的种类", kYellow);
  text(280, 135, "家的住址", kYellow);
  text(280, 185, "房屋总价", kYellow);
  text(280, 215, "房屋税金", kYellow);
  text(280, 245, "房屋贷款金额", kYellow);
  text(280, 275, "贷款期数剩", kYellow);
  if (!homes) return;
  text(385, 105, homes->CurrentStyleName, kWhite);
  text(310, 155, homes->CurrentAddress, kWhite);
  text(385, 185, std::to_string(homes->CurrentTotalPrice) + " 两", kWhite);
  text(385, 215, std::to_string(homes->CurrentHouseTax) + " 两", kWhite);
  text(385, 245, std::to_string(homes->CurrentLoanInstalment) + " 两", kWhite);
  text(385, 275, std::to_string(homes->InstalmentsLeft) + "期", kWhite);
}

void Tmek_homeAttForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  if (CachePicDB) {
    CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
    if (mek_homeHandle) {
      const PlotRect cell = HomeStyleCell(mek_homeHandle->CurrentStyle);
      CachePicDB->DrawPictureRect(HousePicture, ctx.Target, 192, 120, TRect{cell.left, cell.top, cell.right, cell.bottom},
                                  1);
    }
  }
  DrawTexts(ctx);
  if (ctx.MouseIn(Left, Top, Width, Height)) ctx.Claim(this);
  PaintChildren(ctx);
}

void OpenHomeAttForm() {
  if (!HomeAttForm) CreateGlobalWindow(HomeAttForm, "HomeAttForm", false);
  HomeAttForm->Show();
}

void CloseHomeAttForm() {
  if (HomeAttForm) HomeAttForm->Close();
}

uint8_t ChosenSignboardKind() { return HomeAttForm ? HomeAttForm->ChosenSignKind : 0; }

void SetChosenSignboardKind(uint8_t kind) { GlobalWindowOnce(HomeAttForm, "HomeAttForm").ChosenSignKind = kind; }
