#include "windows/services/LBW_PostOfficeListBox.h"

#include <algorithm>

#include "ui/TPaintContext.h"
#include "ui/WidgetRoutines.h"

LBW_PostOfficeListBox::LBW_PostOfficeListBox(Tqo_GrBasic* parent) : Tqo_GrBasic(parent) {}

void LBW_PostOfficeListBox::Clear() {
  Lines.clear();
  Selected = -1;
  Top = 0;
  Marks.fill(0);
}

void LBW_PostOfficeListBox::SetFontSize(uint8_t code) { FontSizeCode = code <= 2 ? code : 0; }

bool LBW_PostOfficeListBox::Marked(int32_t line) const {
  return line >= 0 && line < kMarkedLines && Marks[static_cast<size_t>(line)] != 0;
}

int32_t LBW_PostOfficeListBox::LineAt(int32_t x, int32_t y) const {
  const TPoint at = ScreenPos();
  const TFontCell cell = FontCellSize(FontSizeCode);
  const int64_t last = std::min<int64_t>(static_cast<int64_t>(Top) + kShownLines, Count());
  for (int64_t line = std::max<int64_t>(Top, 0); line < last; ++line) {
    const int64_t left = static_cast<int64_t>(at.X) + kTextLeft;
    const int64_t top = static_cast<int64_t>(at.Y) + kTextTop + (line - Top) * cell.Height;
    const int64_t width = static_cast<int64_t>(Lines[static_cast<size_t>(line)].size()) * cell.Width;
    if (x >= left && x < left + width && y >= top && y < top + cell.Height) return static_cast<int32_t>(line);
  }
  return -1;
}

void LBW_PostOfficeListBox::Draw(const TPaintContext& /*ctx*/) {}

void LBW_PostOfficeListBox::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  const TPoint at = ScreenPos();
  FillSurfaceRect(ctx.Target, at.X, at.Y, Width, Height, kFillColour);
  const bool inside = ctx.MouseIn(at.X, at.Y, Width, Height);
  const int32_t hovered = inside ? LineAt(ctx.MouseX, ctx.MouseY) : -1;
  const int32_t height = FontCellSize(FontSizeCode).Height;
  const int64_t last = std::min<int64_t>(static_cast<int64_t>(Top) + kShownLines, Count());
  for (int64_t line = std::max<int64_t>(Top, 0); line < last; ++line) {
    const int32_t x = at.X + kTextLeft;
    const int32_t y = at.Y + kTextTop + static_cast<int32_t>(line - Top) * height;
    const std::string& text = Lines[static_cast<size_t>(line)];
    if (line == hovered) DrawOutlinedText(ctx.Target, x, y, text, kHoverText, kHoverOutline);
    else DrawOutlinedText(ctx.Target, x, y, text, kLineText, kLineOutline);
    if (Marked(static_cast<int32_t>(line))) DrawOutlinedText(ctx.Target, x, y, text, kMarkText, kMarkOutline);
  }
  if (inside) ctx.Claim(this);
}

void LBW_PostOfficeListBox::MouseDown(uint8_t /*button*/, uint8_t /*shift*/, int32_t x, int32_t y) {
  const int32_t line = LineAt(x, y);
  if (line >= 0) {
    Selected = line;
    if (line < kMarkedLines) Marks[static_cast<size_t>(line)] = 1;
  }
  if (OnSelect) OnSelect(Selected);
}

void LBW_PostOfficeListBox::RightMouseDown(uint8_t /*button*/, uint8_t /*shift*/, int32_t x, int32_t y) {
  const int32_t line = LineAt(x, y);
  if (line >= 0 && line < kMarkedLines) Marks[static_cast<size_t>(line)] = 0;
}
