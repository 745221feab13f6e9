#pragma once
// The item cell of the deposit windows (TStuffDepositForm.h): it shows the
// slot the window's bag grid maps it to (the item card once after the mouse
// rested more than 400 ms on a filled cell), and hands its left and right
// presses to its window, which reads the slot again. It is not dragged.
#include <cstdint>

#include "ui/Tqo_Image.h"
#include "windows/TBagGridPanel.h"

class TStuffDepositForm;

// The item cell of the deposit windows (see the top of TStuffDepositForm.h):
// it shows the slot the panel maps it to, the item card after a rest, and
// hands its left and right presses to its window.
class Tmek_ItemImageForStrongBox : public Tqo_Image {
 public:
  Tmek_ItemImageForStrongBox(Tqo_GrBasic* parent, int32_t column, int32_t row);

  void Draw(const TPaintContext& ctx) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void RightMouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  int32_t Column = 0;
  int32_t Row = 0;
  TItemCellTooltip Tooltip;

 private:
  TStuffDepositForm* Form() const;
};

// The storage box window's cell: the same cell.
class Trov_ItemImageForStrongBox : public Tmek_ItemImageForStrongBox {
 public:
  using Tmek_ItemImageForStrongBox::Tmek_ItemImageForStrongBox;
};
