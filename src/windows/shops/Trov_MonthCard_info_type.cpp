#include "windows/shops/Trov_MonthCard_info_type.h"

#include <algorithm>

#include "core/Lifetime.h"
#include "core/TextUtils.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "platform/Input.h"
#include "requests/ExchangeRequests.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "ui/WidgetRoutines.h"
#include "windows/shops/TFal_store.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

Trov_MonthCard_info_type* MonthCard_info_type = nullptr;

namespace month_card {
constexpr int32_t kLineHeight = 16, kWrapWidth = 4096, kByteWidth = 8;
constexpr uint16_t kWhite = 0xFFFF, kHoverBack = 0xF800, kHoverOutline = 0xFFE0, kSelectedText = 0xFFE0;
constexpr int32_t kActionTop = 454, kActionBottom = 472;
struct TAction {
  const char* Text;
  int32_t TextLeft;  // where the text is drawn (screen)
  int32_t Left, Right;  // the click span (screen)
};
constexpr TAction kCancel{"取消贩卖", 436, 463, 514};
constexpr TAction kBuy{"购买储值卡", 540, 538, 626};
constexpr TAction kMall{"点数兑换宝物", 644, 643, 748};
constexpr int32_t kActionTextTop = 456, kUnderlineWidth = 86;

void Text(const TPaintContext& ctx, int32_t x, int32_t y, const std::string& text, uint16_t colour) {
  if (ChineseText) ChineseText->DrawText(x, y, 1, ctx.Target, text, kLineHeight, kWrapWidth, 0, colour, 0);
}
bool OnAction(const TAction& action, int32_t x, int32_t y) {
  return x >= action.Left && x <= action.Right && y >= kActionTop && y <= kActionBottom;
}
}  // namespace month_card

Trov_MonthCard_info_type::Trov_MonthCard_info_type() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(8);
  PictureId = UiPicture("cser_1");
  InnerPicture = UiPicture("cser_3");
  UnderlinePicture = UiPicture("Life07");
  UpButton = new Tqo_Button(this);
  UpButton->SetBounds(455, 32, 12, 12);
  UpButton->PictureId = UiPicture("scr007");
  UpButton->OnClick = [this](Tqo_GrBasic*) { ScrollUp(); };
  DownButton = new Tqo_Button(this);
  DownButton->SetBounds(455, 370, 12, 12);
  DownButton->PictureId = UiPicture("scr008");
  DownButton->OnClick = [this](Tqo_GrBasic*) { ScrollDown(); };
  Thumb = new Tqo_ScrollButton(this);
  Thumb->SetAxis(Tqo_ScrollButton::kVertical);
  Thumb->SetBounds(453, kThumbMin, 16, 16);
  Thumb->PictureId = UiPicture("cser_2");
  Thumb->SetMin(kThumbMin);
  Thumb->SetMax(kThumbMax);
  Thumb->OnMove = [this](Tqo_GrBasic*) { OnThumbDrag(); };
  CloseBox = new Tqo_CloseButton(this);
  CloseBox->SetBounds(470, 0, Tqo_CloseButton::kSize, Tqo_CloseButton::kSize);
  CloseBox->PictureId = UiPicture("cls002");
  CloseBox->HidesOwner = false;
  CloseBox->OnClick = [this](Tqo_GrBasic*) { Close(); };
}

void Trov_MonthCard_info_type::ClearOffers() {
  SellerNames.clear();
  SellerIds.clear();
  Points.clear();
  Days.clear();
  Prices.clear();
  RequiredCounts.clear();
  RequiredItems.clear();
  RequiredExtras.clear();
  RequiredKeys.clear();
  CardTypes.clear();
  UpdateScroll();
  if (MenuHandler) MenuHandler->SetFocus(this);
}

void Trov_MonthCard_info_type::AddOffer(const TCardOffer& offer) {
  SellerNames.push_back(offer.SellerName.substr(0, kNameBytes));
  SellerIds.push_back(offer.SellerId);
  Points.push_back(offer.Points);
  Days.push_back(offer.Days);
  Prices.push_back(offer.Price);
  RequiredCounts.push_back(offer.RequiredCount);
  RequiredItems.push_back(offer.RequiredItem);
  RequiredExtras.push_back(offer.RequiredExtra);
  RequiredKeys.push_back(offer.RequiredKey);
  CardTypes.push_back(offer.CardType);
}

void Trov_MonthCard_info_type::UpdateScroll() {
  OfferCount = static_cast<int32_t>(SellerIds.size());
  RowsShown = FirstShown >= OfferCount ? 0 : std::min(kPageRows, OfferCount - FirstShown);
}

int32_t Trov_MonthCard_info_type::SelectedOffer() const {
  return Selected >= 0 && Selected < OfferCount ? Selected : -1;
}

void Trov_MonthCard_info_type::Buy() {
  if (OfferCount == 0) return;
  const int32_t e = SelectedOffer();
  if (e < 0) return Notice("请选择欲购买的储值卡");
  const auto i = static_cast<size_t>(e);
  if (!Role) return;
  // The role keeps the money signed; it is unsigned 32-bit money.
  const bool moneyShort = static_cast<int64_t>(static_cast<uint32_t>(Role->Money)) < static_cast<int64_t>(Prices[i]);
  const bool itemShort = RequiredItems[i] >= 1 &&
                         Role->SlotCountOfItemKey(RequiredItems[i], static_cast<int16_t>(RequiredExtras[i]),
                                                  RequiredKeys[i]) < RequiredCounts[i];
  if (moneyShort || itemShort || SellerIds[i] <= 0) return Notice("金额或所需物品数量不足");
  SendCardOfferBuy(CardTypes[i], SellerIds[i]);
  Close();
}

void Trov_MonthCard_info_type::CancelOwnSale() {
  const int32_t own = Role ? Role->RoleId : 0;
  const auto it = std::find(SellerIds.begin(), SellerIds.end(), own);
  if (!Role || it == SellerIds.end()) return Notice("你并未贩卖储值卡");
  SendCardOfferWithdraw(CardTypes[static_cast<size_t>(it - SellerIds.begin())]);
  Close();
}

void Trov_MonthCard_info_type::OpenItemMall() {
  ::OpenItemMall();
  Close();
}

void Trov_MonthCard_info_type::ScrollUp() {
  if (FirstShown >= 1) --FirstShown;
  UpdateScroll();
  PlaceThumb();
}

void Trov_MonthCard_info_type::ScrollDown() {
  if (FirstShown < OfferCount - kPageRows) ++FirstShown;
  UpdateScroll();
  PlaceThumb();
}

void Trov_MonthCard_info_type::OnThumbDrag() {
  if (OfferCount <= kPageRows) return;
  FirstShown = (OfferCount - kPageRows) * (Thumb->Position() - kThumbMin) / (kThumbMax - kThumbMin);
  FirstShown = std::clamp(FirstShown, 0, OfferCount - kPageRows);
  UpdateScroll();
}

void Trov_MonthCard_info_type::PlaceThumb() {
  if (OfferCount <= kPageRows) return Thumb->SetPosition(kThumbMin);
  Thumb->SetPosition(kThumbMin + (kThumbMax - kThumbMin) * FirstShown / (OfferCount - kPageRows));
}

// Runs inside the window's own handlers: the window leaves the manager at
// once and is freed after the handler.
void Trov_MonthCard_info_type::Close() {
  SellerNames.clear();
  SellerIds.clear();
  OfferCount = 0;
  RowsShown = 0;
  if (Cursor) Cursor->Reset();
  WithdrawWindow(this);
  if (MonthCard_info_type == this) FreeGlobalLater(MonthCard_info_type);
}

int32_t Trov_MonthCard_info_type::RowAt(int32_t x, int32_t y) const {
  if (x < Left + 45 || x > Left + 450) return -1;
  for (int32_t r = 0; r < RowsShown; ++r) {
    const int32_t top = Top + 80 + kRowHeight * r;
    if (y >= top && y < top + kRowBand) return r;
  }
  return -1;
}

void Trov_MonthCard_info_type::Draw(const TPaintContext& ctx) {
  using namespace month_card;
  if (CachePicDB) {
    CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
    CachePicDB->DrawPicture(InnerPicture, ctx.Target, Left + 24, Top + 40, 1);
  }
  if (ChineseText) ChineseText->DrawTextLarge(Left + 200, Top + 15, 1, ctx.Target, "储值交易", 24, kWrapWidth, 0, kWhite, 0);
  if (OfferCount == 0) {
    Text(ctx, Left + 180, Top + 130, "尚未有储值卡交易", kWhite);
    return;
  }
  const char* heads[5] = {"卖家名称", "点数", "天数", "所需价格", "+物品"};
  const int32_t headLeft[5] = {84, 210, 270, 330, 410};
  for (int i = 0; i < 5; ++i) Text(ctx, Left + headLeft[i], Top + 55, heads[i], kWhite);
  for (const TAction* action : {&kCancel, &kBuy, &kMall}) {
    Text(ctx, action->TextLeft, kActionTextTop, action->Text, kWhite);
    if (CachePicDB)
      CachePicDB->DrawPictureRect(UnderlinePicture, ctx.Target, action->TextLeft, kActionTextTop + 18,
                                  TRect{0, 0, kUnderlineWidth, 2}, 1);
  }
}

void Trov_MonthCard_info_type::Paint(const TPaintContext& ctx) {
  using namespace month_card;
  if (!Visible) return;
  Draw(ctx);
  const int32_t hovered = RowAt(ctx.MouseX, ctx.MouseY);
  const int32_t selected = SelectedOffer();
  for (int32_t r = 0; r < RowsShown; ++r) {
    const auto e = static_cast<size_t>(FirstShown + r);
    if (e >= SellerIds.size()) break;
    const int32_t y = Top + 80 + kRowHeight * r;
    const bool hover = r == hovered;
    const auto drawRow = [&](uint16_t colour, uint16_t outline) {
      const auto put = [&](int32_t x, const std::string& text) {
        if (outline) DrawOutlinedText(ctx.Target, x, y, text, colour, outline);
        else Text(ctx, x, y, text, colour);
      };
      const auto putRight = [&](int32_t right, const std::string& text) {
        put(right - kByteWidth * static_cast<int32_t>(text.size()), text);
      };
      put(Left + 40, std::to_string(r + 1) + "." + TrimText(SellerNames[e]));
      putRight(Left + 224, std::to_string(Points[e]) + " 点");
      putRight(Left + 284, std::to_string(Days[e]) + " 天");
      putRight(Left + 374, std::to_string(Prices[e]) + " 两");
      if (RequiredItems[e] < 1) put(Left + 424, "无");
      else if (hover) put(Left + 416, ItemRecord(RequiredItems[e]).Name() + "x" + std::to_string(RequiredCounts[e]) + "个");
      else put(Left + 416, "需要");
    };
    drawRow(hover ? kHoverBack : kWhite, hover ? kHoverOutline : 0);
    if (hover && RequiredItems[e] >= 1)
      Text(ctx, Left + 316, Top + 20, ItemRecord(RequiredItems[e]).Name() + "x" + std::to_string(RequiredCounts[e]) + "个",
           kHoverOutline);
    if (static_cast<int32_t>(e) == selected) drawRow(kSelectedText, 0);
  }
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
}

void Trov_MonthCard_info_type::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  using namespace month_card;
  Tqo_Form::MouseDown(button, shift, x, y);
  if (button != platform::mbLeft) return;
  // An action may close the window: nothing follows it.
  if (OnAction(kCancel, x, y)) return CancelOwnSale();
  if (OnAction(kBuy, x, y)) return Buy();
  if (OnAction(kMall, x, y)) return OpenItemMall();
  const int32_t row = RowAt(x, y);
  if (row >= 0) Selected = FirstShown + row;
}
