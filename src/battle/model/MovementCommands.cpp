#include "battle/model/MovementCommands.h"

#include "battle/model/BattleCommands.h"
#include "battle/model/TVH_Fight.h"
#include "world/GameRules.h"

namespace movement_commands {

constexpr uint8_t kLocalStep = 211, kNpcStep = 212;
constexpr uint8_t kDuelWarKind = 6, kSectWarKind = 10, kHeroWarKind = 19;
constexpr uint8_t kRawHead = 209, kRawStep = 9;
constexpr size_t kConfused = 10;

// War kind 19's step report: whose step, the cell as two 16-bit values, the
// facing.
void RawStep(TBattleCommandBuild& build, int32_t id, const Human& h) {
  build.StartRaw(kRawHead, kRawStep);
  build.Int32(id, "fighter id");
  build.Int16(h.cellY, "row");
  build.Int16(h.cellX, "column");
  build.Byte(h.facing, "facing");
}

}  // namespace movement_commands

void RegisterMovementCommands(TBattleCommandTable& table) {
  namespace m = movement_commands;
  table.Add(m::kLocalStep, BuildLocalStepCommand, "LocalStep");
  table.Add(m::kNpcStep, BuildNpcStepCommand, "NpcStep");
}

void BuildLocalStepCommand(TBattleCommandBuild& build) {
  namespace m = movement_commands;
  TVH_Fight& fight = build.Fight;
  Human& local = fight.sideA[0];
  // The duel and the sect war move without telling the server.
  if (fight.warKind == m::kDuelWarKind || fight.warKind == m::kSectWarKind) return;
  if (fight.warKind == m::kHeroWarKind) {
    if (IsRoleBattleFlagSet() && local.sendToken != 0) {
      m::RawStep(build, local.characterId, local);
      build.MarkTokenPaced();
      return;
    }
    // Nothing goes, but the step still spends the token.
    SpendSendToken(local);
    return;
  }
  int32_t row = build.SubCode, col = build.Value;
  if (local.status[m::kConfused] != 0) {
    row = local.cellY;
    col = local.cellX;
  }
  build.StartCommand();
  build.Cell(row, col);
  build.Check();
  build.Tick();
  const uint8_t style = fight.MoveStyle();
  if (style != 0) build.Byte(style, "run kind");
  build.MarkTokenPaced();
}

void BuildNpcStepCommand(TBattleCommandBuild& build) {
  namespace m = movement_commands;
  TVH_Fight& fight = build.Fight;
  const int32_t slot = build.Value;
  if (slot < 0 || slot >= TVH_Fight::kSideSlots)
    return build.Refuse("side-B slot " + std::to_string(slot) + " lies outside 0..249");
  const Human& h = fight.sideB[static_cast<size_t>(slot)];
  if (!h.inUse) return build.Refuse("side-B slot " + std::to_string(slot) + " holds no fighter");
  if (fight.warKind == m::kHeroWarKind) return m::RawStep(build, h.fighterId, h);
  build.StartCommand();
  build.FighterId(h.fighterId);
  build.Cell(h.stepTargetY, h.stepTargetX);
  build.Check();
  build.Tick();
  if (h.runKind != 0) build.Byte(h.runKind, "run kind");
}
