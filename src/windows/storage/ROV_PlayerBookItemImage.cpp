#include "windows/storage/ROV_PlayerBookItemImage.h"

#include "windows/storage/ROV_PlayerBookHandle.h"
#include "windows/storage/ROV_PlayerBookItemForm.h"

ROV_PlayerBookItemImage::ROV_PlayerBookItemImage(Tqo_GrBasic* parent, uint8_t side, int32_t column, int32_t row)
    : TItemCellImage(parent, column, row), Side(side) {}

ROV_PlayerBookItemImage::TShown ROV_PlayerBookItemImage::Shown() const {
  const auto* form = dynamic_cast<const ROV_PlayerBookItemForm*>(Parent);
  if (!form || !PlayerBookHandle) return {};
  if (Side == kPlayerSide) {
    const TManualPlace* manual = PlayerBookHandle->Manual(Column, Row);
    if (!manual || manual->ItemId == 0) return {};
    return {manual->ItemId, manual->Extra, manual->Key};
  }
  const THomeStoragePlace* place = home_storage::PlaceAt(PlayerBookHandle->Places, Column, form->FirstRow + Row);
  if (!place || place->ItemId == 0) return {};
  return {place->ItemId, place->Extra, place->Key};
}
