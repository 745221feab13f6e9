#pragma once
// The mercenary window as the own mercenary's menu, the mercenary merchant
// and the housing controller reach it: the records it lists and the hook
// table that shows it. The views set the hooks when the game stage's
// windows are made and clear them when the stage ends; each step makes the
// window when there is none.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Hook.h"

// One record of the window's list: a mercenary's kind id, name, level,
// experience, hit points, maximum, action mode (State, 0..7) and, in the
// hire list, its price in silver.
struct TMercenaryEntry {
  int32_t Kind = 0;
  std::string Name;  // at most 10 bytes
  int32_t Level = 0;
  int32_t Exp = 0;
  int32_t Hp = 0;
  int32_t MaxHp = 0;
  uint8_t State = 0;
  int32_t Price = 0;
};

struct TMercenaryWindowHooks {
  // The list in mode 0: as the window, or during a battle as its list
  // window (`battle`).
  THook<void(const std::vector<TMercenaryEntry>& entries, bool battle)> ShowEntries{
      "MercenaryWindowHooks.ShowEntries"};
  // The hire list in mode 1 (the merchant's ten kinds).
  THook<void(const std::vector<TMercenaryEntry>& offers)> ShowOffers{"MercenaryWindowHooks.ShowOffers"};
  // Mode 2, hidden at the end of the frame until the server's list comes.
  THook<void()> OpenList{"MercenaryWindowHooks.OpenList"};
  // The purchase of a house on the housing controller's selected plot
  // (mode 6), on the first style of the plot's group.
  THook<void()> OfferHousePurchase{"MercenaryWindowHooks.OfferHousePurchase"};

  void Clear();
};
extern TMercenaryWindowHooks MercenaryWindowHooks;
