// The local fighter's move: the walk starts on this client at once and the
// step goes to the server as command 211 (MovementCommands.h), which the
// server relays to the other clients of the battle.
#include <cmath>
#include <cstdint>
#include <climits>

#include "battle/model/BattleCommands.h"
#include "battle/model/BattleFormations.h"
#include "battle/model/BattleMovement.h"
#include "battle/model/BattleRangeMarks.h"
#include "battle/model/BattleStep.h"
#include "battle/model/BattleZones.h"
#include "battle/model/TVH_Fight.h"

namespace local_move {

constexpr uint8_t kLocalStep = 211;
constexpr uint8_t kLightFootCommand = 18;
// The light-foot skill whose moves run the second, higher arc.
constexpr int32_t kHighLightFootSkill = 1005;
constexpr uint8_t kCellPresenceAlways = 1;
constexpr uint8_t kMarkMoveRange = 1;
using battle_step::kSpriteFootX;
using battle_step::kSpriteFootY;
constexpr int32_t kHighestCell = 250;

bool OnGrid(int32_t row, int32_t col) { return row >= 0 && row <= kHighestCell && col >= 0 && col <= kHighestCell; }

// The walk's target sprite position: the cell's anchor less the sprite's
// foot. Sprite positions are map pixels (the screen adds the view), so the
// target stays where the path walker leads the sprite however the view
// scrolls during the walk.
void AimAtCell(Human& h, const TBattleCell& cell) {
  h.screenX = cell.anchorX - kSpriteFootX;
  h.screenY = cell.anchorY - kSpriteFootY;
}

}  // namespace local_move

uint8_t TVH_Fight::MoveStyle() const {
  const Human& local = sideA[0];
  if (commandUi.pendingCommand != local_move::kLightFootCommand && local.runKind == 0) return 0;
  return TickedLightFootSkill() == local_move::kHighLightFootSkill ? 2 : 1;
}

void TVH_Fight::MoveTo(int32_t row, int32_t col) {
  if (!local_move::OnGrid(row, col)) return;
  moveStarted = 1;
  BeginWalk(row, col, MoveStyle());
  SendBattleCommand(local_move::kLocalStep, static_cast<uint8_t>(row), col);
}

void TVH_Fight::BeginWalk(int32_t row, int32_t col, uint8_t style) {
  namespace m = local_move;
  const TBattleCell* target = CellAt(row, col);
  if (!target || !m::OnGrid(row, col)) return;
  Human& local = sideA[0];
  ShowZoneEntryNotice(row, col);
  FindMoveStep(0, row, col, local.cellY, local.cellX, 1, 0);
  m::AimAtCell(local, *target);
  local.runKind = style;
  if (style != 0) {
    local.pathStep = 0;
    const double dx = static_cast<double>(local.screenX) - local.restX;
    const double dy = static_cast<double>(local.screenY) - local.restY;
    const double distance = std::nearbyint(std::sqrt(dx * dx + dy * dy));
    local.walkDistance = distance > INT32_MAX ? INT32_MAX : static_cast<int32_t>(distance);
  }
  DropOwnFormation();
  local.actionSubState = 0;
  CommandIssued(true);
  local.actionState = 1;
  StepTo(row, col);
}

void TVH_Fight::StepTo(int32_t row, int32_t col) {
  namespace m = local_move;
  Human& local = sideA[0];
  const TBattleCell* target = CellAt(row, col);
  const TBattleCell* from = CellAt(local.cellY, local.cellX);
  if (!local.arrived || !target || !from || !m::OnGrid(row, col)) return;
  local.facing = DirectionTo(target->anchorX, target->anchorY, local.facing, from->anchorX, from->anchorY);
  m::AimAtCell(local, *target);
  RemoveCellPresence(m::kCellPresenceAlways, local.cellY, local.cellX, local.camp, 0);
  MarkRangeCells(m::kMarkMoveRange);
  local.previousCellY = local.cellY;
  local.previousCellX = local.cellX;
  local.cellY = static_cast<uint8_t>(row);
  local.cellX = static_cast<uint8_t>(col);
  AddCellPresence(m::kCellPresenceAlways, row, col, local.camp, 0);
  local.arrived = 0;
  sideAMoved = 1;
}
