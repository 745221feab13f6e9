#pragma once
// A press-only item cell of a window's bag grid, 36 x 36: it shows the slot
// its window maps it to (the item card, price -1, once after the mouse rested
// on a filled cell) and hands a left or right press to its window at once;
// it is never dragged. The bank's deposit window, the escort agency's consign
// window and the deposit windows (strong box, porter, storage boxes) use it;
// each says which slot a cell shows and what a press does.
#include <cstdint>

#include "ui/Tqo_Image.h"
#include "windows/items/TBagGridPanel.h"

class TBagPressCell : public Tqo_Image {
 public:
  TBagPressCell(Tqo_GrBasic* parent, int32_t column, int32_t row);

  void Draw(const TPaintContext& ctx) override;
  void MouseEnter() override;
  void MouseLeave() override;
  // No drag: the image's own press (which starts one) does not run.
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void RightMouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  int32_t Column = 0;
  int32_t Row = 0;
  TItemCellTooltip Tooltip;

 protected:
  // The slot the cell shows now, nullptr for an empty cell.
  virtual const TBagSlot* ShownSlot() const = 0;
  // The window reads the slot again: a server message may have changed it
  // since the cell was drawn.
  virtual void Pressed(bool left) = 0;
};
