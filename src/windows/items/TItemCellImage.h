#pragma once
// An item cell of the windows that move items out of the bags (the trade
// window, the home storages), 36 x 36, at its column and row. The window's
// cell class says what the cell shows (Shown); a cell showing nothing is
// empty: it draws nothing and cannot be pressed. A press on a filled cell
// picks its icon up (the drag of Tqo_Image); the release, wherever it
// happens, is the cell's drop event (OnDrop), which the window sets. A
// filled cell the mouse rests on shows the item card (price -1) once.
#include <cstdint>

#include "ui/Tqo_Image.h"
#include "windows/items/TBagGridPanel.h"

class TItemCellImage : public Tqo_Image {
 public:
  // The item a cell shows; ItemId 0 for none.
  struct TShown {
    uint16_t ItemId = 0;
    uint16_t Extra = 0;
    uint8_t Key = 0;
  };

  TItemCellImage(Tqo_GrBasic* parent, int32_t column, int32_t row);

  virtual TShown Shown() const = 0;

  void Draw(const TPaintContext& ctx) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  int32_t Column = 0;
  int32_t Row = 0;
  TItemCellTooltip Tooltip;
};
