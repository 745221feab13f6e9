#include "battle/model/PlacementItemCommands.h"

#include "battle/model/BattleCommands.h"
#include "battle/model/BattleFighters.h"
#include "battle/model/TVH_Fight.h"

namespace placement_item_commands {

constexpr uint8_t kWatching = 6;
constexpr uint8_t kSideBSubCode = 1;

// The war kinds whose placements the server does not take from clients.
bool PlacesWithoutReports(uint8_t warKind) {
  switch (warKind) {
    case 19: case 23: case 24: case 25: case 26: case 28: case 31:
      return true;
    default:
      return false;
  }
}

bool IsSiegePickupMap(const TVH_Fight& f) {
  return f.warKind == 12 && f.battleMapId >= 9601 && f.battleMapId <= 9603;
}

}  // namespace placement_item_commands

void RegisterPlacementItemCommands(TBattleCommandTable& table) {
  table.Add(227, BuildPlacementCommand, "PlacementCommand");
  table.Add(228, BuildItemPickupCommand, "ItemPickupCommand");
  table.Add(231, BuildFacingCommand, "FacingCommand");
}

void BuildPlacementCommand(TBattleCommandBuild& build) {
  namespace m = placement_item_commands;
  if (build.Fight.viewMode == m::kWatching || m::PlacesWithoutReports(build.Fight.warKind)) return;
  Human* h = build.ActingFighter();
  if (!h) return;
  build.StartCommand();
  build.FighterId(h->fighterId);
  // The thinker reports a side-B fighter on the cell it is heading for,
  // which it may not stand on yet.
  if (build.SubCode == m::kSideBSubCode) build.Cell(h->stepTargetY, h->stepTargetX);
  else build.Cell(h->cellY, h->cellX);
  build.Byte(h->facing, "facing");
  build.Check();
}

void BuildFacingCommand(TBattleCommandBuild& build) {
  Human* h = build.ActingFighter();
  if (!h) return;
  build.StartCommand();
  build.FighterId(h->fighterId);
  build.Byte(h->facing, "facing");
}

void BuildItemPickupCommand(TBattleCommandBuild& build) {
  if (placement_item_commands::IsSiegePickupMap(build.Fight) || !CanSendUseCommand()) return;
  const Human& local = build.Fight.sideA[0];
  build.StartCommand();
  build.Cell(local.cellY, local.cellX);
}
