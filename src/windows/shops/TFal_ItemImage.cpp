#include "windows/shops/TFal_ItemImage.h"

#include <string>

#include "core/GameTickMs.h"
#include "media/Tqo_DXSurItemDB.h"
#include "platform/Input.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/organisations/TDru_ItemImage.h"

TFal_ItemImage::TFal_ItemImage(Tqo_GrBasic* parent) : Tqo_Image(parent) { SetEmpty(true); }

void TFal_ItemImage::SetItem(uint16_t itemId, uint16_t extra, uint8_t mode, int32_t value, uint8_t key) {
  ItemId = itemId;
  Extra = extra;
  Mode = mode;
  Value = value;
  Key = key;
  PictureValue = itemId;
  SetEmpty(itemId == 0);
  if (itemId == 0) Hovering = false;
}

void TFal_ItemImage::Draw(const TPaintContext& ctx) {
  if (Empty || ItemId == 0) return;
  const TPoint at = ScreenPos();
  if (Mode != kLockedMode && ItemPictureDB) ItemPictureDB->DrawIcon(at.X, at.Y, 1, 0, ItemId);
  if (Mode == kPriceMode && Value > 0) {
    const std::string price = std::to_string(Value);
    DrawOutlinedTextRight(ctx.Target, at.X + kSize, at.Y + kSize - 14, price, 0xFFE0, 0);
  }
  ShowCardWhenDue(Hovering, HoverStart, ItemId, Extra, Key, at.X, at.Y);
}

void TFal_ItemImage::MouseEnter() {
  Tqo_Image::MouseEnter();
  if (Hovering || Empty) return;
  Hovering = true;
  HoverStart = GameClockMs();
}

void TFal_ItemImage::MouseLeave() {
  Tqo_Image::MouseLeave();
  Hovering = false;
  if (MenuHandler) MenuHandler->SetPopup(nullptr);
}

// A press never starts a drag: the cells are bought, removed or used.
void TFal_ItemImage::MouseDown(uint8_t button, uint8_t, int32_t, int32_t) {
  if (button != platform::mbLeft || Empty || !Enabled) return;
  Hovering = false;
  if (OnClickTag) OnClickTag(Tag);
}

void TFal_ItemImage::MouseUp(uint8_t, uint8_t, int32_t, int32_t) {}
