#pragma once
// The windows the fight, companion and inner-power commands open and that
// belong to later windows of their own: the house attributes and the
// game-table lobby menu (the pet status window, the inner-power menu and
// the third-rebirth practice settings have their own units). Each is one
// global, made on first use (CreateGlobalWindow) and shown by the command;
// today each keeps what it was asked (TServiceWindow).
#include "windows/ServiceWindows.h"
#include "windows/Tux_PetForm.h"

// The house attribute window carries the signboard kind chosen on the
// signboard menu (0..5 a signboard picture, 6 none), which the input dialog
// sends with the signboard text.
// Least version: shown, keeps the chosen signboard kind; no house values are drawn or changed
class Tmek_homeAttForm : public TServiceWindow {
 public:
  uint8_t ChosenSignKind = 0;
};

// Least version: keeps its kind and is shown; no table games are listed
class TDru_CasinoMenu : public TServiceWindow {
 public:
  int32_t Kind = 0;
};

extern Tmek_homeAttForm* HomeAttForm;
extern TDru_CasinoMenu* Dru_CasinoMenu;

// The attribute window's chosen signboard kind; 0 while there is no window.
uint8_t ChosenSignboardKind();
// Writes it, making the window (hidden, registered) when there is none.
void SetChosenSignboardKind(uint8_t kind);
