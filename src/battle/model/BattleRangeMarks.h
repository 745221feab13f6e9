#pragma once
// The range marks of the local fighter's command on the battle grid: the
// cells it can move or jump to (move mark), aim at (attack mark) and the
// cells the aimed command would hit (area mark), and the cursor cell under
// the battle pointer. The battle screen draws the marks; the command sender
// takes its valid targets from the attack marks. A mode clears only the
// marks of its own kind inside its window, so callers re-mark after the
// fighter moves or the command changes.
#include <cstdint>

// Marks the cells around side-A fighter `index` (the local fighter, slot 0,
// for every mode but 4). Modes: 0 the cursor cell from the pointer (nothing
// else), 1 move, 2 attack, 3 move + attack + area, 4 the formation cells of
// fighter `index`, 5 area, 8 light-foot jump; any other mode only refreshes
// the screen positions of the in-play cells within 10 cells.
void MarkRangeCells(int32_t mode, int32_t index = 0);
// One cell's mark, set or cleared (rows and columns 0..250).
void MarkMoveCell(int32_t y, int32_t x);
void MarkJumpCell(int32_t y, int32_t x);
void MarkAttackCell(int32_t y, int32_t x);
void MarkAreaCell(int32_t y, int32_t x);
