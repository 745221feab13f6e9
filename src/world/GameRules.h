#pragma once
// Game rules read across subsystems.
#include <cstdint>

// The own character's battle flag is set and the battle in progress is not
// of war kind 11: the own client commands this battle, so its frames are
// paced (the main loop) and its commands wait for the send token.
bool IsRoleBattleFlagSet();

// In GM mode, whether the character (0: the own one) is one of the four
// reserved game-master characters (ids 1..4, ours).
bool IsReservedGmCharacter(int32_t id);

// The map where the command panel refuses commands and the self-training
// window trains (map 10718).
bool IsCommandBannedMap(int32_t map);
