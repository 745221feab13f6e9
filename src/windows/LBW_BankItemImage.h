#pragma once
// One bag cell of the bank's deposit window, 36 x 36: the slot of the
// current bag its column and row stand for (the window's bag grid). A press
// of either button on a filled cell sets (left) or clears (right)
// LBW_BankLeftPress and calls the window's CellPressed at once; no drag
// follows. A filled cell the mouse rests on shows the item card (price -1)
// once.
#include <cstdint>

#include "ui/Tqo_Image.h"
#include "windows/TBagGridPanel.h"

class LBW_BankItemForm;

class LBW_BankItemImage : public Tqo_Image {
 public:
  LBW_BankItemImage(Tqo_GrBasic* parent, int32_t column, int32_t row);

  void Draw(const TPaintContext& ctx) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void RightMouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  int32_t Column = 0;
  int32_t Row = 0;
  TItemCellTooltip Tooltip;

 private:
  LBW_BankItemForm* Form() const;
  void Pressed(bool left);
};
