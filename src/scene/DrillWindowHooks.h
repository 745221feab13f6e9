#pragma once
// The martial-art practice window's steps that the end of a mini game
// takes (a practice the game interrupted goes on). The window's unit sets
// them for the game stage (InstallDrillWindowHooks,
// windows/TDru_DrillWugon.h).
#include "core/Hook.h"

struct TDrillWindowHooks {
  // Whether the window exists but is hidden (false without it).
  THook<bool()> HiddenWhileOpen{"DrillWindowHooks.HiddenWhileOpen"};
  // Shows the window again, when it exists.
  THook<void()> Show{"DrillWindowHooks.Show"};
};
extern TDrillWindowHooks DrillWindowHooks;
