#include "windows/housing/Tmek_ItemImage.h"

#include "media/Tqo_DXSurItemDB.h"
#include "session/TNoteLog.h"
#include "ui/TPoint.h"
#include "ui/Tqo_Cursor.h"
#include "windows/housing/Tmek_ChandleryForm.h"
#include "windows/housing/Tmek_InPutForm.h"
#include "world/housing/Tmek_homeHandle.h"
#include "world/role/Tqo_Role.h"

namespace vending_item_image {

constexpr uint8_t kStallPrice = 5;  // the housing input's purpose: a vending price
constexpr int32_t kNoPrice = -1;

}  // namespace vending_item_image

Tmek_ItemImage::Tmek_ItemImage(Tqo_GrBasic* parent, int32_t column, int32_t row)
    : Tqo_Image(parent), Column(column), Row(row) {
  Empty = true;
}

const TBagSlot* Tmek_ItemImage::Slot() const {
  const auto* window = dynamic_cast<const Tmek_ChandleryForm*>(Parent);
  if (!window || !Role) return nullptr;
  const int32_t slot = window->Bag.SlotAt(Column, Row);
  if (slot < 0) return nullptr;
  return &Role->Bags[static_cast<size_t>(window->Bag.CurrentBag())].Slots[static_cast<size_t>(slot)];
}

const TBagSlot* Tmek_ItemImage::ShownSlot() const {
  const auto* window = dynamic_cast<const Tmek_ChandleryForm*>(Parent);
  return window ? window->Bag.ShownSlot(Column, Row) : nullptr;
}

void Tmek_ItemImage::Draw(const TPaintContext&) {
  SyncDrag();
  if (Dragging) return;
  const TBagSlot* slot = ShownSlot();
  SetEmpty(slot == nullptr);
  if (!slot) return;
  const TPoint at = ScreenPos();
  const auto extra = static_cast<uint16_t>(slot->Extra);
  if (ItemPictureDB) ItemPictureDB->DrawIcon(at.X, at.Y, 1, extra, slot->ItemId);
  Tooltip.ShowWhenDue(slot->ItemId, extra, vending_item_image::kNoPrice, at.Y, at.X, slot->Key);
}

void Tmek_ItemImage::MouseEnter() {
  Tqo_Image::MouseEnter();
  Tooltip.Enter();
}

void Tmek_ItemImage::MouseLeave() {
  Tqo_Image::MouseLeave();
  Tooltip.Leave();
}

void Tmek_ItemImage::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  if (!mek_homeHandle || mek_homeHandle->VendingOwner == 0) return Notice("你不是贩卖摊主人 无法点选此栏位");
  // The press goes by what the cell shows now, not by its last draw.
  const TBagSlot* shown = ShownSlot();
  SetEmpty(shown == nullptr);
  Tqo_Image::MouseDown(button, shift, x, y);
  if (Dragging && shown && ItemPictureDB) ItemPictureDB->SetDragIcon(shown->ItemId, static_cast<uint16_t>(shown->Extra));
  Tooltip.Stop();
  if (!dynamic_cast<const Tmek_ChandleryForm*>(Parent)) return;
  if (Cursor) Cursor->PendingShortcut = Tqo_Cursor::kNoShortcut;
  Tmek_homeHandle& home = *mek_homeHandle;
  const TBagSlot* slot = Slot();
  // An empty cell is not refused: the price input opens for item 0.
  home.ChosenItemId = static_cast<int16_t>(slot ? slot->ItemId : 0);
  home.ChosenSecondWord = slot ? slot->Extra : 0;
  home.ChosenFlag = slot ? slot->Key : 0;
  home.InputPurpose = vending_item_image::kStallPrice;
  ShowHousingInput();
}
