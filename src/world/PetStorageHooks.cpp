#include "world/PetStorageHooks.h"

TPetStorageWindowHooks PetStorageWindowHooks;

void TPetStorageWindowHooks::Clear() { GridHasBackpack.Clear(); }

bool PetGridHasBackpack() { return PetStorageWindowHooks.GridHasBackpack(); }
