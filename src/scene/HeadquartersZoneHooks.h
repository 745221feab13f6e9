#pragma once
// The headquarters window family as the headquarters zone reaches it: a
// click on a guardian beast's seat opens the building's action menu, a
// stock change rewrites the layout editor's list. The
// views set the hook when the game stage's windows are made and clear it
// when the stage ends.
#include <cstdint>

#include "core/Hook.h"

struct THeadquartersZoneHooks {
  // The action menu of the seat of `kind`, unless the holy-beast window or
  // the menu is open already.
  THook<void(int32_t kind)> OpenBuildingMenu{"HeadquartersZoneHooks.OpenBuildingMenu"};
  // The layout editor's stock changed: its list is rewritten.
  THook<void()> StockChanged{"HeadquartersZoneHooks.StockChanged"};

  void Clear();
};
extern THeadquartersZoneHooks HeadquartersZoneHooks;
