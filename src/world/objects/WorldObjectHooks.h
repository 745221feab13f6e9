#pragma once
// The world-object table's steps into the windows: the resource radar's
// close when the node it shows goes, and what the clicks and the per-tick
// pass learn of the roasting and work-permit windows. Set by the windows'
// units (windows/lifeskills/Tmek_Radar.h, the roasting window's and the work-permit
// window's) for the game stage; unset, a step does nothing and a query
// answers false or 0.
#include <cstdint>

#include "core/Hook.h"

struct TWorldObjectHooks {
  // Closes the resource radar when it is open on this node.
  THook<void(uint16_t node)> CloseRadarOnNode{"WorldObjectHooks.CloseRadarOnNode"};
  // Whether the roasting window is open (its global is set).
  THook<bool()> RoastingWindowOpen{"WorldObjectHooks.RoastingWindowOpen"};
  // The world-object slot of the camp fire the open roasting window
  // watches (-1 when it found none).
  THook<int32_t()> RoastingFireSlot{"WorldObjectHooks.RoastingFireSlot"};
  // The id of the camp fire the open roasting window watches (fireId): the
  // per-tick pass closes the window when its slot no longer holds that fire.
  THook<int32_t()> RoastingFireId{"WorldObjectHooks.RoastingFireId"};
  // Closes the open roasting window (which tells the server).
  THook<void()> CloseRoastingWindow{"WorldObjectHooks.CloseRoastingWindow"};
  // Whether the work-permit window is open.
  THook<bool()> PermitWindowOpen{"WorldObjectHooks.PermitWindowOpen"};
};

extern TWorldObjectHooks WorldObjectHooks;
