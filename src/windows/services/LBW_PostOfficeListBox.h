#pragma once
// The post office's job list: a string list drawn over a filled rectangle
// (colour 12768), at most 14 lines from the first shown line (Top), each
// 20 pixels in from the left edge and 10 pixels below the top. The line
// under the mouse is green (2016) ringed in red (0xF800), the others white
// ringed in black; a marked line is drawn once more in yellow (0xFFE0)
// ringed in blue (31). The font size code 0, 1 or 2 gives the character
// cell 8 x 15, 10 x 19 or 12 x 24 pixels.
//
// A left press on a drawn line (as wide as its text) selects and marks it;
// OnSelect then hears the selection, also after a press on no line (it then
// carries the former selection, -1 at first). Lines that are not drawn take
// no clicks. A right press clears the mark of the line under the mouse.
// Only the first 240 lines carry a mark.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/Tqo_GrBasic.h"

class LBW_PostOfficeListBox : public Tqo_GrBasic {
 public:
  static constexpr int32_t kShownLines = 14;
  static constexpr int32_t kMarkedLines = 240;
  static constexpr int32_t kTextLeft = 20, kTextTop = 10;
  static constexpr uint16_t kFillColour = 12768;
  static constexpr uint16_t kHoverText = 2016, kHoverOutline = 0xF800;
  static constexpr uint16_t kLineText = 0xFFFF, kLineOutline = 0;
  static constexpr uint16_t kMarkText = 0xFFE0, kMarkOutline = 31;

  explicit LBW_PostOfficeListBox(Tqo_GrBasic* parent = nullptr);

  // No lines, no selection, no marks.
  virtual void Clear();
  void AddLine(const std::string& text) { Lines.push_back(text); }
  int32_t Count() const { return static_cast<int32_t>(Lines.size()); }
  // The cell size code (0..2; another code is taken as 0).
  void SetFontSize(uint8_t code);
  bool Marked(int32_t line) const;

  // The drawn line whose text box holds the screen point; -1 for none.
  int32_t LineAt(int32_t x, int32_t y) const;

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void RightMouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  std::vector<std::string> Lines;
  int32_t Selected = -1;
  uint8_t FontSizeCode = 0;
  int32_t Top = 0;
  std::array<uint8_t, kMarkedLines> Marks{};
  std::function<void(int32_t selected)> OnSelect;
};
