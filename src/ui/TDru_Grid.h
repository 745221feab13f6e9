#pragma once
// The tabbed item grid: item cells of 36 x 36 pixels on a 40-pixel pitch,
// one or more tabs of cells, a scroll bar over the rows, and dragging of
// items between grids.
//
// Canonical forms (the callers of the game use these argument orders):
// - Tabs are numbered from 1 in every argument; CurrentTab is 0-based.
// - Setup(rows, columns, gridKind, tabCount). Setup(0, 0, 0, 0) is the bag
//   grid: four tabs ("tab001".."tab004", with an "s" for the simplified
//   character set) of 5 columns x 4 rows, grid kind 1, its own scroll bar,
//   filled from the own bags (FillOwnBags).
// - AddCell(tab, itemId, extra, key, state); AddItem(tab, itemId, extra,
//   key); AddItemByKind(itemId, extra, key, state); RemoveCell(itemId,
//   extra, cell, tab, key) with cell -1 for the first match;
//   RemoveItemByKind(itemId, extra, count, key).
// - The callbacks get the cell record (item id, extra, key, state, ...)
//   rather than its fields one by one.
//
// Cells are kept when emptied (Occupied 0), so an item's place stays; a new
// item takes the first empty cell of its tab or a new cell at the end.
//
// Dragging: a left press on a filled cell of a grid that is neither Locked
// nor NoPickUp makes the grid the drag source; its icon follows the mouse
// and the cell shows empty. Released over another grid, that grid decides
// (DropFrom): a grid of the same grid kind ignores it; a Locked grid, an
// occupied cell of a NoSwap grid, OnAccept or OnDrop answering false refuse
// it; an occupied target cell asks OnDisplaced for the item it pushes out,
// which then goes to the source cell. A refused drop, or a release over
// anything but another grid, leaves the item where it was. A release over
// the same grid (and every release of a NoPickUp grid) fires OnCellClick
// for the filled cell under the mouse; a right press fires OnRightClick for
// the cell under it, filled or not.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/TBounds.h"
#include "ui/Tqo_GrBasic.h"

class TDru_ScrollBar;
class Tqo_TabButton;

// One cell; nine bytes in the game's records.
struct TDru_GridCell {
  uint16_t ItemId = 0;
  uint16_t Extra = 0;
  uint8_t Key = 0;
  uint8_t State = 0;
  uint8_t Shown = 1;
  uint8_t Occupied = 0;
  uint8_t GridKind = 0;  // the grid kind the item came from
  // Whether the cell holds that piece (item, extra and key).
  bool Holds(uint16_t itemId, uint16_t extra, uint8_t key) const {
    return Occupied && ItemId == itemId && Extra == extra && Key == key;
  }
};

// One bag slot as the player's subsystem hands it over (item id 0: empty).
struct TGridBagItem {
  uint16_t ItemId = 0;
  uint16_t Extra = 0;
  uint8_t Key = 0;
  uint8_t State = 0;
};

// What the grids read of the player's items; the player's subsystem sets it.
// Each may be empty: then the grids find no items there.
struct TDru_GridData {
  // Every slot of own bag 1..4, in slot order.
  std::function<std::vector<TGridBagItem>(int32_t bag)> OwnBag;
  // The same for the child's bags (the kid manager).
  std::function<std::vector<TGridBagItem>(int32_t bag)> ChildBag;
  // The bag (1..4) that holds items of the item's kind; 0 when unknown.
  std::function<int32_t(uint16_t itemId)> ItemBagKind;
  // The item's special class, and the socketing flag of kind 3.
  std::function<int32_t(uint16_t itemId)> SpecialItemClass;
  std::function<bool(uint16_t itemId)> QueryItemFlag;
};
void SetGridData(TDru_GridData data);

using TGridAccept = std::function<bool(uint16_t itemId, int32_t tab)>;
using TGridDrop = std::function<bool(const TDru_GridCell& item, const std::string& sourceName, int32_t cell, bool swap)>;
using TGridCellEvent = std::function<void(const TDru_GridCell& cell, int32_t cellIndex)>;

class TDru_Grid : public Tqo_GrBasic {
 public:
  static constexpr int32_t kCellSize = 36;
  static constexpr int32_t kCellPitch = 40;
  static constexpr int32_t kTabHeight = 24;
  static constexpr int32_t kTabWidth = 50;
  static constexpr int32_t kBagTabs = 4;

  explicit TDru_Grid(Tqo_GrBasic* parent = nullptr);

  void SetPicture(const std::string& name);
  void Setup(int32_t rows, int32_t columns, uint8_t gridKind, int32_t tabCount);
  // The bag layout filled from the own bags, or from the child's bags.
  void FillOwnBags();
  void SetupChildBags();
  // The bag layout filled for socketing kind 1..4 (false for another kind):
  // tab n shows the items of bag n that the kind takes (kind 1: bags 1-2 of
  // class 1, bag 4 items 61901..61921; kind 2: bags 1-2 of class 2, bag 3
  // items 37297, 37298, 37305; kind 3: bags 1-2 with the socketing flag,
  // bag 4 of class 4; kind 4: bag 4 of classes 4 and 5).
  bool LoadInlayItems(int32_t kind);
  // A scroll bar whose parts lie at the given places (relative to the
  // grid), showing `pageRows` rows, its thumb travelling `thumbTravel`
  // pixels. Replaces the grid's own bar.
  void AttachScrollBar(const TBounds& bar, const TBounds& up, const TBounds& down, const TBounds& thumb,
                       int32_t pageRows, int32_t thumbTravel);

  int32_t AddCell(int32_t tab, uint16_t itemId, uint16_t extra, uint8_t key, uint8_t state);
  // An equal filled cell (id, extra, key) is kept instead of a second one.
  int32_t AddItem(int32_t tab, uint16_t itemId, uint16_t extra, uint8_t key);
  int32_t AddItemByKind(uint16_t itemId, uint16_t extra, uint8_t key, uint8_t state);
  bool RemoveCell(uint16_t itemId, uint16_t extra, int32_t cell, int32_t tab, uint8_t key);
  // Least version: no window removes a count of items by kind yet
  int32_t RemoveItemByKind(uint16_t itemId, uint16_t extra, int32_t count, uint8_t key);
  // Every filled cell of the tab (0: of every tab) moves to the other grid,
  // to the tab of its item kind.
  void MoveAllTo(int32_t tab, TDru_Grid* other);
  // Sorts the filled cells of every tab by item id, extra and key, the
  // empty cells after them.
  void Sort();
  // Empties the tab and gives it `cells` empty cells.
  void ResetTab(int32_t tab, int32_t cells);
  void SelectTab(int32_t index);
  int32_t TabCount() const { return static_cast<int32_t>(Tabs.size()); }
  // The cells of tab 1..TabCount; nullptr for another number.
  std::vector<TDru_GridCell>* Tab(int32_t tab);
  // The cell of the current tab under the screen point, -1 when none.
  int32_t CellAt(int32_t x, int32_t y);
  // The first row shown (the scroll bar's position).
  int32_t FirstRow() const;
  // A cell dragged from `source` released at (x, y) over this grid: true
  // when it moved here.
  bool DropFrom(TDru_Grid* source, int32_t sourceTab, int32_t sourceCell, int32_t x, int32_t y);

  void Draw(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void MouseUp(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void RightMouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  int32_t Rows = 0;
  int32_t Columns = 0;
  uint8_t GridKind = 0;
  int32_t CurrentTab = 0;
  std::vector<std::vector<TDru_GridCell>> Tabs;
  bool Locked = false;
  bool NoSwap = false;
  bool NoPickUp = false;
  TDru_ScrollBar* ScrollBar = nullptr;
  std::vector<Tqo_TabButton*> TabButtons;

  TGridAccept OnAccept;
  TGridDrop OnDrop;
  TGridDrop OnDisplaced;
  TGridCellEvent OnCellClick;
  TGridCellEvent OnRightClick;

 private:
  void MakeTabButtons(int32_t count);
  void MakeOwnScrollBar();
  void UpdateScrollBar();
  void FillBags(const std::function<std::vector<TGridBagItem>(int32_t bag)>& bag,
                const std::function<bool(int32_t bag, const TGridBagItem& item)>& takes);
  int32_t CellTop() const { return TabCount() > 1 ? kTabHeight : 0; }
  int32_t TabOfKind(uint16_t itemId) const;
  bool Dragging() const;
  // Cell `index` of the current tab; nullptr when the tab has no such cell.
  const TDru_GridCell* CurrentCell(int32_t index);
  int32_t dragTab_ = -1;
  int32_t dragCell_ = -1;
};
