#include "windows/items/Tqo_OrderImage.h"

#include <string>

#include "platform/Input.h"
#include "ui/TPaintContext.h"
#include "ui/WidgetRoutines.h"
#include "windows/organisations/TDru_ItemImage.h"
#include "world/items/ItemTable.h"

void Tqo_OrderImage::SetItemCount(uint16_t item, int32_t count) {
  SetItem(item);
  Count = count;
}

void Tqo_OrderImage::Draw(const TPaintContext& ctx) {
  SyncDrag();
  SetEmpty(Item == 0);
  if (Empty) return;
  DrawItem(false);
  const TPoint at = ScreenPos();
  // No card while the slot is dragged.
  if (!Dragging) ShowCardWhenDue(Hovering, HoverStart, Item, Extra, ItemRecord(Item).MaxDurability(), at.X, at.Y);
  if (Count > 0) {
    DrawOutlinedTextRight(ctx.Target, at.X + kSize, at.Y + kSize - 14, std::to_string(Count), CountColour, 0);
  }
}

void Tqo_OrderImage::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  if (Draggable) {
    Tqo_PrizeImage::MouseDown(button, shift, x, y);
  } else {
    Hovering = false;
  }
  if (button == platform::mbLeft && !Empty && Enabled && OnClickTag) OnClickTag(Tag);
}
