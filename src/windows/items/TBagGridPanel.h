#pragma once
// The bag grid of the windows that take items out of the own bags (the
// trade window now; the bank, auction, strong box, escort and home-storage
// windows build on it later): four tab buttons, 5 x 4 item cells at a
// 40-pixel pitch and a vertical scroll bar, all children of the owner
// window, which paints them through Paint.
//
// Tabs: the buttons carry tags 1..4; a press writes the tag into the owner
// window's Tag, so the owner's Tag is the current bag, and the owner then
// calls TabChanged. Each bag keeps its own first shown row, at most
// max(0, (slots in use + 4) div 5 - 1); the bar shows the current bag's.
//
// Cells: the cell at (column, row) stands for slot (first shown row + row)
// x 5 + column of the current bag. It shows that slot only when it holds an
// item and the slot test holds (Tqo_Role::SlotUsable unless the window
// gives its own). The owner creates its own cell class through the factory.
//
// TItemCellTooltip is the hover rule of every item cell: the item card once
// after the mouse rested more than 400 ms of game clock on a filled cell;
// leaving the cell closes it.
#include <array>
#include <cstdint>
#include <functional>

#include "ui/TBounds.h"

class Tqo_GrBasic;
class Tqo_Image;
class Tqo_ScrollBar;
class Tqo_TabButton;
struct TBagSlot;
struct TPaintContext;

// Where the panel's parts lie, in the owner's coordinates.
struct TBagGridLayout {
  int32_t TabLeft = 0, TabTop = 0;  // the first tab; the next ones 50 pixels apart
  int32_t CellLeft = 0, CellTop = 0;  // the top left cell
  TBounds Bar{};
};

class TBagGridPanel {
 public:
  static constexpr int32_t kTabs = 4;
  static constexpr int32_t kColumns = 5, kRows = 4;
  static constexpr int32_t kCells = kColumns * kRows;
  static constexpr int32_t kPitch = 40, kCellSize = 36;
  static constexpr int32_t kTabPitch = 50, kTabWidth = 56, kTabHeight = 20;

  using TCellFactory = std::function<Tqo_Image*(Tqo_GrBasic* owner, int32_t column, int32_t row)>;
  using TSlotTest = std::function<bool(int32_t bag, int32_t slot)>;

  // Creates the tabs ("tab001".."tab004", the "s" pictures under the
  // simplified setting), the cells and the bar ("scr001".."scr003") in the
  // owner; bag 1 is current.
  void Build(Tqo_GrBasic* owner, const TBagGridLayout& layout, const TCellFactory& makeCell);

  // The current bag 1..4 (the owner's Tag; 1 while it holds another value).
  int32_t CurrentBag() const;
  // After a tab press: the tabs' selected frames, the ranges and the bar.
  void TabChanged();
  // Each bag's last first row from its slots in use; every first row kept
  // inside its range; the bar follows the current bag.
  void UpdateScrollRange();
  // The bar moved: its position becomes the current bag's first row.
  void ScrollChanged();

  // The bag slot (0..514) the cell stands for; -1 outside the grid or the bag.
  int32_t SlotAt(int32_t column, int32_t row) const;
  // The slot the cell shows, nullptr when it shows nothing.
  const TBagSlot* ShownSlot(int32_t column, int32_t row) const;

  // The tabs (the current one last, over its neighbours), the cells and the bar.
  void Paint(const TPaintContext& ctx) const;

  TSlotTest SlotTest;  // empty: Tqo_Role::SlotUsable
  std::array<int32_t, kTabs + 1> FirstRow{};  // [1..4]
  std::array<int32_t, kTabs + 1> MaxRow{};    // [1..4]
  std::array<Tqo_TabButton*, kTabs> Tabs{};
  std::array<Tqo_Image*, kCells> Cells{};  // row by row
  Tqo_ScrollBar* Bar = nullptr;

 private:
  Tqo_GrBasic* owner_ = nullptr;
  // Set while the panel moves the bar itself: its change report must not
  // write one bag's position into another.
  bool settingBar_ = false;
};

struct TItemCellTooltip {
  static constexpr uint32_t kDelayMs = 400;

  // The mouse came onto the cell: the rest starts unless already timed.
  void Enter();
  // The mouse left: no card, the open one closed.
  void Leave();
  // A press: the card is not shown for this rest.
  void Stop() { Hovering = false; }
  // Called while the cell draws a filled slot: the card once when due, at
  // the screen point (x, y).
  void ShowWhenDue(uint16_t item, uint16_t extra, int32_t price, int32_t y, int32_t x, uint8_t key);

  bool Hovering = false;
  uint32_t HoverStart = 0;
};
