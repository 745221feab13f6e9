#include "windows/organisations/TDru_ItemImage.h"

#include "core/GameTickMs.h"
#include "media/Tqo_DXSurItemDB.h"
#include "platform/Input.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/organisations/TDru_ItemForm.h"
#include "windows/items/Tqo_ItemInfoForm.h"

TDru_ItemImage::TDru_ItemImage(TDru_ItemForm* form, int32_t column, int32_t row)
    : Tqo_Image(form), Column(column), Row(row), form_(form) {}

void TDru_ItemImage::MouseEnter() {
  Tqo_Image::MouseEnter();
  if (Hovering) return;
  HoverStart = GameClockMs();
  Hovering = true;
}

void TDru_ItemImage::MouseLeave() {
  Tqo_Image::MouseLeave();
  Hovering = false;
  if (MenuHandler) MenuHandler->SetPopup(nullptr);
}

void TDru_ItemImage::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  // What the cell shows may have changed since it was drawn.
  SetEmpty(form_->CellEntry(*this) == nullptr);
  Tqo_Image::MouseDown(button, shift, x, y);
}

void TDru_ItemImage::RightMouseDown(uint8_t /*button*/, uint8_t /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  form_->CellRightPressed(*this);
}

void TDru_ItemImage::Draw(const TPaintContext& /*ctx*/) {
  SyncDrag();
  const GoodsPageEntry* e = form_->CellEntry(*this);
  SetEmpty(e == nullptr);
  PictureValue = e ? e->ItemId : -1;
  if (!e || Dragging) return;
  const TPoint origin = form_->GetClientOrigin();
  if (ItemPictureDB) ItemPictureDB->DrawIcon(origin.X + Left, origin.Y + Top, 1, e->Value, e->ItemId);
  ShowCardWhenDue(Hovering, HoverStart, e->ItemId, e->Value, e->Variant, Left, Top);
}

void ShowCardWhenDue(bool& hovering, uint32_t hoverStart, uint16_t item, uint16_t value, uint8_t variant,
                     int32_t x, int32_t y) {
  if (!hovering || GameClockMs() - hoverStart <= TDru_ItemImage::kTooltipDelayMs) return;
  hovering = false;
  if (ItemInfoForm) ItemInfoForm->ShowItemInfo(item, value, -1, y, x, variant);
}
