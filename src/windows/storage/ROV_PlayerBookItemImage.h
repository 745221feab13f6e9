#pragma once
// One cell of the bookcase's window: on the player's side (0) the manual
// place [column][row] of the bookcase handle, on the storage side (1) the
// bookcase place [column][first row + row]. The drag, the drop event and
// the item card are those of every item cell (TItemCellImage).
#include <cstdint>

#include "windows/items/TItemCellImage.h"

class ROV_PlayerBookItemImage : public TItemCellImage {
 public:
  static constexpr uint8_t kPlayerSide = 0, kStorageSide = 1;

  ROV_PlayerBookItemImage(Tqo_GrBasic* parent, uint8_t side, int32_t column, int32_t row);

  TShown Shown() const override;

  uint8_t Side = kPlayerSide;
};
