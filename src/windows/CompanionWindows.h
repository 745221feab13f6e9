#pragma once
// The windows the fight, companion and inner-power commands open and that
// belong to later windows of their own: the house attributes, the
// third-rebirth practice and the game-table lobby menu
// (the pet status window has its own unit). Each is one global, made on first use
// (CreateGlobalWindow) and shown by the command; today each keeps what it
// was asked (TServiceWindow).
#include "windows/ServiceWindows.h"
#include "windows/Tux_PetForm.h"

// Least version: shown; no house values are drawn or changed
class Tmek_homeAttForm : public TServiceWindow {};

// Least version: shown; no third-rebirth practice
class TRov_ThreeTurnRoleWugon : public TServiceWindow {};

// Least version: keeps its kind and is shown; no table games are listed
class TDru_CasinoMenu : public TServiceWindow {
 public:
  int32_t Kind = 0;
};

extern Tmek_homeAttForm* HomeAttForm;
extern TRov_ThreeTurnRoleWugon* Rov_ThreeTurnRoleWugon;
extern TDru_CasinoMenu* Dru_CasinoMenu;
