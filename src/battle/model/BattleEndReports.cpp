#include "battle/model/BattleEndReports.h"

#include "battle/model/BattleCommands.h"
#include "battle/model/TVH_Fight.h"
#include "core/ProgramRandom.h"
#include "net/RequestChecks.h"
#include "scene/TZil_EventPack.h"
#include "session/TGameSession.h"

namespace battle_end_reports {

constexpr uint8_t kAloneReport = 229, kGroupReport = 230;

uint8_t RandomIn(uint8_t low, uint8_t high) { return static_cast<uint8_t>(low + ProgramRandom(high - low + 1)); }

void Build(TBattleCommandBuild& build) {
  TVH_Fight& fight = build.Fight;
  const bool byHitPoints = fight.endRules[0].ruleMode == 1;
  uint8_t outcome = EndReportClass(build.Opcode, fight.endCode);
  if (build.Opcode == kAloneReport) {
    if (outcome == 0 && !byHitPoints && Zil_Event) Zil_Event->ResetRunningEvent();
  } else {
    if (outcome == 1 && !byHitPoints && Zil_Event) Zil_Event->ResetRunningEvent();
    if (byHitPoints && outcome == 2) outcome = 0;
  }
  const uint8_t mask = BattleMasks(Session ? Session->OwnId : 0, fight.battleSeed).OutcomeMask;
  build.StartCommand();
  build.Byte(outcome ^ mask, "outcome class");
  build.Stamp();
  build.Check();
}

}  // namespace battle_end_reports

void RegisterBattleEndReports(TBattleCommandTable& table) {
  table.Add(battle_end_reports::kAloneReport, BuildEndReportAlone, "EndReportAlone");
  table.Add(battle_end_reports::kGroupReport, BuildEndReport, "EndReport");
}

void BuildEndReportAlone(TBattleCommandBuild& build) { battle_end_reports::Build(build); }
void BuildEndReport(TBattleCommandBuild& build) { battle_end_reports::Build(build); }

uint8_t EndReportClass(uint8_t opcode, uint16_t endCode) {
  using battle_end_reports::RandomIn;
  const bool alone = opcode == battle_end_reports::kAloneReport;
  switch (endCode % 10) {
    case 1: return alone ? 0 : 2;
    case 2: return alone ? 1 : 0;
    case 3: return alone ? RandomIn(4, 7) : 0;
    case 6: return alone ? 0 : 1;
    default: return alone ? RandomIn(4, 7) : RandomIn(3, 6);
  }
}
