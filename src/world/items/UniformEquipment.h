#pragma once
// The uniform pieces the cross-server maps dress the characters in, and
// what equipping asks of them.
#include <cstdint>

// One of the 13 uniform pieces; with 0: whether the own character's special
// equipment slots 1-9 hold one (no other slot is asked).
bool IsUniformEquipment(int32_t item);

// Runs before `item` is equipped, only with the cross-server flag set and
// the tournament flag clear: a uniform piece first takes off every
// non-uniform piece of special slots 1-9; any other piece, while a uniform
// piece is worn, is refused with "请先卸下统一装备". True when refused.
bool UniformEquipRefused(uint16_t item);
