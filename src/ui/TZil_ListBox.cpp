#include "ui/TZil_ListBox.h"

#include <algorithm>

#include "platform/Input.h"
#include "ui/TPaintContext.h"
#include "ui/WidgetRoutines.h"

namespace zil_list_box {

constexpr int32_t kMarkSize = 10;

}  // namespace zil_list_box

TZil_ListBox::TZil_ListBox(Tqo_GrBasic* parent) : Tqo_GrBasic(parent) { Transparent = true; }

void TZil_ListBox::AddLine(const std::string& text) {
  Lines.push_back(text);
  Marks.emplace_back(kUnmarked);
}

void TZil_ListBox::Clear() {
  Lines.clear();
  Marks.clear();
  Selected = -1;
}

bool TZil_ListBox::Marked(int32_t row) const {
  return row >= 0 && static_cast<size_t>(row) < Marks.size() && Marks[static_cast<size_t>(row)] == kMarked;
}

int32_t TZil_ListBox::MaxFirstRow() const { return std::max(0, LineCount() - std::max(0, VisibleRows)); }

int32_t TZil_ListBox::RowAt(int32_t x, int32_t y) const {
  const TPoint at = ScreenPos();
  if (x < at.X || x >= at.X + Width || y < at.Y || RowHeight <= 0) return -1;
  const int32_t shown = (y - at.Y) / RowHeight;
  if (shown >= VisibleRows) return -1;
  const int32_t row = FirstRow + shown;
  return row >= 0 && row < LineCount() ? row : -1;
}

void TZil_ListBox::MouseDown(uint8_t button, uint8_t, int32_t x, int32_t y) {
  if (button != platform::mbLeft) return;
  const int32_t row = RowAt(x, y);
  if (row < 0) return;
  Selected = row;
  if (x < ScreenPos().X + kBoxWidth) {
    std::string& mark = Marks[static_cast<size_t>(row)];
    mark = mark == kMarked ? kUnmarked : kMarked;
    return;
  }
  if (OnReadRow) OnReadRow(row);
}

void TZil_ListBox::Draw(const TPaintContext& ctx) {
  using namespace zil_list_box;
  const TPoint at = ScreenPos();
  for (int32_t shown = 0; shown < VisibleRows; ++shown) {
    const int32_t row = FirstRow + shown;
    if (row < 0 || row >= LineCount()) break;
    const int32_t y = at.Y + shown * RowHeight;
    const int32_t boxY = y + (RowHeight - kMarkSize) / 2;
    // The box: an outline, filled while the row is marked.
    FillSurfaceRect(ctx.Target, at.X + 4, boxY, kMarkSize, 1, TextColor);
    FillSurfaceRect(ctx.Target, at.X + 4, boxY + kMarkSize - 1, kMarkSize, 1, TextColor);
    FillSurfaceRect(ctx.Target, at.X + 4, boxY, 1, kMarkSize, TextColor);
    FillSurfaceRect(ctx.Target, at.X + 4 + kMarkSize - 1, boxY, 1, kMarkSize, TextColor);
    if (Marked(row)) FillSurfaceRect(ctx.Target, at.X + 6, boxY + 2, kMarkSize - 4, kMarkSize - 4, MarkColour);
    DrawWidgetText(ctx.Target, FontSize, at.X + kBoxWidth, y, Lines[static_cast<size_t>(row)],
                   row == Selected ? SelectedColour : TextColor, BackColor, true, Width - kBoxWidth, RowHeight);
  }
}
