#include "windows/trade/TStallTradeForm.h"

#include <algorithm>
#include <string>

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "media/Tqo_DXSurItemDB.h"
#include "requests/TRequestWriter.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/trade/StallWindowPair.h"
#include "windows/trade/StallWindowRoutines.h"
#include "windows/items/Tqo_ItemInfoForm.h"
#include "world/items/ItemTable.h"
#include "world/trade/PortableStall.h"
#include "world/role/Tqo_Role.h"

TN_StallTradeForm* StallTradeForm = nullptr;
TF_StallTradeForm* F_StallTradeForm = nullptr;

namespace stall_trade {

using W = TStallTradeForm;

constexpr uint16_t kTextColour = 2016;
constexpr uint16_t kWaistBag = 40943;
constexpr int32_t kBagPlaces = 300;
constexpr int32_t kWrap = 300;
constexpr int32_t kTooltipLeftOfWindow = 120;
constexpr int32_t kStripWidth = 297, kStripHeight = 4;

const TTextStyle kCountStyle{.TextColour = 0xFFFF};

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::Editor, .Picture = {"yes003"}, .Bounds = {30, 260, 140, 32}, .Slot = ChildSlot<&W::CountEditor>,
     .Event = Call<&W::BuyClick>, .Style = &kCountStyle},
    {.Kind = TChildKind::Button, .Picture = {"Buy002"}, .Bounds = {60, 380, 56, 30}, .Slot = ChildSlot<&W::BuyButton>,
     .Event = Call<&W::BuyClick>},
    {.Kind = TChildKind::Button, .Picture = {"Buy003"}, .Bounds = {200, 380, 56, 30}, .Slot = ChildSlot<&W::CancelButton>,
     .Event = Call<&W::CancelClick>},
};

// The number of an all-digits text, saturating at the largest 32-bit
// value: the count editor has no length limit.
uint32_t SaturatingNumber(const std::string& text) {
  uint64_t value = 0;
  for (char c : text) {
    value = value * 10 + static_cast<uint64_t>(c - '0');
    if (value >= UINT32_MAX) return UINT32_MAX;
  }
  return static_cast<uint32_t>(value);
}

void DrawLine(const TPaintContext& ctx, int32_t x, int32_t y, const std::string& text) {
  if (ChineseText && !text.empty()) ChineseText->DrawText(x, y, 1, ctx.Target, text, 16, kWrap, 0, kTextColour, 0);
}

const TStallWindowPair<TStallTradeForm, TN_StallTradeForm, TF_StallTradeForm>& Windows() {
  static const TStallWindowPair<TStallTradeForm, TN_StallTradeForm, TF_StallTradeForm> pair{StallTradeForm, "StallTradeForm", F_StallTradeForm, "F_StallTradeForm"};
  return pair;
}

}  // namespace stall_trade

// --- Instances -------------------------------------------------------------------

TStallTradeForm* TStallTradeForm::Instance(TStallEdition edition) { return stall_trade::Windows().Instance(edition); }

TStallTradeForm* TStallTradeForm::OpenInstance(TStallEdition edition) { return stall_trade::Windows().Open(edition); }

void TStallTradeForm::CloseInstance(TStallEdition edition) {
  TStallTradeForm* form = Instance(edition);
  if (!form || form->closing_) return;
  form->closing_ = true;
  if (form->TooltipShown && MenuHandler) MenuHandler->SetPopup(nullptr);
  stall_trade::Windows().Free(edition);
}

TN_StallTradeForm::TN_StallTradeForm() : TStallTradeForm(TStallEdition::First) {}
void TN_StallTradeForm::CloseInstance() { TStallTradeForm::CloseInstance(TStallEdition::First); }

TF_StallTradeForm::TF_StallTradeForm() : TStallTradeForm(TStallEdition::Second) {}

// --- The window ------------------------------------------------------------------

TStallTradeForm::TStallTradeForm(TStallEdition edition) : Edition(edition) {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = UiPicture("lote04");
  VendorPicture = UiPicture("vendor01");
  StripPicture = UiPicture("vendor02");
  BuildChildren(this, stall_trade::kChildren);
}

void TStallTradeForm::ShowItem(const TStallEntry& place) {
  Place = place;
  RemainingText = "还剩" + std::to_string(place.StallAmount) + "个";
  PriceText.clear();
  if (place.TermA != 0) PriceText = ItemNameOf(place.TermA) + " x " + std::to_string(place.TermB);
  if (!PriceText.empty() && place.TermC != 0) PriceText += " + ";
  if (place.TermC != 0) PriceText += "金钱 " + std::to_string(place.TermC);
  Limit = MaxBuyCount(place);
  if (MenuHandler) {
    MenuHandler->SetFocus(this);
    MenuHandler->SetModal(true, this);
  } else {
    SetVisible(true);
  }
  // A place with nothing left offers nothing, as a limit of 0 does.
  if (Limit > 0) Limit = std::min<uint32_t>(Limit, place.StallAmount);
  const bool canBuy = Limit > 0;
  Question = canBuy ? "请问要买几个？(1.." + std::to_string(Limit) + ")" : "没有足够的金钱或物品可购买或负重不足";
  CountEditor->Clear();
  CountEditor->SetVisible(canBuy);
  BuyButton->SetVisible(canBuy);
  if (canBuy && MenuHandler) MenuHandler->SetFocus(CountEditor);
}

uint32_t TStallTradeForm::MaxBuyCount(const TStallEntry& place) {
  if (!Role) return 0;
  const int64_t owned = place.TermA != 0
                            ? Role->SlotCountOfItemKey(place.TermA, 0, ItemRecord(place.TermA).MaxDurability())
                            : 0;
  const int64_t money = Role->Money;
  int64_t payable = 0;
  if (place.TermB > 0 && place.TermC > 0) {
    const int64_t byItems = owned / place.TermB;
    const int64_t byMoney = money / place.TermC;
    payable = byItems == 0 || byMoney == 0 ? 0 : 1;
  } else if (place.TermB > 0) {
    payable = owned / place.TermB;
  } else if (place.TermC > 0) {
    payable = money / place.TermC;
  }
  if (payable == 0) return 0;
  const int64_t freePlaces = stall_trade::kBagPlaces - Role->ItemCount(true);
  int64_t answer = freePlaces;
  const uint8_t weight = ItemRecord(place.StallItemId).Weight();
  if (weight > 0) {
    const int64_t load = (static_cast<int64_t>(Role->MaxLoad()) - static_cast<int64_t>(Role->CurrentLoad())) / weight;
    answer = std::min(load, freePlaces);
  }
  return answer > 0 ? static_cast<uint32_t>(answer) : 0;
}

void TStallTradeForm::BuyClick() {
  if (closing_ || Limit == 0) return;
  const std::string& text = CountEditor->Text;
  const uint32_t wanted = IsAllDigits(text) ? stall_trade::SaturatingNumber(text) : 0;
  if (wanted == 0) return Notice("请输入大于1的整数");
  if (Place.TermA == stall_trade::kWaistBag && Role && Role->HasBoxItem()) return Notice("请先卸下霹雳腰包上的东西");
  TRequestWriter payload;
  payload.UInt32(Role ? Role->StallQueryOwner : 0).UInt8(Role ? Role->StallQuerySlot : 0).UInt16(std::min(Limit, wanted));
  SendStallRequest(Edition, TStallRequest::Buy, payload);
  CloseInstance(Edition);
}

void TStallTradeForm::CancelClick() { CloseInstance(Edition); }

void TStallTradeForm::PictureHover(bool inside) {
  if (inside == TooltipShown) return;
  TooltipShown = inside;
  if (!inside) {
    if (MenuHandler) MenuHandler->SetPopup(nullptr);
    return;
  }
  if (ItemInfoForm)
    ItemInfoForm->ShowItemInfo(Place.StallItemId, Place.StallExtra, -1, Top, Left - stall_trade::kTooltipLeftOfWindow,
                               Place.Carried);
}

void TStallTradeForm::Draw(const TPaintContext& ctx) {
  using namespace stall_trade;
  if (CachePicDB) {
    CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
    CachePicDB->DrawPicture(VendorPicture, ctx.Target, Left + 23, Top + 23, 1);
    for (const int32_t y : {170, 220})
      DrawPictureFrame(StripPicture, ctx.Target, Left + 10, Top + y, 0, kStripWidth, kStripHeight, 1);
  }
  if (ItemPictureDB && Place.StallItemId != 0) ItemPictureDB->DrawItemPicture(Left + kPictureLeft, Top + kPictureTop, Place.StallItemId);
  if (ChineseText) ChineseText->DrawTextLarge(Left + 165, Top + 75, 1, ctx.Target, RemainingText, 24, kWrap, 0, kTextColour, 0);
  DrawLine(ctx, Left + 22, Top + 190, PriceCaption);
  DrawLine(ctx, Left + 80, Top + 190, PriceText);
  DrawLine(ctx, Left + 22, Top + 240, Question);
}

void TStallTradeForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  PictureHover(ctx.MouseX >= Left + kPictureLeft && ctx.MouseX <= Left + kPictureRight && ctx.MouseY >= Top + kPictureTop &&
               ctx.MouseY <= Top + kPictureBottom);
  PaintWindow(ctx);
}
