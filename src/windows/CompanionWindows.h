#pragma once
// The windows the fight, companion and inner-power commands open and that
// belong to later windows of their own: the house attributes and the
// game-table lobby menu (the pet status window, the inner-power menu and
// the third-rebirth practice settings have their own units). Each is one
// global, made on first use (CreateGlobalWindow) and shown by the command;
// today each keeps what it was asked (TServiceWindow).
#include "windows/ServiceWindows.h"
#include "windows/Tux_PetForm.h"

// Least version: shown; no house values are drawn or changed
class Tmek_homeAttForm : public TServiceWindow {};

// Least version: keeps its kind and is shown; no table games are listed
class TDru_CasinoMenu : public TServiceWindow {
 public:
  int32_t Kind = 0;
};

extern Tmek_homeAttForm* HomeAttForm;
extern TDru_CasinoMenu* Dru_CasinoMenu;
