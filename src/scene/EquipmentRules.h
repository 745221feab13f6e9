#pragma once
// Which pieces of equipment the special scenes allow: the uniform pieces of
// the cross-server maps and the pieces forbidden on the arena maps
// 1706-1721.
#include <cstdint>

class Tqo_Man;

// One of the 13 uniform pieces; with 0: whether equipment places 1-9 of the
// own character hold one.
bool IsUniformItem(uint16_t item);
// Whether the character may not wear the item on maps 1706-1721.
// Least version: no table of forbidden pieces is known, so every piece is allowed (false)
bool IsForbiddenEquipment(const Tqo_Man* man, uint16_t item);
