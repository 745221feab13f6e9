#include "windows/organisations/TDru_PutOnImage.h"

#include "core/GameTickMs.h"
#include "media/Tqo_DXSurItemDB.h"
#include "platform/Input.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/organisations/TDru_ItemForm.h"
#include "windows/organisations/TDru_ItemImage.h"
#include "windows/items/Tqo_ItemInfoForm.h"

TDru_PutOnImage::TDru_PutOnImage(TDru_ItemForm* form, int32_t index, int32_t column, int32_t row)
    : Tqo_Image(form), Index(index), Column(column), Row(row), form_(form) {
  // A slot starts no drag: it only takes drops and clicks.
  SetEmpty(true);
}

void TDru_PutOnImage::Clear() {
  ItemId = 0;
  Value = 0;
  Variant = 0;
  SourcePage = 0;
}

void TDru_PutOnImage::MouseEnter() {
  Tqo_Image::MouseEnter();
  if (Hovering) return;
  HoverStart = GameClockMs();
  Hovering = true;
}

void TDru_PutOnImage::MouseLeave() {
  Tqo_Image::MouseLeave();
  Hovering = false;
  if (MenuHandler) MenuHandler->SetPopup(nullptr);
}

void TDru_PutOnImage::MouseDown(uint8_t /*button*/, uint8_t /*shift*/, int32_t /*x*/, int32_t /*y*/) {}

void TDru_PutOnImage::MouseUp(uint8_t button, uint8_t /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  if (button == platform::mbLeft && Filled()) form_->ReturnSlot(Index);
}

void TDru_PutOnImage::Draw(const TPaintContext& /*ctx*/) {
  if (!Filled()) return;
  const TPoint origin = form_->GetClientOrigin();
  if (ItemPictureDB) ItemPictureDB->DrawIcon(origin.X + Left, origin.Y + Top, 1, Value, ItemId);
  ShowCardWhenDue(Hovering, HoverStart, ItemId, Value, Variant, Left, Top);
}
