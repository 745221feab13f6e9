#pragma once
// The battle grid's geometry of one fighter and one battle command: which
// cells the fighter can aim the command at (its attack range) and which
// cells the command hits when laid around a centre and aimed at a cell
// (its skill area). Pure arithmetic over the fighter's record: nothing is
// kept, nothing is written, and coordinates may lie anywhere (cells off the
// grid simply answer by the same rules).
//
// Cells are (row, column) = (y, x), the row first; distances are Manhattan
// distances. The fighter is chosen by a side code and a slot 0..249: side
// 1 is side A, side 2 side B; side 4 is side B too, but only for the attack
// range (a skill area of side 4 is measured with that range, without the
// fighter's area or shape). Any other side code, a slot outside or no
// battle reads the fighter's attack range, area range and shape as 0.
//
// Command codes are the command buttons' (1 move, 2 normal attack, 3
// special attack, 4 hidden weapon, 5 poison, 6 healing, 17 inner force, 18
// light-foot jump, 19 sealing acupoints, 20 taming, 27 ultimate art); a
// code above 100 counts as its tenth (the reduced code). The shape (the
// fighter's actionLevel, 0..12) and the area range are read only when the
// command before reduction is 3 or 27.
#include <cstdint>

// 2 for reduced command 2; the fighter's attack range for 3, 4, 5, 6, 17,
// 19, 20 and 27; 0 otherwise.
int32_t AttackRangeOf(int32_t side, int32_t command, int32_t index);
// The fighter's area range for reduced commands 3, 4, 5, 6, 17, 19, 20 and
// 27 (sides 1 and 2 only); 0 otherwise.
int32_t AreaRangeOf(int32_t side, int32_t command, int32_t index);
// (y, x) is (fy - i, fx - i) or (fy + i, fx + i) for some i in 1..steps.
bool OnMainDiagonal(int32_t steps, int32_t y, int32_t x, int32_t fy, int32_t fx);
// (y, x) is (fy - i, fx + i) or (fy + i, fx - i) for some i in 1..r/2 + 1.
bool OnCrossDiagonal(int32_t r, int32_t y, int32_t x, int32_t fy, int32_t fx);
// The cell lies on the straight ray from the centre (cy, cx) through the
// aim (ay, ax), on one row or one column, beyond the centre; the centre
// itself never does.
bool OnRayTowardAim(int32_t y, int32_t x, int32_t cy, int32_t cx, int32_t ay, int32_t ax);
// Whether the fighter standing on (fy, fx) can aim the command at (y, x).
bool IsInAttackRange(int32_t y, int32_t x, int32_t fy, int32_t fx, int32_t command, int32_t side, int32_t index);
// Whether (y, x) lies in the area the fighter's command hits, laid around
// the centre (cy, cx) and aimed at (ay, ax).
bool IsInSkillRange(int32_t y, int32_t x, int32_t cy, int32_t cx, int32_t ay, int32_t ax, int32_t command,
                    int32_t side, int32_t index);
