#include "windows/housing/Tmek_TradeAnsForm.h"

#include "battle/model/TVH_Fight.h"
#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "requests/Tqo_MsgSender.h"
#include "text/HomeTables.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/WidgetRoutines.h"
#include "world/housing/Tmek_homeHandle.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

Tmek_TradeAnsForm* mek_TradeAnsForm = nullptr;

namespace housing_offer {

using W = Tmek_TradeAnsForm;

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"flw002s", "flw002"}, .Bounds = {24, 150, 48, 20},
     .Slot = ChildSlot<&W::AcceptButton>, .Event = Call<&W::Accept>},
    {.Kind = TChildKind::Button, .Picture = {"flw003s", "flw003"}, .Bounds = {106, 150, 48, 20},
     .Slot = ChildSlot<&W::RefuseButton>, .Event = Call<&W::Refuse>},
};

// The carried money less `price`, not below 0 (a negative price adds).
uint32_t MoneyAfter(uint32_t money, int32_t price) {
  const int64_t rest = static_cast<int64_t>(money) - price;
  if (rest < 0) return 0;
  if (rest > static_cast<int64_t>(UINT32_MAX)) return UINT32_MAX;
  return static_cast<uint32_t>(rest);
}

void DrawLine(const TPaintContext& ctx, const W& w, int32_t x, int32_t y, const std::string& text,
              uint16_t colour = W::kTextColour, int32_t wrap = -1) {
  if (!ChineseText) return;
  if (wrap < 0) wrap = 12 * static_cast<int32_t>(text.size());
  ChineseText->DrawText(w.Left + x, w.Top + y, 1, ctx.Target, text, W::kLineHeight, wrap, 0, colour, 0);
}

}  // namespace housing_offer

Tmek_TradeAnsForm::Tmek_TradeAnsForm() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(kBorder);
  BackPicture = UiPicture("add001");
  BuildChildren(this, housing_offer::kChildren);
}

void Tmek_TradeAnsForm::ShowOffer(uint16_t mapOrStreet, int32_t offerer, uint8_t plot, int32_t price) {
  Kind = mek_homeHandle ? mek_homeHandle->OfferKind : kRentOffer;
  MapOrStreet = mapOrStreet;
  OffererId = offerer;
  PlotNumber = plot;
  Price = price;
  const Rmek_EmptySpace* entry = nullptr;
  if (Kind == kRentOffer) {
    if (mek_homeHandle) {
      mek_homeHandle->DecodeHouseMap(mapOrStreet);
      entry = FindBuiltInPlot(mek_homeHandle->CurrentStreet, mek_homeHandle->CurrentPlot);
    }
  } else {
    entry = FindBuiltInPlot(static_cast<int16_t>(mapOrStreet), plot);
  }
  if (entry) Address = entry->plotName;
  if (PlayerManager)
    if (const Tqo_Player* player = PlayerManager->PlayerOfId(offerer)) OffererName = PlayerName(*player);
  ShowModalWindow(this);
}

void Tmek_TradeAnsForm::Answer(uint8_t answer) {
  if (!MsgSender) return;
  if (Kind == kRentOffer) MsgSender->SendRentAnswer(MapOrStreet, OffererId, Price, answer);
  else MsgSender->SendPlotSaleAnswer(static_cast<int16_t>(MapOrStreet), PlotNumber, OffererId, Price, answer);
}

void Tmek_TradeAnsForm::Accept() {
  // The offer outlives the window's close only in these copies.
  const uint8_t kind = Kind;
  const uint16_t map = MapOrStreet;
  const int32_t price = Price;
  Close();
  Answer(kAccept);
  if (Role) Role->Money = housing_offer::MoneyAfter(Role->Money, price);
  if (kind == kRentOffer && mek_homeHandle) mek_homeHandle->MarkRented(map, OwnRoleId());
}

void Tmek_TradeAnsForm::Refuse() {
  Answer(kRefuse);
  Close();
}

void Tmek_TradeAnsForm::Close() {
  WithdrawWindow(this);
  if (mek_TradeAnsForm == this) FreeGlobalLater(mek_TradeAnsForm);
}

void Tmek_TradeAnsForm::Draw(const TPaintContext& ctx) {
  using housing_offer::DrawLine;
  if (CachePicDB) CachePicDB->DrawPicture(BackPicture, ctx.Target, Left, Top, 1);
  const std::string price = std::to_string(Price) + " 两";
  DrawLine(ctx, *this, 22, 18, "~房屋租卖确定表格~", kTextColour, kTitleWrap);
  DrawLine(ctx, *this, 15, 39, "房主");
  DrawLine(ctx, *this, 85, 39, OffererName);
  if (Kind == kRentOffer) {
    DrawLine(ctx, *this, 15, 64, "地址");
    DrawLine(ctx, *this, 20, 85, Address, kAddressColour);
    DrawLine(ctx, *this, 15, 108, "租卖价钱");
    DrawLine(ctx, *this, 85, 108, price);
    DrawLine(ctx, *this, 33, 136, "欲租贷请点选确定");
  } else {
    DrawLine(ctx, *this, 15, 64, "租卖价钱");
    DrawLine(ctx, *this, 85, 85, price);
    DrawLine(ctx, *this, 28, 136, "欲买此地请点选确定");
  }
}

void Tmek_TradeAnsForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  // A battle runs while its model exists.
  if (VH_Fight) return Close();
  PaintWindow(ctx);
}

void ShowHousingOffer(uint16_t mapOrStreet, int32_t offerer, uint8_t plot, int32_t price) {
  if (!mek_TradeAnsForm) CreateGlobalWindow(mek_TradeAnsForm, "mek_TradeAnsForm", false);
  mek_TradeAnsForm->ShowOffer(mapOrStreet, offerer, plot, price);
}
