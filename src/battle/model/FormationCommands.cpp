#include "battle/model/FormationCommands.h"

#include <string>

#include "battle/model/BattleCommands.h"
#include "battle/model/TVH_Fight.h"

namespace formation_commands {

constexpr uint8_t kFormationStanding = 232, kFormationReport = 236, kLagAnswer = 237, kFormationValues = 238;
constexpr uint8_t kLeft = 0, kStands = 1;

// The local fighter's commands take sub-code 0 only.
bool LocalOnly(TBattleCommandBuild& build) {
  if (build.SubCode == 0) return true;
  build.Refuse("sub-code " + std::to_string(build.SubCode) + " is not the local fighter's");
  return false;
}

bool CarriesFormationMark(const TVH_Fight& f, const Human& h) {
  const TBattleCell* cell = f.CellAt(h.cellY, h.cellX);
  return cell && cell->flashing != 0;
}

}  // namespace formation_commands

void RegisterFormationCommands(TBattleCommandTable& table) {
  namespace m = formation_commands;
  table.Add(m::kFormationStanding, BuildFormationStandingCommand, "FormationStanding");
  table.Add(m::kFormationReport, BuildFormationReport, "FormationReport");
  table.Add(m::kLagAnswer, BuildLagAnswer, "LagAnswer");
  table.Add(m::kFormationValues, BuildFormationValuesReport, "FormationValuesReport");
}

void BuildFormationStandingCommand(TBattleCommandBuild& build) {
  namespace m = formation_commands;
  if (build.SubCode != m::kLeft && build.SubCode != m::kStands)
    return build.Refuse("sub-code " + std::to_string(build.SubCode) + " is neither standing nor leaving");
  if (build.Value < 0 || build.Value >= TVH_Fight::kSideSlots)
    return build.Refuse("reference slot " + std::to_string(build.Value) + " lies outside side A");
  const TVH_Fight& f = build.Fight;
  const Human& reference = f.sideA[static_cast<size_t>(build.Value)];
  build.StartCommand();
  build.Byte(build.SubCode, "sub-code");
  build.Check();
  if (build.SubCode != m::kStands) return;
  for (int32_t i = 0; i < f.countA && i < TVH_Fight::kSideSlots; ++i) {
    if (i == build.Value) continue;
    const Human& h = f.sideA[static_cast<size_t>(i)];
    if (h.camp == reference.camp && h.formationGranted == reference.formationGranted && m::CarriesFormationMark(f, h))
      build.FighterId(h.fighterId);
  }
}

void BuildFormationReport(TBattleCommandBuild& build) {
  if (!formation_commands::LocalOnly(build)) return;
  build.StartCommand();
  build.Int32(build.Fight.sideA[0].formation, "formation");
  build.Check();
}

void BuildLagAnswer(TBattleCommandBuild& build) {
  if (!formation_commands::LocalOnly(build)) return;
  build.StartCommand();
  build.Byte(build.Fight.frameSkipPeak, "frame-skip peak");
}

void BuildFormationValuesReport(TBattleCommandBuild& build) {
  if (!formation_commands::LocalOnly(build)) return;
  build.StartCommand();
  build.Check();
}
