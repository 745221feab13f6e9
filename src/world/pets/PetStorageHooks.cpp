#include "world/pets/PetStorageHooks.h"

TPetStorageWindowHooks PetStorageWindowHooks;

void TPetStorageWindowHooks::Clear() { GridHasBackpack.Clear(); }

bool PetBankHasBackpack() { return PetStorageWindowHooks.GridHasBackpack(); }
