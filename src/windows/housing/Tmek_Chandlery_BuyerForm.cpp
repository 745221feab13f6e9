#include "windows/housing/Tmek_Chandlery_BuyerForm.h"

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_ScrollButton.h"
#include "ui/WidgetRoutines.h"
#include "windows/housing/Tmek_ChandleryForm.h"
#include "windows/housing/Tmek_FurnitureItemImage.h"
#include "world/housing/Tmek_homeHandle.h"
#include "world/role/Tqo_Role.h"

Tmek_Chandlery_BuyerForm* mek_Chandlery_BuyerForm = nullptr;

namespace vending_buyer {

using W = Tmek_Chandlery_BuyerForm;

constexpr uint16_t kBlue = 0x001F, kDarkBlue = 0x0015, kYellow = 0xFFE0, kWhite = 0xFFFF, kRed = 0xF800;
constexpr int32_t kRowY = 79, kRowStep = 27, kNameLeft = 135, kNameRight = 224, kNameHeight = 16;
constexpr int32_t kLineHeight = 16, kLargeLineHeight = 24;

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {515, 36, 16, 16}, .Slot = ChildSlot<&W::CloseBox>,
     .Event = Call<&W::Close>},
    {.Kind = TChildKind::Button, .Picture = {"pad015"}, .Bounds = {339, 359, 76, 30}, .Slot = ChildSlot<&W::BuyButton>,
     .Event = Call<&W::Buy>},
    {.Kind = TChildKind::Button, .Picture = {"pad016"}, .Bounds = {451, 359, 76, 30}, .Slot = ChildSlot<&W::CancelButton>,
     .Event = Call<&W::Close>},
    {.Kind = TChildKind::Button, .Picture = {"pad002"}, .Bounds = {318, 71, 16, 20}, .Slot = ChildSlot<&W::UpButton>,
     .Event = Call<&W::RowUp>},
    {.Kind = TChildKind::Button, .Picture = {"pad003"}, .Bounds = {318, 317, 16, 20}, .Slot = ChildSlot<&W::DownButton>,
     .Event = Call<&W::RowDown>},
    {.Kind = TChildKind::ScrollThumb, .Picture = {"scr003"}, .Bounds = {312, 93, 10, 10}, .Slot = ChildSlot<&W::Thumb>,
     .Event = Call<&W::ThumbMoved>, .Release = Call<&W::PlaceThumb>, .ThumbMin = W::kThumbMin,
     .ThumbMax = W::kThumbMax, .Vertical = true},
};

int32_t TextWidth(const std::string& text) { return 12 * static_cast<int32_t>(text.size()); }

}  // namespace vending_buyer

Tmek_Chandlery_BuyerForm::Tmek_Chandlery_BuyerForm() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = UiPicture("home12");
  Picture19 = UiPicture("home19");
  Picture20 = UiPicture("home20");
  BuildChildren(this, vending_buyer::kChildren);
  if (CloseBox) CloseBox->HidesOwner = false;
  for (int32_t r = 0; r < 6; ++r) {
    for (int32_t c = 0; c < 2; ++c) {
      auto* cell = new Tmek_FurnitureItemImage(this, c, r);
      cell->SetBounds(448 + 40 * c, 108 + 40 * r, 36, 36);
      Cells[static_cast<size_t>(2 * r + c)] = cell;
    }
  }
  if (mek_homeHandle) {
    mek_homeHandle->FurnitureCellMode = 3;
    mek_homeHandle->CellsActive = 1;
  }
  PublishPicks();
}

Tmek_Chandlery_BuyerForm::~Tmek_Chandlery_BuyerForm() {
  if (mek_homeHandle) mek_homeHandle->StallCells = {};
}

void Tmek_Chandlery_BuyerForm::Show() {
  Count = mek_homeHandle ? mek_homeHandle->GoodsCount : 0;
  RowsShown = Count < TopRow + kRows ? Count : kRows;
  PlaceThumb();
  ShowModalWindow(this);
}

void Tmek_Chandlery_BuyerForm::Buy() {
  if (PickCount == 0) return;
  std::string picks;
  for (size_t n = 0; n < PickCount; ++n) {
    const TVendingGood& p = Picks[n];
    picks += static_cast<char>(p.Position);
    picks += static_cast<char>(p.ItemId & 0xFF);
    picks += static_cast<char>(p.ItemId >> 8);
    picks += static_cast<char>(p.SecondWord & 0xFF);
    picks += static_cast<char>(p.SecondWord >> 8);
    picks += static_cast<char>(p.Flag);
  }
  if (MsgSender) MsgSender->SendStallBuy(picks);
  // The goods stay marked until the server answers.
  Picks = {};
  PickCount = 0;
  PublishPicks();
}

void Tmek_Chandlery_BuyerForm::Close() {
  if (mek_homeHandle) mek_homeHandle->FurnitureCellMode = 1;
  WithdrawWindow(this);
  if (mek_Chandlery_BuyerForm == this) FreeGlobalLater(mek_Chandlery_BuyerForm);
  if (MsgSender) MsgSender->SendVendingStallClose();
}

void Tmek_Chandlery_BuyerForm::CloseAfterPurchase() {
  if (mek_ChandleryForm) {
    WithdrawWindow(mek_ChandleryForm);
    FreeGlobalLater(mek_ChandleryForm);
  }
  Close();
}

void Tmek_Chandlery_BuyerForm::RowUp() {
  if (TopRow >= 1) --TopRow;
  PlaceThumb();
}

void Tmek_Chandlery_BuyerForm::RowDown() {
  if (TopRow < Count - kRows) ++TopRow;
  PlaceThumb();
}

void Tmek_Chandlery_BuyerForm::ThumbMoved() {
  if (Count <= kRows || !Thumb) return;
  TopRow = (Count - kRows) * (Thumb->Position() - kThumbMin) / (kThumbMax - kThumbMin);
}

void Tmek_Chandlery_BuyerForm::PlaceThumb() {
  if (!Thumb) return;
  if (Count <= kRows) return Thumb->SetPosition(kThumbMin);
  Thumb->SetPosition(kThumbMin + (kThumbMax - kThumbMin) * TopRow / (Count - kRows));
}

int64_t Tmek_Chandlery_BuyerForm::PurchaseTotal() const {
  int64_t total = 0;
  for (const TVendingGood& g : Goods)
    if (g.InUse == 1 && g.Picked == 1) total += g.Price;
  return total;
}

void Tmek_Chandlery_BuyerForm::RebuildPicks() {
  Picks = {};
  PickCount = 0;
  for (const TVendingGood& g : Goods) {
    if (g.Picked != 1 || PickCount >= kPicks) continue;
    Picks[PickCount++] = g;
  }
  PublishPicks();
}

void Tmek_Chandlery_BuyerForm::Unpick(const std::vector<uint8_t>& positions) {
  for (uint8_t position : positions)
    if (position >= 1 && position <= kGoods) Goods[position - 1u].Picked = 0;
  Picks = {};
  PickCount = 0;
  PublishPicks();
}

void Tmek_Chandlery_BuyerForm::PublishPicks() const {
  if (!mek_homeHandle) return;
  for (size_t n = 0; n < kPicks; ++n) {
    Tmek_homeHandle::TStallCell& cell = mek_homeHandle->StallCells[n];
    const TVendingGood& p = Picks[n];
    cell = {};
    cell.ItemId = p.ItemId;
    cell.SecondWord = p.SecondWord;
    cell.Flag = p.Flag;
    cell.Extra = p.BasePrice;
    cell.Name = p.Name;
    cell.Slot = p.Position;
    cell.Amount = p.Price;
  }
}

void Tmek_Chandlery_BuyerForm::Draw(const TPaintContext& ctx) {
  if (!CachePicDB) return;
  CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  CachePicDB->DrawPicture(Picture19, ctx.Target, Left + 330, Top + 59, 1);
  CachePicDB->DrawPicture(Picture20, ctx.Target, Left + 248, Top + 66, 1);
}

void Tmek_Chandlery_BuyerForm::Paint(const TPaintContext& ctx) {
  using namespace vending_buyer;
  if (!Visible) return;
  Draw(ctx);
  if (ChineseText) {
    const auto text = [&](int32_t x, int32_t y, const std::string& s, uint8_t style, uint16_t colour, uint16_t second) {
      ChineseText->DrawText(Left + x, Top + y, 1, ctx.Target, s, kLineHeight, TextWidth(s), style, colour, second);
    };
    const std::string title = "贩卖摊";
    ChineseText->DrawTextLarge(Left + 256, Top + 20, 1, ctx.Target, title, kLargeLineHeight, 2 * TextWidth(title), 0,
                               kBlue, 0);
    text(90, 50, "项目", 0, kYellow, 0);
    text(158, 50, "品    名", 0, kYellow, 0);
    text(248, 50, "金额", 0, kYellow, 0);
    text(98, 362, "身上金额", 0, kDarkBlue, 0);
    text(178, 362, std::to_string(Role ? Role->Money : 0u), 0, kDarkBlue, 0);
    text(354, 79, "购买金额", 0, kDarkBlue, 0);
    text(434, 79, std::to_string(PurchaseTotal()), 0, kDarkBlue, 0);
    for (int32_t i = 0; i < RowsShown; ++i) {
      const int32_t g = TopRow + i;
      if (g < 0 || g >= static_cast<int32_t>(kGoods)) break;
      const TVendingGood& good = Goods[static_cast<size_t>(g)];
      const int32_t y = kRowY + kRowStep * i;
      text(92, y, std::to_string(g + 1), 0, kWhite, 0);
      const bool hot = ctx.MouseIn(Left + kNameLeft, Top + y, kNameRight - kNameLeft, kNameHeight);
      text(kNameLeft, y, good.Name, hot ? 1 : 0, hot ? kYellow : kWhite, hot ? kRed : 0);
      text(243, y, std::to_string(good.Price), hot ? 1 : 0, hot ? kYellow : kWhite, hot ? kRed : 0);
      if (g == LastClicked || good.Picked == 1) text(kNameLeft, y, good.Name, 0, kYellow, 0);
    }
  }
  if (ctx.MouseIn(Left, Top, Width, Height)) ctx.Claim(this);
  PaintChildren(ctx);
}

void Tmek_Chandlery_BuyerForm::MouseDown(uint8_t, uint8_t, int32_t x, int32_t y) {
  using namespace vending_buyer;
  if (mek_homeHandle && IsOwnRoleId(mek_homeHandle->CurrentOwnerId)) return Notice("你是贩卖摊主人 无法点选此栏位");
  int32_t picked = -1;
  for (int32_t i = 0; i < RowsShown; ++i) {
    const int32_t rowTop = Top + kRowY + kRowStep * i;
    if (x < Left + kNameLeft || x >= Left + kNameRight || y < rowTop || y >= rowTop + kNameHeight) continue;
    const int32_t g = TopRow + i;
    if (g < 0 || g >= static_cast<int32_t>(kGoods)) break;
    LastClicked = g;
    TVendingGood& good = Goods[static_cast<size_t>(g)];
    if (good.Picked == 1 || good.InUse != 1) break;
    const int64_t total = PurchaseTotal() + good.Price;
    const int64_t money = Role ? static_cast<int64_t>(Role->Money) : 0;
    if (total > money || total > kMaxTotal) {
      Notice("你的金钱不足或购买金额超过6百万  此物品将不被列入");
      break;
    }
    good.Picked = 1;
    picked = g;
    break;
  }
  int32_t picks = 0;
  for (const TVendingGood& g : Goods) picks += g.Picked == 1 ? 1 : 0;
  if (picks > static_cast<int32_t>(kPicks) && picked >= 0) {
    Goods[static_cast<size_t>(picked)].Picked = 0;
    return Notice("你已经超过收购数量");
  }
  RebuildPicks();
}
