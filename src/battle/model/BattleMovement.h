#pragma once
// Movement on the battle grid: the battlefield features that slow or block
// the way, the reach costs around a fighter (enemies making their
// surroundings dearer), the attack-reach costs the attack marks use, the
// straight-line test, the step search that turns the costs into a short
// path of corner points, and the walker that moves a fighter's sprite along
// it. Cells are (y, x) = (row, column), both 0..the last grid index; every
// square is clipped to the grid and nothing is written outside it.
#include <cstdint>

// Puts feature `kind` (0 none) with `value` on a cell outside the start
// zones: kind 1 is light ground (cost 2), kinds 2..7 and 9 obstacles (99).
void PlaceBattlefieldFeature(int32_t kind, int32_t value, int32_t y, int32_t x);
// The features of the middle band (war kinds with a layout digit), drawn
// from the shared battle random table so every client builds the same field.
void ScatterBattlefieldFeatures();
// Whether the cell belongs to the cells the current war kind places and
// sets up on (a test of its own, not the cost grid's in-play byte).
bool IsCellInPlay(int32_t y, int32_t x);
// Adds the presence of every camp but `camp` to the cell's reach cost
// (cells of the battle area only).
void AddOtherCampsPresence(int32_t y, int32_t x, int32_t camp);
// The reach costs around (y, x) for a fighter of `camp`: mode 1 the
// light-foot jump (the local fighter's light-foot range, every reached cell
// 1), otherwise walking (radius 13; war kind 19 takes `radius`).
void ComputeReachArea(int32_t y, int32_t x, int32_t camp, int32_t radius, int32_t mode);
// The attack-reach costs around a fighter (shape 3 doubles the radius); the
// unit form steps 1 a cell without terrain or zones.
void ComputeAttackReach(int32_t y, int32_t x, int32_t camp, int32_t radius, int32_t shape);
void ComputeUnitAttackReach(int32_t y, int32_t x, int32_t camp, int32_t radius, int32_t shape);
// Whether the screen line from (ty, tx) to (y, x) crosses no dear cell;
// (oy, ox) the last probed cell before the end or the block.
bool IsLineClear(int32_t y, int32_t x, int32_t ty, int32_t tx, int32_t side, int32_t& oy, int32_t& ox);
// The path of fighter `index` of side 1 (A) or 2 (B) from the destination
// (y, x) back to its cell (ty, tx); callers pass dir 0.
void FindMoveStep(int32_t dir, int32_t y, int32_t x, int32_t ty, int32_t tx, int32_t side, int32_t index);
// One frame of a walking fighter of side 1 or 2 along its path.
void AdvanceAlongPath(int32_t side, int32_t index);
// Least version: no movement step asks FindClearBlockCell or StepInDirection yet
// A cell around side-B fighter `index` whose whole 3 x 3 block is
// reachable; (0, 0) when none.
void FindClearBlockCell(int32_t index, int32_t& y, int32_t& x);
// One step in direction 0..7; off the field the opposite direction.
void StepInDirection(int32_t dir, int32_t& y, int32_t& x);
