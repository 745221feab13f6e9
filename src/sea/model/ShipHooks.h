#pragma once
// The steps of the session controller the ship manager calls: leaving the
// deck view (the vehicle), which reloads the sea map around the own ship.
// The stage controller sets them where it makes the cart buttons.
#include "core/Hook.h"

struct TShipHooks {
  THook<void()> LeaveVehicle{"ShipHooks.LeaveVehicle"};
};
extern TShipHooks ShipHooks;
