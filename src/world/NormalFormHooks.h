#pragma once
// The multi-purpose window's steps that the world takes (the champions'
// statues show their place in it). The window's unit sets them for the game
// stage (InstallNormalFormHooks, windows/crafting/TFal_NormalForm.h).
#include <cstdint>

#include "core/Hook.h"

struct TNormalFormHooks {
  // Closes and frees the open instance, if any.
  THook<void()> Close{"NormalFormHooks.Close"};
  // Makes a new instance of the kind with the value and shows it.
  THook<void(int32_t, int32_t)> ShowNew{"NormalFormHooks.ShowNew"};
};
extern TNormalFormHooks NormalFormHooks;
