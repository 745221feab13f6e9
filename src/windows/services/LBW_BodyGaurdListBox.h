#pragma once
// The list of the escort agency's consignments and jobs: a string list
// drawn over a filled rectangle, 14 lines a page from the first shown line,
// the text 20 pixels in from the left edge. The font mode 0, 1 or 2 gives
// the character width 8, 10 or 12 pixels and the line height 15, 19 or 24
// (created in mode 0).
//
// Lines 0-239 carry a selection flag each; a line past 239 is never marked
// and a click on it changes nothing. Only the shown lines take clicks.
// A left click on a shown line: with Shift and an anchor other than that
// line, every line from the anchor to it is selected in addition; with
// Ctrl and an anchor it is added; otherwise it alone is selected. It
// becomes the anchor and OnSelect hears the anchor. A right click deselects
// the line; when it was the anchor, the anchor moves to the highest
// selected line, -1 when none is left. The anchor is always -1 or a
// selected line.
//
// With MultiSelect on the hovered line is drawn highlighted and the item
// card of its line (LineItem) opens once at (150, 150); moving to another
// line allows the next card, leaving the lines closes it.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/Tqo_GrBasic.h"

class LBW_BodyGaurdListBox : public Tqo_GrBasic {
 public:
  static constexpr int32_t kSelectable = 240;
  static constexpr int32_t kShownLines = 14;
  static constexpr int32_t kTextLeft = 20;
  static constexpr uint16_t kFillColour = 12768;
  static constexpr uint16_t kHoverText = 2016, kHoverBack = 0xF800, kLineText = 0xFFFF;
  static constexpr uint16_t kSelectedText = 0xFFE0, kSelectedBack = 31;

  // The item a line stands for (for the item card); ItemId 0 for none.
  struct TLineItem {
    uint16_t ItemId = 0;
    uint16_t Extra = 0;
    uint8_t Key = 0;
  };

  explicit LBW_BodyGaurdListBox(Tqo_GrBasic* parent = nullptr);

  // No lines, no selection, no anchor, first line 0, no hovered line.
  virtual void Clear();
  void AddLine(const std::string& text) { Lines.push_back(text); }
  int32_t LineCount() const { return static_cast<int32_t>(Lines.size()); }
  // Least version: no window changes the list's font mode (SetFontMode) yet; every list keeps mode 0
  // 0..2; another value is ignored.
  void SetFontMode(uint8_t mode);
  int32_t LineHeight() const;

  // The shown line under the screen point; -1 for none.
  int32_t LineAt(int32_t x, int32_t y) const;
  bool IsSelected(int32_t line) const;
  // The selected lines in ascending order.
  std::vector<int32_t> SelectedLines() const;

  // The selection steps of a left click (shift: platform::ssShift /
  // ssCtrl bits) and a right click on a line.
  void ClickLine(int32_t line, uint8_t shift);
  void DeselectLine(int32_t line);

  // 14 lines up when at least 14 lie above; down when more than 14 lie
  // from the first shown line to the end.
  void PageUp();
  void PageDown();

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseLeave() override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void RightMouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  std::vector<std::string> Lines;
  std::array<bool, kSelectable> Selected{};
  int32_t Anchor = -1;
  int32_t FirstLine = 0;
  int32_t HoverLine = -1;
  bool TooltipShown = false;
  bool MultiSelect = false;
  uint8_t FontMode = 0;

  std::function<TLineItem(int32_t line)> LineItem;
  std::function<void(int32_t anchor)> OnSelect;
};
