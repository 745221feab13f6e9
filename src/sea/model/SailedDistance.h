#pragma once
// The distance the own captained ship has been steered since the last sea
// encounter: each captain's click adds the straight distance from the last
// steering point to the clicked point, up to 800 (the encounter condition
// of the map's event pack compares it with 800 and resets it).
#include <cstdint>

inline constexpr float kSailedDistanceCap = 800.0f;

// Adds the leg from (lastX, lastY) to (x, y) to `distance`, capped at 800,
// and makes the clicked point the last steering point. At 800 or more
// nothing is added and the last point stays (false).
bool AddSailedLeg(float& distance, int32_t& lastX, int32_t& lastY, int32_t x, int32_t y);
