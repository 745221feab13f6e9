#include "battle/model/BattleObjectCommands.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/model/BattleAiServices.h"
#include "battle/model/BattleRanges.h"
#include "battle/model/BattleCommands.h"
#include "battle/model/TVH_Fight.h"
#include "core/ProgramRandom.h"

namespace battle_object_commands {

constexpr uint8_t kTrapStrike = 3, kAimedStrike = 5;
constexpr uint8_t kLocalActor = 0, kSideBActor = 1;
constexpr uint8_t kTowerAim = 3;
constexpr uint8_t kSideBRange = 2;
// An aiming object passes over a fighter that was just hit when this
// draw of 0..3 comes out 0.
constexpr int32_t kPassOverChances = 4;

bool In(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

// The war kinds whose servers take no object strikes or tower aims from
// clients.
bool ObjectsReportNothing(uint8_t warKind) {
  switch (warKind) {
    case 11: case 12: case 13: case 15: case 23: case 24: case 25: case 26: case 28: case 31:
      return true;
    default:
      return false;
  }
}

// The war kinds where a fighter's action strikes a cell instead of objects.
bool StrikesCells(const TVH_Fight& f) {
  return f.warKind == 11 || f.warKind == 13 || f.warKind == 15 ||
         (f.warKind == 12 && In(f.battleMapId, 9601, 9603));
}

bool Acting(uint8_t actionState) { return actionState >= 2 && actionState <= 5; }

// A fighter an object may strike: standing on the field, of another camp.
bool Strikable(const Human& h, uint8_t ownerCamp) {
  return h.inUse != 0 && h.fallen == 0 && h.camp != ownerCamp && h.placement == 0;
}

// The object `build.Value` names, or nullptr (refused) outside 0..1500.
TBattleObject* NamedObject(TBattleCommandBuild& build) {
  if (build.Value < 0 || build.Value >= TVH_Fight::kObjects) {
    build.Refuse("battle object " + std::to_string(build.Value) + " lies outside 0..1500");
    return nullptr;
  }
  return &build.Fight.objects[static_cast<size_t>(build.Value)];
}

// The one fighter the object's strike reaches: the first strikable
// candidate of the combined list on the trap (sub-code 3) or on the
// target cell (sub-code 5); nullptr when nobody is there.
const Human* StruckFighter(TVH_Fight& f, const TBattleObject& o, int32_t index, uint8_t subCode) {
  const bool acting = o.inUse != 0 && o.state != kObjectDestroyed && Acting(o.animState);
  if (!acting || (subCode == kTrapStrike && !IsTrapKind(o.kind))) return nullptr;
  const int32_t limit = std::min<int32_t>(f.fighterLimit, TVH_Fight::kCombinedSlots);
  for (int32_t i = 0; i < limit; ++i) {
    const Human& h = f.combined[static_cast<size_t>(i)];
    if (!Strikable(h, o.ownerCamp)) continue;
    if (subCode == kTrapStrike) {
      if (f.IsObjectAtCell(index, h.cellY, h.cellX)) return &h;
      continue;
    }
    if (h.cellY != o.targetRow || h.cellX != o.targetCol) continue;
    if (h.hpChanged == 0 || ProgramRandom(kPassOverChances) != 0) return &h;
  }
  return nullptr;
}

// The enemy objects an actor's action reaches, in the order 242 sends
// them: each priority target found goes before all found so far, the
// others follow in table order. `sideBSlot` < 0: the local fighter and
// the objects it picked; otherwise that side-B fighter's skill area.
struct TObjectList {
  std::vector<int32_t> priority, others;
};

void CollectObjects(TVH_Fight& f, const Human& actor, int32_t sideBSlot, TObjectList& list) {
  const int32_t count = std::min<int32_t>(f.objectCount, TVH_Fight::kObjects);
  for (int32_t i = 0; i < count; ++i) {
    const TBattleObject& o = f.objects[static_cast<size_t>(i)];
    if (o.inUse == 0 || o.state == kObjectDestroyed || o.ownerCamp == actor.camp || o.subId == 0 || IsTrapKind(o.kind))
      continue;
    const bool reached = sideBSlot < 0 ? o.targetable != 0
                                       : IsInSkillRange(o.anchorRow, o.anchorCol, actor.targetY, actor.targetX,
                                                        actor.skillRangeB, actor.skillRangeA, actor.actionState,
                                                        kSideBRange, sideBSlot);
    if (!reached) continue;
    (IsPriorityTargetKind(o.kind) ? list.priority : list.others).push_back(o.objectId);
  }
}

void BuildCellStrike(TBattleCommandBuild& build) {
  TVH_Fight& f = build.Fight;
  const Human& local = f.sideA[0];
  TestActionCell(local.target2Y, local.target2X);
  if (f.structureAttackArmed != 1) return;
  f.structureAttackArmed = 0;
  build.StartCommand();
  build.FighterId(local.fighterId);
  build.Stamp();
  build.Check();
  build.Int16(local.target2X, "target column");
  build.Int16(local.target2Y, "target row");
}

}  // namespace battle_object_commands

int32_t ObjectIndexOfId(int32_t id) { return id < 0 ? -1 : id % kFirstObjectId / kObjectIdStride; }

int32_t ObjectIdOf(int32_t index, uint16_t subId) { return kFirstObjectId + index * kObjectIdStride + subId; }

bool IsGuardianAltarKind(int32_t kind) {
  using battle_object_commands::In;
  return (In(kind, 44003, 44999) && kind != 44008) || In(kind, 41391, 41399);
}

bool IsPriorityTargetKind(int32_t kind) {
  using battle_object_commands::In;
  return In(kind, 44003, 44007) || In(kind, 44016, 44018) || In(kind, 41391, 41399);
}

bool IsTowerKind(int32_t kind) { return kind == 45006 || kind == 45007 || battle_object_commands::In(kind, 45023, 45027); }

bool IsTrapKind(int32_t kind) { return battle_object_commands::In(kind, 46001, 46999); }

uint8_t StagedItemState(int32_t kind, int32_t durability) {
  using battle_object_commands::In;
  if (In(kind, 45023, 45028)) return In(durability, 1, 12) ? 4 : In(durability, 13, 25) ? 3 : 0;
  if (kind == 45029 && In(durability, 1, 15)) return 3;
  return 0;
}

void OpenObjectFootprint(TVH_Fight& fight, const TBattleObject& object) {
  constexpr uint8_t kOpenCost = 1;
  constexpr int64_t kHighestCell = TVH_Fight::kTerrainSide - 1;
  // Only the part of the footprint on the cost grid is visited: a
  // server's footprint of any size neither wraps nor runs for long.
  const int64_t rowLo = std::max<int64_t>(int64_t{object.anchorRow} - object.footRows + 1, 0);
  const int64_t rowHi = std::min<int64_t>(object.anchorRow, kHighestCell);
  const int64_t colLo = std::max<int64_t>(int64_t{object.anchorCol} - object.footCols + 1, 0);
  const int64_t colHi = std::min<int64_t>(object.anchorCol, kHighestCell);
  for (int64_t row = rowLo; row <= rowHi; ++row)
    for (int64_t col = colLo; col <= colHi; ++col)
      if (TTerrainCell* cell = fight.TerrainAt(static_cast<int32_t>(row), static_cast<int32_t>(col))) cell->obstacle = kOpenCost;
}

void RegisterBattleObjectCommands(TBattleCommandTable& table) {
  table.Add(241, BuildObjectStrikeCommand, "ObjectStrikeCommand");
  table.Add(242, BuildObjectTargetsCommand, "ObjectTargetsCommand");
  table.Add(243, BuildTowerAimCommand, "TowerAimCommand");
}

void BuildObjectStrikeCommand(TBattleCommandBuild& build) {
  namespace m = battle_object_commands;
  if (m::ObjectsReportNothing(build.Fight.warKind)) return;
  if (build.SubCode != m::kTrapStrike && build.SubCode != m::kAimedStrike) return;
  const TBattleObject* o = m::NamedObject(build);
  if (!o) return;
  const Human* struck = m::StruckFighter(build.Fight, *o, build.Value, build.SubCode);
  build.StartCommand();
  build.Int32(o->objectId, "object id");
  build.Stamp();
  build.Check();
  if (struck) build.FighterId(struck->fighterId);
}

void BuildObjectTargetsCommand(TBattleCommandBuild& build) {
  namespace m = battle_object_commands;
  TVH_Fight& f = build.Fight;
  if (build.SubCode == m::kLocalActor && m::StrikesCells(f)) return m::BuildCellStrike(build);
  if (build.SubCode == m::kSideBActor && f.isThinker == 0) return;
  const Human* actor = build.ActingFighter();
  if (!actor) return;
  m::TObjectList list;
  if (actor->inUse != 0 && actor->fallen == 0 && m::Acting(actor->actionState))
    m::CollectObjects(f, *actor, build.SubCode == m::kLocalActor ? -1 : build.Value, list);
  build.StartCommand();
  build.FighterId(actor->fighterId);
  build.Stamp();
  build.Check();
  for (auto id = list.priority.rbegin(); id != list.priority.rend(); ++id) build.Int32(*id, "object id");
  for (const int32_t id : list.others) build.Int32(id, "object id");
}

void BuildTowerAimCommand(TBattleCommandBuild& build) {
  namespace m = battle_object_commands;
  if (build.SubCode != m::kTowerAim || m::ObjectsReportNothing(build.Fight.warKind)) return;
  const TBattleObject* o = m::NamedObject(build);
  if (!o) return;
  build.StartCommand();
  build.Int32(o->objectId, "object id");
  build.Byte(o->animState, "action state");
  build.Byte(o->targetRow, "target row");
  build.Byte(o->targetCol, "target column");
}
