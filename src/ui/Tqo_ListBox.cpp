#include "ui/Tqo_ListBox.h"

#include "platform/Input.h"
#include "ui/TPaintContext.h"
#include "ui/WidgetRoutines.h"

void Tqo_ListBox::Clear() {
  Lines.clear();
  Selected = -1;
}

void Tqo_ListBox::AddLine(const std::string& text) { Lines.push_back(text); }

int32_t Tqo_ListBox::RowAt(int32_t x, int32_t y) const {
  if (RowHeight <= 0) return -1;
  const TPoint at = ScreenPos();
  const int64_t dy = static_cast<int64_t>(y) - at.Y - kFirstRowOffset;
  const int64_t dx = static_cast<int64_t>(x) - at.X;
  if (dy < 0 || dx < 0 || dx >= Width) return -1;
  const int64_t row = dy / RowHeight;
  if (row >= static_cast<int64_t>(Lines.size())) return -1;
  if (dx >= static_cast<int64_t>(Lines[row].size()) * CharWidth) return -1;
  return static_cast<int32_t>(row);
}

void Tqo_ListBox::Draw(const TPaintContext& ctx) {
  const TPoint at = ScreenPos();
  for (size_t i = 0; i < Lines.size(); ++i) {
    const int64_t y = at.Y + kFirstRowOffset + static_cast<int64_t>(i) * RowHeight;
    if (y + RowHeight > static_cast<int64_t>(at.Y) + Height) break;
    if (static_cast<int32_t>(i) == Selected)
      FillSurfaceRect(ctx.Target, at.X, static_cast<int32_t>(y), Width, RowHeight, SelectedColour);
    DrawWidgetText(ctx.Target, FontSize, at.X, static_cast<int32_t>(y), Lines[i], TextColor, BackColor, Transparent,
                   Width);
  }
}

void Tqo_ListBox::MouseDown(uint8_t button, uint8_t, int32_t x, int32_t y) {
  if (button != platform::mbLeft) return;
  const int32_t row = RowAt(x, y);
  if (row < 0) return;
  Selected = row;
  if (const auto onSelect = OnSelect) onSelect(row);
}
