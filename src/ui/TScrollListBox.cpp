#include "ui/TScrollListBox.h"

#include <algorithm>
#include <cctype>

#include "ui/TDru_ScrollBar.h"
#include "ui/TPaintContext.h"
#include "ui/WidgetRoutines.h"

namespace scroll_list_box {
constexpr std::string_view kOpen = "[[[fontcolor=";
constexpr std::string_view kClose = "]]]";

struct TNamedColour {
  std::string_view Name;
  uint16_t Colour;
};
constexpr TNamedColour kColours[] = {
    {"gold", 0xFEA0},  {"red", 0xF800},  {"yellow", 0xFFE0}, {"green", 0x07E0},   {"cyan", 0x07FF},
    {"blue", 0x001F},  {"white", 0xFFFF}, {"gray", 0x8410},  {"orange", 0xFD20}, {"purple", 0xF81F},
};

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
  return true;
}
}  // namespace scroll_list_box

TScrollListBox::TScrollListBox(Tqo_GrBasic* parent) : Tqo_GrBasic(parent) {
  ScrollBar = new TDru_ScrollBar(this);
  ScrollBar->OnChange = [this](int32_t position) { TopRow = position; };
  ScrollBar->SetVisible(false);
}

TScrollListBox::TRowStyle TScrollListBox::ParseRow(std::string_view text) {
  using namespace scroll_list_box;
  TRowStyle style;
  style.Text = text;
  if (text.substr(0, kOpen.size()) != kOpen) return style;
  const size_t close = text.find(kClose, kOpen.size());
  if (close == std::string_view::npos) return style;
  const std::string_view name = text.substr(kOpen.size(), close - kOpen.size());
  for (const TNamedColour& entry : kColours) {
    if (!SameName(name, entry.Name)) continue;
    style.HasColour = true;
    style.Colour = entry.Colour;
    style.Text = text.substr(close + kClose.size());
    return style;
  }
  return style;
}

int32_t TScrollListBox::AddRow(const std::string& text) {
  Rows.push_back(text);
  Relayout();
  return Count() - 1;
}

void TScrollListBox::SetRowText(int32_t index, const std::string& text) {
  if (index >= 0 && index < Count()) Rows[static_cast<size_t>(index)] = text;
}

std::string TScrollListBox::RowText(int32_t index) const {
  return index >= 0 && index < Count() ? Rows[static_cast<size_t>(index)] : std::string();
}

void TScrollListBox::Clear() {
  Rows.clear();
  Selected = -1;
  TopRow = 0;
  Relayout();
}

void TScrollListBox::SetSelected(int32_t index) { Selected = index >= 0 && index < Count() ? index : -1; }

int32_t TScrollListBox::VisibleRows() const { return RowHeight > 0 ? std::max(0, Height / RowHeight) : 0; }

int32_t TScrollListBox::MaxTopRow() const { return std::max(0, Count() - VisibleRows()); }

void TScrollListBox::SetTopRow(int32_t row) {
  TopRow = std::clamp(row, 0, MaxTopRow());
  ScrollBar->SetPosition(TopRow);
}

void TScrollListBox::SetRowHeight(int32_t height) {
  RowHeight = std::max(1, height);
  Relayout();
}

int32_t TScrollListBox::RowAt(int32_t x, int32_t y) const {
  const TPoint at = ScreenPos();
  const int32_t textWidth = ScrollBar->Visible ? Width - kScrollWidth : Width;
  if (x < at.X || x >= at.X + textWidth || y < at.Y || y >= at.Y + Height || RowHeight <= 0) return -1;
  const int32_t slot = (y - at.Y) / RowHeight;
  if (slot >= VisibleRows()) return -1;
  const int64_t row = static_cast<int64_t>(TopRow) + slot;
  return row < Count() ? static_cast<int32_t>(row) : -1;
}

void TScrollListBox::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  Tqo_GrBasic::SetBounds(left, top, width, height);
  Relayout();
}

void TScrollListBox::Relayout() {
  if (Selected >= Count()) Selected = -1;
  ScrollBar->SetBounds(std::max(0, Width - kScrollWidth), 0, kScrollWidth, Height);
  ScrollBar->SetPageSize(VisibleRows());
  ScrollBar->SetCount(Count());
  ScrollBar->SetVisible(Count() > VisibleRows());
  TopRow = std::clamp(TopRow, 0, MaxTopRow());
  ScrollBar->SetPosition(TopRow);
}

void TScrollListBox::Draw(const TPaintContext& ctx) {
  const TPoint at = ScreenPos();
  const int32_t textWidth = ScrollBar->Visible ? Width - kScrollWidth : Width;
  const int32_t shown = VisibleRows();
  for (int32_t slot = 0; slot < shown; ++slot) {
    const int64_t row = static_cast<int64_t>(TopRow) + slot;
    if (row >= Count()) break;
    const int32_t y = at.Y + slot * RowHeight;
    if (row == Selected) FillSurfaceRect(ctx.Target, at.X, y, textWidth, RowHeight, SelectColour);
    else if (row == HoverRow) FillSurfaceRect(ctx.Target, at.X, y, textWidth, RowHeight, HoverColour);
    const TRowStyle style = ParseRow(Rows[static_cast<size_t>(row)]);
    DrawWidgetText(ctx.Target, 0, at.X + TextLeft, y + std::max(0, (RowHeight - 16) / 2), style.Text,
                   style.HasColour ? style.Colour : TextColor, 0, true, std::max(8, textWidth - TextLeft));
  }
}

void TScrollListBox::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  HoverRow = RowAt(ctx.MouseX, ctx.MouseY);
  Tqo_GrBasic::Paint(ctx);
}

void TScrollListBox::MouseDown(uint8_t button, uint8_t, int32_t x, int32_t y) {
  if (button != 0 || !Enabled) return;
  const int32_t row = RowAt(x, y);
  if (row < 0) return;
  Selected = row;
  if (OnSelect) OnSelect(row);
}
