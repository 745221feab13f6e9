#pragma once
// A bag cell of the vending stall's owner window (Tmek_ChandleryForm),
// 36 x 36, at its column (0..4) and row (0..3) of the bag grid: it shows
// slot (first shown row + row) x 5 + column of the bag under the window's
// current tab (the window's Tag) when that slot holds an item and
// Tqo_Role::SlotUsable holds; a slot past the bag's 515 is never read. The
// item card (no price) comes once after the mouse rested more than 400 ms
// of game clock on a filled cell.
//
// A press by anyone but the stall master (the controller's VendingOwner
// clear) only shows "你不是贩卖摊主人 无法点选此栏位". The master's press
// picks the icon up (the image's drag), clears the cursor's chosen
// shortcut, copies the slot's item, second word and flag byte into the
// controller's chosen-good fields (item 0 for an empty cell: the price
// input opens all the same), sets input purpose 5 and opens the housing
// input for the price; its OK puts the good on the stall.
#include <cstdint>

#include "ui/Tqo_Image.h"
#include "windows/items/TBagGridPanel.h"

struct TBagSlot;

class Tmek_ItemImage : public Tqo_Image {
 public:
  Tmek_ItemImage(Tqo_GrBasic* parent, int32_t column, int32_t row);

  // The slot the cell stands for, whatever it holds; nullptr without a
  // parent window, a role or past the bag.
  const TBagSlot* Slot() const;
  // The slot the cell shows: an item in a usable slot; nullptr otherwise.
  const TBagSlot* ShownSlot() const;

  void Draw(const TPaintContext& ctx) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  int32_t Column = 0;
  int32_t Row = 0;
  TItemCellTooltip Tooltip;
};
