#pragma once
// The expansion-data test of start-up: the two large NPC archives of the
// expansion must be installed before the game can run.
#include <cstdint>

#include "shell/TForm1.h"

constexpr int64_t kNpc31MinimumBytes = 36000000;  // "role\npc31.mrg"
constexpr int64_t kNpc32MinimumBytes = 30000000;  // "role\npc32.mrg"

// True when "role\npc31.mrg" and "role\npc32.mrg" exist in the data folder
// (the "share" folder beside the program's "zedir" folder) with at least
// their minimum sizes; tested in that order.
bool CheckExpansionData();

// CheckExpansionData; when it fails, a message naming the expansion to
// install, StartupStopped, and a stop with exit code 0.
StartupStep RequireExpansionData();
