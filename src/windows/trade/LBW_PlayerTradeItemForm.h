#pragma once
// The modal trade window of the open trade (PlayerTradeHandle makes it and
// ends it). Left: the own bags in the bag grid (four tabs, 5 x 4 cells, a
// scroll bar); right: the own offer and the partner's, 2 x 6 cells each;
// below: confirm, withdraw, and the money, training-point and coin buttons
// with their number boxes.
//
// Dragging any cell and releasing it anywhere is ItemDropped: a bag item
// that passes its bag's rules is asked to be placed ([1C 01 03] sub 1; it
// stays in the bag until the server's item-moved message), an own-offer
// item to be taken back (sub 2); partner items do nothing. A game-master
// own id (351..360) places nothing and offers no money or coins, but may
// offer training points.
//
// Layout (window coordinates): 549 x 433 at (150, 30) on "frm005s"/"frm005";
// tabs at x = 54 + 50 i, y = 111; bag cells at (56 + 40 c, 134 + 40 r), own
// offer at (295 + 40 c, 79 + 40 r), partner at (404 + 40 c, 79 + 40 r), all
// 36 x 36; bar at (257, 130), 26 x 166; close box "cls002" at (510, 17);
// confirm "saf001" at (325, 361) and withdraw "saf002" at (398, 361),
// 56 x 30; money "sil001s"/"sil001" at (370, 330), 38 x 23; training points
// "TrainP_s"/"TrainP" at (120, 370) and coins "Fal_Coins"/"Fal_Coin" at
// (120, 305), 76 x 23; number boxes "NumBx" at (49, 371), (199, 371),
// (49, 306), (199, 306); the status text at (58, 366) in yellow. The names
// (white on red) above the offers at y 58; in red: the own money at (58, 88),
// the own offered money left of the money button, the partner's money to
// its right, the points (y 371) and coins (y 306), own left, partner right.
#include <array>
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"
#include "windows/items/TBagGridPanel.h"

class LBW_PlayerTradeItemImage;
class LBW_TradeMoneyButton;
class Tqo_Button;
class Tqo_CloseButton;
struct TBagSlot;

class LBW_PlayerTradeItemForm : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 150, kTop = 30, kWidth = 549, kHeight = 433;
  static constexpr int32_t kOfferColumns = 2, kOfferRows = 6;
  static constexpr int32_t kOfferCells = kOfferColumns * kOfferRows;
  static constexpr int32_t kMaxOwnItems = 12;

  LBW_PlayerTradeItemForm();

  // The drop of a dragged cell (see the top of this file).
  void ItemDropped(LBW_PlayerTradeItemImage& cell);
  // Whether the item of the bag slot may be placed by its bag's rules; a
  // refusal shows its notice.
  bool MayPlace(int32_t bag, const TBagSlot& slot) const;
  // [1C 01 03] sub 2 for the own entry at (column, row) when it holds an item.
  void RequestTakeBackItem(int32_t column, int32_t row);
  // [1C 01 03] sub 1 unless the item is activated (which notices itself).
  void RequestPlaceItem(uint16_t itemId, uint16_t extra, uint8_t key);

  // A tab press (it wrote its tag into the window's Tag).
  void TabClick();
  // The bags' scroll ranges, after the bags changed.
  void UpdateScrollRange();

  // [1C 01 02 00]; the close box hides the window, the server's cancel ends
  // the trade.
  void CloseClick();
  // [1C 01 02 01], then the little devil leaves (notice "小鬼离开了" and the
  // devil command 41) when item 45030 is not held and a named devil exists.
  void ConfirmClick();
  // [1C 01 02 02].
  void WithdrawClick();

  // The money prompt: the offered money back to the own money first.
  void MoneyClick();
  void MoneyEntered(bool ok, int32_t value);
  void PointsClick();
  void PointsEntered(bool ok, int32_t value);
  void CoinsClick();
  void CoinsEntered(bool ok, int32_t value);

  // The prompt of an amount button: the head, then "0~" + amount + unit,
  // centred in 20 bytes by (10 - length div 2) blanks when shorter.
  static std::string AmountPrompt(const std::string& head, uint64_t amount, const std::string& unit);
  // Every two-byte character A1 40 becomes A1 B7; other bytes stay.
  static std::string FilterName(const std::string& name);

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  // Written by the training-point and coin messages; the window only shows them.
  uint16_t OwnPoints = 0, PartnerPoints = 0;
  uint32_t OwnCoins = 0, PartnerCoins = 0;
  int32_t NumberBoxPicture = -1;

  TBagGridPanel Bag;
  std::array<LBW_PlayerTradeItemImage*, kOfferCells> OwnCells{};      // column x 6 + row
  std::array<LBW_PlayerTradeItemImage*, kOfferCells> PartnerCells{};  // column x 6 + row
  Tqo_CloseButton* CloseBox = nullptr;
  Tqo_Button* ConfirmButton = nullptr;
  Tqo_Button* WithdrawButton = nullptr;
  LBW_TradeMoneyButton* MoneyButton = nullptr;
  LBW_TradeMoneyButton* PointsButton = nullptr;
  LBW_TradeMoneyButton* CoinsButton = nullptr;

 private:
  static bool OwnIsGm();
  void ModalAgain();
};

extern LBW_PlayerTradeItemForm* PlayerTradeItemForm;

// Whether the server's points and coins of the trade window are taken now:
// the safe-trade switch is on and no martial-arts study, training, NPC shop
// or crafting-choice window holds the player. Both number messages ask.
bool PlayerTradeTakesServerNumbers();
