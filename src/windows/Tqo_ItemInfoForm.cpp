#include "windows/Tqo_ItemInfoForm.h"

#include "media/Tqo_Chinese.h"
#include "ui/TPaintContext.h"
#include "ui/WidgetRoutines.h"
#include "world/ItemTable.h"

Tqo_ItemInfoForm* ItemInfoForm = nullptr;

namespace {
constexpr uint16_t kBoxColour = 0xFFE0;
constexpr uint16_t kTextColour = 0x0841;
constexpr int32_t kPadding = 4;
constexpr int32_t kLineHeight = 15;
constexpr int32_t kCharWidth = 8;
}  // namespace

void Tqo_ItemInfoForm::ShowItemInfo(uint16_t itemNumber, uint16_t count, int32_t slot, int32_t y, int32_t x,
                                    uint8_t extraFlags) {
  ItemNumber = itemNumber;
  Count = count;
  Slot = slot;
  ExtraFlags = extraFlags;
  ItemName = ItemRecord(itemNumber).Name();
  const int32_t width = static_cast<int32_t>(ItemName.size()) * kCharWidth + 2 * kPadding;
  SetBounds(Left, Top, width, kLineHeight + 2 * kPadding);
  ShowPopupAt(this, x, y);
}

void Tqo_ItemInfoForm::Draw(const TPaintContext& ctx) {
  FillSurfaceRect(ctx.Target, Left, Top, Width, Height, kBoxColour);
  if (ChineseText)
    ChineseText->DrawText(Left + kPadding, Top + kPadding, 1, ctx.Target, ItemName, kLineHeight, Width, 0, kTextColour, 0);
}
