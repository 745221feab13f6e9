#pragma once
// The battle screen's steps that the world, the scene and the battle
// controller take: the battle talk panel of an NPC, the battle's sign
// pictures and the battle's frames. The
// battle screen sets them for the game stage
// (InstallBattleScreenHooks, battle/screen/TTalk.h).
#include <cstdint>

#include "core/Hook.h"

struct TBattleScreenHooks {
  // The own character clicked an NPC of the kind: its battle talk panel
  // opens when it has one.
  THook<void(int32_t)> OpenTalkForNpc{"BattleScreenHooks.OpenTalkForNpc"};
  // The seven sign pictures, loaded at each battle start and freed at its
  // end (battle/screen/BattlePictures.h).
  THook<void()> LoadThirteenPictures{"BattleScreenHooks.LoadThirteenPictures"};
  THook<void()> FreeThirteenPictures{"BattleScreenHooks.FreeThirteenPictures"};
  // The battle's frames in the scene's battle mode: the logic frame of each
  // tick (true: the battle is over) and the drawn frame on the work picture.
  THook<bool()> LogicFrame{"BattleScreenHooks.LogicFrame"};
  THook<void()> DrawFrame{"BattleScreenHooks.DrawFrame"};
};
extern TBattleScreenHooks BattleScreenHooks;
