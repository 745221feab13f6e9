#pragma once
// A list of text rows with a selected row (-1 none), a first visible row
// and per-row colour markup, with its own scroll bar at the right edge
// (shown only when the rows do not fit).
//
// Rows are RowHeight pixels high from the list's top; VisibleRows() of them
// fit. A row text may begin with colour markup "[[[fontcolor=NAME]]]"
// (NAME one of Gold, Red, Yellow, Green, Cyan, Blue, White, Gray, Orange,
// Purple, case-insensitive; an unknown name or a markup without its closing
// "]]]" is drawn as plain text in the list's colour): the row is drawn in
// that colour without the markup. The selected row is drawn on
// SelectColour, the row under the mouse in HoverColour.
//
// A left press on a row selects it and fires OnSelect with its index; a
// press below the last row changes nothing. The owner's row changes keep
// the selection inside the list (a selection beyond a shortened list
// becomes -1).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Tqo_GrBasic.h"

class TDru_ScrollBar;

class TScrollListBox : public Tqo_GrBasic {
 public:
  static constexpr int32_t kDefaultRowHeight = 23;
  static constexpr int32_t kScrollWidth = 16;

  explicit TScrollListBox(Tqo_GrBasic* parent = nullptr);

  // Appends a row; its index.
  int32_t AddRow(const std::string& text);
  // Sets an existing row's text; nothing out of range.
  void SetRowText(int32_t index, const std::string& text);
  // The row's text (with its markup); empty out of range.
  std::string RowText(int32_t index) const;
  // Empties the list, the selection becomes -1 and the first row 0.
  void Clear();
  int32_t Count() const { return static_cast<int32_t>(Rows.size()); }

  // -1 or a row; anything else becomes -1.
  void SetSelected(int32_t index);
  // Held to 0 .. MaxTopRow().
  void SetTopRow(int32_t row);
  int32_t MaxTopRow() const;
  int32_t VisibleRows() const;
  void SetRowHeight(int32_t height);
  // The row under the screen point, -1 when none.
  int32_t RowAt(int32_t x, int32_t y) const;

  // The colour markup of a row text: its colour and the text without it.
  struct TRowStyle {
    bool HasColour = false;
    uint16_t Colour = 0xFFFF;
    std::string_view Text;
  };
  static TRowStyle ParseRow(std::string_view text);

  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;
  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  std::vector<std::string> Rows;
  int32_t Selected = -1;
  int32_t TopRow = 0;
  int32_t HoverRow = -1;  // set by the last paint
  int32_t RowHeight = kDefaultRowHeight;
  int32_t TextLeft = 4;
  uint16_t SelectColour = 0x001F;
  uint16_t HoverColour = 0x4208;
  std::function<void(int32_t index)> OnSelect;
  TDru_ScrollBar* ScrollBar;

 private:
  void Relayout();
};
