#include "battle/model/CompanionNudgeCommand.h"

#include <string>

#include "battle/model/BattleCommands.h"

void RegisterCompanionNudgeCommand(TBattleCommandTable& table) {
  table.Add(226, BuildCompanionNudgeCommand, "CompanionNudgeCommand");
}

void BuildCompanionNudgeCommand(TBattleCommandBuild& build) {
  if (build.SubCode != 0) return build.Refuse("sub-code " + std::to_string(build.SubCode) + " is not the local fighter's");
  build.StartCommand();
}
