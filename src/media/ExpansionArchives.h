#pragma once
// The two large NPC archives of the expansion, which must be installed
// before the game can run, and the test of their presence.
#include <cstdint>

constexpr int64_t kNpc31MinimumBytes = 36000000;  // "role\npc31.mrg"
constexpr int64_t kNpc32MinimumBytes = 30000000;  // "role\npc32.mrg"

// True when "role\npc31.mrg" and "role\npc32.mrg" exist in the data folder
// (the "share" folder beside the program's "zedir" folder) with at least
// their minimum sizes; tested in that order.
bool CheckExpansionData();
