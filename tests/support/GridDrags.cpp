#include "support/GridDrags.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/ScreenInput.h"
#include "ui/TDru_Grid.h"
#include "ui/TDru_ScrollBar.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"

namespace testing_support {

namespace {

int32_t CellTop(const TDru_Grid& grid) { return grid.TabCount() > 1 ? TDru_Grid::kTabHeight : 0; }

const std::vector<TDru_GridCell>* CurrentCells(const TDru_Grid& grid) {
  if (grid.CurrentTab < 0 || grid.CurrentTab >= grid.TabCount()) return nullptr;
  return &grid.Tabs[static_cast<size_t>(grid.CurrentTab)];
}

int32_t CountOf(const TDru_Grid& grid, const TDru_GridCell& piece) {
  int32_t n = 0;
  if (const std::vector<TDru_GridCell>* cells = CurrentCells(grid))
    for (const TDru_GridCell& c : *cells) n += c.Holds(piece.ItemId, piece.Extra, piece.Key) ? 1 : 0;
  return n;
}

bool Shown(const TDru_Grid& grid, int32_t cell) {
  if (grid.Columns <= 0) return false;
  const int32_t row = cell / grid.Columns - grid.FirstRow();
  return cell >= 0 && row >= 0 && row < grid.Rows;
}

// The first empty cell of the current tab, else the place past its cells.
int32_t FreePlace(const TDru_Grid& grid) {
  const std::vector<TDru_GridCell>* cells = CurrentCells(grid);
  int32_t place = 0;
  if (cells)
    while (static_cast<size_t>(place) < cells->size() && (*cells)[static_cast<size_t>(place)].Occupied) ++place;
  return place;
}

}  // namespace

void ScrollToCell(TDru_Grid& grid, int32_t cell) {
  if (!grid.ScrollBar || grid.Columns <= 0 || cell < 0) return;
  // At most one click a row, each moving the rows by one.
  for (int32_t clicks = cell / grid.Columns + grid.FirstRow() + 1; clicks > 0 && !Shown(grid, cell); --clicks) {
    const bool down = cell / grid.Columns >= grid.FirstRow() + grid.Rows;
    ClickCentreOf(*(down ? grid.ScrollBar->DownButton : grid.ScrollBar->UpButton));
  }
}

TPoint CellCentre(const TDru_Grid& grid, int32_t cell) {
  const int32_t columns = grid.Columns > 0 ? grid.Columns : 1;
  const int32_t row = cell / columns - grid.FirstRow(), column = cell % columns;
  return ScreenPointIn(grid, column * TDru_Grid::kCellPitch + TDru_Grid::kCellSize / 2,
                       CellTop(grid) + row * TDru_Grid::kCellPitch + TDru_Grid::kCellSize / 2);
}

TPoint FreePlaceIn(const TDru_Grid& grid) {
  const int32_t place = FreePlace(grid);
  if (Shown(grid, place)) return CellCentre(grid, place);
  // Below the cell rows, when the grid reaches there.
  if (grid.Height > CellTop(grid) + grid.Rows * TDru_Grid::kCellPitch) return ScreenPointIn(grid, 1, grid.Height - 1);
  return ScreenPointIn(grid, grid.Width - 1, grid.Height - 1);
}

void ChooseTab(TDru_Grid& grid, int32_t tab) {
  if (grid.TabButtons.empty()) {
    EXPECT_EQ(tab, 0) << "a grid without tab buttons shows its first tab only";
    return;
  }
  ASSERT_LT(static_cast<size_t>(tab), grid.TabButtons.size());
  ClickCentreOf(*grid.TabButtons[static_cast<size_t>(tab)]);
  EXPECT_EQ(grid.CurrentTab, tab) << "the click on the tab chose it (unless its last press still showed)";
}

void ClickCell(TDru_Grid& grid, int32_t tab, int32_t cell, uint8_t button) {
  if (grid.CurrentTab != tab) ChooseTab(grid, tab);
  ScrollToCell(grid, cell);
  if (grid.CurrentTab != tab || !Shown(grid, cell)) {
    ADD_FAILURE() << "cell " << cell << " of tab " << tab << " is not shown";
    return;
  }
  const TPoint at = CellCentre(grid, cell);
  ClickAt(at.X, at.Y, button);
}

bool DragCellTo(TDru_Grid& source, int32_t tab, int32_t cell, TDru_Grid& target, TPoint to) {
  if (source.CurrentTab != tab) ChooseTab(source, tab);
  ScrollToCell(source, cell);
  if (source.CurrentTab != tab || !Shown(source, cell)) {
    ADD_FAILURE() << "cell " << cell << " of tab " << tab << " is not shown";
    return false;
  }
  const std::vector<TDru_GridCell>* cells = CurrentCells(source);
  if (!cells || static_cast<size_t>(cell) >= cells->size() || !(*cells)[static_cast<size_t>(cell)].Occupied) {
    ADD_FAILURE() << "cell " << cell << " of tab " << tab << " holds no piece to drag";
    return false;
  }
  const TDru_GridCell piece = (*cells)[static_cast<size_t>(cell)];
  const int32_t before = CountOf(target, piece);
  const TPoint from = CellCentre(source, cell);
  PressAt(from.X, from.Y);
  EXPECT_EQ(MenuHandler->DragSource, &source) << "the press picked the piece up";
  MoveMouseTo(to.X, to.Y);
  EXPECT_EQ(MenuHandler->HoveredWidget(), &target) << "the piece is released over the target grid";
  ReleaseAt(to.X, to.Y);
  // The drop's callbacks may have rebuilt either grid: look again.
  const std::vector<TDru_GridCell>* now = CurrentCells(source);
  const bool left = source.CurrentTab == tab && now && static_cast<size_t>(cell) < now->size() &&
                    !(*now)[static_cast<size_t>(cell)].Holds(piece.ItemId, piece.Extra, piece.Key);
  return left && CountOf(target, piece) > before;
}

bool DragCell(TDru_Grid& source, int32_t tab, int32_t cell, TDru_Grid& target, int32_t targetCell) {
  if (source.CurrentTab != tab) ChooseTab(source, tab);
  ScrollToCell(target, targetCell < 0 ? FreePlace(target) : targetCell);
  return DragCellTo(source, tab, cell, target, targetCell < 0 ? FreePlaceIn(target) : CellCentre(target, targetCell));
}

}  // namespace testing_support
