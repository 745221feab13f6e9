#pragma once
// Game rules read across subsystems.

// The own character's battle flag is set and the battle in progress is not
// of war kind 11: the own client commands this battle, so its frames are
// paced (the main loop) and its commands wait for the send token.
bool IsRoleBattleFlagSet();
