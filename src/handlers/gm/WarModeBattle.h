#pragma once
// The war mode starts its battles itself: it builds the battle start the
// server would send and hands it to the battle start handler.
// Least version: nothing calls these yet: the war mode's messages that start its battles are taken and change nothing until the war mode is built
#include <cstdint>
#include <string>

// The 24 bytes of a war-mode battle start: war kind 19, set-up bytes 1, 2
// and 4 set to 1, the battle number given, every other field 0.
std::string WarModeBattleStart(int32_t battleNumber);
// Starts the war-mode battle of that number (the battle start handler with
// the payload above).
void BuildWarModeLocalMessage(int32_t battleNumber);
