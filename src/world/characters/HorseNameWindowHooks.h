#pragma once
// The own horse's rename and release window's step that a right press on
// the own horse takes. The window's unit sets it for the game stage
// (InstallHorseNameWindowHooks, windows/pets/Tqo_HorseNameForm.h).
#include "core/Hook.h"

struct THorseNameWindowHooks {
  // Makes the window on first use and shows it.
  THook<void()> Open{"HorseNameWindowHooks.Open"};
};
extern THorseNameWindowHooks HorseNameWindowHooks;
