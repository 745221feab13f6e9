#pragma once
// The stored-items list of the bank (and, as its twin, of the reward bag):
// a string list drawn over a filled rectangle (colour 12768), at most 18
// lines from the first shown line, each 20 pixels in from the left edge;
// the line under the mouse in green (2016) on red (0xF800), the others in
// white on no background. The font type 0, 1 or 2 gives the character
// width 8, 10 or 12 pixels and the line height 15, 19 or 24 (the bank uses
// 0).
//
// After the mouse rests more than 400 ms of game clock on a line, the item
// card of that line's item is shown once (LineItem names it; a line without
// an item shows nothing); leaving the list or moving to another line closes
// it. TooltipEnabled off (while a count is asked) shows none.
//
// A left press asks ClickGate first (refused: nothing happens); the line
// under the mouse becomes the selected line (a press on no line keeps the
// former selection, -1 while none was ever made) and OnClick hears the
// selected line. A right press hands the line under the mouse (-1 for
// none) to OnRightClick. The owner's page buttons call PageUp / PageDown.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/Tqo_GrBasic.h"
#include "windows/items/TBagGridPanel.h"

class LBW_BankListBox : public Tqo_GrBasic {
 public:
  static constexpr int32_t kShownLines = 18;
  static constexpr int32_t kTextLeft = 20;
  static constexpr uint16_t kFillColour = 12768;
  static constexpr uint16_t kHoverText = 2016, kHoverBack = 0xF800, kLineText = 0xFFFF;

  // The item a line stands for (for the item card); ItemId 0 for none.
  struct TLineItem {
    uint16_t ItemId = 0;
    uint16_t Extra = 0;
    int32_t Price = -1;
    uint8_t Key = 0;
  };

  explicit LBW_BankListBox(Tqo_GrBasic* parent = nullptr);

  // No lines, first line 0, no selection, no hovered line.
  virtual void Clear();
  void AddLine(const std::string& text) { Lines.push_back(text); }
  int32_t LineCount() const { return static_cast<int32_t>(Lines.size()); }

  // The line of the list under the screen point; -1 for none (outside the
  // list, below the last line or past the 18 shown lines).
  int32_t LineAt(int32_t x, int32_t y) const;
  int32_t LineHeight() const;

  // The first shown line 18 lines up (only when that is not negative) or
  // down (only while lines lie past the shown page).
  void PageUp();
  void PageDown();

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseLeave() override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void RightMouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  std::vector<std::string> Lines;
  int32_t FirstLine = 0;
  int32_t Selected = -1;
  int32_t HoverLine = -1;
  uint8_t FontType = 0;
  bool TooltipEnabled = true;
  TItemCellTooltip Tooltip;

  std::function<TLineItem(int32_t line)> LineItem;
  std::function<bool()> ClickGate;
  std::function<void(int32_t selected)> OnClick;
  std::function<void(int32_t line)> OnRightClick;
};

// A stored item's line in the bank's and the reward bag's lists: the item
// name left-aligned in 15 bytes, " X ", the count.
std::string StoredItemLine(const std::string& name, int64_t count);
