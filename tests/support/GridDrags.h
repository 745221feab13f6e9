#pragma once
// The player's moves of items between item grids, as the mouse makes them:
// a click on the source grid's tab, a press on the cell, the mouse moved
// over the target and released there, all through the window manager at
// screen points.
#include <cstdint>

#include "platform/Input.h"
#include "ui/TPoint.h"

class TDru_Grid;

namespace testing_support {

// The screen point in the middle of cell `cell` of the grid's current tab
// (the rows scrolled away counted).
TPoint CellCentre(const TDru_Grid& grid, int32_t cell);
// The screen point where a release over the grid lands in no filled cell
// of its current tab: its first empty cell, else the first place past its
// cells, else a corner of the grid that no cell covers.
TPoint FreePlaceIn(const TDru_Grid& grid);
// The grid's rows scrolled by clicks on its bar's arrows until cell `cell`
// of its current tab is shown (a grid without a bar stays).
void ScrollToCell(TDru_Grid& grid, int32_t cell);
// A click on tab `tab` (0-based) of a grid that shows tabs. A tab button
// ignores presses until its last one has shown for more than
// Tqo_Button::kPressedMs of the game clock: a test clicking one tab twice
// waits between.
void ChooseTab(TDru_Grid& grid, int32_t tab);
// Tab `tab` chosen by a click (when the grid shows tabs), its rows scrolled
// to cell `cell`, and a click of `button` there (a right click fires the
// grid's OnRightClick on the press).
void ClickCell(TDru_Grid& grid, int32_t tab, int32_t cell, uint8_t button = platform::mbLeft);
// Tab `tab` of the source chosen by a click (when the grid shows tabs), its
// rows scrolled to cell `cell`, the cell pressed, the mouse moved to `to`
// and released: whether the piece left the source cell and one more of it
// lies in the target's current tab. The press must pick the piece up and
// `to` must lie over the target grid (a failure otherwise), so a refused
// drop is the target's refusal.
bool DragCellTo(TDru_Grid& source, int32_t tab, int32_t cell, TDru_Grid& target, TPoint to);
// The same, released over the target's cell `targetCell`, or with -1 over
// its free place (FreePlaceIn), the target's rows scrolled to it first.
bool DragCell(TDru_Grid& source, int32_t tab, int32_t cell, TDru_Grid& target, int32_t targetCell = -1);

}  // namespace testing_support
