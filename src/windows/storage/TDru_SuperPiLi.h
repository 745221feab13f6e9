#pragma once
// The storage bag window ("百纳袋", item 58276): the bag holds up to 100
// items on the server. Kind 1 stores own items ("存放物品"), kind 2 takes
// stored items out ("取出物品"). The 184/177 handler creates it for the
// kind the list window's choice left, and Open fills it from the bag's
// contents (5-byte item records). One global instance, modal while open.
//
// Layout (170, 80), 520 x 361, background "cwugon3"; two grids of
// 202 x 185 on "market03": the left one at (23, 118), the selection at
// (264, 118). The selection, and on kind 2 the left grid, are one tab of
// five columns and four rows with a scroll bar at their right ("scr001",
// "scr002", "scr003"); on kind 1 the left grid is the player's four bag
// tabs, filled from the own bags. Buttons "yes001" (175, 300) confirm,
// "yes002" (300, 300) cancel, 48 x 20; the close box "cls002" (490, 15);
// the 12 x 12 sort button "scr009" captioned "s" (236, 100) sorts the left
// grid. Titles: kind 1 "存放物品" (330, 50) and "剩余空间：" with the free
// places (330, 101); kind 2 "百纳袋" (106, 50) and "取出物品" (330, 50).
//
// Kind 1 (store): free places = 100 - stored - selected, never below 0.
// A right-click on an own item, or a drag onto the selection, is refused
// with "数量过多" when stored + selected reaches 100 and with
// "此物品不可存放" for a special item; an activated item stays (with the
// activation notice); otherwise the piece moves into the selection. A
// right-click on a selected item moves it back to its own bag tab.
//
// Kind 2 (take out): a right-click on a bag item is refused with
// "身上负重已满" when the maximum load is below the load value + the
// selection's weight + the item's weight, and with "空间不足" when the
// player's item count + selected reaches 300; a drag onto the selection
// with "负重不足" and "空间不足" (item count + selected + 1 above 300).
// A right-click on a selected item moves it back to the left grid.
//
// Confirm sends one 5-byte record per filled selection cell in cell order
// ([98 AD] store, [98 AE] take out; kind 2 then sets the role's
// storage-bag flag to whether the left grid still holds an item) and
// closes, also when nothing was selected (then nothing is sent). Cancel
// moves every selected item back. Nothing changes in the player's bags
// before the server answers (184/178, 179).
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Tqo_Form.h"

class TDru_Grid;
class Tqo_Button;
class Tqo_CloseButton;
struct TDru_GridCell;
struct TDrawnText;

class TDru_SuperPiLi : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 170, kTop = 80, kWidth = 520, kHeight = 361;
  static constexpr int32_t kLeftGridX = 23, kSelectionX = 264, kGridY = 118;
  static constexpr int32_t kGridWidth = 202, kGridHeight = 185;
  static constexpr int32_t kConfirmX = 175, kCancelX = 300, kButtonY = 300, kButtonWidth = 48, kButtonHeight = 20;
  static constexpr int32_t kCloseX = 490, kCloseY = 15;
  static constexpr int32_t kSortX = 236, kSortY = 100, kSortSize = 12;
  static constexpr int32_t kTitleX = 330, kTitleY = 50, kBagTitleX = 106, kFreeY = 101;
  static constexpr int32_t kCapacity = 100;
  static constexpr int32_t kMaxCarriedItems = 300;
  static constexpr uint16_t kBagItem = 58276;
  static constexpr uint8_t kStoreSub = 173, kTakeSub = 174;
  static constexpr size_t kRecordBytes = 5;

  explicit TDru_SuperPiLi(uint8_t kind);

  // The window of the kind (1 store, 2 take out); also sets the role's
  // load value from its current load.
  static TDru_SuperPiLi* Create(uint8_t kind);
  // The bag's contents, whole 5-byte records one after the other; kind 2
  // also shows them in the left grid. A trailing part shorter than a
  // record is left (the handler reports it). Takes the focus and becomes
  // modal.
  void Open(const std::string& payload);
  // Leaves the window manager and is freed after the running handler.
  void Close();
  void Confirm();
  void Cancel();
  void SortLeftGrid();

  // Transfer class 4, 8 or 12, or the belt bag 40943; never 58404..58406.
  static bool IsSpecialItem(uint16_t itemId);
  // The sum of the weight bytes of the selection's items.
  int32_t SelectedWeight() const;
  // Filled cells of the selection.
  int32_t SelectedCount() const;
  // Kind 1: 100 - stored - selected; kind 2: 100 - stored; never below 0.
  int32_t FreePlaces() const;

  // Kind 1.
  void OnOwnItemClick(const TDru_GridCell& cell, int32_t index);
  bool OnStoreGridDrop(uint16_t itemId);
  void OnStoreItemBack(const TDru_GridCell& cell, int32_t index);
  // Kind 2.
  void OnBagItemClick(const TDru_GridCell& cell, int32_t index);
  bool OnTakeGridDrop(uint16_t itemId);
  void OnTakeItemBack(const TDru_GridCell& cell, int32_t index);

  // The titles and, on kind 1, the free places, as Draw paints them.
  std::vector<TDrawnText> FrameTexts() const;
  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  uint8_t Kind = 1;
  int32_t BackgroundPicture = -1;
  // One entry per stored item: id "%.5d", extra "%.5d", key "%.3d" joined.
  std::vector<std::string> Contents;
  TDru_Grid* LeftGrid = nullptr;
  TDru_Grid* Selection = nullptr;
  Tqo_Button* ConfirmButton = nullptr;
  Tqo_Button* CancelButton = nullptr;
  Tqo_Button* SortButton = nullptr;
  Tqo_CloseButton* CloseBox = nullptr;

 private:
  void SetUpGrids();
  void FillOwnBags();
  // Whether the take-out of the item keeps within the maximum load.
  bool WithinLoad(uint16_t itemId) const;
  // The cell `index` of the current tab of `from` moves to `tab` of `to`.
  static void MoveCell(TDru_Grid& from, int32_t index, TDru_Grid& to, int32_t tab);
  // The own bag tab (1..4) of an item.
  static int32_t OwnTabOf(uint16_t itemId);
};

extern TDru_SuperPiLi* Dru_SuperPiLi;
