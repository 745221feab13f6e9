#include "battle/model/BattleStructures.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "core/FileLog.h"
#include "core/ProgramRandom.h"
#include "scene/LBW_SceneHandle.h"
#include "scene/TElmHandle.h"
#include "world/npcs/NpcTable.h"

namespace battle_structures {

constexpr uint8_t kSiegeWarKind = 8;
constexpr uint8_t kDestroyed = 2;
constexpr uint8_t kBlockedCost = 99;
constexpr int32_t kSceneLayer = 3;  // the element layer the structures stand in
constexpr int32_t kIdBase = 200000000;
constexpr int32_t kIdPerIndex = 100000;

constexpr int32_t kBigFighter = 50001;   // one body drawn by pose
constexpr int32_t kLongFighter = 50002;  // several pieces; the long body of slots 0 and 3
constexpr int32_t kWideFighter = 50003;
constexpr int32_t kFirstStructureFighter = 50001, kLastStructureFighter = 50005;

constexpr uint8_t kClassSideA = 1, kClassSideB = 2, kClassStructure = 4;
// Bytes of the fighter's AI parameter block.
constexpr size_t kSightRangeByte = 0, kSeeksTargetsByte = 8, kChaseRangeByte = 10;

// The battle maps whose large structures block fixed rectangles.
constexpr int32_t kMapNorth = 990000, kMapRiver = 990100, kMapHarbour = 990200, kMapShore = 990300;

// A fixed blocking rectangle of a large structure: bottom row y, right-most
// column x, rows and columns covered. `ownCell` takes the structure's own
// cell instead of (y, x); `lowY`/`lowBelowRow`: on the north map the gate
// stands at one of two rows and the converted cell tells which.
struct TBlockRect {
  int32_t map;
  int32_t kind;
  int32_t y, x, height, width;
  bool ownCell = false;
  int32_t lowY = 0, lowBelowRow = 0;  // y becomes lowY when the cell row is below lowBelowRow
};

// Map 990300 blocks no large structure's cells; neither do kinds 101..103
// of the river map.
constexpr std::array<TBlockRect, 18> kBlockRects{{
    {kMapNorth, 101, 33, 31, 2, 3},
    {kMapNorth, 102, 33, 36, 1, 3},
    {kMapNorth, 103, 34, 41, 2, 2},
    {kMapNorth, 104, 23, 31, 1, 3},
    {kMapNorth, 105, 23, 36, 1, 3},
    {kMapNorth, 106, 23, 39, 2, 2},
    {kMapNorth, 107, 40, 32, 3, 2, false, 20, 27},
    {kMapRiver, 104, 25, 29, 1, 3},
    {kMapRiver, 105, 25, 34, 1, 3},
    {kMapRiver, 106, 25, 37, 2, 2},
    {kMapRiver, 107, 0, 0, 3, 2, true},
    {kMapHarbour, 101, 44, 44, 2, 3},
    {kMapHarbour, 102, 44, 49, 2, 3},
    {kMapHarbour, 103, 45, 54, 2, 3},
    {kMapHarbour, 104, 54, 44, 1, 3},
    {kMapHarbour, 105, 54, 48, 1, 3},
    {kMapHarbour, 106, 54, 52, 2, 2},
    {kMapHarbour, 107, 0, 0, 3, 2, true},
}};

// Start cells (x, y) of the long structure fighter by side-B slot 0..8.
struct TCellXY {
  int32_t x, y;
};
constexpr std::array<TCellXY, 9> kLongStartHarbour{{
    {37, 35}, {52, 68}, {51, 68}, {43, 35}, {53, 68}, {45, 35}, {55, 68}, {56, 68}, {48, 35}}};
constexpr std::array<TCellXY, 9> kLongStartShore{{
    {34, 27}, {48, 53}, {48, 53}, {37, 27}, {50, 53}, {39, 27}, {52, 53}, {53, 53}, {42, 27}}};
// The single-body fighters start in a row: x = slot + xBase, at row y.
struct TRowStart {
  int32_t map, xBase, y;
};
constexpr std::array<TRowStart, 2> kRowStarts{{{kMapHarbour, 49, 68}, {kMapShore, 50, 53}}};

// One span of a structure fighter's body relative to its cell: the rows
// dyLo..dyHi by the columns dxLo..dxHi, for the poses poseLo..poseHi.
struct TBodySpan {
  int32_t kind;
  int32_t poseLo, poseHi;
  int32_t dyLo, dyHi, dxLo, dxHi;
};

constexpr std::array<TBodySpan, 23> kBodySpans{{
    // 50001: poses 2..4 (other poses have no body).
    {kBigFighter, 2, 2, -21, -21, -12, -10},
    {kBigFighter, 2, 2, -20, -19, -12, -8},
    {kBigFighter, 2, 2, -18, -17, -12, -7},
    {kBigFighter, 2, 2, -16, -14, -11, -8},
    {kBigFighter, 3, 3, -20, -19, -11, -8},
    {kBigFighter, 3, 3, -18, -16, -11, -6},
    {kBigFighter, 3, 3, -15, -14, -11, -8},
    {kBigFighter, 3, 3, -15, -14, -6, -5},
    {kBigFighter, 4, 4, -20, -14, -11, -8},
    // 50003
    {kWideFighter, 0, 1, -18, -18, -13, -12},
    {kWideFighter, 0, 1, -18, -18, -7, -5},
    {kWideFighter, 0, 1, -17, -14, -15, -12},
    {kWideFighter, 0, 1, -17, -14, -7, -5},
    {kWideFighter, 3, 3, -17, -17, -15, -10},
    {kWideFighter, 3, 3, -16, -16, -15, -9},
    {kWideFighter, 3, 3, -15, -15, -15, -12},
    {kWideFighter, 3, 3, -15, -15, -10, -9},
    {kWideFighter, 3, 3, -14, -14, -15, -12},
    {kWideFighter, 4, 6, -17, -17, -15, -12},
    {kWideFighter, 4, 6, -16, -14, -15, -12},
    {kWideFighter, 4, 6, -16, -14, -6, -3},
    {kWideFighter, 2, 2, -17, -14, -15, -12},
    {kWideFighter, 7, 255, -17, -14, -15, -12},
}};

bool In(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

// The structures the load counted, never more than the records.
int32_t StructureCount(const TVH_Fight& f) {
  return std::clamp<int32_t>(f.mapStructureCount, 0, TVH_Fight::kMapStructures);
}

TMapStructure* Structure(TVH_Fight& f, int32_t index) {
  if (index < 0 || index >= TVH_Fight::kMapStructures) return nullptr;
  return &f.mapStructures[static_cast<size_t>(index)];
}

bool Covers(const TMapStructure& s, int32_t y, int32_t x) {
  const int64_t top = int64_t{s.cellRow} - s.footRows + 1, left = int64_t{s.cellCol} - s.footCols + 1;
  return y >= top && y <= s.cellRow && x >= left && x <= s.cellCol;
}

Human* SideBFighter(TVH_Fight& f, int32_t index) {
  if (index < 0 || index >= TVH_Fight::kSideSlots) return nullptr;
  return &f.sideB[static_cast<size_t>(index)];
}

// The NPC kind the server knows a structure element by (0: none).
uint16_t NpcKindOfElement(int32_t kind) {
  if (kind == 107) return 50021;
  if (kind == 203 || kind == 205) return 50022;
  if (kind == 201) return 50023;
  if (In(kind, 101, 106)) return 50024;
  return 0;
}

// Where the element's foot lies inside its picture.
int32_t AnchorOffsetX(int32_t kind, int32_t w) {
  if (kind == 201) return w / 2;
  if (kind == 107) return w / 2 - 10;
  return (w - 12) / 2;
}

int32_t AnchorOffsetY(int32_t kind, int32_t h) {
  if (kind == 201) return h - 23;
  if (kind == 205) return h - 35;
  if (kind == 107) return h - 43;
  return h - 15;
}

const TBlockRect* FixedRect(int32_t map, int32_t kind) {
  for (const TBlockRect& r : kBlockRects)
    if (r.map == map && r.kind == kind) return &r;
  return nullptr;
}

void BlockCells(int32_t index, const TMapStructure& s, int32_t elementKind, int32_t map) {
  if (In(elementKind, 200, 299)) {
    BlockStructureCells(index, s.cellRow, s.cellCol, 1, 1);
    return;
  }
  const TBlockRect* r = FixedRect(map, elementKind);
  if (!r) return;
  int32_t y = r->y, x = r->x;
  if (r->ownCell) {
    y = s.cellRow;
    x = s.cellCol;
  } else if (r->lowBelowRow != 0 && s.cellRow < r->lowBelowRow) {
    y = r->lowY;
  }
  BlockStructureCells(index, y, x, r->width, r->height);
}

// The column of the target a structure fighter remembers; false when it
// remembers none (or one that no longer exists).
bool TargetColumn(TVH_Fight& f, const Human& h, int32_t& col) {
  if (h.targetIndex < 0) return false;
  if (h.lastTargetClass == kClassSideA || h.lastTargetClass == kClassSideB) {
    if (h.targetIndex >= TVH_Fight::kCombinedSlots) return false;
    col = f.combined[static_cast<size_t>(h.targetIndex)].cellX;
    return true;
  }
  if (h.lastTargetClass == kClassStructure) {
    const TMapStructure* s = Structure(f, h.targetIndex);
    if (!s) return false;
    col = s->cellCol;
    return true;
  }
  return false;
}

uint8_t CellByte(int64_t v) { return static_cast<uint8_t>(std::clamp<int64_t>(v, 0, TVH_Fight::kSideSlots)); }

}  // namespace battle_structures

void LoadBattleStructures() {
  namespace m = battle_structures;
  if (!VH_Fight || !VH) return;
  TVH_Fight& f = *VH_Fight;
  // Every element query answers the layer's count; an empty layer answers 0.
  const int32_t elements = VH->SceneElementAt(0).value;
  if (elements > TVH_Fight::kMapStructures)
    WriteErrorLog("battle structures: " + std::to_string(elements) + " scene elements; only the first " +
                  std::to_string(TVH_Fight::kMapStructures) + " are structures");
  f.mapStructureCount = std::clamp<int32_t>(elements, 0, TVH_Fight::kMapStructures);
  for (int32_t i = 0; i < f.mapStructureCount; ++i) {
    const TVH::TSceneElementAt e = VH->SceneElementAt(i);
    const int32_t kind = e.code;
    if (!m::In(kind, 100, 299)) continue;
    const TElmHandle* element = SceneHandle ? SceneHandle->Element(m::kSceneLayer, i) : nullptr;
    const int32_t w = element ? element->FrameWidth : 0, h = element ? element->FrameHeight : 0;
    TMapStructure& s = f.mapStructures[static_cast<size_t>(i)];
    s.inUse = 1;
    s.pixelX = m::AnchorOffsetX(kind, w);
    s.pixelY = m::AnchorOffsetY(kind, h);
    const TVH::TCell cell = TVH::ScreenToCell(s.pixelX + f.viewX + e.x, s.pixelY + f.viewY + e.y, f.viewX, f.viewY,
                                              f.mapPixelWidth, f.mapPixelHeight);
    s.cellRow = cell.row;
    s.cellCol = cell.col;
    s.type = kind;
    s.kind = m::NpcKindOfElement(kind);
    s.id = s.kind + i * m::kIdPerIndex + m::kIdBase;
    s.npcIndex = NpcIdIndex ? NpcIdIndex[s.kind] : 0;
    m::BlockCells(i, s, kind, f.battleMapId);
  }
}

void BlockStructureCells(int32_t index, int32_t y, int32_t x, int32_t width, int32_t height) {
  namespace m = battle_structures;
  if (!VH_Fight) return;
  TVH_Fight& f = *VH_Fight;
  TMapStructure* s = m::Structure(f, index);
  if (s) {
    s->cellRow = y;
    s->cellCol = x;
    s->footCols = width;
    s->footRows = height;
    if (s->state == m::kDestroyed) return;
  }
  // Only cells of the grid: a rectangle reaching past an edge is cut there.
  const int64_t last = std::min<int64_t>(f.areaSizeMinus1, TVH_Fight::kSideSlots);
  const int64_t top = std::max<int64_t>(int64_t{y} - height + 1, 0), bottom = std::min<int64_t>(y, last);
  const int64_t left = std::max<int64_t>(int64_t{x} - width + 1, 0), right = std::min<int64_t>(x, last);
  for (int64_t row = top; row <= bottom; ++row)
    for (int64_t col = left; col <= right; ++col)
      if (TTerrainCell* t = f.TerrainAt(static_cast<int32_t>(row), static_cast<int32_t>(col)))
        t->obstacle = m::kBlockedCost;
}

int32_t StructureAt(int32_t y, int32_t x) {
  namespace m = battle_structures;
  if (!VH_Fight || VH_Fight->warKind != m::kSiegeWarKind) return -1;
  const TVH_Fight& f = *VH_Fight;
  for (int32_t i = m::StructureCount(f) - 1; i >= 0; --i) {
    const TMapStructure& s = f.mapStructures[static_cast<size_t>(i)];
    if (s.inUse && m::Covers(s, y, x)) return i;
  }
  return -1;
}

void UpdateCursorOverStructures() {
  namespace m = battle_structures;
  if (!VH_Fight || VH_Fight->warKind != m::kSiegeWarKind) return;
  TVH_Fight& f = *VH_Fight;
  for (int32_t i = 0; i < m::StructureCount(f); ++i) {
    TMapStructure& s = f.mapStructures[static_cast<size_t>(i)];
    if (s.inUse) s.underCursor = m::Covers(s, f.clickedCellY, f.clickedCellX) ? 1 : 0;
  }
}

void MarkStructureAttackTarget(int32_t y, int32_t x) {
  namespace m = battle_structures;
  if (!VH_Fight || VH_Fight->warKind != m::kSiegeWarKind) return;
  TVH_Fight& f = *VH_Fight;
  const uint8_t command = f.commandUi.pendingCommand;
  const Human& local = f.sideA[0];
  if ((command != 2 && command != 3 && command != 27) || local.actionState != 0) {
    for (TMapStructure& s : f.mapStructures) s.attackTarget = 0;
    return;
  }
  const TBattleCell* cell = f.CellAt(y, x);
  if (!cell || cell->aimMark == 0) return;
  TMapStructure* s = m::Structure(f, StructureAt(y, x));
  if (s && s->ownerCamp != local.camp) s->attackTarget = 1;
}

void MarkStructureAreaHit(int32_t y, int32_t x) {
  namespace m = battle_structures;
  if (!VH_Fight || VH_Fight->warKind != m::kSiegeWarKind) return;
  TVH_Fight& f = *VH_Fight;
  const TBattleCell* cell = f.CellAt(y, x);
  if (!cell || cell->areaMark == 0) return;
  TMapStructure* s = m::Structure(f, StructureAt(y, x));
  if (s && s->ownerCamp != f.sideA[0].camp) s->targetable = 1;
}

void ClearStructureAreaHits() {
  namespace m = battle_structures;
  if (!VH_Fight || VH_Fight->warKind != m::kSiegeWarKind) return;
  for (TMapStructure& s : VH_Fight->mapStructures) s.targetable = 0;
}

void PlaceStructureFighter(int32_t index) {
  namespace m = battle_structures;
  if (!VH_Fight) return;
  TVH_Fight& f = *VH_Fight;
  Human* h = m::SideBFighter(f, index);
  if (!h) return;
  const int32_t kind = h->characterId, map = f.battleMapId;
  int64_t x = 0, y = 0;
  if (kind == m::kBigFighter || kind == m::kWideFighter) {
    const auto row = std::find_if(m::kRowStarts.begin(), m::kRowStarts.end(),
                                  [map](const m::TRowStart& r) { return r.map == map; });
    if (row == m::kRowStarts.end()) return;
    x = int64_t{index} + row->xBase;
    y = row->y;
  } else if (kind == m::kLongFighter) {
    const auto* cells = map == m::kMapHarbour ? &m::kLongStartHarbour
                        : map == m::kMapShore ? &m::kLongStartShore
                                              : nullptr;
    if (!cells || index >= static_cast<int32_t>(cells->size())) return;
    x = (*cells)[static_cast<size_t>(index)].x;
    y = (*cells)[static_cast<size_t>(index)].y;
  } else {
    return;
  }
  // The row start runs past the grid for high slots; those stand on its edge.
  const int64_t last = std::min<int64_t>(f.areaSizeMinus1, TVH_Fight::kSideSlots);
  h->stepTargetX = h->cellX = static_cast<uint8_t>(std::clamp<int64_t>(x, 0, last));
  h->stepTargetY = h->cellY = static_cast<uint8_t>(std::clamp<int64_t>(y, 0, last));
}

void StructureMoveGoal(int32_t index, int32_t& y, int32_t& x) {
  namespace m = battle_structures;
  if (!VH_Fight || VH_Fight->warKind != m::kSiegeWarKind) return;
  TVH_Fight& f = *VH_Fight;
  Human* h = m::SideBFighter(f, index);
  if (!h) return;
  const int32_t kind = h->characterId;
  if (kind != m::kBigFighter && kind != m::kLongFighter && kind != m::kWideFighter) return;
  y = h->cellY;
  h->stepTargetY = h->cellY;
  int32_t col = 0;
  if (!m::TargetColumn(f, *h, col)) return;
  // Beside the target: the body reaches that far to the left of its cell.
  x = col + (kind == m::kWideFighter ? 3 : 8);
  h->stepTargetX = m::CellByte(x);
}

bool IsOnStructureFighter(int32_t index, int32_t y, int32_t x) {
  namespace m = battle_structures;
  if (!VH_Fight) return false;
  const Human* h = m::SideBFighter(*VH_Fight, index);
  if (!h) return false;
  const int32_t kind = h->characterId;
  if (kind == m::kLongFighter) return false;
  if (kind != m::kBigFighter && kind != m::kWideFighter) return true;
  const int64_t dy = int64_t{y} - h->cellY, dx = int64_t{x} - h->cellX;
  return std::any_of(m::kBodySpans.begin(), m::kBodySpans.end(), [&](const m::TBodySpan& s) {
    return s.kind == kind && m::In(h->pose, s.poseLo, s.poseHi) && dy >= s.dyLo && dy <= s.dyHi && dx >= s.dxLo &&
           dx <= s.dxHi;
  });
}

bool IsInStructureFighterArea(int32_t index, int32_t y, int32_t x) {
  if (!VH_Fight) return false;
  const TVH_Fight& f = *VH_Fight;
  if (y > f.areaSizeMinus1 || x > f.areaSizeMinus1) return false;
  const TBattleCell* cell = f.CellAt(y, x);
  return cell && cell->areaMark != 0 && IsOnStructureFighter(index, y, x);
}

bool IsOnLongStructureFighter(int32_t index, int32_t y, int32_t x) {
  namespace m = battle_structures;
  if (!VH_Fight || (index != 0 && index != 3)) return false;
  const Human& h = VH_Fight->sideB[static_cast<size_t>(index)];
  if (h.characterId != m::kLongFighter) return false;
  return y >= h.cellY && y <= h.cellY + h.footRows && x >= h.cellX && x <= h.cellX + h.footCols;
}

int32_t ChooseStructureTarget(int32_t index, int32_t& distance) {
  namespace m = battle_structures;
  distance = 0;
  if (!VH_Fight) return -1;
  TVH_Fight& f = *VH_Fight;
  Human* fighter = m::SideBFighter(f, index);
  if (!fighter) return -1;
  Human& F = *fighter;
  int32_t limit = F.aiParams[m::kSightRangeByte];
  int32_t best = -1;
  for (int32_t i = 0; i < m::StructureCount(f); ++i) {
    const TMapStructure& s = f.mapStructures[static_cast<size_t>(i)];
    if (!s.inUse || s.state == m::kDestroyed || s.ownerCamp == F.camp) continue;
    const int64_t d = std::abs(int64_t{F.cellX} - s.cellCol) + std::abs(int64_t{F.cellY} - s.cellRow);
    if (d <= limit) {
      limit = static_cast<int32_t>(d);
      best = i;
    }
  }
  distance = limit;
  const TMapStructure* remembered =
      F.lastTargetClass == m::kClassStructure ? m::Structure(f, F.targetIndex) : nullptr;
  // Out of sight, the structure it went for stays its aim most of the time.
  if (best == -1 && remembered && remembered->inUse && remembered->state != m::kDestroyed && ProgramRandom(9) > 0)
    best = F.targetIndex;
  if (remembered && remembered->state == m::kDestroyed) {
    F.targetIndex = -1;
    best = -1;
  }
  if (F.aiParams[m::kSeeksTargetsByte] == 0 || F.aiParams[m::kChaseRangeByte] < distance) best = -1;
  if (best != -1) F.lastTargetClass = m::kClassStructure;
  return best;
}
