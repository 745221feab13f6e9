#pragma once
// The child functions menu's steps that a click on the own child takes.
// The menu's unit sets them for the game stage (InstallKidsMenuHooks,
// windows/family/TDru_KidsMenu.h).
#include "core/Hook.h"

struct TKidsMenuHooks {
  // Whether the menu exists (shown, or hidden while its rename prompt waits).
  THook<bool()> Shown{"KidsMenuHooks.Shown"};
  // Makes the menu, registers it and opens it (focused and modal).
  THook<void()> Open{"KidsMenuHooks.Open"};
};
extern TKidsMenuHooks KidsMenuHooks;
