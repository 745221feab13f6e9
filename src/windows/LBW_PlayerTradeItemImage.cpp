#include "windows/LBW_PlayerTradeItemImage.h"

#include "media/Tqo_DXSurItemDB.h"
#include "windows/LBW_PlayerTradeHandle.h"
#include "windows/LBW_PlayerTradeItemForm.h"
#include "world/Tqo_Role.h"

LBW_PlayerTradeItemImage::LBW_PlayerTradeItemImage(Tqo_GrBasic* parent, uint8_t kind, int32_t column, int32_t row)
    : Tqo_Image(parent), Kind(kind), Column(column), Row(row) {
  Empty = true;
}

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

void LBW_PlayerTradeItemImage::Draw(const TPaintContext& /*ctx*/) {
  SyncDrag();
  const TShown shown = Shown();
  SetEmpty(shown.ItemId == 0);
  if (Empty || Dragging) return;
  const TPoint at = ScreenPos();
  if (ItemPictureDB) ItemPictureDB->DrawIcon(at.X, at.Y, 1, shown.Extra, shown.ItemId);
  Tooltip.ShowWhenDue(shown.ItemId, shown.Extra, -1, at.Y, at.X, shown.Key);
}

void LBW_PlayerTradeItemImage::MouseEnter() {
  Tqo_Image::MouseEnter();
  Tooltip.Enter();
}

void LBW_PlayerTradeItemImage::MouseLeave() {
  Tqo_Image::MouseLeave();
  Tooltip.Leave();
}

void LBW_PlayerTradeItemImage::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  // The cell's item may have changed since it was drawn (a server message
  // in between): the press goes by what it shows now.
  const TShown shown = Shown();
  SetEmpty(shown.ItemId == 0);
  if (Empty) return;
  Tqo_Image::MouseDown(button, shift, x, y);
  if (!Dragging) return;
  Tooltip.Stop();
  if (ItemPictureDB) ItemPictureDB->SetDragIcon(shown.ItemId, shown.Extra);
}
