#pragma once
// The world-object table's steps into the windows: the resource radar's
// close when the node it shows goes. Set by the radar's unit
// (windows/Tmek_Radar.h) for the game stage; unset, a step does nothing.
#include <cstdint>

#include "core/Hook.h"

struct TWorldObjectHooks {
  // Closes the resource radar when it is open on this node.
  THook<void(uint16_t node)> CloseRadarOnNode{"WorldObjectHooks.CloseRadarOnNode"};
};

extern TWorldObjectHooks WorldObjectHooks;
