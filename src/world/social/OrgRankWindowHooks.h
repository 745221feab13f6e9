#pragma once
// The guild's rank-setting window as the guild dialogs reach it: its two
// modes and the hook that opens it. The views set the hook when the game
// stage's windows are made and clear it when the stage ends.
#include <cstdint>

#include "core/Hook.h"
#include "world/StandardDialogHooks.h"

// Mode 1 asks for a member's name and a title to bestow, mode 2 for a
// member's name and a new rank.
constexpr int32_t kRankWindowTitleMode = 1;
constexpr int32_t kRankWindowRankMode = 2;

struct TOrgRankWindowHooks {
  // The window (made when there is none) in the mode, asking until the
  // player answers; the answer gets the window's text.
  THook<void(int32_t mode, TTextAnswer answer)> Ask{"OrgRankWindowHooks.Ask"};

  void Clear() { Ask.Clear(); }
};
extern TOrgRankWindowHooks OrgRankWindowHooks;
