#pragma once
// One item cell of the auction windows, 36 x 36. Kind 0 is a bag cell of
// the selection window (the slot of the current bag the cell stands for,
// shown only while LBW_SellsHandle::SlotAuctionable holds), kind 1 an entry
// of the batch (entry column x 6 + row), kind 2 the current item of the
// channel given as the column. A filled bag or batch cell can be dragged;
// its release, wherever it happens, is the selection window's CellDropped.
// A right press on a filled bag cell asks for a count (AskCount). A
// channel cell is not dragged. A filled cell the mouse rests on more than
// 400 ms shows the item card (price -1) once.
#include <cstdint>

#include "windows/items/TItemCellImage.h"

class LBW_SellsItemImage : public TItemCellImage {
 public:
  static constexpr uint8_t kBagCell = 0, kBatchCell = 1, kChannelCell = 2;
  static constexpr int32_t kSize = 36;

  LBW_SellsItemImage(Tqo_GrBasic* parent, uint8_t kind, int32_t column, int32_t row);

  TShown Shown() const override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void RightMouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  uint8_t Kind = kBagCell;
};
