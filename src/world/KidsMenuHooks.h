#pragma once
// The child functions menu's steps that a click on the own child takes.
// The menu's unit sets them for the game stage (InstallKidsMenuHooks,
// windows/TDru_KidsMenu.h).
#include "core/Hook.h"

struct TKidsMenuHooks {
  // Whether the menu exists and is shown (false without it).
  THook<bool()> Shown{"KidsMenuHooks.Shown"};
  // Makes the menu on first use and shows it at the end of the frame.
  THook<void()> Open{"KidsMenuHooks.Open"};
};
extern TKidsMenuHooks KidsMenuHooks;
