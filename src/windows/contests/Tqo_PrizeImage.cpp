#include "windows/contests/Tqo_PrizeImage.h"

#include "core/GameTickMs.h"
#include "media/Tqo_DXSurItemDB.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/organisations/TDru_ItemImage.h"
#include "world/items/ItemTable.h"

Tqo_PrizeImage::Tqo_PrizeImage(Tqo_GrBasic* parent) : Tqo_Image(parent) { SetEmpty(true); }

void Tqo_PrizeImage::SetItem(uint16_t item) {
  Item = item;
  PictureValue = item;
  SetEmpty(item == 0);
}

void Tqo_PrizeImage::MouseEnter() {
  Tqo_Image::MouseEnter();
  if (Hovering) return;
  HoverStart = GameClockMs();
  Hovering = true;
}

void Tqo_PrizeImage::MouseLeave() {
  Tqo_Image::MouseLeave();
  Hovering = false;
  if (MenuHandler) MenuHandler->SetPopup(nullptr);
}

void Tqo_PrizeImage::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  PictureValue = Item;
  Tqo_Image::MouseDown(button, shift, x, y);
  Hovering = false;
}

void Tqo_PrizeImage::DblClick() {}

void Tqo_PrizeImage::DrawItem(bool card) {
  const TPoint origin = Parent ? Parent->GetClientOrigin() : TPoint{0, 0};
  const int32_t x = origin.X + Left, y = origin.Y + Top;
  if (ItemPictureDB) ItemPictureDB->DrawIcon(x, y, 1, 0, Item);
  if (card) ShowCardWhenDue(Hovering, HoverStart, Item, 0, ItemRecord(Item).MaxDurability(), x, y);
}

void Tqo_PrizeImage::Draw(const TPaintContext& /*ctx*/) {
  SyncDrag();
  if (Empty || Item == 0) return;
  DrawItem(true);
}
