#include "battle/protocol/MovementMessages.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "battle/model/Companions.h"
#include "battle/model/BattleFieldCodecs.h"
#include "battle/model/BattleFighters.h"
#include "battle/model/BattleFormations.h"
#include "battle/model/BattleMovement.h"
#include "battle/model/TVH_Fight.h"
#include "battle/protocol/BattleMessageTable.h"
#include "core/ProtocolError.h"
#include "net/Tqo_Commute.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

namespace movement_messages {

constexpr uint8_t kSideAStep = 211, kSideBStep = 212;
constexpr size_t kStepBytes = 6, kStepWithRunBytes = 7;
constexpr uint8_t kHighestCell = 250;
constexpr uint8_t kSideA = 1, kSideB = 2;
constexpr uint8_t kCellPresenceAlways = 1;
constexpr uint8_t kSearchWalking = 0;
constexpr uint8_t kWalking = 1;
constexpr int32_t kSpriteFootX = 81, kSpriteFootY = 91;
constexpr uint8_t kArenaWarKind = 11, kEventWarKind = 13;
constexpr int32_t kEscapeBattleMap = 9601;
constexpr int32_t kFirstEscapeColumn = 61, kLastEscapeColumn = 70;
constexpr uint8_t kArenaExitRequest = 17;
constexpr uint16_t kArenaExitEndCode = 11;
constexpr int32_t kFormationBase = 4126;
constexpr int32_t kFormationKinds = 4;

struct TStep {
  int32_t id = 0;
  uint8_t row = 0, col = 0;
  bool withRun = false;
  uint8_t runKind = 0;
};

// The whole message, or TProtocolError before anything changed.
TStep Decode(const std::string& payload, uint8_t opcode) {
  if (payload.size() < kStepBytes)
    throw TProtocolError("battle message " + std::to_string(opcode) + ": " + std::to_string(payload.size()) +
                         " bytes, a step needs 6");
  TStep s;
  s.id = Int32FieldAt(payload, 0);
  s.row = static_cast<uint8_t>(payload[4]);
  s.col = static_cast<uint8_t>(payload[5]);
  if (s.row > kHighestCell || s.col > kHighestCell)
    throw TProtocolError("battle message " + std::to_string(opcode) + ": cell " + std::to_string(s.row) + "," +
                         std::to_string(s.col) + " lies off the grid");
  s.withRun = payload.size() == kStepWithRunBytes;
  if (s.withRun) s.runKind = static_cast<uint8_t>(payload[6]);
  return s;
}

// The exit the local fighter stands on either leaves (the own character: the
// raw request) or is only told (someone else's fighter in slot 0: a notice).
void LeaveOrTell(const Human& local, bool own, const std::string& request, const char* notice) {
  if (own) {
    if (Commute) Commute->Send(request);
  } else if (NoteLog) {
    NoteLog->AddSystemMessage(local.name + notice, 0);
  }
}

bool OnSupplyExit(const Human& h) {
  if (h.camp == 1) return h.cellY == 117 && h.cellX == 113;
  if (h.camp == 2) return h.cellY == 38 && h.cellX == 67;
  if (h.camp >= 3) return h.cellY == 70 && h.cellX == 54;
  return false;
}

bool OnEscapeLine(const Human& h) {
  const bool onColumns = h.cellX >= kFirstEscapeColumn && h.cellX <= kLastEscapeColumn;
  if (h.camp == 1) return h.cellY == 85 && onColumns;
  if (h.camp == 2) return h.cellY == 27 && onColumns;
  return false;
}

void CheckLocalExits(TVH_Fight& f) {
  const Human& local = f.sideA[0];
  const Tqo_Man* ownMan = OwnMan();
  const bool own = ownMan && local.characterId == ownMan->Id;
  if (f.IsKillArenaScene() && OnSupplyExit(local))
    LeaveOrTell(local, own, std::string{'\x31', '\x1C', '\x05'}, "传送至补给场");
  if (f.warKind == kEventWarKind && f.battleMapId == kEscapeBattleMap && OnEscapeLine(local))
    LeaveOrTell(local, own, std::string{'\x9B', '\x1B'}, "逃离战场");
  if (f.warKind == kArenaWarKind && own && (local.camp == 1 || local.camp == 2)) {
    const TVH_Fight::TArenaExit& exit = f.arenaExits[local.camp - 1u];
    if (local.cellY == exit.row && local.cellX == exit.col && local.characterId == exit.characterId) {
      if (MsgSender) MsgSender->SendFamily9B(kArenaExitRequest, std::string());
      f.endCode = kArenaExitEndCode;
    }
  }
}

int32_t ClampedDistance(int64_t dx, int64_t dy) {
  const double x = static_cast<double>(dx), y = static_cast<double>(dy);
  const double d = std::nearbyint(std::sqrt(x * x + y * y));
  return d > INT32_MAX ? INT32_MAX : static_cast<int32_t>(d);
}

// The replay of one step on this client: reach area, presence, step search,
// facing, cell and sprite target, the walk. Side A passes size 0 and
// brings the fighter's companion along.
void Replay(TVH_Fight& f, uint8_t side, int32_t slot, const TStep& s) {
  Human& h = side == kSideA ? f.sideA[static_cast<size_t>(slot)] : f.sideB[static_cast<size_t>(slot)];
  const uint8_t shape = side == kSideA ? 0 : h.sizeCode;
  const TBattleCell* from = f.CellAt(h.cellY, h.cellX);
  const TBattleCell* to = f.CellAt(s.row, s.col);
  if (!from || !to) return;  // both lie on the grid: the record's bytes and the decoded cell
  ComputeReachArea(h.cellY, h.cellX, h.camp, h.moveRange, kSearchWalking);
  f.RemoveCellPresence(kCellPresenceAlways, h.cellY, h.cellX, h.camp, shape);
  if (s.row != h.cellY || s.col != h.cellX) h.actionGauge = 0;
  FindMoveStep(kSearchWalking, s.row, s.col, h.cellY, h.cellX, side, slot);
  h.facing = TVH_Fight::DirectionTo(to->anchorX, to->anchorY, h.facing, from->anchorX, from->anchorY);
  h.cellY = s.row;
  h.cellX = s.col;
  h.screenX = to->anchorX - kSpriteFootX - f.viewX;
  h.screenY = to->anchorY - kSpriteFootY - f.viewY;
  if (s.withRun) {
    h.runKind = s.runKind;
    h.pathStep = 0;
    h.walkDistance = ClampedDistance(int64_t{h.screenX} - h.restX, int64_t{h.screenY} - h.restY);
  }
  h.actionSubState = 0;
  h.actionState = kWalking;
  h.arrived = 0;
  if (side == kSideA) SyncCompanionToOwner(slot);
  if (!h.fallen) f.AddCellPresence(kCellPresenceAlways, s.row, s.col, h.camp, shape);
  if (side == kSideA) f.sideAMoved = 1;
  else f.sideBMoved = 1;
}

// The mover's formation follows it: its old cells lose their count, the
// formation is placed anew around its new cell.
void MoveFormation(TVH_Fight& f, int32_t id) {
  const int32_t limit = std::min<int32_t>(f.fighterLimit, TVH_Fight::kSideSlots);
  for (int32_t slot = 0; slot < limit; ++slot) {
    Human& h = f.sideA[static_cast<size_t>(slot)];
    if (!h.inUse || h.fighterId != id) continue;
    if (h.formationCode == 0 || h.camp != f.sideA[0].camp) return;
    const int32_t kind = h.formationCode / 100 - kFormationBase;
    if (kind < 1 || kind > kFormationKinds) return;  // not a formation code
    for (const Human::TFormationCell& c : h.formationCells) {
      if (!c.used) continue;
      TBattleCell* cell = f.CellAt(c.row, c.col);
      if (cell && cell->markCount[static_cast<size_t>(kind - 1)] > 0) --cell->markCount[static_cast<size_t>(kind - 1)];
    }
    OccupyArrayCells(slot, kind);
    return;
  }
}

}  // namespace movement_messages

void RegisterMovementMessages(TBattleMessageTable& table) {
  namespace m = movement_messages;
  table.Add(m::kSideAStep, OnSideAStep, "OnSideAStep");
  table.Add(m::kSideBStep, OnSideBStep, "OnSideBStep");
}

void OnSideAStep(TVH_Fight& fight, const std::string& payload) {
  namespace m = movement_messages;
  const m::TStep step = m::Decode(payload, m::kSideAStep);
  m::CheckLocalExits(fight);
  const int32_t count = std::min<int32_t>(fight.countA, TVH_Fight::kSideSlots);
  for (int32_t slot = 1; slot < count; ++slot) {
    const Human& h = fight.sideA[static_cast<size_t>(slot)];
    if (!h.inUse || h.fighterId != step.id) continue;
    m::Replay(fight, m::kSideA, slot, step);
    break;
  }
  m::MoveFormation(fight, step.id);
}

void OnSideBStep(TVH_Fight& fight, const std::string& payload) {
  namespace m = movement_messages;
  const m::TStep step = m::Decode(payload, m::kSideBStep);
  if (step.id < 0) return;
  const int32_t slot = (step.id % kFirstNpcFighterId) / kNpcFighterSlotStride;
  if (slot >= TVH_Fight::kSideSlots) return;
  const Human& h = fight.sideB[static_cast<size_t>(slot)];
  if (!h.inUse || h.fighterId != step.id) return;
  m::Replay(fight, m::kSideB, slot, step);
}
