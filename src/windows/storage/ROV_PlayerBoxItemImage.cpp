#include "windows/storage/ROV_PlayerBoxItemImage.h"

#include "windows/storage/ROV_PlayerBoxHandle.h"
#include "windows/storage/ROV_PlayerBoxItemForm.h"
#include "world/role/Tqo_Role.h"

ROV_PlayerBoxItemImage::ROV_PlayerBoxItemImage(Tqo_GrBasic* parent, uint8_t side, int32_t column, int32_t row)
    : TItemCellImage(parent, column, row), Side(side) {}

ROV_PlayerBoxItemImage::TShown ROV_PlayerBoxItemImage::Shown() const {
  const auto* form = dynamic_cast<const ROV_PlayerBoxItemForm*>(Parent);
  if (!form) return {};
  if (Side == kPlayerSide) {
    const TBagSlot* slot = form->Bag.ShownSlot(Column, Row);
    if (!slot) return {};
    return {slot->ItemId, static_cast<uint16_t>(slot->Extra), slot->Key};
  }
  if (!PlayerBoxHandle) return {};
  const THomeStoragePlace* place =
      home_storage::PlaceAt(PlayerBoxHandle->Places, Column, form->CabinetFirstRow + Row);
  if (!place || place->ItemId == 0) return {};
  return {place->ItemId, place->Extra, place->Key};
}
