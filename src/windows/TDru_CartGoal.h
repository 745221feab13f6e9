#pragma once
// The destination window a boarding click opens (cart id, line and the
// cart's station), and the boat menu that stands in for the bottom bar
// while the player rides a boat. Each is one global, made when opened and
// freed when closed. InstallCartWindowHooks sets the cart manager's window
// hooks for the game stage (world/CartWindowHooks.h).
#include <cstdint>

#include "windows/ServiceWindows.h"

// Least version: keeps the cart id, line and station it was opened with and is shown; no destinations are listed and no boarding request is sent yet
class TDru_CartGoal : public TServiceWindow {
 public:
  void Open(int32_t cartId, int32_t line, int32_t station);
  int32_t CartId = 0;
  int32_t Line = 0;
  int32_t Station = 0;
};

// Least version: shown and focused while the player rides a boat; no boat commands are offered yet
class TDru_BoatMenuTemp : public TServiceWindow {
 public:
  void Focus();
  // Withdraws and frees the open menu.
  static void Close();
};

extern TDru_CartGoal* Dru_CartGoal;
extern TDru_BoatMenuTemp* Dru_BoatMenuTemp;

void InstallCartWindowHooks();
