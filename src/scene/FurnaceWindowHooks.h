#pragma once
// The alchemy furnace window's step that the scene update takes: its timer,
// once a frame while the window exists. The window's unit sets it for the
// game stage (InstallFurnaceWindowHooks, windows/lifeskills/Tmek_GoldStoveForm.h).
#include "core/Hook.h"

struct TFurnaceWindowHooks {
  // The furnace window's TimerTick, when the window exists.
  THook<void()> TimerTick{"FurnaceWindowHooks.TimerTick"};
};
extern TFurnaceWindowHooks FurnaceWindowHooks;
