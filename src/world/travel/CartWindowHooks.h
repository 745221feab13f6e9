#pragma once
// The window steps of the coach and boat lines: the stage controller's two
// cart buttons (switch inside/outside and get off), the destination window
// a boarding click opens, and the boat menu that replaces the bottom bar
// while the player rides a boat. The stage controller sets the button hooks
// where it makes the buttons, the windows' unit the others
// (InstallCartWindowHooks, windows/travel/TDru_CartGoal.h).
#include <cstdint>
#include <string>

#include "core/Hook.h"

struct TCartWindowHooks {
  // Both cart buttons shown or hidden (deferred through the window manager).
  THook<void()> ShowCartButtons{"CartWindowHooks.ShowCartButtons"};
  THook<void()> HideCartButtons{"CartWindowHooks.HideCartButtons"};
  // The get-off button's caption ("下车" or "下船").
  THook<void(const std::string&)> SetGetOffCaption{"CartWindowHooks.SetGetOffCaption"};
  // The destination window: whether it is open; open it for (cart id,
  // line, the cart's station number).
  THook<bool()> CartGoalOpen{"CartWindowHooks.CartGoalOpen"};
  THook<void(int32_t, int32_t, int32_t)> OpenCartGoal{"CartWindowHooks.OpenCartGoal"};
  // The boat menu: whether it is open, open and focus it, close it.
  THook<bool()> BoatMenuOpen{"CartWindowHooks.BoatMenuOpen"};
  THook<void()> OpenBoatMenu{"CartWindowHooks.OpenBoatMenu"};
  THook<void()> CloseBoatMenu{"CartWindowHooks.CloseBoatMenu"};
};
extern TCartWindowHooks CartWindowHooks;
