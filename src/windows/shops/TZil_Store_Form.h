#pragma once
// The NPC shop window: four panes of item cells over the stock of the shop
// open now (world/trade/TZil_Store.h) — the own bag the shop deals in and the
// goods (5 x 4 cells each, scrolled by rows), the buy list and the sell
// list (2 x 6 cells sharing one place: buy mode shows the buy list, sell
// mode the sell list). One global instance (Zil_Store_Form), made by the
// buy-back price message (Create), focused and modal.
//
// Left press on a cell (nothing while a sale is outstanding): a bag cell in
// sell mode chooses its slot for sale, a goods cell in buy mode adds one
// unit to the buy list, a list cell drops its entry; then the mode's total
// is summed again. Right press: the stock's quantity prompt (a bag cell in
// sell mode, a goods cell in buy mode).
//
// Buttons: the buy and sell tabs switch the mode (both lists stay); trade
// (allowed action, ready, 2500 ms of game clock since the last accepted
// press) sells the sell list first, or buys at once without one; clear
// empties the current list; the close box (only ready and with prices
// current) releases both lists, reports [24 05 01] (with [A3 0F 02] when
// the summoned merchant's item 58204 is pending), frees the stock and the
// window and ends the scene effect that opened the shop.
//
// Layout (window coordinates): window (50, 60) 737 x 408 "buy001s" /
// "buy001"; bag cells (72 + 40c, 128 + 40r), goods cells (320 + 40c,
// 128 + 40r), list cells (572 + 40c, 71 + 40r); bag bar up (277, 129), down
// (277, 268), thumb x 273, y 152..244; goods bar up (525, 129), down
// (525, 268), thumb x 522 ("Scr001", "Scr002", "Scr003"); tabs (77, 67)
// "Buy004(s)" and (150, 67) "Buy005(s)"; trade (546, 327) "Buy002", clear
// (619, 327) "Buy003"; close box (666, 46) "cls002"; total label (343, 74)
// and money label (154, 324), 100 x 16, right-aligned. An empty stock
// draws " 目前东西都已卖光,明日请早 " at (235, 45) in yellow on frames of an
// even game-clock value.
#include <array>
#include <cstdint>

#include "ui/Tqo_Form.h"

class TZil_ItemImage;
class Tqo_Button;
class Tqo_CloseButton;
class Tqo_Label;
class Tqo_ScrollButton;
class Tqo_TabButton;

// What one cell shows: item 0 for nothing.
struct TZil_CellItem {
  uint16_t ItemId = 0;
  int16_t Extra = 0;
  int32_t Price = 0;
};

class TZil_Store_Form : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 50, kTop = 60, kWidth = 737, kHeight = 408;
  static constexpr int32_t kColumns = 5, kVisibleRows = 4, kListColumns = 2, kListRows = 6;
  static constexpr int32_t kPaneCells = kColumns * kVisibleRows, kListCells = kListColumns * kListRows;
  static constexpr int32_t kCellCount = 2 * kPaneCells + 2 * kListCells;  // 64
  static constexpr int32_t kThumbTop = 152, kThumbTravel = 92;
  static constexpr uint16_t kMerchantItem = 58204;

  TZil_Store_Form();

  // The buy-back price message's creation: compacts the bags, takes the
  // shop's bag from the first goods entry, counts the rows, focuses the
  // window and makes it modal.
  static TZil_Store_Form* Create();

  // Bag rows = ceil(items of the shop's bag / 5) + 3 (the offset kept in
  // range); goods rows the same of the goods count.
  void RecountBagRows();
  void RecountGoodsRows();
  void SelectBuyMode();
  void SelectSellMode();
  void Trade();
  void ClearCurrentList();
  void CloseShop();
  void BagScrollUp();
  void BagScrollDown();
  void GoodsScrollUp();
  void GoodsScrollDown();
  void PlaceBagThumb();
  void PlaceGoodsThumb();
  void BagThumbMoved();
  void GoodsThumbMoved();

  // The cell's position in its table: (offset + row) x 5 + column in the
  // bag and goods panes, row x 2 + column in the lists.
  int32_t CellPosition(const TZil_ItemImage& cell) const;
  TZil_CellItem CellItem(const TZil_ItemImage& cell) const;
  void CellPressed(TZil_ItemImage& cell);
  void CellRightPressed(TZil_ItemImage& cell);
  // Whether the bag pane shows slot (0-based) of the shop's bag.
  static bool BagSlotShown(int32_t bagKind, int32_t slot);

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDrag(uint8_t shift, int32_t x, int32_t y) override;

  int32_t BagRows = kVisibleRows;
  int32_t GoodsRows = kVisibleRows;
  int32_t VisibleRows = kVisibleRows;
  int32_t BagOffset = 0;
  int32_t GoodsOffset = 0;
  // Whether the last Draw showed the sold-out line (for the tests).
  bool SoldOutShown = false;

  std::array<TZil_ItemImage*, kCellCount> Cells{};
  Tqo_TabButton* BuyTab = nullptr;
  Tqo_TabButton* SellTab = nullptr;
  Tqo_Button* TradeButton = nullptr;
  Tqo_Button* ClearButton = nullptr;
  Tqo_CloseButton* CloseBox = nullptr;
  Tqo_Button* BagUp = nullptr;
  Tqo_Button* BagDown = nullptr;
  Tqo_ScrollButton* BagThumb = nullptr;
  Tqo_Button* GoodsUp = nullptr;
  Tqo_Button* GoodsDown = nullptr;
  Tqo_ScrollButton* GoodsThumb = nullptr;
  Tqo_Label* TotalLabel = nullptr;
  Tqo_Label* MoneyLabel = nullptr;

 private:
  static void PlaceThumb(Tqo_ScrollButton* thumb, int32_t rows, int32_t offset);
  static int32_t ThumbOffset(const Tqo_ScrollButton* thumb, int32_t rows);
  void KeepOffsetsInRange();
  void ShowTotal();
};

extern TZil_Store_Form* Zil_Store_Form;
