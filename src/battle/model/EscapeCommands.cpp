#include "battle/model/EscapeCommands.h"

#include <string>

#include "battle/model/BattleCommands.h"
#include "battle/model/TVH_Fight.h"
#include "session/TNoteLog.h"
#include "world/GameRules.h"

namespace escape_commands {

constexpr uint8_t kFlight = 249, kGameMasterRequest = 245;
// War kind 15 lets its fighters leave only from one row of its map.
constexpr uint8_t kRowFleeWarKind = 15;
constexpr int32_t kFleeRow = 93;

// The refusal of the flee command on a cell it may not be sent from.
void NoFleeNotice() {
  if (NoteLog) NoteLog->AddSystemMessage("此处非逃离点", 0);
}

// The gauge interval that a token grant set to 1 comes back even when
// nothing is sent, as for every paced command of the local fighter.
void RestoreGaugeInterval(Human& local) {
  if (IsRoleBattleFlagSet() && local.gaugeInterval == 1) local.gaugeInterval = local.savedGaugeInterval;
}

}  // namespace escape_commands

void RegisterEscapeCommands(TBattleCommandTable& table) {
  namespace m = escape_commands;
  table.Add(m::kFlight, BuildFlightRequest, "FlightRequest");
  table.Add(m::kGameMasterRequest, BuildGameMasterRequest, "GameMasterRequest");
}

void BuildFlightRequest(TBattleCommandBuild& build) {
  namespace m = escape_commands;
  if (build.SubCode != 0) return build.Refuse("sub-code " + std::to_string(build.SubCode) + " is not the local fighter's");
  TVH_Fight& f = build.Fight;
  Human& local = f.sideA[0];
  f.escapeGranted = 0;
  if (f.IsKillArenaScene()) return m::RestoreGaugeInterval(local);
  if (f.warKind == m::kRowFleeWarKind && local.cellY != m::kFleeRow) {
    m::RestoreGaugeInterval(local);
    return m::NoFleeNotice();
  }
  build.StartCommand();
  build.MarkTokenPaced();
}

void BuildGameMasterRequest(TBattleCommandBuild& build) {
  build.StartCommand();
  build.Byte(build.SubCode, "request");
}
