#pragma once
// The battle screen's steps that the world takes: today the battle talk
// panel of an NPC. The battle screen sets them for the game stage
// (InstallBattleScreenHooks, battle/screen/TTalk.h).
#include <cstdint>

#include "core/Hook.h"

struct TBattleScreenHooks {
  // The own character clicked an NPC of the kind: its battle talk panel
  // opens when it has one.
  THook<void(int32_t)> OpenTalkForNpc{"BattleScreenHooks.OpenTalkForNpc"};
};
extern TBattleScreenHooks BattleScreenHooks;
