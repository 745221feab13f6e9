#pragma once
// The mercenary window as the own mercenary's menu and the hiring NPC reach
// it: the lines it lists and the hook table that shows it. The views set
// the hooks when the game stage's windows are made and clear them when the
// stage ends; each step makes the window when there is none.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Hook.h"
#include "world/MercenaryOffer.h"

// One line of the window's list: a mercenary's kind, name, level,
// experience, hit points and state.
struct TMercenaryEntry {
  int32_t Kind = 0;
  std::string Name;  // at most 10 bytes
  int32_t Level = 0;
  int32_t Exp = 0;
  int32_t Hp = 0;
  int32_t MaxHp = 0;
  uint8_t State = 0;
};

struct TMercenaryWindowHooks {
  // The list in mode 0: as the window, or during a battle as its list
  // window (`battle`).
  THook<void(const std::vector<TMercenaryEntry>& entries, bool battle)> ShowEntries{
      "MercenaryWindowHooks.ShowEntries"};
  // The hiring offers in mode 1.
  THook<void(const std::vector<TMercenaryOffer>& offers)> ShowOffers{"MercenaryWindowHooks.ShowOffers"};
  // Mode 2, hidden at the end of the frame until the server's list comes.
  THook<void()> OpenList{"MercenaryWindowHooks.OpenList"};

  void Clear();
};
extern TMercenaryWindowHooks MercenaryWindowHooks;
