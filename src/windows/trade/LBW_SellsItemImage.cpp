#include "windows/trade/LBW_SellsItemImage.h"

#include "windows/trade/LBW_SellsHandle.h"
#include "windows/trade/LBW_SellsSelectObjForm.h"
#include "world/role/Tqo_Role.h"

LBW_SellsItemImage::LBW_SellsItemImage(Tqo_GrBasic* parent, uint8_t kind, int32_t column, int32_t row)
    : TItemCellImage(parent, column, row), Kind(kind) {}

LBW_SellsItemImage::TShown LBW_SellsItemImage::Shown() const {
  if (Kind == kBagCell) {
    const TBagSlot* slot = SellsSelectObjForm ? SellsSelectObjForm->Bag.ShownSlot(Column, Row) : nullptr;
    if (!slot) return {};
    return {slot->ItemId, static_cast<uint16_t>(slot->Extra), slot->Key};
  }
  if (!SellsHandle) return {};
  if (Kind == kBatchCell) {
    const int32_t entry = Column * LBW_SellsHandle::kBatchRows + Row;
    if (entry < 0 || entry >= LBW_SellsHandle::kBatchSize) return {};
    const TAuctionExtra& e = SellsHandle->Batch[static_cast<size_t>(entry)];
    return {e.ItemId, e.Extra, e.A};
  }
  if (Column < 0 || Column >= LBW_SellsHandle::kChannels) return {};
  const TAuctionChannel& ch = SellsHandle->Channels[static_cast<size_t>(Column)];
  return {ch.ItemId, ch.Extra, ch.Kind};
}

void LBW_SellsItemImage::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  if (Kind == kChannelCell) {
    Tooltip.Stop();
    return;
  }
  TItemCellImage::MouseDown(button, shift, x, y);
}

void LBW_SellsItemImage::RightMouseDown(uint8_t, uint8_t, int32_t, int32_t) {
  if (Kind != kBagCell || !SellsSelectObjForm || Shown().ItemId == 0) return;
  const int32_t slot = SellsSelectObjForm->Bag.SlotAt(Column, Row);
  if (slot >= 0) SellsSelectObjForm->AskCount(SellsSelectObjForm->Bag.CurrentBag(), slot);
}
