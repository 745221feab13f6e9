#include "ui/TFal_StrList.h"

#include "ui/WidgetRoutines.h"

size_t TFal_StrList::Add(const TFal_StrRow& row) {
  Rows.push_back(row);
  return Rows.size() - 1;
}

size_t TFal_StrList::AddText(const std::string& text, int32_t x, int32_t y, uint16_t colour) {
  TFal_StrRow row;
  row.Text = text;
  row.X = x;
  row.Y = y;
  row.Colour = colour;
  return Add(row);
}

TFal_StrRow* TFal_StrList::Row(size_t index) { return index < Rows.size() ? &Rows[index] : nullptr; }
const TFal_StrRow* TFal_StrList::Row(size_t index) const { return index < Rows.size() ? &Rows[index] : nullptr; }

std::string TFal_StrList::Text(size_t index) const { return index < Rows.size() ? Rows[index].Text : std::string(); }

void TFal_StrList::SetText(size_t index, const std::string& text) {
  if (index < Rows.size()) Rows[index].Text = text;
}

void TFal_StrList::Draw(const platform::Surface16& target, int32_t originX, int32_t originY) const {
  for (const TFal_StrRow& row : Rows) {
    if (row.Text.empty()) continue;
    DrawWidgetText(target, row.LargeFont ? 2 : 0, originX + row.X, originY + row.Y, row.Text,
                   row.Colour, 0, true, row.Width > 0 ? row.Width : 4096, row.LineHeight);
  }
}
