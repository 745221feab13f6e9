#include "battle/model/BattleAreaCommand.h"

#include "battle/model/BattleCommands.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"

void RegisterBattleAreaCommand(TBattleCommandTable& table) {
  table.Add(210, BuildBattleAreaCommand, "BattleAreaCommand");
}

void BuildBattleAreaCommand(TBattleCommandBuild& build) {
  build.StartCommand();
  build.Int32(VH ? VH->battleNumber : 0, "battle number");
  build.Byte(static_cast<int64_t>(build.Fight.areaSizeMinus1) + 1, "cells per side");
}
