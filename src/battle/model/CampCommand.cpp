#include "battle/model/CampCommand.h"

#include <string>

#include "battle/model/BattleCommands.h"
#include "battle/model/BattleRecords.h"

void RegisterCampCommand(TBattleCommandTable& table) { table.Add(214, BuildCampCommand, "CampCommand"); }

void BuildCampCommand(TBattleCommandBuild& build) {
  const Human* h = build.ActingFighter();
  if (!h) {
    if (!build.Refused()) build.Refuse("sub-code " + std::to_string(build.SubCode) + " names no fighter");
    return;
  }
  build.StartCommand();
  build.FighterId(h->fighterId);
  build.Byte(h->camp, "camp");
  build.Check();
}
