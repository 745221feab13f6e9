#pragma once
// The necklace upgrade window of a guild headquarters ("属性升级"): the
// player drags one headquarters necklace and one attribute stone out of
// the inventory grid into their two cells and asks for the upgrade. One
// global instance, nil while it is closed; the headquarters menu's second
// entry makes it and calls Show; the upgrade and cancel buttons free it.
//
// Layout (277, 24), 483 x 363, background "psn001"; the title at (132, 58)
// in the large font, colour 65028; the labels "项链" (115, 302), colour 31,
// and "属性石" (200, 302), colour 2016. The inventory grid at (64, 131) in
// the bag layout (four tabs, 5 x 4 cells: 272 wide and as high as the
// layout, so that every row takes the mouse); the necklace cell (110, 322)
// and the stone cell (204, 322), one cell of 38 x 38 each. The upgrade
// button "famark24" (100, 385) and the cancel button "advskl01"
// (200, 385), 70 x 30.
//
// Show fills the grid on maps 9601-9613 (elsewhere it keeps what it
// holds): tabs 1 and 3 one empty cell, tab 2 a cell per slot of bag 2
// and tab 4 a cell per slot of bag 4, then every bag-2 slot holding the
// map's necklace goes to tab 2 and every bag-4 slot holding its stone to
// tab 4 (world/housing/HeadquartersItems.h gives the pair).
//
// Drops: the necklace cell takes the necklaces 24034-24038 and the stone
// cell the stones 44037-44041, each remembered as the chosen item (id,
// second value, key byte); anything else shows "属性不合" and stays where
// it was. A necklace or stone dragged back onto the inventory grid goes
// back to its own tab (2 or 4) and its choice is cleared.
//
// Upgrade: with both a necklace and a stone chosen, [96 C8] with both
// items; then the window closes in any case. Cancel closes it.
#include <cstdint>

#include "ui/Tqo_Form.h"

class TDru_Grid;
class Tqo_Button;
struct TDru_GridCell;

class Trov_ZoneCompound : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 277, kTop = 24, kWidth = 483, kHeight = 363;
  static constexpr int32_t kTitleX = 132, kTitleY = 58;
  static constexpr uint16_t kTitleColour = 65028;
  static constexpr int32_t kLabelY = 302, kNecklaceLabelX = 115, kStoneLabelX = 200;
  static constexpr uint16_t kNecklaceLabelColour = 31, kStoneLabelColour = 2016;
  static constexpr int32_t kGridX = 64, kGridY = 131, kGridWidth = 272;
  static constexpr int32_t kCellY = 322, kNecklaceCellX = 110, kStoneCellX = 204, kCellSize = 38;
  static constexpr int32_t kButtonY = 385, kUpgradeX = 100, kCancelX = 200, kButtonWidth = 70, kButtonHeight = 30;
  // The grids' kinds: a drop between grids of one kind is ignored.
  static constexpr uint8_t kNecklaceGridKind = 2, kStoneGridKind = 3;
  // The inventory tabs of the necklaces (bag 2) and the stones (bag 4).
  static constexpr int32_t kNecklaceTab = 2, kStoneTab = 4;

  // One chosen item; all 0 while its cell is empty.
  struct TChosen {
    uint16_t ItemId = 0;
    uint16_t Value = 0;
    uint8_t Key = 0;
  };

  Trov_ZoneCompound();

  // Fills the inventory grid, focuses the window and makes it modal.
  void Show();
  // Clears the modal state, leaves the window manager and is freed after
  // the running handler (the global is cleared at once).
  void Close();
  // The grid's filling of Show.
  void FillGrid();
  // The upgrade button: the request when both items are chosen, then Close.
  void Upgrade();

  void Draw(const TPaintContext& ctx) override;
  // Nothing while hidden; otherwise Draw, the hover where the mouse is over
  // the window, the children.
  void Paint(const TPaintContext& ctx) override;

  TChosen Necklace;
  TChosen Stone;
  TDru_Grid* Inventory = nullptr;
  TDru_Grid* NecklaceCell = nullptr;
  TDru_Grid* StoneCell = nullptr;
  Tqo_Button* UpgradeButton = nullptr;
  Tqo_Button* CancelButton = nullptr;
  int32_t BackgroundPicture = -1;

 private:
  void SetUpGrids();
  // A one-cell grid that takes the items `takes` accepts into `chosen`.
  void SetUpCell(TDru_Grid* cell, uint8_t gridKind, bool (*takes)(uint16_t), TChosen& chosen);
  // A cell's drop: the item fits the cell, or "属性不合" and a refusal.
  static bool Fits(bool fits);
  // A necklace or stone back from its cell: its choice cleared, its cell
  // emptied and the item in its own inventory tab. False (the grid moves
  // nothing itself) for those; true for any other item.
  bool TakeBack(const TDru_GridCell& item);
};

extern Trov_ZoneCompound* rov_ZoneCompound;
