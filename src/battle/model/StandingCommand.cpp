#include "battle/model/StandingCommand.h"

#include <string>

#include "battle/model/BattleCommands.h"
#include "battle/model/BattleFighters.h"
#include "battle/model/TVH_Fight.h"

namespace standing_command {

constexpr uint8_t kStanding = 222;
// Kinds whose standing the server keeps by itself.
constexpr int32_t kFirstQuietKind = 60882, kLastQuietKind = 60891;
// In war kind 14 this kind's standing command 9 stays with this client.
constexpr uint8_t kWarKind14 = 14;
constexpr int32_t kKeptKind = 58120;
constexpr uint8_t kKeptCommand = 9;

// Whether the thinker keeps a side-B fighter's standing command to itself.
bool StaysQuiet(const TVH_Fight& fight, const Human& h) {
  const int32_t kind = h.fighterId % kNpcFighterSlotStride;
  if (kind >= kFirstQuietKind && kind <= kLastQuietKind) return true;
  return fight.warKind == kWarKind14 && kind == kKeptKind && h.actionSubState == kKeptCommand;
}

}  // namespace standing_command

void RegisterStandingCommand(TBattleCommandTable& table) {
  table.Add(standing_command::kStanding, BuildStandingCommand, "StandingCommand");
}

void BuildStandingCommand(TBattleCommandBuild& build) {
  namespace m = standing_command;
  const Human* h = build.ActingFighter();
  if (!h) {
    if (!build.Refused()) build.Refuse("sub-code " + std::to_string(build.SubCode) + " names no fighter");
    return;
  }
  if (build.SubCode == 1) {
    if (!h->inUse) return build.Refuse("side-B slot " + std::to_string(build.Value) + " holds no fighter");
    if (m::StaysQuiet(build.Fight, *h)) return;
  }
  build.StartCommand();
  build.FighterId(h->fighterId);
  build.Byte(h->actionSubState, "standing command");
  build.Stamp();
  build.Check();
  if (build.SubCode == 0) build.MarkTokenPaced();
}
