#include "battle/model/BattleZones.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "scene/TZil_KDraw.h"
#include "session/TNoteLog.h"

namespace battle_zones {

constexpr uint16_t kWarKind7Item = 24025;
constexpr uint16_t kItemB = 40421, kItemC = 40422;
constexpr uint16_t kAreaSpecialItem = 40941;
constexpr int32_t kHighestCell = 250;
constexpr uint8_t kDestroyed = 2;
constexpr uint8_t kMoveCommand = 1, kLightFootCommand = 18, kUltimateCommand = 27;
// The object tests stop at the list's end whatever the count says.
constexpr int64_t kObjectLimit = 1501;

TBattleCell* CellOf(int32_t row, int32_t col) {
  if (!VH_Fight || row < 0 || col < 0 || row > kHighestCell || col > kHighestCell) return nullptr;
  return VH_Fight->CellAt(row, col);
}

TVH_Fight::TItemCell At(int32_t row, int32_t col) {
  return TVH_Fight::TItemCell{static_cast<uint8_t>(row), static_cast<uint8_t>(col)};
}

bool In(int64_t v, int64_t lo, int64_t hi) { return v >= lo && v <= hi; }

// The headquarters battles: war kinds 5, 11, 13 and 15.
bool IsHeadquartersWar(uint8_t warKind) { return warKind == 5 || warKind == 11 || warKind == 13 || warKind == 15; }
bool IsSiegeMap(int32_t map) { return In(map, 9601, 9603); }
// The battles whose objects answer the cursor and an aimed attack.
bool ObjectsAnswer(const TVH_Fight& f) {
  return IsHeadquartersWar(f.warKind) || (f.warKind == 12 && IsSiegeMap(f.battleMapId));
}

// The last row before the zone on the current battle map (the zone is every
// row below it; INT64_MAX: no zone in this battle). `lower` moves the line
// up for the buffer zone, which starts two rows before the safe zone.
int64_t ZoneThreshold(int32_t lower) {
  constexpr int64_t kNone = INT64_MAX;
  if (!VH_Fight) return kNone;
  const TVH_Fight& f = *VH_Fight;
  int64_t threshold = 0;
  switch (f.battleMapId) {
    case 9606: threshold = 148; break;
    case 9607: threshold = 152; break;
    case 9608: case 9612: threshold = 150; break;
    case 9609: case 9613: threshold = 151; break;
    case 9610: case 9611: threshold = 146; break;
    default:
      return IsHeadquartersWar(f.warKind) ? 89 - lower : kNone;
  }
  // The camps' own maps have their zones only in war kind 5.
  return f.warKind == 5 ? threshold - lower : kNone;
}

size_t ObjectCount(const TVH_Fight& f) {
  const int64_t n = std::min<int64_t>({int64_t{f.objectCount}, kObjectLimit, static_cast<int64_t>(f.objects.size())});
  return n > 0 ? static_cast<size_t>(n) : 0;
}

bool FootprintHolds(const TBattleObject& o, int64_t row, int64_t col) {
  return In(row, int64_t{o.anchorRow} - o.footRows + 1, o.anchorRow) &&
         In(col, int64_t{o.anchorCol} - o.footCols + 1, o.anchorCol);
}

// Calls fn(object) for every object of the count whose footprint holds the
// cell (a tower is hit the same whether or not its picture is loaded).
template <class Fn>
void ForEachObjectAt(int32_t row, int32_t col, Fn fn) {
  for (const int32_t index : ObjectsCoveringCell(row, col)) fn(VH_Fight->objects[static_cast<size_t>(index)]);
}

template <class Fn>
void ForEachObject(Fn fn) {
  if (!VH_Fight) return;
  const size_t count = ObjectCount(*VH_Fight);
  for (size_t i = 0; i < count; ++i) fn(VH_Fight->objects[i]);
}

void Notice(const char* text) {
  if (NoteLog) NoteLog->AddSystemMessage(text, 0);
}

// The kinds whose reach the battle screen shows: the buildings, gates and
// towers that stand over other cells.
bool ReachingKind(uint16_t kind) {
  switch (kind) {
    case 45001: case 45002: case 45006: case 45007: case 45010: case 45011: case 45019: case 45020:
      return true;
    default:
      return In(kind, 45023, 45029);
  }
}

// The objects that stand for a summoned fighter.
bool StandsForSummon(uint16_t kind) { return (In(kind, 44003, 44999) && kind != 44008) || In(kind, 41391, 41399); }

}  // namespace battle_zones

size_t ObjectCountInPlay() { return VH_Fight ? battle_zones::ObjectCount(*VH_Fight) : 0; }

std::vector<int32_t> ObjectsCoveringCell(int32_t row, int32_t col) {
  namespace g = battle_zones;
  std::vector<int32_t> out;
  const size_t count = ObjectCountInPlay();
  if (count == 0 || !g::In(row, 0, g::kHighestCell) || !g::In(col, 0, g::kHighestCell)) return out;
  if (Zil_KDraw) {
    Zil_KDraw->ItemsAt(row, col);
    const std::vector<int32_t>& found = Zil_KDraw->FoundItems;
    const size_t n = std::min(found.size(), static_cast<size_t>(std::max(Zil_KDraw->FoundCount, 0)));
    // Only an index below the count names an object of this battle.
    for (size_t k = 0; k < n; ++k)
      if (found[k] >= 0 && static_cast<size_t>(found[k]) < count) out.push_back(found[k]);
    return out;
  }
  for (size_t i = 0; i < count; ++i) {
    const TBattleObject& o = VH_Fight->objects[i];
    if (o.inUse && g::FootprintHolds(o, row, col)) out.push_back(static_cast<int32_t>(i));
  }
  return out;
}

bool IsTallyItem(uint16_t itemId) {
  return (itemId >= 40421 && itemId <= 40425) || (itemId >= 33731 && itemId <= 33733);
}

void NoteSpecialCellEntered(int32_t row, int32_t col) {
  namespace g = battle_zones;
  TBattleCell* cell = g::CellOf(row, col);
  if (!cell) return;
  TVH_Fight& f = *VH_Fight;
  const uint16_t item = cell->itemId;
  switch (f.warKind) {
    case 5:
      if (IsTallyItem(item)) {
        f.itemCellA = g::At(row, col);
        UpdateObjectReach();
      }
      break;
    case 7:
      // War kind 7 records the item's cell on entering and on leaving
      // alike; its special cell A is never cleared.
      if (item == g::kWarKind7Item) f.itemCellA = g::At(row, col);
      break;
    case 11:
    case 13:
      if (item == g::kItemB) f.itemCellB = g::At(row, col);
      if (item == g::kItemC) f.itemCellC = g::At(row, col);
      UpdateObjectReach();
      break;
    default:
      break;
  }
}

void NoteSpecialCellLeft(int32_t row, int32_t col) {
  namespace g = battle_zones;
  TBattleCell* cell = g::CellOf(row, col);
  if (!cell) return;
  TVH_Fight& f = *VH_Fight;
  const uint16_t item = cell->itemId;
  switch (f.warKind) {
    case 5:
      if (IsTallyItem(item)) {
        f.itemCellA = {};
        cell->itemId = 0;
        UpdateObjectReach();
      }
      break;
    case 7:
      // War kind 7 records the cell again (as on entering); special cell A
      // is never cleared there.
      if (item == g::kWarKind7Item) f.itemCellA = g::At(row, col);
      break;
    case 11:
    case 13:
      if (item == g::kItemB || item == g::kItemC) {
        cell->itemId = 0;
        UpdateObjectReach();
      }
      break;
    default:
      break;
  }
}


bool InSafeZone(int32_t row) { return row > battle_zones::ZoneThreshold(0); }

bool InBufferZone(int32_t row) { return row > battle_zones::ZoneThreshold(2); }

bool IsZoneWarKind(uint8_t warKind) { return battle_zones::IsHeadquartersWar(warKind); }

void ShowZoneEntryNotice(int32_t row, int32_t col) {
  namespace g = battle_zones;
  if (!VH_Fight) return;
  TVH_Fight& f = *VH_Fight;
  if (f.warKind != 5 && f.warKind != 15) return;
  const Human& local = f.sideA[0];
  const uint8_t command = f.commandUi.pendingCommand;
  const TBattleCell* cell = g::CellOf(row, col);
  if ((command == g::kMoveCommand || command == g::kLightFootCommand) && cell && cell->moveMark &&
      InSafeZone(local.cellY) && !InSafeZone(row))
    g::Notice("你已离开安全区域,将不再受到保护");
  const bool campOne = local.camp == 1;
  // Camp 1 and the tally holder are kept out of the buffer zone too.
  if (f.warKind == 5 && (campOne || local.holdsTally) && InBufferZone(row) && command == g::kMoveCommand &&
      f.moveNoticeFlag) {
    f.moveNoticeFlag = 0;
    if (!campOne && local.holdsTally && !InSafeZone(row)) g::Notice("持有虎符者无法进入缓冲区域");
    else g::Notice("无法进入安全区域");
  }
  if (campOne) return;
  if (InSafeZone(row) && command == g::kMoveCommand && f.moveNoticeFlag) {
    f.moveNoticeFlag = 0;
    g::Notice("无法进入安全区域");
  }
}

void ShowSafeZoneAttackNotice(int32_t row) {
  namespace g = battle_zones;
  if (!VH_Fight) return;
  TVH_Fight& f = *VH_Fight;
  const uint8_t command = f.commandUi.pendingCommand;
  if (!g::IsHeadquartersWar(f.warKind) || !InSafeZone(row)) return;
  if (!(g::In(command, 2, 6) || command == g::kUltimateCommand) || !f.attackNoticeFlag) return;
  f.attackNoticeFlag = 0;
  g::Notice("安全区域范围攻击无效");
}

void TrimMoveMarkByZone(int32_t row, int32_t col) {
  namespace g = battle_zones;
  if (!VH_Fight) return;
  TVH_Fight& f = *VH_Fight;
  if (f.warKind != 5 && f.warKind != 11 && f.warKind != 13) return;
  TBattleCell* cell = g::CellOf(row, col);
  if (!cell) return;
  const Human& local = f.sideA[0];
  auto trim = [&] {
    if (!cell->moveMark) return;
    cell->moveMark = 0;
    f.moveNoticeFlag = 1;
  };
  if ((local.camp == 1 || local.holdsTally) && !InBufferZone(local.cellY) && InBufferZone(row)) trim();
  if (local.camp != 1 && !InSafeZone(local.cellY) && InSafeZone(row)) trim();
}

void MarkObjectsUnderAttack(int32_t row, int32_t col) {
  namespace g = battle_zones;
  if (!VH_Fight) return;
  TVH_Fight& f = *VH_Fight;
  if (!g::ObjectsAnswer(f)) return;
  const Human& local = f.sideA[0];
  const uint8_t command = f.commandUi.pendingCommand;
  if ((command == 2 || command == 3 || command == g::kUltimateCommand) && local.actionState == 0) {
    const TBattleCell* cell = g::CellOf(row, col);
    if (!cell || !cell->aimMark) return;
    // An object anchored in the safe zone is out of every attack.
    g::ForEachObjectAt(row, col, [&](TBattleObject& o) {
      if (o.ownerCamp != local.camp && !InSafeZone(o.anchorRow)) o.attackHit = 1;
    });
    return;
  }
  g::ForEachObject([](TBattleObject& o) { o.attackHit = 0; });
}

bool IsAreaSpecialCell(int32_t row, int32_t col) {
  namespace g = battle_zones;
  if (!VH_Fight) return false;
  const TVH_Fight& f = *VH_Fight;
  if (f.warKind == 5 || !g::ObjectsAnswer(f)) return false;
  const TBattleCell* cell = g::CellOf(row, col);
  return cell && cell->areaMark && cell->itemId == g::kAreaSpecialItem;
}

void MarkObjectsInArea(int32_t row, int32_t col) {
  namespace g = battle_zones;
  if (!VH_Fight) return;
  TVH_Fight& f = *VH_Fight;
  if (f.warKind != 5 && f.warKind != 15) return;
  const TBattleCell* cell = g::CellOf(row, col);
  if (!cell || !cell->areaMark) return;
  const uint8_t camp = f.sideA[0].camp;
  g::ForEachObjectAt(row, col, [&](TBattleObject& o) {
    if (o.ownerCamp != camp && !InSafeZone(o.anchorRow)) o.targetable = 1;
  });
}

void ClearObjectAreaFlags() {
  namespace g = battle_zones;
  if (!VH_Fight || (VH_Fight->warKind != 5 && VH_Fight->warKind != 15)) return;
  g::ForEachObject([](TBattleObject& o) { o.targetable = 0; });
}

bool IsTeamObjectAt(int32_t row, int32_t col, int32_t team) {
  namespace g = battle_zones;
  bool found = false;
  g::ForEachObjectAt(row, col, [&](const TBattleObject& o) {
    if (o.state != g::kDestroyed && o.ownerCamp == team && !g::In(o.kind, 46001, 46999)) found = true;
  });
  return found;
}

uint8_t ObjectReachDepth(int32_t kind) {
  switch (kind) {
    case 45001: return 6;
    case 45002: return 4;
    case 45006: return 8;
    case 45007: return 9;
    case 45010: return 7;
    case 45019: return 10;
    case 45020: return 14;
    case 45023: return 14;
    case 45024: return 13;
    case 45025: case 45026: case 45027: return 19;
    case 45028: return 9;
    case 45029: return 6;
    default: return 4;
  }
}

void UpdateObjectReach() {
  namespace g = battle_zones;
  if (!VH_Fight) return;
  TVH_Fight& f = *VH_Fight;
  if (!g::IsHeadquartersWar(f.warKind) && !g::IsSiegeMap(f.battleMapId)) return;
  const Human& local = f.sideA[0];
  const int64_t lr = local.cellY, lc = local.cellX;
  g::ForEachObject([&](TBattleObject& o) {
    o.reach = 0;
    if (o.subId == 0 || !g::ReachingKind(o.kind)) return;
    // Walk up-left along the diagonal from the anchor: the object stands
    // over the local fighter, or over a cell that something marks.
    for (int64_t d = 0; d <= o.reachDepth; ++d) {
      const int64_t r = int64_t{o.anchorRow} - d, c = int64_t{o.anchorCol} - d;
      if (g::In(lr, r - o.footRows, r) && g::In(lc, c - o.footCols, c)) {
        o.reach = 1;
        return;
      }
      const TBattleCell* cell = g::In(r, 0, g::kHighestCell) && g::In(c, 0, g::kHighestCell)
                                    ? g::CellOf(static_cast<int32_t>(r), static_cast<int32_t>(c))
                                    : nullptr;
      if (!cell) continue;
      if (cell->moveMark || cell->itemId != 0 || (f.reachMarksSwitch && (cell->aimMark || cell->areaMark))) {
        o.reach = 1;
        return;
      }
    }
  });
}

void MarkObjectsUnderCursor() {
  namespace g = battle_zones;
  if (!VH_Fight || !g::ObjectsAnswer(*VH_Fight)) return;
  const int64_t row = VH_Fight->clickedCellY, col = VH_Fight->clickedCellX;
  g::ForEachObject([&](TBattleObject& o) {
    o.underCursor = o.subId != 0 && g::FootprintHolds(o, row, col) ? 1 : 0;
  });
}

void MarkObjectsNearLinked() {
  namespace g = battle_zones;
  if (!VH_Fight || !VH) return;
  const TVH_Fight& f = *VH_Fight;
  if (f.warKind != 5 && f.warKind != 15) return;
  TVH& vh = *VH;
  g::ForEachObject([&](TBattleObject& o) {
    // While the objects change, the walk waits for the next step.
    if (o.subId == 0 || f.objectsChanged) return;
    if (g::StandsForSummon(o.kind) && o.anchorRow != 0 && o.anchorCol != 0) {
      vh.linkedAnchorRow = o.anchorRow;
      vh.linkedAnchorCol = o.anchorCol;
      if (vh.linkedCounter < 2) ++vh.linkedCounter;
    }
    if (vh.linkedAnchorRow == 0 && vh.linkedAnchorCol == 0) return;
    const int64_t dr = int64_t{o.anchorRow} - vh.linkedAnchorRow, dc = int64_t{o.anchorCol} - vh.linkedAnchorCol;
    if (g::In(dr, 0, 5) && g::In(dc, 0, 5)) o.nearLinked = 1;
  });
  if (vh.linkedCounter == 2) vh.linkedFlag = 1;
}
