#pragma once
// One item cell of the trade window, 36 x 36. Kind 0 is a bag cell (the
// window's bag grid: the slot of the current bag the cell stands for, shown
// only while Tqo_Role::SlotUsable holds), kind 1 an entry of the own offer,
// kind 2 one of the partner's (entry column x 6 + row). A cell without an
// item is empty: it draws nothing and cannot be dragged. A press on a
// filled cell starts dragging its icon; the window's ItemDropped is the
// drop event of every cell, wherever the icon is released. A filled cell
// the mouse rests on shows the item card (price -1) once.
#include <cstdint>

#include "windows/items/TItemCellImage.h"

class LBW_PlayerTradeItemForm;

class LBW_PlayerTradeItemImage : public TItemCellImage {
 public:
  static constexpr uint8_t kBagCell = 0, kOwnOffer = 1, kPartnerOffer = 2;

  LBW_PlayerTradeItemImage(Tqo_GrBasic* parent, uint8_t kind, int32_t column, int32_t row);

  TShown Shown() const override;

  uint8_t Kind = kBagCell;

 private:
  LBW_PlayerTradeItemForm* Form() const;
};
