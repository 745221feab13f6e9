#include "windows/shops/TZil_ItemImage.h"

#include "core/GameTickMs.h"
#include "media/Tqo_DXSurItemDB.h"
#include "platform/Input.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/shops/TZil_Store_Form.h"
#include "windows/items/Tqo_ItemInfoForm.h"

TZil_ItemImage::TZil_ItemImage(TZil_Store_Form* form, uint8_t pane, int32_t column, int32_t row)
    : Tqo_Image(form), Pane(pane), Column(column), Row(row), form_(form) {}

void TZil_ItemImage::Draw(const TPaintContext& /*ctx*/) {
  const TZil_CellItem item = form_->CellItem(*this);
  SetEmpty(item.ItemId == 0);
  if (item.ItemId == 0) return;
  const TPoint origin = form_->GetClientOrigin();
  if (ItemPictureDB) ItemPictureDB->DrawIcon(origin.X + Left, origin.Y + Top, 1, item.Extra, item.ItemId);
  if (Pane > 1 || !Hovering || GameClockMs() - HoverStart <= kTooltipDelayMs) return;
  Hovering = false;
  if (ItemInfoForm)
    ItemInfoForm->ShowItemInfo(item.ItemId, static_cast<uint16_t>(item.Extra), item.Price, origin.Y + Top,
                               origin.X + Left, 0);
}

void TZil_ItemImage::MouseEnter() {
  Tqo_GrBasic::MouseEnter();
  if (Hovering) return;
  HoverStart = GameClockMs();
  Hovering = true;
}

void TZil_ItemImage::MouseLeave() {
  Tqo_GrBasic::MouseLeave();
  Hovering = false;
  if (MenuHandler) MenuHandler->SetPopup(nullptr);
}

// A press chooses or drops; the cells drag nothing.
void TZil_ItemImage::MouseDown(uint8_t button, uint8_t /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  if (button == platform::mbLeft) form_->CellPressed(*this);
}

void TZil_ItemImage::MouseUp(uint8_t /*button*/, uint8_t /*shift*/, int32_t /*x*/, int32_t /*y*/) {}

void TZil_ItemImage::RightMouseDown(uint8_t /*button*/, uint8_t /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  AskQuantity();
}

void TZil_ItemImage::AskQuantity() { form_->CellRightPressed(*this); }
