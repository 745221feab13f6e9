#pragma once
// A list of placed text lines that a window draws as one: each row has its
// text, its place (relative to the origin handed to Draw), a width (0: as
// wide as the text), a line height, a colour and the large-font flag.
// Rows are drawn in order; a text wider than the width wraps inside it.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Surface16.h"

struct TFal_StrRow {
  std::string Text;
  int32_t X = 0;
  int32_t Y = 0;
  int32_t Width = 0;
  int32_t LineHeight = 16;
  uint16_t Colour = 0xFFFF;
  bool LargeFont = false;
};

class TFal_StrList {
 public:
  // Appends a row; its index.
  size_t Add(const TFal_StrRow& row);
  // Appends a text at (x, y) in the colour, small font; its index.
  size_t AddText(const std::string& text, int32_t x, int32_t y, uint16_t colour = 0xFFFF);
  void Clear() { Rows.clear(); }
  size_t Count() const { return Rows.size(); }
  // The row, or nullptr out of range.
  TFal_StrRow* Row(size_t index);
  const TFal_StrRow* Row(size_t index) const;
  // The row's text; empty out of range.
  std::string Text(size_t index) const;
  // Sets the text of an existing row; nothing out of range.
  void SetText(size_t index, const std::string& text);

  // Every row at origin + (X, Y).
  void Draw(const platform::Surface16& target, int32_t originX, int32_t originY) const;

  std::vector<TFal_StrRow> Rows;
};
