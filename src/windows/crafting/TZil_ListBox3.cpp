#include "windows/crafting/TZil_ListBox3.h"

#include "platform/Input.h"
#include "ui/TPaintContext.h"
#include "ui/WidgetRoutines.h"

TZil_ListBox3::TZil_ListBox3(Tqo_GrBasic* parent) : Tqo_ListBox(parent) {
  RowHeight = 18;
  TextColor = 0xFFFF;
}

void TZil_ListBox3::Clear() {
  Tqo_ListBox::Clear();
  Page = 0;
  HoveredPosition = -1;
}

int32_t TZil_ListBox3::ShownRowAt(int32_t x, int32_t y) const {
  const TPoint at = ScreenPos();
  const int64_t dy = static_cast<int64_t>(y) - at.Y - kFirstRowOffset;
  const int64_t dx = static_cast<int64_t>(x) - at.X;
  if (dy < 0 || dx < 0 || dx >= Width || RowHeight <= 0) return -1;
  const int64_t row = dy / RowHeight;
  if (row >= kRowsPerPage || FirstShown() + row >= static_cast<int64_t>(Lines.size())) return -1;
  return static_cast<int32_t>(row);
}

void TZil_ListBox3::Draw(const TPaintContext& ctx) {
  const TPoint at = ScreenPos();
  for (int32_t row = 0; row < kRowsPerPage; ++row) {
    const int64_t position = static_cast<int64_t>(FirstShown()) + row;
    if (position < 0 || position >= static_cast<int64_t>(Lines.size())) break;
    const int32_t y = at.Y + kFirstRowOffset + row * RowHeight;
    if (row == Selected) FillSurfaceRect(ctx.Target, at.X, y, Width, RowHeight, SelectedColour);
    DrawWidgetText(ctx.Target, FontSize, at.X, y, Lines[static_cast<size_t>(position)], TextColor, BackColor, true,
                   Width);
  }
}

void TZil_ListBox3::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  const int32_t row = ctx.MouseIn(ScreenPos().X, ScreenPos().Y, Width, Height) ? ShownRowAt(ctx.MouseX, ctx.MouseY) : -1;
  const int32_t position = row < 0 ? -1 : FirstShown() + row;
  if (position >= 0) ctx.Claim(this);
  if (position == HoveredPosition) return;
  HoveredPosition = position;
  if (position >= 0 && OnRowHovered) OnRowHovered(position);
}

void TZil_ListBox3::MouseDown(uint8_t button, uint8_t, int32_t x, int32_t y) {
  if (button != platform::mbLeft) return;
  const int32_t row = ShownRowAt(x, y);
  if (row < 0) return;
  Selected = row;
  if (OnRowSelected) OnRowSelected(FirstShown() + row);
}
