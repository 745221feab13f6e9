#pragma once
// The mail list's list box: text rows, each with a mark ("0" or "1") shown
// in a 20-pixel box at the row's left. Only VisibleRows rows from FirstRow
// on are drawn and take clicks, each RowHeight pixels high.
//
// A left press on a row's box selects the row and toggles its mark; a left
// press on its text selects it and calls OnReadRow with the row's number
// (the owner asks the server for that mail: the framework sends nothing).
// Rows past the last line take no clicks.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/Tqo_GrBasic.h"

class TZil_ListBox : public Tqo_GrBasic {
 public:
  static constexpr int32_t kBoxWidth = 20;
  static constexpr int32_t kRowHeight = 16;
  static constexpr const char* kUnmarked = "0";
  static constexpr const char* kMarked = "1";

  explicit TZil_ListBox(Tqo_GrBasic* parent = nullptr);

  // Appends a line with the mark "0".
  void AddLine(const std::string& text);
  // Empties lines and marks; no row selected.
  void Clear();
  int32_t LineCount() const { return static_cast<int32_t>(Lines.size()); }
  bool Marked(int32_t row) const;
  // The row shown at the screen point (FirstRow + the row), -1 when none.
  int32_t RowAt(int32_t x, int32_t y) const;
  // The highest FirstRow: LineCount - VisibleRows, at least 0.
  int32_t MaxFirstRow() const;

  void Draw(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  std::vector<std::string> Lines;
  std::vector<std::string> Marks;  // one per line
  int32_t Selected = -1;
  int32_t FirstRow = 0;
  int32_t VisibleRows = 8;
  int32_t RowHeight = kRowHeight;
  uint16_t MarkColour = 0xFFE0;
  uint16_t SelectedColour = 0xFFE0;
  std::function<void(int32_t row)> OnReadRow;
};
