#pragma once
// The portable stall window, one code path for both stall editions (the
// edition's differences are the record TStallInOutEdition; the thin
// classes TN_StallInOutItemForm and TF_StallInOutItemForm add the global
// instance). The price list, the hawking window and the withdrawal window
// it opens are its edition's.
//
// Left: a copy of the own four bags in a bag grid ("market03", the default
// four-tab layout, copied when the window is made; the window changes the
// copy itself as items go into the stall; items dragged onto it are
// ignored). Right: the goods list, one row per stall place with an item
// ("name X count", priced rows red). Below: the command labels.
//
// Putting in: a release on a bag cell is PutOne, a right click AskPutCount.
// Both first run the edition's checks (second edition: the expired term
// flag does nothing, a set-up stall "摆摊时不能做这件事", a term not
// running "摊位期限已到期！"; first edition: the set-up stall), then
// the kind limit of 50 places, the waist bag with box items, the transfer
// class (58276 always passes, 58257 never) and the special class. PutOne
// then wants the full condition and a row below 1000 and sends one unit
// ([A0 14] / [A0 29] + id, extra, condition, 1), taking the cell off the
// grid; AskPutCount asks for 1..min(complete items, 1000 - row count) and
// sends that many, taking as many cells off the grid.
//
// Taking back: a click on a row is TakeOne ([A0 15] / [A0 2A] + id, extra,
// 1), a right click AskTakeCount (1..count). Neither rows nor places change
// when a request goes: the server's answers change the places, and the role
// routines reach UpdateRow through the stall window hooks.
//
// Labels (window coordinates, 8 pixels per byte wide, 20 high): label i at
// x = 30 + (i div 2) x 150, y = 300 + (i mod 2) x pitch (pitch 30 first
// edition, 26 second): 0 "设定价格" prices, 1 "设定叫卖对话" hawking
// phrases, 2 "摆设摊位" set up, 3 "收起摊位" take down; the second edition
// adds the withdrawal caption "提领金钱" (30,350 to 92,370, action 5).
// While the stall is set up (second edition: or the term has expired) only
// label 3 is drawn and answers.
//
// Requests go as [A0] with the edition's sub-code (StallWindowRoutines.h).
//
// Set-up: riding a coach or on a boat "此地不宜摆摊", already set up
// "摊位已经摆好了", nothing priced "目前随身摊内无任何可供贩卖的物品", then
// the free-spot rule (FreeSpotRefusal). First edition: the character stops
// walking, [A0 18] goes and the window closes; second edition: nothing is
// sent, the carpet and style window opens at carpet 1, style 1 and the
// window closes.
//
// Layout: "sghost01", 500 x 379 at 200,70; close box "cls002" at 475,10;
// grid at 25,100; list at 270,80 ("clrball4", track "cwugon21", buttons
// "cwugon22"/"cwugon23", thumb "cwugon24"); "身上" 105,30 and "随身摊"
// 325,30 (large, colour 21); "红字-已设定价格可以贩卖" 270,60 (0xF800);
// "目前已存放" n "种物品" 325,340 (2016); price caption 280,290 and price
// text 280,310 (0xFFFF); second edition "摊位内金额:" + cash at 130,350
// (0xF800).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "ui/TBounds.h"
#include "ui/Tqo_Form.h"
#include "world/trade/PortableStall.h"
#include "world/role/Tqo_Role.h"

class TDru_Grid;
class TN_ListBox;
class Tqo_CloseButton;
struct TDru_GridCell;

// What differs between the two editions of the stall window.
struct TStallInOutEdition {
  TStallEdition Edition = TStallEdition::First;
  // The set-up opens the carpet and style choice (which sends the request)
  // instead of stopping the character and sending it.
  bool SetUpByStyleChoice = false;
  int32_t LabelPitch = 30;
  // A row name longer than 10 bytes is cut to this many bytes (never
  // inside a double-byte character) and followed by RowCutTail.
  size_t RowNameCut = 10;
  const char* RowCutTail = ".. X ";
  // The item name in the take-back prompt stands between these.
  const char* TakeNameOpen = "「";
  const char* TakeNameClose = "」";
  // The stall term and cash box: term checks, the withdrawal caption, the
  // cash line.
  bool Term = false;
  // Scene maps: map 2465 refused; the band of 20-pixel cells tested, from
  // X - SceneLeft to X + SceneRight and from Y to Y + SceneDown.
  bool RefuseMap2465 = true;
  int32_t SceneLeft = 125, SceneRight = 125, SceneDown = 150;
};

extern const TStallInOutEdition kFirstStallEdition;
extern const TStallInOutEdition kSecondStallEdition;

class TStallInOutItemForm : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 200, kTop = 70, kWidth = 500, kHeight = 379;
  static constexpr int32_t kGridLeft = 25, kGridTop = 100;
  static constexpr int32_t kListLeft = 270, kListTop = 80;
  static constexpr int32_t kLabels = 4;
  static constexpr int32_t kLabelHeight = 20;
  static constexpr int32_t kSetUpLabel = 2, kTakeDownLabel = 3, kWithdrawAction = 5;
  static constexpr int32_t kPlaces = Tqo_Role::kStallPlaces;
  static constexpr uint16_t kMostInRow = Tqo_Role::kMaxStallAmount;
  static constexpr uint16_t kWaistBag = 40943, kAlwaysStallable = 58276, kStallItem = 58257;
  static constexpr int32_t kRefusedSceneMap = 2465;
  static constexpr int32_t kTileCell = 16, kTileBandHalf = 140, kTileBandDown = 140;
  static constexpr int32_t kSceneCell = 20;
  static constexpr int32_t kStallObjectKind = 22;
  static constexpr uint16_t kPricedColour = 0xF800, kPlainColour = 0;
  struct TLabel {
    std::string Text;
    TBounds Box;  // window coordinates
  };

  explicit TStallInOutItemForm(const TStallInOutEdition& edition);

  const TStallInOutEdition& Edition() const { return edition_; }

  // Refresh, focus and modal.
  void ShowModal();
  // Closes this edition's window (CloseInstance of the thin class).
  virtual void Close() = 0;

  // No hovered row, the list emptied, the row records zeroed; a row for
  // every stall place with an item (UpdateRow with give back).
  void Refresh();
  // The row of the place's item follows the place (see the rules in the
  // source); `giveBack` returns units that left the place to the grid.
  void UpdateRow(const TStallEntry& place, bool giveBack);
  // A confirmed price: the item's row record takes the first pending price
  // of the edition and its colour (the entry stays in the list).
  void UpdateSlot(uint16_t itemId, uint16_t extra);
  // The row of the item, -1 when none.
  int32_t RowOf(uint16_t itemId, uint16_t extra) const;
  // The count of the item's row, 0 when it has none.
  int32_t ListedCount(uint16_t itemId, uint16_t extra) const;
  int32_t RowCount() const { return rowCount_; }
  const TStallEntry& RowRecord(int32_t row) const;
  // The row text of an item of that name and count in this edition.
  std::string RowText(const std::string& name, int32_t count) const;

  // Bag grid: a release on a cell, and a right click.
  void PutOne(const TDru_GridCell& cell, int32_t cellIndex, int32_t tab);
  void AskPutCount(const TDru_GridCell& cell, int32_t cellIndex, int32_t tab);
  void PutCountEntered(bool ok, int32_t number);
  // Goods list: a click on a row, and a right click.
  void TakeOne(int32_t row);
  void AskTakeCount(int32_t row);
  void TakeBackEntered(bool ok, int32_t number);
  // The row under the mouse (-1 none): the item card and the price texts.
  void RowHover(int32_t row);

  // The label (0..3) or action 5 (withdrawal caption) under the window
  // point, -1 for none; only what may answer now.
  int32_t ActionAt(int32_t x, int32_t y) const;
  void LabelAction(int32_t number);
  // The first failing step of the set-up checks (coach, boat, set up,
  // nothing priced, the free-spot rule), empty when all pass.
  std::string SetUpRefusal() const;
  // The free-spot rule alone (the cells of the map, then the world objects).
  std::string FreeSpotRefusal() const;

  // Whether the own character's stall is set up (its StallOpen bit).
  static bool StallIsSetUp();

  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  std::array<TLabel, kLabels> Labels;
  TBounds WithdrawBox{30, 350, 62, 20};
  TDru_Grid* Grid = nullptr;
  TN_ListBox* List = nullptr;
  Tqo_CloseButton* CloseBox = nullptr;
  // The item of the open count prompt and its largest count.
  uint16_t PromptItemId = 0, PromptExtra = 0;
  uint8_t PromptKey = 0;
  uint16_t PromptMost = 0;
  int32_t HoveredRow = -1;
  std::string PriceCaption, PriceText;

 private:
  // The edition's checks before an item goes in or out; false after its
  // notice (or silently, for the expired term).
  bool MayChangeGoods() const;
  bool MayPutIn(const TDru_GridCell& cell) const;
  void ModalAgain();
  // The grid tab of the item's bag (the grid's own kind lookup is not fed
  // the role's bags): bag 1..4, else 1.
  int32_t BagTabOf(uint16_t itemId) const;
  void SendPutIn(uint16_t itemId, uint16_t extra, uint8_t key, uint16_t count);
  void SendTakeBack(uint16_t itemId, uint16_t extra, uint16_t count);
  void SetUp();
  void TakeDown();

  const TStallInOutEdition& edition_;
  std::array<TStallEntry, kPlaces> rows_{};
  int32_t rowCount_ = 0;
};

// Sets the stall window hooks (world/trade/PortableStall.h) to reach the stall
// window of each edition while it exists, until the stage ends.
void InstallStallWindowHooks();
