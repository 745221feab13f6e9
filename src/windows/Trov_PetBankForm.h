#pragma once
// The pet backpack storage, opened by the pet status window's storage
// button. One global window (PetBankForm), made when opened and registered
// with the window manager.
#include "windows/ServiceWindows.h"

// Least version: made visible when opened; no bag or pet grids, no transfers
class Trov_PetBankForm : public TServiceWindow {};

extern Trov_PetBankForm* PetBankForm;
