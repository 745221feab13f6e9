#include "windows/housing/TROV_ListBox5.h"

#include "platform/Input.h"
#include "ui/TPaintContext.h"
#include "ui/WidgetRoutines.h"

TROV_ListBox5::TROV_ListBox5(Tqo_GrBasic* parent) : Tqo_ListBox(parent) {
  RowHeight = 18;
  TextColor = 0xFFFF;
}

int32_t TROV_ListBox5::LineAt(int32_t x, int32_t y) const {
  if (RowHeight <= 0) return -1;
  const TPoint at = ScreenPos();
  const int64_t dy = static_cast<int64_t>(y) - at.Y - kFirstRowOffset;
  const int64_t dx = static_cast<int64_t>(x) - at.X;
  if (dy < 0 || dx < 0 || dx >= Width) return -1;
  const int64_t line = dy / RowHeight;
  if (line >= kLinesPerPage) return -1;
  const int64_t row = int64_t{Page} * kLinesPerPage + line;
  if (row < 0 || row >= static_cast<int64_t>(Lines.size())) return -1;
  return static_cast<int32_t>(line);
}

void TROV_ListBox5::Draw(const TPaintContext& ctx) {
  const TPoint at = ScreenPos();
  const int32_t hovered = LineAt(ctx.MouseX, ctx.MouseY);
  for (int32_t line = 0; line < kLinesPerPage; ++line) {
    const int64_t row = int64_t{Page} * kLinesPerPage + line;
    if (row < 0 || row >= static_cast<int64_t>(Lines.size())) break;
    const int32_t y = at.Y + kFirstRowOffset + line * RowHeight;
    if (line == Selected) FillSurfaceRect(ctx.Target, at.X, y, Width, RowHeight, SelectedColour);
    else if (line == hovered) FillSurfaceRect(ctx.Target, at.X, y, Width, RowHeight, HoverColour);
    DrawWidgetText(ctx.Target, FontSize, at.X, y, Lines[static_cast<size_t>(row)], TextColor, BackColor, true, Width);
  }
  // The choice follows the selection every frame (a row whose stock ran
  // out unselects the kind again).
  if (Selected >= 0 && Choosing && Choosing() && ChooseRow) ChooseRow(Page * kLinesPerPage + Selected);
}

void TROV_ListBox5::MouseDown(uint8_t button, uint8_t, int32_t x, int32_t y) {
  if (button != platform::mbLeft) return;
  const int32_t line = LineAt(x, y);
  if (line >= 0) Selected = line;
}
