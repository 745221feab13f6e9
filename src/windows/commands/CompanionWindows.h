#pragma once
// The windows the fight, companion and inner-power commands open and that
// belong to later windows of their own: the game-table lobby menu (the house
// attribute window, windows/housing/Tmek_homeAttForm.h, the pet status
// window, the inner-power menu and the third-rebirth practice settings have
// their own units). Each is one
// global, made on first use (CreateGlobalWindow) and shown by the command;
// today each keeps what it was asked (TServiceWindow).
#include "windows/services/ServiceWindows.h"
#include "windows/pets/Tux_PetForm.h"
#include "windows/housing/Tmek_homeAttForm.h"

// Least version: keeps its kind and is shown; no table games are listed
class TDru_CasinoMenu : public TServiceWindow {
 public:
  int32_t Kind = 0;
  // Shown, focused and modal ("Open kind").
  void Open();
};

extern TDru_CasinoMenu* Dru_CasinoMenu;
