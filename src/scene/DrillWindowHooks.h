#pragma once
// The training window's steps that the model takes: the end of a mini game
// (a training the game interrupted goes on) and a press on the map (the
// wait for a training request ends). The window's unit sets them for the
// game stage (InstallDrillWindowHooks, windows/arts/TDru_DrillWugon.h).
#include "core/Hook.h"

struct TDrillWindowHooks {
  // Whether the window exists but is hidden (false without it).
  THook<bool()> HiddenWhileOpen{"DrillWindowHooks.HiddenWhileOpen"};
  // Shows the window again, when it exists.
  THook<void()> Show{"DrillWindowHooks.Show"};
  // A press on the map that no window took: the window, when it exists,
  // stops waiting for its training request (Idle 1), which ends the
  // training cursor.
  THook<void()> MapPressed{"DrillWindowHooks.MapPressed"};
};
extern TDrillWindowHooks DrillWindowHooks;
