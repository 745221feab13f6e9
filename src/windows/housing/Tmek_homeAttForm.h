#pragma once
// The house attribute window: the control panel of the house the player is
// standing in. Today it carries the signboard kind chosen on the signboard
// menu (0..5 a signboard picture, 6 none), which the input dialog sends
// with the signboard text.
// Least version: the signboard kind only; no window, house values, furniture list or buttons
#include <cstdint>

class Tmek_homeAttForm {
 public:
  uint8_t ChosenSignKind = 0;
};

extern Tmek_homeAttForm* mek_homeAttForm;

// The chosen signboard kind; 0 while there is no attribute window.
uint8_t ChosenSignboardKind();
// Writes the chosen signboard kind, making the window's record when there
// is none (freed with the stage).
void SetChosenSignboardKind(uint8_t kind);
