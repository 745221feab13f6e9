#include "windows/social/Tux_ListBox.h"

#include "media/Tqo_Chinese.h"
#include "platform/Input.h"
#include "ui/DoubleByteText.h"
#include "ui/TPaintContext.h"

namespace flower_list_box {

constexpr uint16_t kRed = 0xF800, kGreen = 0x07E0;
constexpr int32_t kHoverMargin = 2;

}  // namespace flower_list_box

Tux_ListBox::Tux_ListBox(Tqo_GrBasic* parent) : Tqo_ListBox(parent) {
  CharWidth = 12;
  RowHeight = 18;
  SetBounds(0, 0, kListWidth, kListHeight);
}

int32_t Tux_ListBox::ShownRowAt(int32_t x, int32_t y) const {
  const TPoint at = ScreenPos();
  for (int32_t i = 0; i < kShownRows; ++i) {
    const int64_t entry = int64_t{TopRow} + i;
    if (entry < 0 || entry >= static_cast<int64_t>(Lines.size())) continue;
    const int32_t top = at.Y + kFirstRowOffset + RowHeight * i;
    if (y < top || y >= top + RowHeight) continue;
    const auto shown = static_cast<int32_t>(FitBytes(Lines[static_cast<size_t>(entry)], kShownBytes));
    if (x >= at.X + kHitLeft && x < at.X + kHitLeft + CharWidth * shown) return i;
  }
  return -1;
}

void Tux_ListBox::MouseDown(uint8_t button, uint8_t, int32_t x, int32_t y) {
  if (button != platform::mbLeft) return;
  const int32_t row = ShownRowAt(x, y);
  if (row >= 0) Selected = TopRow + row;
  if (Selected < 0 || Selected >= static_cast<int32_t>(Lines.size())) return;
  if (const auto pick = OnPick) pick(Selected);
}

void Tux_ListBox::Draw(const TPaintContext& ctx) {
  using namespace flower_list_box;
  if (!ChineseText) return;
  const TPoint at = ScreenPos();
  for (int32_t i = 0; i < kShownRows; ++i) {
    const int64_t entry = int64_t{TopRow} + i;
    if (entry < 0 || entry >= static_cast<int64_t>(Lines.size())) break;
    const int32_t x = at.X + kTextLeft, y = at.Y + kFirstRowOffset + RowHeight * i;
    const bool hovered = ctx.MouseIn(x, y, CharWidth * static_cast<int32_t>(kShownBytes), RowHeight);
    ChineseText->DrawText(x, y, 1, ctx.Target, CutText(Lines[static_cast<size_t>(entry)], kShownBytes), RowHeight,
                          kListWidth, hovered ? kRed : 0, hovered ? kGreen : kRed, 0);
  }
}

void Tux_ListBox::Paint(const TPaintContext& ctx) {
  using namespace flower_list_box;
  if (!Visible) return;
  Draw(ctx);
  const TPoint at = ScreenPos();
  if (ctx.MouseIn(at.X, at.Y - kHoverMargin, kListWidth + 1, kShownRows * RowHeight + 2 * kHoverMargin + 1))
    ctx.Claim(this);
  PaintChildren(ctx);
}
