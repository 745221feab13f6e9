#pragma once
// The feeding items window of the headquarters' holy beast ("圣兽喂养"): the
// items of bag 4 that feed the beast, one of which the player picks and
// feeds in a number of units. One global instance (rov_HolyGrowItem), nil
// while it is closed, made visible by the holy-beast window's feed button
// (windows/headquarters/Trov_NewHoly.h).
//
// An item feeds the beast when the use value of its item record is 8000 +
// the headquarters' line byte, or 8004 (every headquarters' food). Each
// paint on a headquarters map (9601-9613) rebuilds the grid from bag 4: tabs
// 1-3 one empty cell each, tab 4 one cell per bag-4 slot, the feedable
// items first. Tab 4 is the one shown when the window opens.
//
// A click on an item asks for the number to feed ("请输入要喂养「name」物品的
// 数量(1..n)", at most 5 digits), n being the bag-4 slots holding the same
// item id and second value. A number outside 1..n (a cancel too) is told
// "请输入正确数量"; otherwise [9B 22] + item + number goes out and the window
// closes. While the question is open the window does not paint; otherwise
// each paint keeps it modal.
//
// Layout: "psn001" 483 x 363 at (277, 24), its part (100, 34)-(260, 130)
// drawn again at screen (374, 344); the title at window (132, 58) in the
// large font; the close button "advskl01" (70 x 30) at window (200, 385);
// the grid at window (64, 131), 272 pixels wide and as high as its tabs and
// four rows of cells, so that every cell it shows takes a click.
#include <cstdint>

#include "ui/Tqo_Form.h"

class TDru_Grid;
class Tqo_Button;
struct TDru_GridCell;

class Trov_HolyGrowItem : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 277, kTop = 24, kWidth = 483, kHeight = 363;
  static constexpr int32_t kGridLeft = 64, kGridTop = 131, kGridWidth = 272, kGridHeight = 184;
  static constexpr int32_t kFeedTab = 4;
  static constexpr int32_t kCountDigits = 5;
  static constexpr int32_t kLineFoodBase = 8000, kEveryLineFood = 8004;

  Trov_HolyGrowItem();

  // Focuses the window and makes it modal.
  void Show();
  // Releases the modal state, leaves the window manager and is freed after
  // the running handler; the global is cleared.
  void Close();

  // Whether the item feeds the beast of the line (the use value is 8000 +
  // line, or 8004); false for an item without a record.
  static bool IsFeedable(uint16_t item, int32_t line);
  // The bag-4 slots holding the item with that second value.
  static int32_t SlotsHolding(uint16_t item, uint16_t extra);
  // The grid rebuilt from bag 4 for the own headquarters' line; nothing off
  // the headquarters maps.
  void RebuildGrid();
  // A click on an item of the grid: the number is asked.
  void PickItem(const TDru_GridCell& cell);
  // The answer (the dialog's editor back to its usual limit).
  void AnswerCount(bool ok, int32_t count);
  // Whether the number question is open.
  bool PromptOpen();

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  TDru_Grid* Grid = nullptr;
  Tqo_Button* CloseButton = nullptr;
  uint16_t ItemId = 0;    // the item asked about
  int32_t ItemSlots = 0;  // its slots in bag 4 when asked
  bool Prompting = false;

 private:
  bool closing_ = false;
};

extern Trov_HolyGrowItem* rov_HolyGrowItem;
