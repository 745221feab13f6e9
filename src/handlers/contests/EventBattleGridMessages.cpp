#include "handlers/contests/EventBattleGridMessages.h"

#include <array>
#include <string>

#include "battle/model/BattleObjectCommands.h"
#include "battle/model/BattleObjects.h"
#include "battle/model/BattleRecords.h"
#include "battle/model/TVH_Fight.h"
#include "core/FileLog.h"
#include "net/TPayloadReader.h"
#include "scene/TZil_KBuildingNPC.h"
#include "scene/TZil_KDraw.h"
#include "shell/Tqo_StageCtrl.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace special_battle_grid {

constexpr uint16_t kGridObject = 40941;
constexpr int32_t kGridObjects = 12;
constexpr int32_t kClearedSide = 151;  // 25 clears rows and columns 0..150
constexpr int32_t kHighestBattleCell = TVH_Fight::kTerrainSide - 1;
constexpr int32_t kHighestTrapCell = Tqo_Role::kTrapGridSide - 1;
constexpr int32_t kLayingEffect = 112901;
constexpr int32_t kLayingSteps = 10;
constexpr uint8_t kLayingState = 3;
constexpr size_t kBuildingRecord = 8;
constexpr int32_t kHighestBuilding = TVH_Fight::kObjects - 1;
constexpr uint8_t kStrikeShown = 2;  // animState: the trap's strike plays

bool In(int64_t v, int64_t lo, int64_t hi) { return v >= lo && v <= hi; }

bool IsBattleCell(int32_t row, int32_t col) {
  return In(row, 0, kHighestBattleCell) && In(col, 0, kHighestBattleCell);
}

// The own trap grid's cell; nullptr (logged) outside 0..150 or without the
// own character.
Tqo_Role::TTrapCell* TrapCell(const char* who, int32_t row, int32_t col) {
  if (!In(row, 0, kHighestTrapCell) || !In(col, 0, kHighestTrapCell)) {
    WriteErrorLog(std::string(who) + ": cell (" + std::to_string(row) + ", " + std::to_string(col) +
                  ") lies outside the trap grid");
    return nullptr;
  }
  if (!Role) return nullptr;
  return &Role->TrapGrid[static_cast<size_t>(row)][static_cast<size_t>(col)];
}

// The headquarters maps whose buildings come from a zone slot of their own.
bool HasZoneSlot(int32_t map) { return In(map, 9601, 9613) || In(map, 9701, 9705) || In(map, 9711, 9713); }

// The in-use building an id names; nullptr for a slot outside 0..1500
// (logged) or a slot holding another building.
TBattleObject* Building(TVH_Fight& f, const char* who, int32_t id) {
  const int32_t slot = ObjectIndexOfId(id);
  if (!In(slot, 0, kHighestBuilding)) {
    WriteErrorLog(std::string(who) + ": building id " + std::to_string(id) + " names no slot of 0..1500");
    return nullptr;
  }
  TBattleObject* o = f.Object(slot);
  return o && o->inUse != 0 && o->objectId == id ? o : nullptr;
}

bool IsGate(uint16_t kind) { return kind == 45006 || kind == 45007; }

}  // namespace special_battle_grid

namespace sbg = special_battle_grid;

void OnGridObjects(const std::string& fields) {
  const TPayloadReader r(fields);
  std::array<Tqo_StageCtrl::TGridObject, sbg::kGridObjects> list{};
  size_t n = 0;
  r.ForEachRecord(0, 4, [&](const TPayloadReader& p) {
    if (n < list.size()) list[n] = {sbg::kGridObject, p.Word(0), p.Word(2)};
    ++n;
  });
  if (n > list.size())
    WriteErrorLog("grid objects: " + std::to_string(n) + " objects; only the first 12 are placed");
  if (StageCtrl) StageCtrl->GridObjects = list;
  if (!VH_Fight) return;
  TVH_Fight& f = *VH_Fight;
  for (int32_t row = 0; row < sbg::kClearedSide; ++row)
    for (int32_t col = 0; col < sbg::kClearedSide; ++col) {
      TBattleCell* cell = f.CellAt(row, col);
      if (!cell || cell->objectCode != sbg::kGridObject) continue;
      cell->objectCode = cell->objectValue = 0;
      cell->objectAnchorRow = cell->objectAnchorCol = 0;
    }
  for (size_t i = 0; i < list.size(); ++i) {
    const Tqo_StageCtrl::TGridObject& e = list[i];
    if (e.Code == 0) continue;
    if (!sbg::IsBattleCell(e.Row, e.Column)) {
      WriteErrorLog("grid objects: object " + std::to_string(i + 1) + " lies outside the battle grid");
      continue;
    }
    TBattleCell* cell = f.CellAt(e.Row, e.Column);
    if (!cell) continue;
    cell->objectAnchorRow = static_cast<uint8_t>(e.Row);
    cell->objectAnchorCol = static_cast<uint8_t>(e.Column);
    cell->objectCode = sbg::kGridObject;
    if (i >= 1) f.gridObjectsShown = 1;
  }
}

void OnGridObject(const std::string& fields) {
  const TPayloadReader r(fields);
  const uint8_t action = r.Byte(0);
  const int32_t col = r.Word(1), row = r.Word(3);
  if (!VH_Fight || action > 1) return;
  if (!sbg::IsBattleCell(row, col)) {
    WriteErrorLog("grid object: the cell lies outside the battle grid");
    return;
  }
  TBattleCell* cell = VH_Fight->CellAt(row, col);
  if (!cell) return;
  if (action == 0) {
    cell->objectCode = cell->objectValue = 0;
    return;
  }
  cell->objectCode = sbg::kGridObject;
  VH_Fight->gridObjectsShown = 1;
}

void OnMarker(uint8_t sub, const std::string& fields) {
  const TPayloadReader r(fields);
  const uint8_t p1 = r.Byte(0), p2 = r.Byte(1);
  const uint16_t value = sub == 48 ? r.Word(2) : 0;
  if (!VH_Fight) return;
  for (TVH_Fight::TBattleMarker& m : VH_Fight->markers) {
    if (sub == 48 ? (m.value != 0) : (m.position1 != p1 || m.position2 != p2)) continue;
    m = sub == 48 ? TVH_Fight::TBattleMarker{p1, p2, value} : TVH_Fight::TBattleMarker{};
    return;
  }
}

void OnTrapLaid(const std::string& fields) {
  const TPayloadReader r(fields);
  const int32_t playerId = r.Int32(0);
  const uint8_t row = r.Byte(4), col = r.Byte(5), kind = r.Byte(6);
  if (row > sbg::kHighestTrapCell || col > sbg::kHighestTrapCell) {
    WriteErrorLog("trap laid: the cell lies outside the trap grid");
    return;
  }
  if (Tqo_Role::TTrapCell* cell = sbg::TrapCell("trap laid", row, col)) cell->TrapKind = kind;
  if (!VH_Fight || !PlayerManager || !PlayerManager->PlayerOfId(playerId)) return;
  TVH_Fight& f = *VH_Fight;
  const int32_t slot = f.SideAIndexOfId(playerId);
  Human* layer = slot < 0 ? nullptr : f.SideA(slot);
  if (!layer) return;
  // The action starts as a relayed one does (state 3 at phase 0), from the
  // fighter's cell toward the trap's.
  layer->actionPhase = 0;
  layer->actionState = sbg::kLayingState;
  layer->moveCode = sbg::kLayingEffect;
  layer->actionLevel = sbg::kLayingSteps;
  layer->targetX = layer->cellX;
  layer->targetY = layer->cellY;
  layer->target2X = col;
  layer->target2Y = row;
}

void OnTrapSprung(const std::string& fields) {
  const TPayloadReader r(fields);
  const uint8_t row = r.Byte(0), col = r.Byte(1);
  Tqo_Role::TTrapCell* cell = sbg::TrapCell("trap sprung", row, col);
  if (!cell) return;
  if (VH_Fight)
    if (TCellEffect* mark = VH_Fight->CellEffectAt(row, col)) {
      mark->active = 1;
      mark->kind = cell->TrapKind;
      mark->age = 0;
    }
  *cell = {};
}

void OnTrapGridReload(const std::string& fields) {
  const TPayloadReader r(fields);
  if (Role) {
    for (auto& line : Role->TrapGrid) line.fill({});
    Role->BattleTimedEffect = {};
  }
  r.ForEachRecord(0, 3, [&](const TPayloadReader& p) {
    if (Tqo_Role::TTrapCell* cell = sbg::TrapCell("trap grid", p.Byte(0), p.Byte(1))) cell->ItemMark = p.Byte(2);
  });
}

void OnTrapRemoved(const std::string& fields) {
  const TPayloadReader r(fields);
  if (Tqo_Role::TTrapCell* cell = sbg::TrapCell("trap removed", r.Byte(0), r.Byte(1))) *cell = {};
}

void OnSiegeBuildings(const std::string& fields) {
  const TPayloadReader r(fields);
  const uint8_t camp = r.Byte(0);
  if (!VH_Fight) return;
  TVH_Fight& f = *VH_Fight;
  if (sbg::HasZoneSlot(f.battleMapId)) ZilBattleItems::LoadZoneSlot(f.battleMapId % 100 * 2);
  SetUpObjectsFromItems(f, camp, "siege buildings");
  r.ForEachRecord(1, sbg::kBuildingRecord, [&](const TPayloadReader& p) {
    const int32_t id = p.Int32(0);
    TBattleObject* o = sbg::Building(f, "siege buildings", id);
    if (!o) return;
    o->durability = p.Int32(4);
    if (o->durability < 1) DestroyBattleObject(f, ObjectIndexOfId(id));
  });
  f.objectsChanged = 1;
}

void OnBuildingHitPoints(const std::string& fields) {
  const TPayloadReader r(fields);
  if (!VH_Fight) return;
  TVH_Fight& f = *VH_Fight;
  r.ForEachRecord(0, sbg::kBuildingRecord, [&](const TPayloadReader& p) {
    const int32_t id = p.Int32(0);
    TBattleObject* o = sbg::Building(f, "building hit points", id);
    if (!o) return;
    o->durability = p.Int32(4);
    if (IsTrapKind(o->kind)) {
      o->animState = sbg::kStrikeShown;
      o->frame = 0;
      if (Zil_KDraw) Zil_KDraw->FrameByte = 0;
      return;
    }
    if (o->durability >= 1) return;
    // A gate reported down again leaves the standing count only once.
    if (sbg::IsGate(o->kind) && o->state != kObjectDestroyed && f.standingTowerCount > 0) --f.standingTowerCount;
    DestroyBattleObject(f, ObjectIndexOfId(id));
    f.objectsChanged = 1;
  });
}
