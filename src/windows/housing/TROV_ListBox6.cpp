#include "windows/housing/TROV_ListBox6.h"

#include "ui/TPaintContext.h"
#include "ui/WidgetRoutines.h"

const char* const TROV_ListBox6::kHeader = "物品名称        全部数量       剩余数量";

TROV_ListBox6::TROV_ListBox6(Tqo_GrBasic* parent) : Tqo_ListBox(parent) {
  RowHeight = 18;
  TextColor = 0xFFFF;
}

void TROV_ListBox6::Draw(const TPaintContext& ctx) {
  const TPoint at = ScreenPos();
  // The header stands on the line above the first row.
  DrawWidgetText(ctx.Target, FontSize, at.X, at.Y - RowHeight + kFirstRowOffset, kHeader, HeaderColour, BackColor,
                 true, Width);
  for (int32_t line = 0; line < kLinesPerPage; ++line) {
    const int64_t row = int64_t{Page} * kLinesPerPage + line;
    if (row < 0 || row >= static_cast<int64_t>(Lines.size())) break;
    const int32_t y = at.Y + kFirstRowOffset + line * RowHeight;
    DrawWidgetText(ctx.Target, FontSize, at.X, y, Lines[static_cast<size_t>(row)], TextColor, BackColor, true, Width);
  }
}
