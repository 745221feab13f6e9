#pragma once
// The inventory window's step that picking up a belt bag takes. The
// window's unit sets it for the game stage (InstallInventoryWindowHooks,
// windows/Tqo_ItemForm.h).
#include "core/Hook.h"

struct TInventoryWindowHooks {
  // The inventory window, when it exists, takes the extended layout of the
  // belt bag ("Nfrm004", layout 1) and lays itself out.
  THook<void()> ApplyBeltBagLayout{"InventoryWindowHooks.ApplyBeltBagLayout"};
};
extern TInventoryWindowHooks InventoryWindowHooks;
