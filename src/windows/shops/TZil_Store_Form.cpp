#include "windows/shops/TZil_Store_Form.h"

#include <algorithm>
#include <string>

#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TCommandPanelState.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Label.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "ui/WidgetRoutines.h"
#include "windows/shops/TZil_ItemImage.h"
#include "world/items/ItemTable.h"
#include "world/trade/TZil_Store.h"
#include "world/role/Tqo_Role.h"

TZil_Store_Form* Zil_Store_Form = nullptr;

namespace zil_store_form {

using F = TZil_Store_Form;

constexpr int32_t kCellPitch = 40;
constexpr int32_t kBagX = 72, kGoodsX = 320, kPaneY = 128, kListX = 572, kListY = 71;
constexpr int32_t kArrowSize = 16, kThumbSize = 16;
constexpr int32_t kTabWidth = 70, kTabHeight = 24, kButtonWidth = 70, kButtonHeight = 24;
constexpr int32_t kSoldOutX = 235, kSoldOutY = 45;
constexpr uint16_t kSoldOutColour = 0xFFE0;
constexpr uint8_t kStateBits = 0x7F, kFirstHiddenState = 16, kFirstHiddenBag3Kind = 40;
constexpr int32_t kShopClosed = 1;
constexpr int32_t kMerchantClose = 15;
const char kSoldOut[] = " 目前东西都已卖光,明日请早 ";

const TTextStyle kTotalStyle{.TextColour = 0xFFFF, .BackColour = 0, .Alignment = 2};

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::TabButton, .Picture = {"Buy004s", "Buy004"}, .Bounds = {77, 67, kTabWidth, kTabHeight},
     .Slot = ChildSlot<&F::BuyTab>, .Event = Call<&F::SelectBuyMode>},
    {.Kind = TChildKind::TabButton, .Picture = {"Buy005s", "Buy005"}, .Bounds = {150, 67, kTabWidth, kTabHeight},
     .Slot = ChildSlot<&F::SellTab>, .Event = Call<&F::SelectSellMode>},
    {.Kind = TChildKind::Button, .Picture = {"Buy002"}, .Bounds = {546, 327, kButtonWidth, kButtonHeight},
     .Slot = ChildSlot<&F::TradeButton>, .Event = Call<&F::Trade>},
    {.Kind = TChildKind::Button, .Picture = {"Buy003"}, .Bounds = {619, 327, kButtonWidth, kButtonHeight},
     .Slot = ChildSlot<&F::ClearButton>, .Event = Call<&F::ClearCurrentList>},
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {666, 46, 16, 16},
     .Slot = ChildSlot<&F::CloseBox>, .Event = Call<&F::CloseShop>},
    {.Kind = TChildKind::Button, .Picture = {"Scr001"}, .Bounds = {277, 129, kArrowSize, kArrowSize},
     .Slot = ChildSlot<&F::BagUp>, .Event = Call<&F::BagScrollUp>},
    {.Kind = TChildKind::Button, .Picture = {"Scr002"}, .Bounds = {277, 268, kArrowSize, kArrowSize},
     .Slot = ChildSlot<&F::BagDown>, .Event = Call<&F::BagScrollDown>},
    {.Kind = TChildKind::ScrollThumb, .Picture = {"Scr003"}, .Bounds = {273, F::kThumbTop, kThumbSize, kThumbSize},
     .Slot = ChildSlot<&F::BagThumb>, .Event = Call<&F::BagThumbMoved>, .Release = Call<&F::PlaceBagThumb>,
     .ThumbMin = F::kThumbTop, .ThumbMax = F::kThumbTop + F::kThumbTravel, .Vertical = true},
    {.Kind = TChildKind::Button, .Picture = {"Scr001"}, .Bounds = {525, 129, kArrowSize, kArrowSize},
     .Slot = ChildSlot<&F::GoodsUp>, .Event = Call<&F::GoodsScrollUp>},
    {.Kind = TChildKind::Button, .Picture = {"Scr002"}, .Bounds = {525, 268, kArrowSize, kArrowSize},
     .Slot = ChildSlot<&F::GoodsDown>, .Event = Call<&F::GoodsScrollDown>},
    {.Kind = TChildKind::ScrollThumb, .Picture = {"Scr003"}, .Bounds = {522, F::kThumbTop, kThumbSize, kThumbSize},
     .Slot = ChildSlot<&F::GoodsThumb>, .Event = Call<&F::GoodsThumbMoved>, .Release = Call<&F::PlaceGoodsThumb>,
     .ThumbMin = F::kThumbTop, .ThumbMax = F::kThumbTop + F::kThumbTravel, .Vertical = true},
    {.Kind = TChildKind::Label, .Bounds = {343, 74, 100, 16}, .Slot = ChildSlot<&F::TotalLabel>, .Style = &kTotalStyle},
    {.Kind = TChildKind::Label, .Bounds = {154, 324, 100, 16}, .Slot = ChildSlot<&F::MoneyLabel>, .Style = &kTotalStyle},
};

int32_t RowsFor(int64_t count) {
  const int64_t rows = (std::max<int64_t>(0, count) + F::kColumns - 1) / F::kColumns + 3;
  return static_cast<int32_t>(std::min<int64_t>(rows, TZil_Store::kBagSlots));
}

uint8_t KindOf(uint16_t itemId) {
  const TItemRecord* record = FindItemRecord(itemId);
  return record ? record->Kind() : 0;
}

}  // namespace zil_store_form

TZil_Store_Form::TZil_Store_Form() {
  using namespace zil_store_form;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = LayoutPicture({"buy001s", "buy001"});
  BuildChildren(this, kChildren);
  if (CloseBox) CloseBox->HidesOwner = false;
  if (BuyTab) BuyTab->SetSelected(true);
  for (Tqo_Label* label : {TotalLabel, MoneyLabel})
    if (label) label->SetAutoSize(false);
  size_t n = 0;
  const auto addPane = [&](uint8_t pane, int32_t x, int32_t y, int32_t columns, int32_t rows) {
    for (int32_t row = 0; row < rows; ++row)
      for (int32_t column = 0; column < columns; ++column) {
        auto* cell = new TZil_ItemImage(this, pane, column, row);
        cell->SetBounds(x + kCellPitch * column, y + kCellPitch * row, TZil_ItemImage::kSize, TZil_ItemImage::kSize);
        cell->SetVisible(true);
        Cells[n++] = cell;
      }
  };
  addPane(0, kBagX, kPaneY, kColumns, kVisibleRows);
  addPane(1, kGoodsX, kPaneY, kColumns, kVisibleRows);
  addPane(2, kListX, kListY, kListColumns, kListRows);
  addPane(3, kListX, kListY, kListColumns, kListRows);
}

TZil_Store_Form* TZil_Store_Form::Create() {
  if (Role) Role->CompactBags();
  CreateGlobalWindow(Zil_Store_Form, "Zil_Store_Form", true);
  TZil_Store_Form* w = Zil_Store_Form;
  if (Zil_Store) {
    const TStoreGoods& first = Zil_Store->Goods[0];
    Zil_Store->BagKind = TZil_Store::BagKindOf(zil_store_form::KindOf(first.ItemId));
  }
  w->BagOffset = w->GoodsOffset = 0;
  w->RecountBagRows();
  w->RecountGoodsRows();
  w->ShowTotal();
  if (MenuHandler) {
    MenuHandler->SetFocus(w);
    MenuHandler->SetModal(true, w);
  }
  return w;
}

void TZil_Store_Form::RecountBagRows() {
  BagRows = zil_store_form::RowsFor(Zil_Store ? TZil_Store::BagItemCount(Zil_Store->BagKind) : 0);
  KeepOffsetsInRange();
}

void TZil_Store_Form::RecountGoodsRows() {
  GoodsRows = zil_store_form::RowsFor(Zil_Store ? Zil_Store->GoodsCount : 0);
  KeepOffsetsInRange();
}

void TZil_Store_Form::KeepOffsetsInRange() {
  BagOffset = std::clamp(BagOffset, 0, std::max(0, BagRows - VisibleRows));
  GoodsOffset = std::clamp(GoodsOffset, 0, std::max(0, GoodsRows - VisibleRows));
  PlaceBagThumb();
  PlaceGoodsThumb();
}

void TZil_Store_Form::ShowTotal() {
  if (!TotalLabel || !Zil_Store) return;
  TotalLabel->SetCaption(std::to_string(Zil_Store->Mode == 1 ? Zil_Store->SellTotal : Zil_Store->BuyTotal));
}

void TZil_Store_Form::SelectBuyMode() {
  if (Zil_Store) Zil_Store->Mode = 0;
  if (BuyTab) BuyTab->SetSelected(true);
  if (SellTab) SellTab->SetSelected(false);
  ShowTotal();
}

void TZil_Store_Form::SelectSellMode() {
  if (Zil_Store) Zil_Store->Mode = 1;
  if (SellTab) SellTab->SetSelected(true);
  if (BuyTab) BuyTab->SetSelected(false);
  ShowTotal();
}

void TZil_Store_Form::Trade() {
  if (!Zil_Store || !Role || !Role->AllowAction()) return;
  Zil_Store->Trade(GameClockMs());
}

void TZil_Store_Form::ClearCurrentList() {
  if (!Zil_Store) return;
  Zil_Store->ClearCurrentList();
  ShowTotal();
}

// Both lists are released, so no slot keeps the chosen mark of a shop
// that is gone; slots a quantity prompt sent keep theirs for the result.
void TZil_Store_Form::CloseShop() {
  using namespace zil_store_form;
  if (Zil_Store && (Zil_Store->Ready != 1 || Zil_Store->PricesCurrent != 1)) return;
  if (Zil_Store) {
    Zil_Store->ClearSellList();
    Zil_Store->ClearBuyList();
  }
  if (MsgSender) MsgSender->SendStateValue(5, kShopClosed);
  if (CommandPanelState && CommandPanelState->NpcKind == kMerchantItem) {
    if (MsgSender) MsgSender->SendFamilyA3(kMerchantClose, std::string(1, '\x02'));
    CommandPanelState->NpcKind = 0;
  }
  FreeGlobal(&Zil_Store);
  WithdrawWindow(this);
  if (Zil_Store_Form == this) FreeGlobalLater(Zil_Store_Form);
  if (SceneCtrl) SceneCtrl->PopEffect();
}

// --- Scrolling ---------------------------------------------------------------------------

void TZil_Store_Form::PlaceThumb(Tqo_ScrollButton* thumb, int32_t rows, int32_t offset) {
  if (!thumb || rows <= kVisibleRows) return;
  thumb->SetPosition(kThumbTop + kThumbTravel * offset / (rows - kVisibleRows));
}

int32_t TZil_Store_Form::ThumbOffset(const Tqo_ScrollButton* thumb, int32_t rows) {
  if (!thumb || rows <= kVisibleRows) return 0;
  const int32_t offset = (thumb->Position() - kThumbTop) * (rows - kVisibleRows) / kThumbTravel;
  return std::clamp(offset, 0, rows - kVisibleRows);
}

void TZil_Store_Form::PlaceBagThumb() { PlaceThumb(BagThumb, BagRows, BagOffset); }
void TZil_Store_Form::PlaceGoodsThumb() { PlaceThumb(GoodsThumb, GoodsRows, GoodsOffset); }

void TZil_Store_Form::BagScrollUp() {
  if (BagOffset >= 1) --BagOffset;
  PlaceBagThumb();
}

void TZil_Store_Form::BagScrollDown() {
  if (BagOffset < BagRows - VisibleRows) ++BagOffset;
  PlaceBagThumb();
}

void TZil_Store_Form::GoodsScrollUp() {
  if (GoodsOffset >= 1) --GoodsOffset;
  PlaceGoodsThumb();
}

void TZil_Store_Form::GoodsScrollDown() {
  if (GoodsOffset < GoodsRows - VisibleRows) ++GoodsOffset;
  PlaceGoodsThumb();
}

void TZil_Store_Form::BagThumbMoved() { BagOffset = ThumbOffset(BagThumb, BagRows); }
void TZil_Store_Form::GoodsThumbMoved() { GoodsOffset = ThumbOffset(GoodsThumb, GoodsRows); }

// A dragged thumb snaps to the row it stands for.
void TZil_Store_Form::MouseDrag(uint8_t shift, int32_t x, int32_t y) {
  Tqo_Form::MouseDrag(shift, x, y);
  PlaceBagThumb();
  PlaceGoodsThumb();
}

// --- Cells -------------------------------------------------------------------------------

int32_t TZil_Store_Form::CellPosition(const TZil_ItemImage& cell) const {
  switch (cell.Pane) {
    case 0: return (BagOffset + cell.Row) * kColumns + cell.Column;
    case 1: return (GoodsOffset + cell.Row) * kColumns + cell.Column;
    default: return cell.Row * kListColumns + cell.Column;
  }
}

bool TZil_Store_Form::BagSlotShown(int32_t bagKind, int32_t slot) {
  using namespace zil_store_form;
  const TBagSlot* s = TZil_Store::BagSlot(bagKind, slot);
  if (!s || s->ItemId == 0 || !(s->State & TZil_Store::kShopMark) || (s->State & kStateBits) >= kFirstHiddenState)
    return false;
  return !(bagKind == 2 && KindOf(s->ItemId) >= kFirstHiddenBag3Kind);
}

TZil_CellItem TZil_Store_Form::CellItem(const TZil_ItemImage& cell) const {
  const TZil_Store* stock = Zil_Store;
  if (!stock) return {};
  const int32_t p = CellPosition(cell);
  const auto goods = [&](int32_t position) -> TZil_CellItem {
    const TStoreGoods* g = stock->GoodsAt(position);
    return g ? TZil_CellItem{g->ItemId, g->Extra, g->Price} : TZil_CellItem{};
  };
  const auto slot = [&](int32_t s) -> TZil_CellItem {
    const TStoreSlot r = TZil_Store::ReadBagSlot(stock->BagKind, s);
    return {r.ItemId, r.Extra, r.Price};
  };
  switch (cell.Pane) {
    case 0: return BagSlotShown(stock->BagKind, p) ? slot(p) : TZil_CellItem{};
    case 1: return goods(p);
    case 2:
      return p >= 0 && p < stock->BuyCount && p < TZil_Store::kListSize ? goods(stock->BuyList[static_cast<size_t>(p)] - 1)
                                                                        : TZil_CellItem{};
    default:
      if (p < 0 || p >= stock->SellCount || p >= TZil_Store::kListSize) return {};
      return slot(stock->SellList[static_cast<size_t>(p)] - 1);
  }
}

void TZil_Store_Form::CellPressed(TZil_ItemImage& cell) {
  TZil_Store* stock = Zil_Store;
  if (!stock || stock->Ready != 1) return;
  const int32_t p = CellPosition(cell);
  switch (cell.Pane) {
    case 0:
      if (stock->Mode == 1) stock->ChooseBagSlot(p + 1);
      break;
    case 1:
      if (stock->Mode == 0) stock->ChooseGoods(p + 1);
      break;
    case 2: stock->DropBuyEntry(p); break;
    default: stock->DropSellEntry(p); break;
  }
  // The stock may have gone with a notice's handler; the global decides.
  if (!Zil_Store) return;
  if (Zil_Store->Mode == 1) Zil_Store->SumSellList();
  else Zil_Store->SumBuyList();
  ShowTotal();
}

void TZil_Store_Form::CellRightPressed(TZil_ItemImage& cell) {
  TZil_Store* stock = Zil_Store;
  if (!stock) return;
  const int32_t p = CellPosition(cell);
  if (cell.Pane == 0 && stock->Mode == 1) stock->AskSellQuantity(p);
  else if (cell.Pane == 1 && stock->Mode == 0) stock->AskBuyQuantity(p);
}

// --- Drawing -----------------------------------------------------------------------------

void TZil_Store_Form::Draw(const TPaintContext& ctx) {
  using namespace zil_store_form;
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  if (MoneyLabel && Role) MoneyLabel->SetCaption(std::to_string(static_cast<uint32_t>(Role->Money)));
  ShowTotal();
  SoldOutShown = Zil_Store && Zil_Store->GoodsCount == 0 && GameClockMs() % 2 == 0;
  if (SoldOutShown && ChineseText)
    ChineseText->DrawText(Left + kSoldOutX, Top + kSoldOutY, 1, ctx.Target, kSoldOut, 16, 4096, 0, kSoldOutColour, 0);
}

void TZil_Store_Form::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  const bool sellMode = Zil_Store && Zil_Store->Mode == 1;
  for (TZil_ItemImage* cell : Cells)
    if (cell && cell->Pane >= 2) cell->SetVisible((cell->Pane == 3) == sellMode);
  PaintWindow(ctx);
}
