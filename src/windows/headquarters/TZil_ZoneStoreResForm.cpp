#include "windows/headquarters/TZil_ZoneStoreResForm.h"

#include <string>

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "world/role/Tqo_Role.h"

TZil_ZoneStoreResForm* Zil_ZoneStoreResForm = nullptr;

namespace zone_store_res_form {

using W = TZil_ZoneStoreResForm;

constexpr int32_t kBorderWidth = 8;
constexpr int32_t kPlusX = 120, kMinusX = 200, kStepTop = 33, kRowPitch = 20;
// The arrows are the scroll buttons' pictures, at their 12 x 12; the buy
// button is the 56 x 30 of every other Buy002 button.
constexpr int32_t kStepSize = 12, kBuyWidth = 56, kBuyHeight = 30;
constexpr int32_t kLineHeight = 16, kWrapWidth = 240;
constexpr uint16_t kHeadColour = 2047, kNameColour = 0xFFE0, kValueColour = 0xFFFF;
constexpr int32_t kTextX = 20, kHeadY = 15, kFirstRowY = 40, kPriceX = 85, kAmountX = 140;
constexpr int32_t kTotalY = 130, kMoneyY = 160;

constexpr const char* kNoMoney = "金钱不足";
constexpr const char* kHead = "材料   价格      数量";
constexpr const char* kNames[W::kMaterials] = {"石头", "炭火", "钢铁", "木材"};

// The step button of a material and direction.
template <int32_t Material, bool Plus>
constexpr TChildDecl Step() {
  constexpr int32_t tag = Material * 2 + (Plus ? 0 : 1);
  return {.Kind = TChildKind::Button,
          .Picture = {Plus ? "scr007" : "scr008"},
          .Bounds = {Plus ? kPlusX : kMinusX, kStepTop + kRowPitch * Material, kStepSize, kStepSize},
          .Tag = tag,
          .Slot = ChildSlotAt<&W::StepButtons, static_cast<size_t>(tag)>,
          .Event = Call<&W::StepPressed>};
}

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {223, 5, 16, 16},
     .Slot = ChildSlot<&W::CloseBox>, .Event = Call<&W::CloseWindow>},
    {.Kind = TChildKind::Button, .Picture = {"Buy002"}, .Bounds = {95, 280, kBuyWidth, kBuyHeight}, .Slot = ChildSlot<&W::BuyButton>,
     .Event = Call<&W::Buy>},
    Step<W::kStone, true>(),  Step<W::kStone, false>(),  Step<W::kCharcoal, true>(), Step<W::kCharcoal, false>(),
    Step<W::kSteel, true>(),  Step<W::kSteel, false>(),  Step<W::kWood, true>(),     Step<W::kWood, false>(),
};

void Text(const TPaintContext& ctx, int32_t x, int32_t y, const std::string& text, uint16_t colour) {
  ChineseText->DrawText(x, y, 1, ctx.Target, text, kLineHeight, kWrapWidth, 0, colour, 0);
}

}  // namespace zone_store_res_form

TZil_ZoneStoreResForm::TZil_ZoneStoreResForm() {
  using namespace zone_store_res_form;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  UseBorderSet2();
  SetBorderWidth(kBorderWidth);
  picture_ = UiPicture("add010");
  BuildChildren(this, kChildren);
  // The window closes itself; the box need not hide it afterwards.
  if (CloseBox) CloseBox->HidesOwner = false;
}

void TZil_ZoneStoreResForm::ShowModal() {
  if (!MenuHandler) return;
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}

void TZil_ZoneStoreResForm::ChangeAmount(int32_t material, bool plus) {
  if (material < 0 || material >= kMaterials) return;
  int32_t& amount = Amounts[static_cast<size_t>(material)];
  if (plus) {
    if (amount <= kMostAmount - kStep) amount += kStep;
  } else {
    amount = amount > kStep ? amount - kStep : 0;
  }
  Total = TotalPrice();
}

void TZil_ZoneStoreResForm::StepPressed(int32_t tag) { ChangeAmount(tag / 2, tag % 2 == 0); }

int64_t TZil_ZoneStoreResForm::TotalPrice() const {
  int64_t total = 0;
  for (size_t i = 0; i < kMaterials; ++i) total += int64_t{kUnitPrices[i]} * Amounts[i];
  return total;
}

void TZil_ZoneStoreResForm::Buy() {
  const uint32_t money = Role ? Role->Money : 0;
  if (Total >= 0 && int64_t{money} < Total) {
    Notice(zone_store_res_form::kNoMoney);
    return;
  }
  if (MsgSender) MsgSender->SendZoneStoreMaterials(Amounts[kStone], Amounts[kCharcoal], Amounts[kSteel], Amounts[kWood]);
  CloseWindow();
}

// Runs inside a button's handler: the window leaves the manager at once
// and is freed after the handler.
void TZil_ZoneStoreResForm::CloseWindow() {
  if (SceneCtrl) SceneCtrl->PopEffect(EffectTicket);
  WithdrawWindow(this);
  if (Zil_ZoneStoreResForm == this) FreeGlobalLater(Zil_ZoneStoreResForm);
}

void TZil_ZoneStoreResForm::Draw(const TPaintContext& ctx) {
  using namespace zone_store_res_form;
  if (CachePicDB) CachePicDB->DrawPicture(picture_, ctx.Target, Left, Top, 1);
  if (!ChineseText) return;
  Text(ctx, Left + kTextX, Top + kHeadY, kHead, kHeadColour);
  for (int32_t i = 0; i < kMaterials; ++i) {
    const int32_t y = Top + kFirstRowY + kRowPitch * i;
    Text(ctx, Left + kTextX, y, kNames[i], kNameColour);
    Text(ctx, Left + kPriceX, y, std::to_string(kUnitPrices[static_cast<size_t>(i)]), kValueColour);
    Text(ctx, Left + kAmountX, y, std::to_string(Amounts[static_cast<size_t>(i)]), kValueColour);
  }
  Text(ctx, Left + kTextX, Top + kTotalY, "总价:  " + std::to_string(Total), kHeadColour);
  Text(ctx, Left + kTextX, Top + kMoneyY, "身上金钱:  " + std::to_string(Role ? Role->Money : 0u), kHeadColour);
}

void TZil_ZoneStoreResForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  PaintChildren(ctx);
}

void OpenZoneStoreMaterials() {
  if (!Zil_ZoneStoreResForm) {
    CreateGlobalWindow(Zil_ZoneStoreResForm, "Zil_ZoneStoreResForm", false);
    Zil_ZoneStoreResForm->EffectTicket = SceneCtrl ? SceneCtrl->RunningTicket() : 0;
  }
  if (MenuHandler) MenuHandler->SetWindowVisible(Zil_ZoneStoreResForm, true);
  else Zil_ZoneStoreResForm->SetVisible(true);
  Zil_ZoneStoreResForm->ShowModal();
}
