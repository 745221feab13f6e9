#include "windows/storage/LBW_BankListBox.h"

#include <algorithm>
#include <cstdio>

#include "ui/TPaintContext.h"
#include "ui/WidgetRoutines.h"

LBW_BankListBox::LBW_BankListBox(Tqo_GrBasic* parent) : Tqo_GrBasic(parent) {}

void LBW_BankListBox::Clear() {
  Lines.clear();
  FirstLine = 0;
  Selected = -1;
  HoverLine = -1;
  Tooltip.Hovering = false;
}

int32_t LBW_BankListBox::LineHeight() const { return FontCellSize(FontType).Height; }

int32_t LBW_BankListBox::LineAt(int32_t x, int32_t y) const {
  const TPoint at = ScreenPos();
  if (x < at.X || y < at.Y || static_cast<int64_t>(x) >= static_cast<int64_t>(at.X) + Width ||
      static_cast<int64_t>(y) >= static_cast<int64_t>(at.Y) + Height)
    return -1;
  const int32_t shown = (y - at.Y) / LineHeight();
  if (shown >= kShownLines) return -1;
  const int64_t line = static_cast<int64_t>(FirstLine) + shown;
  return line < LineCount() ? static_cast<int32_t>(line) : -1;
}

void LBW_BankListBox::PageUp() {
  if (FirstLine - kShownLines >= 0) FirstLine -= kShownLines;
}

void LBW_BankListBox::PageDown() {
  if (static_cast<int64_t>(LineCount()) - FirstLine > kShownLines) FirstLine += kShownLines;
}

void LBW_BankListBox::Draw(const TPaintContext& /*ctx*/) {}

void LBW_BankListBox::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  const TPoint at = ScreenPos();
  FillSurfaceRect(ctx.Target, at.X, at.Y, Width, Height, kFillColour);
  const bool inside = ctx.MouseIn(at.X, at.Y, Width, Height);
  const int32_t hovered = inside ? LineAt(ctx.MouseX, ctx.MouseY) : -1;
  if (hovered != HoverLine) {
    // Another line: the card of the former one goes, the rest starts anew.
    if (HoverLine >= 0) Tooltip.Leave();
    HoverLine = hovered;
    if (hovered >= 0) Tooltip.Enter();
  }
  const int32_t height = LineHeight();
  for (int32_t shown = 0; shown < kShownLines; ++shown) {
    const int64_t line = static_cast<int64_t>(FirstLine) + shown;
    if (line >= LineCount()) break;
    const int32_t y = at.Y + shown * height;
    const bool hover = line == hovered;
    const std::string& text = Lines[static_cast<size_t>(line)];
    // The hovered line's text lies on its band; the others on the list's fill.
    if (hover)
      FillSurfaceRect(ctx.Target, at.X + kTextLeft, y, static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(text.size()) * FontCellSize(FontType).Width, Width - kTextLeft)),
                      height, kHoverBack);
    DrawWidgetText(ctx.Target, FontType, at.X + kTextLeft, y, text, hover ? kHoverText : kLineText, 0, true,
                   Width - kTextLeft, height);
  }
  if (hovered >= 0 && TooltipEnabled && LineItem) {
    const TLineItem item = LineItem(hovered);
    if (item.ItemId != 0)
      Tooltip.ShowWhenDue(item.ItemId, item.Extra, item.Price, at.Y + (hovered - FirstLine) * height, at.X, item.Key);
  }
  if (inside) ctx.Claim(this);
}

void LBW_BankListBox::MouseLeave() {
  Tqo_GrBasic::MouseLeave();
  if (HoverLine >= 0) Tooltip.Leave();
  HoverLine = -1;
}

void LBW_BankListBox::MouseDown(uint8_t /*button*/, uint8_t /*shift*/, int32_t x, int32_t y) {
  if (ClickGate && !ClickGate()) return;
  Tooltip.Stop();
  const int32_t line = LineAt(x, y);
  if (line >= 0) Selected = line;
  if (OnClick) OnClick(Selected);
}

void LBW_BankListBox::RightMouseDown(uint8_t /*button*/, uint8_t /*shift*/, int32_t x, int32_t y) {
  if (OnRightClick) OnRightClick(LineAt(x, y));
}

std::string StoredItemLine(const std::string& name, int64_t count) {
  char padded[64];
  std::snprintf(padded, sizeof padded, "%-15s", name.c_str());
  return std::string(padded) + " X " + std::to_string(count);
}
