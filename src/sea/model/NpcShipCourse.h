#pragma once
// How an NPC ship picks its course and aims, decided on the chased
// player's client: the twelve patrol cells around its chase area and the
// next cell of a wander, the point beside or at a chased ship, and the
// launch angle of a gun by distance and octant (with a random spread).
#include <array>
#include <cstdint>

#include "sea/model/NpcShipRules.h"

using TPatrolCells = std::array<TSeaArea4, 12>;

// The border cells 1..12 (index 0..11) of the chase area cut into a 4 x 4
// grid of (width div 4) x (height div 4) cells, numbered row by row (1-4
// top, 5 and 6, 7 and 8, 9-12 bottom), each clamped to the sea as the
// areas are (left and top not below 0, a right edge beyond 12799 becomes
// 12750, a bottom edge beyond 9599 becomes 9550).
TPatrolCells BuildPatrolCells(const TSeaArea4& chaseArea);

// The cell a wander from cell `current` (1..12) goes to for the draw j
// (1..5); 0 outside those ranges.
uint8_t NextPatrolCell(uint8_t current, int32_t j);

// A wander: the next cell by a random draw of 1..5 and a random point
// strictly inside it (0 for a side under 2 px). `current` becomes the next
// cell; false (nothing changed) for a current cell outside 1..12.
bool ChoosePatrolPoint(const TPatrolCells& cells, uint8_t& current, int32_t& x, int32_t& y);

// The destination when chasing the ship at (tx, ty) from (x, y): when it
// lies within 100 px in both axes, 100 px past it in each axis (right of it
// when it is at or right of x, else left; above it when it is above y,
// else below), else its position.
void ChaseDestination(int32_t x, int32_t y, int32_t tx, int32_t ty, int32_t& dx, int32_t& dy);

// The launch angle 15..85 of a gun at (x, y) shooting at (tx, ty), or -1
// when the distance lies in no band of the octant's range table (no shot).
// One random draw 1..10 picks the spread of "1131112111": 1 none, 2 ten
// degrees lower, 3 ten higher.
int32_t AimAngle(int32_t x, int32_t y, int32_t tx, int32_t ty);
