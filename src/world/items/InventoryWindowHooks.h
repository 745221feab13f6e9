#pragma once
// The inventory window's steps that picking up and dropping a belt bag take. The
// window's unit sets it for the game stage (InstallInventoryWindowHooks,
// windows/items/Tqo_ItemForm.h).
#include "core/Hook.h"

struct TInventoryWindowHooks {
  // The inventory window, when it exists, takes the extended layout of the
  // belt bag ("Nfrm004", layout 1) and lays itself out.
  THook<void()> ApplyBeltBagLayout{"InventoryWindowHooks.ApplyBeltBagLayout"};
  // The inventory window, when it exists, goes back to the normal layout
  // ("frm004", layout 2) and lays itself out.
  THook<void()> ApplyNormalLayout{"InventoryWindowHooks.ApplyNormalLayout"};
};
extern TInventoryWindowHooks InventoryWindowHooks;
