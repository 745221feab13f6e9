#include "windows/trade/LBW_PlayerTradeItemImage.h"

#include "windows/trade/LBW_PlayerTradeHandle.h"
#include "windows/trade/LBW_PlayerTradeItemForm.h"
#include "world/role/Tqo_Role.h"

LBW_PlayerTradeItemImage::LBW_PlayerTradeItemImage(Tqo_GrBasic* parent, uint8_t kind, int32_t column, int32_t row)
    : TItemCellImage(parent, column, row), Kind(kind) {}

LBW_PlayerTradeItemForm* LBW_PlayerTradeItemImage::Form() const {
  return dynamic_cast<LBW_PlayerTradeItemForm*>(Parent);
}

LBW_PlayerTradeItemImage::TShown LBW_PlayerTradeItemImage::Shown() const {
  if (Kind == kBagCell) {
    const LBW_PlayerTradeItemForm* form = Form();
    const TBagSlot* slot = form ? form->Bag.ShownSlot(Column, Row) : nullptr;
    if (!slot) return {};
    return {slot->ItemId, static_cast<uint16_t>(slot->Extra), slot->Key};
  }
  const TTradeSlot* entry = PlayerTradeHandle ? PlayerTradeHandle->Entry(Kind == kOwnOffer, Column, Row) : nullptr;
  if (!entry || entry->ItemId == 0) return {};
  return {entry->ItemId, static_cast<uint16_t>(entry->Extra), entry->Key};
}
