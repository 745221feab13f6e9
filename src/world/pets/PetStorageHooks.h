#pragma once
// What the model asks of the pet backpack storage window: the role's pet
// capacity counts the backpack bonus while the window's own pet grid holds
// the backpack. The storage window's unit sets the hooks when the game
// stage's windows are made and clears them when the stage ends.
#include <cstdint>

#include "core/Hook.h"

struct TPetStorageWindowHooks {
  // The storage window exists and its pet grid holds the pet backpack.
  THook<bool()> GridHasBackpack{"PetStorageWindowHooks.GridHasBackpack"};

  void Clear();
};
extern TPetStorageWindowHooks PetStorageWindowHooks;

// The pet backpack's item number.
constexpr uint16_t kPetBackpackItem = 58205;

// True when the backpack storage window exists and any of its 4 x 25
// carried-item places of the pets holds the pet backpack. The role's
// carrying bonus asks it, and the window refuses a second backpack on a pet
// with "宠物身上已背背包" while it holds.
bool PetBankHasBackpack();
