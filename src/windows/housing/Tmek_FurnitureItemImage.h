#pragma once
// The 36 x 36 furniture cell of the house attribute window and of two stall
// windows; the housing controller's furniture-cell mode says which it
// serves (1 the attribute window, 2 the purchase stall, 3 the buyer's
// picked goods) and its cells-active flag must be 1 for a cell to show or
// act. A filled cell shows the entry's icon and, once the mouse rested on
// it more than 400 ms of game clock, the item card.
//
// Mode 1: the cell at column c, row r shows furniture entry (top row + r) x
// 4 + c; a left press asks for the decoration of the entry's furniture kind
// (TROV_KDraw::RequestDecoration) and closes the attribute window.
// Modes 2 and 3: entry 2 r + c of the stall window's cells (Tmek_homeHandle::StallCells); in
// mode 2 a left press is the seller's (confirmation purpose 3), a right
// press the stall owner's (purpose 4), each refused with its notice for
// the wrong player; mode 3 cells do nothing on a press.
#include <cstdint>

#include "ui/Tqo_Image.h"
#include "windows/items/TBagGridPanel.h"

// One entry a furniture cell shows.
struct TFurnitureEntry {
  uint16_t ItemId = 0;
  uint16_t SecondWord = 0;
  uint8_t Flag = 0;
  int32_t Extra = 0;
};

class Tmek_FurnitureItemImage : public Tqo_Image {
 public:
  Tmek_FurnitureItemImage(Tqo_GrBasic* parent, int32_t column, int32_t row);

  // The furniture kind of an item: 49501..49522 by the table, else 0.
  static int32_t FurnitureKindOfItem(uint16_t item);
  // The kind of the entry at list index `index` of the attribute window.
  static int32_t FurnitureKind(int32_t index);
  // The entry the cell shows now (item id 0 for none).
  TFurnitureEntry Shown() const;

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void RightMouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  int32_t Column = 0, Row = 0;
  TItemCellTooltip Tooltip;
  int16_t SecondWord = 0;
  int32_t Extra = 0;
  uint8_t Pressed = 0;
  uint8_t ChosenKind = 0;

 private:
  // The mode the cell serves while the cells are active, 0 otherwise.
  static uint8_t ActiveMode();
  int32_t ListIndex() const;
  void StallPress(bool left);
};
