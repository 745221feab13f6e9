#include "battle/model/BattleObjects.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/model/BattleCommands.h"
#include "battle/model/BattleObjectCommands.h"
#include "battle/model/BattleZones.h"
#include "battle/model/TVH_Fight.h"
#include "core/FileLog.h"
#include "core/ProgramRandom.h"
#include "scene/TZil_KDraw.h"
#include "world/npcs/NpcTable.h"

namespace battle_objects {

constexpr int32_t kHighestObject = TVH_Fight::kObjects - 1;
constexpr int64_t kHighestCell = TVH_Fight::kTerrainSide - 1;
constexpr int32_t kFullHealth = 35;
// Placed objects belong to camp 1 until the battle protocol says otherwise.
constexpr uint8_t kPlacedTeam = 1;
constexpr size_t kNpcTerrainCost = 51;  // the NPC record's byte of a kind's terrain cost
constexpr uint8_t kFootprintCost = 30, kOpenCost = 1, kBlockedCost = 99;
constexpr uint8_t kOrdered = 2;  // animState: a shot or trigger has been ordered
constexpr uint8_t kStrikeCommand = 241, kAimCommand = 243, kThinkerSubCode = 3;
// A tower's target is a combined-list index below 256, although the list
// holds 500 entries: the fighters past it are never shot at.
constexpr int32_t kTargetLimit = 256;

bool In(int64_t v, int64_t lo, int64_t hi) { return v >= lo && v <= hi; }

bool ObjectsTakePart(const TVH_Fight& f) {
  const uint8_t k = f.warKind;
  return k == 5 || k == 11 || k == 13 || k == 15 || (k == 12 && In(f.battleMapId, 9601, 9603));
}


TBattleObject* ObjectAt(TVH_Fight& f, int32_t index) {
  if (!In(index, 0, kHighestObject) || static_cast<size_t>(index) >= f.objects.size()) return nullptr;
  return &f.objects[static_cast<size_t>(index)];
}

// The terrain cost the NPC table gives a kind; 0 (blocked, see
// FootprintCost) for a kind without a record.
uint8_t NpcTerrainCost(uint16_t kind) {
  const uint16_t row = NpcIndexOf(kind);
  if (!NpcTable || row == 0 || row > kMaxNpcRows) return 0;
  return NpcTable[row].Bytes[kNpcTerrainCost];
}

bool IsGateKind(uint16_t kind) { return kind == 45019 || kind == 45020; }

// The cost of footprint cell column offset `c` (0 the anchor's column), the
// rules in order, a later one overriding.
uint8_t FootprintCost(const TVH_Fight& f, const TBattleObject& o, uint8_t npcCost, int64_t c) {
  const uint16_t k = o.kind;
  uint8_t cost = npcCost;
  if (IsGuardianAltarKind(k) || In(k, 45001, 45020) || In(k, 45023, 45029)) cost = kFootprintCost;
  // The headquarters' own hall stays open inside its safe zone.
  if (k == 45010 && InSafeZone(o.anchorRow)) cost = kOpenCost;
  // A gate of the local fighter's side leaves a passage two columns wide.
  if (IsGateKind(k) && o.ownerCamp == f.sideA[0].camp && (c == 1 || c == 2)) cost = kOpenCost;
  if (npcCost == 0) cost = kBlockedCost;
  if (o.state == kObjectDestroyed) cost = kOpenCost;
  return cost;
}

// Calls fn(cell, column offset) for every footprint cell on the cost grid;
// the parts of the rectangle outside the grid are left out.
template <class Fn>
void ForEachFootprintCell(TVH_Fight& f, const TBattleObject& o, Fn fn) {
  const int64_t rowLo = std::max<int64_t>(int64_t{o.anchorRow} - o.footRows + 1, 0);
  const int64_t rowHi = std::min<int64_t>(o.anchorRow, kHighestCell);
  const int64_t colLo = std::max<int64_t>(int64_t{o.anchorCol} - o.footCols + 1, 0);
  const int64_t colHi = std::min<int64_t>(o.anchorCol, kHighestCell);
  for (int64_t row = rowLo; row <= rowHi; ++row)
    for (int64_t col = colLo; col <= colHi; ++col)
      if (TTerrainCell* cell = f.TerrainAt(static_cast<int32_t>(row), static_cast<int32_t>(col)))
        fn(*cell, int64_t{o.anchorCol} - col);
}

void WriteFootprint(TVH_Fight& f, const TBattleObject& o) {
  const uint8_t npcCost = NpcTerrainCost(o.kind);
  ForEachFootprintCell(f, o, [&](TTerrainCell& cell, int64_t c) { cell.obstacle = FootprintCost(f, o, npcCost, c); });
}

void OpenFootprint(TVH_Fight& f, const TBattleObject& o) {
  ForEachFootprintCell(f, o, [](TTerrainCell& cell, int64_t) { cell.obstacle = kOpenCost; });
}

bool EnlargedKind(const TVH_Fight& f, uint16_t kind) {
  if (f.warKind != 5 && f.warKind != 15) return false;
  return (kind == 44005 && f.enlarge44005 != 0) || (kind == 44007 && f.enlarge44007 != 0);
}

// The side-B slot (below countB) a summon object of `kind` stands for; -1 none.
int32_t SummonedSlot(const TVH_Fight& f, uint16_t kind, TSummonLink rule) {
  const int32_t count = std::min<int32_t>(f.countB, TVH_Fight::kSideSlots);
  const bool ownKind = In(kind, 41391, 41399);
  if (ownKind && rule == TSummonLink::FirstSlot) return count > 0 ? 0 : -1;
  for (int32_t slot = 0; slot < count; ++slot) {
    const int32_t fighterKind = f.sideB[static_cast<size_t>(slot)].characterId;
    if (ownKind ? fighterKind == kind : In(fighterKind, 44003, 44999) && fighterKind != 44008) return slot;
  }
  return -1;
}

// How far a tower of `kind` shoots.
int32_t TowerRange(uint16_t kind) {
  switch (kind) {
    case 45023: case 45024: return 6;
    case 45025: return 8;
    case 45026: case 45027: return 7;
    default: return 10;
  }
}

}  // namespace battle_objects

TLinkResult LinkSummonedFighter(TVH_Fight& fight, int32_t index, TSummonLink rule) {
  namespace m = battle_objects;
  TBattleObject* o = m::ObjectAt(fight, index);
  if (!o || !IsGuardianAltarKind(o->kind)) return TLinkResult::None;
  const int32_t slot = m::SummonedSlot(fight, o->kind, rule);
  if (slot < 0) return TLinkResult::None;
  // The serial becomes the fighter's owner slot, which names the object
  // later; outside the objects it would also carry the id past 32 bits.
  if (!m::In(fight.guardianRef, 0, m::kHighestObject)) return TLinkResult::BadSerial;
  Human& fighter = fight.sideB[static_cast<size_t>(slot)];
  fight.guardianKind = static_cast<uint16_t>(fighter.characterId);
  o->objectId = ObjectIdOf(fight.guardianRef, o->subId);
  fighter.ownerId = o->objectId;
  fighter.ownerSlot = fight.guardianRef;
  return TLinkResult::Linked;
}

TLinkResult FillObjectFromItem(TVH_Fight& fight, int32_t index, const ZilBattleItems::TItem& item, uint8_t team,
                               TSummonLink rule) {
  TBattleObject* o = battle_objects::ObjectAt(fight, index);
  if (!o) return TLinkResult::None;
  o->inUse = 1;
  o->kind = item.Kind;
  o->subId = item.SecondValue;
  o->state = item.State;
  o->objectId = ObjectIdOf(index, o->subId);
  o->npcIndex = NpcIndexOf(o->kind);
  o->durability = battle_objects::kFullHealth;
  o->ownerCamp = team;
  return LinkSummonedFighter(fight, index, rule);
}

void SetUpObjectsFromItems(TVH_Fight& fight, uint8_t ownerCamp, const char* who) {
  const int32_t items = ZilBattleItems::ItemCount();
  if (items > TVH_Fight::kObjects)
    WriteErrorLog(std::string(who) + ": " + std::to_string(items) + " headquarters items; only the first 1501 take part");
  fight.objectCount = std::clamp(items, 0, TVH_Fight::kObjects);
  bool refLogged = false;
  for (int32_t i = 0; i < fight.objectCount; ++i) {
    const TLinkResult link = FillObjectFromItem(fight, i, ZilBattleItems::Item(i), ownerCamp, TSummonLink::FirstSlot);
    if (link != TLinkResult::BadSerial || refLogged) continue;
    WriteErrorLog(std::string(who) + ": guardian reference " + std::to_string(fight.guardianRef) +
                  " lies outside 0..1500; no guardian paired");
    refLogged = true;
  }
}

void DestroyBattleObject(TVH_Fight& fight, int32_t index) {
  TBattleObject* o = battle_objects::ObjectAt(fight, index);
  if (!o) return;
  o->state = kObjectDestroyed;
  OpenObjectFootprint(fight, *o);
  ZilBattleItems::SetItemState(index, kObjectDestroyed);
}

void PlaceBattleObjects() {
  namespace m = battle_objects;
  if (!VH_Fight || !m::ObjectsTakePart(*VH_Fight)) return;
  TVH_Fight& f = *VH_Fight;
  f.standingTowerCount = 0;
  const bool keepObjects = f.battleVariant == 5 || f.battleVariant == 6;
  if (!keepObjects) {
    const int32_t items = ZilBattleItems::ItemCount();
    if (items > TVH_Fight::kObjects)
      WriteErrorLog("battle objects: " + std::to_string(items) + " headquarters items; only the first 1501 are placed");
    f.objectCount = std::clamp(items, 0, TVH_Fight::kObjects);
  }
  const size_t count = ObjectCountInPlay();
  bool serialLogged = false;
  for (size_t i = 0; i < count; ++i) {
    const int32_t index = static_cast<int32_t>(i);
    const ZilBattleItems::TItem item = ZilBattleItems::Item(index);
    if (item.SecondValue == 0) continue;
    TBattleObject& o = f.objects[i];
    if (!keepObjects &&
        FillObjectFromItem(f, index, item, m::kPlacedTeam, TSummonLink::OwnKind) == TLinkResult::BadSerial &&
        !serialLogged) {
      WriteErrorLog("battle objects: link serial " + std::to_string(f.guardianRef) +
                    " lies outside 0..1500; no summoned fighter linked");
      serialLogged = true;
    }
    if (IsTowerKind(o.kind) && o.state != kObjectDestroyed) ++f.standingTowerCount;
    o.anchorRow = item.Row;
    o.anchorCol = item.Column;
    o.footRows = item.FootRows;
    o.footCols = item.FootColumns;
    if (m::EnlargedKind(f, o.kind)) {
      ++o.anchorRow;
      ++o.anchorCol;
      o.footRows = o.footRows < INT32_MAX ? o.footRows + 1 : o.footRows;
      o.footCols = o.footCols < INT32_MAX ? o.footCols + 1 : o.footCols;
    }
    o.reachDepth = ObjectReachDepth(o.kind);
    o.variant = f.SharedRandom(static_cast<uint8_t>((uint32_t{o.subId} + o.anchorRow + 2u * o.anchorCol) % 256u), 3);
    m::WriteFootprint(f, o);
  }
}

void SyncLinkedObjectHealth(int32_t slot, int32_t hitPoints) {
  namespace m = battle_objects;
  if (!VH_Fight || !m::In(slot, 0, TVH_Fight::kSideSlots - 1)) return;
  TVH_Fight& f = *VH_Fight;
  const Human& fighter = f.sideB[static_cast<size_t>(slot)];
  if (!IsGuardianAltarKind(fighter.characterId) || fighter.ownerSlot == -1) return;
  TBattleObject* o = m::ObjectAt(f, fighter.ownerSlot);
  if (!o) return;
  // 35 stages of health; one hit point left still shows the first, and
  // the stage never passes 35 (a maximum that 35 does not divide would
  // give more just below it).
  const int64_t step = std::max<int64_t>(1, fighter.maxHp / m::kFullHealth);
  int64_t health = hitPoints / step;
  if (health == 0 && hitPoints > 0) health = 1;
  if (hitPoints == fighter.maxHp || health > m::kFullHealth) health = m::kFullHealth;
  o->durability = static_cast<int32_t>(health);
  if (o->durability >= 1) return;
  o->state = kObjectDestroyed;
  f.objectsChanged = 1;
  m::OpenFootprint(f, *o);
  ZilBattleItems::SetItemState(fighter.ownerSlot, kObjectDestroyed);
  f.layoutChanged = f.exitCheck = 1;
}

void TriggerTrapsAt(int32_t row, int32_t column, int32_t camp) {
  namespace m = battle_objects;
  if (!VH_Fight) return;
  TVH_Fight& f = *VH_Fight;
  if (!f.isThinker || !m::ObjectsTakePart(f)) return;
  for (const int32_t index : ObjectsCoveringCell(row, column)) {
    TBattleObject& o = f.objects[static_cast<size_t>(index)];
    // A trap whose strike is already ordered waits for the protocol, as a
    // spent one (state not 0) never fires again.
    if (!IsTrapKind(o.kind) || o.ownerCamp == camp || o.state != 0 || o.animState == m::kOrdered) continue;
    o.frame = 0;
    if (Zil_KDraw) Zil_KDraw->FoundTrapByte = 0;
    o.animState = m::kOrdered;
    SendBattleCommand(m::kStrikeCommand, m::kThinkerSubCode, index);
  }
}

void TowersChooseShots() {
  namespace m = battle_objects;
  if (!VH_Fight) return;
  TVH_Fight& f = *VH_Fight;
  if (!f.isThinker || (f.warKind != 5 && f.warKind != 15)) return;
  // The more towers stand, the less often each one shoots.
  const int32_t odds = std::max(f.standingTowerCount, 0) / 10 + 8;
  const size_t count = ObjectCountInPlay();
  for (size_t i = 0; i < count; ++i) {
    TBattleObject& o = f.objects[i];
    if (!o.inUse || !IsTowerKind(o.kind) || o.state == kObjectDestroyed || o.animState != 0) continue;
    if (ProgramRandom(odds) != 0) continue;
    const int32_t target = TowerChooseTarget(static_cast<int32_t>(i));
    f.lastTowerTarget = target;
    if (target < 0 || target >= m::kTargetLimit) continue;
    const Human& fighter = f.combined[static_cast<size_t>(target)];
    o.targetRow = fighter.cellY;
    o.targetCol = fighter.cellX;
    o.animState = m::kOrdered;
    SendBattleCommand(m::kAimCommand, m::kThinkerSubCode, static_cast<int32_t>(i));
  }
}

int32_t TowerChooseTarget(int32_t object) {
  namespace m = battle_objects;
  if (!VH_Fight) return -1;
  TVH_Fight& f = *VH_Fight;
  const TBattleObject* o = m::ObjectAt(f, object);
  if (!o) return -1;
  const int32_t range = m::TowerRange(o->kind);
  const int32_t total = std::min<int32_t>(int32_t{f.countA} + f.countB, TVH_Fight::kCombinedSlots);
  // The tower aims from the cell up-left of its anchor.
  const int32_t row = int32_t{o->anchorRow} - 1, col = int32_t{o->anchorCol} - 1;
  int32_t candidate = -1;
  for (int32_t i = 0; i < total; ++i) {
    const Human& e = f.combined[static_cast<size_t>(i)];
    if (!e.inUse || e.fallen || e.camp == o->ownerCamp) continue;
    const int32_t d = TVH_Fight::GridDistance(col, row, e.cellX, e.cellY);
    if (d > range || InBufferZone(e.cellY)) continue;
    if (candidate != -1) {
      const Human& c = f.combined[static_cast<size_t>(candidate)];
      if (TVH_Fight::GridDistance(o->anchorCol, o->anchorRow, c.cellX, c.cellY) <= d) continue;
    }
    candidate = i;
    if (ProgramRandom(3) == 0) return i;
    // A farther fighter is more often let go again.
    const int32_t spread = std::max(d - 3, 3);
    if (ProgramRandom(spread) < 2) candidate = -1;
    if (spread <= 4 && ProgramRandom(4) < 2) candidate = -1;
    if (spread <= 6 && ProgramRandom(5) < 2) candidate = -1;
  }
  return candidate;
}
