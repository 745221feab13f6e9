// The battle grid's screen geometry, the start placement of the fighters
// and the 8-way facing rule. Every client runs the same placement over the
// same data (start marks, order numbers, shared random numbers), so all of
// them agree on who stands where without telling each other.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>

#include "battle/model/BattleAiServices.h"
#include "battle/model/BattleCommands.h"
#include "battle/model/BattleFieldCodecs.h"
#include "battle/model/BattleMovement.h"
#include "battle/model/BattleStructures.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"

namespace start_placement {

// A fighter's sprite stands this far up and left of its cell's screen point.
constexpr int32_t kSpriteOffsetX = 81, kSpriteOffsetY = 91;
constexpr int32_t kCellHalfWidth = 48, kCellHalfHeight = 16, kCellWidth = 96;
constexpr uint8_t kAlwaysCount = 1;  // presence mode: every cell counts
constexpr uint8_t kNoCampCounter = 255;  // camp 255 has no presence counter
constexpr int32_t kPresenceBlocked = 98;
constexpr int32_t kStartCommand = 227, kFacingCommand = 231;
constexpr uint8_t kTurnEvent = 11;
constexpr size_t kTurnIdOffset = 6;

bool In(int32_t v, int32_t low, int32_t high) { return v >= low && v <= high; }

// The view modes that place nobody on the grid (watching and replays).
bool OffGridView(uint8_t viewMode) { return viewMode == 5 || viewMode == 6 || viewMode == 8; }

bool IsArenaMap(int32_t battleMapId) { return In(battleMapId, 9601, 9603); }

bool StartMarkWarKind(uint8_t w) {
  return w == 1 || In(w, 4, 10) || w == 12 || w == 17 || w == 18 || w == 22 || w == 32;
}

bool TakesOutUnplaced(uint8_t w) {
  return w == 1 || w == 6 || w == 7 || w == 12 || In(w, 17, 26) || w == 31 || w == 32;
}

// Structures and gates that keep the cell the scene gave them.
bool KeepsOwnCell(int32_t kind) {
  return In(kind, 41391, 41399) || In(kind, 44003, 44007) || In(kind, 44009, 44999);
}

}  // namespace start_placement

int32_t TVH_Fight::SetUpCellAnchors() {
  namespace sp = start_placement;
  viewX = 0;
  viewY = 0;
  gridOriginX = mapPixelWidth / 2 - sp::kCellWidth;
  gridOriginY = -(mapPixelHeight / 2);
  areaSizeMinus1 = TVH::HeightToAreaSize(mapPixelHeight);
  for (int32_t y = 0; y <= areaSizeMinus1; ++y)
    for (int32_t x = 0; x <= areaSizeMinus1; ++x) {
      TBattleCell* cell = CellAt(y, x);
      if (!cell) continue;
      cell->anchorX = gridOriginX + sp::kCellHalfWidth * (x - y);
      cell->anchorY = gridOriginY + sp::kCellHalfHeight * (x + y);
      cell->screenX = cell->anchorX + viewX;
      cell->screenY = cell->anchorY + viewY;
    }
  return areaSizeMinus1 + 1;
}

uint8_t TVH_Fight::DirectionTo(int32_t tx, int32_t ty, uint8_t facing, int32_t fx, int32_t fy) {
  const double r = std::abs(static_cast<double>(fy) - ty) / (std::abs(static_cast<double>(fx) - tx) + 0.001);
  const bool diagonal = r > 0.25 && r < 2;
  if (tx > fx && ty < fy && diagonal) return 7;
  if (tx > fx && ty > fy && diagonal) return 5;
  if (tx < fx && ty < fy && diagonal) return 1;
  if (tx < fx && ty > fy && diagonal) return 3;
  if (tx < fx && r <= 0.25) return 2;
  if (tx > fx && r <= 0.25) return 6;
  if (ty < fy) return 0;
  if (ty > fy) return 4;
  return facing;
}

namespace start_placement {

// The placement's working state: the model and the per-camp counts that
// let a cell skip the fighters that cannot take it.
class TPlacement {
 public:
  explicit TPlacement(TVH_Fight& f) : f_(f) {}

  void Run();

 private:
  TVH_Fight& f_;
  // The fighters still looking for a cell, in slot order: side A by group
  // and by group and order number mod the group's quota, side B by camp. A
  // cell asks only the fighters that may take it.
  std::array<std::set<int32_t>, 3> groupSlots_;
  std::array<std::map<int32_t, std::set<int32_t>>, 3> orderSlots_;
  std::array<std::set<int32_t>, 256> campSlots_;

  int32_t CountA() const { return std::min<int32_t>(f_.countA, TVH_Fight::kSideSlots); }
  int32_t CountB() const { return std::min<int32_t>(f_.countB, TVH_Fight::kSideSlots); }
  const TTerrainCell& Terrain(int32_t row, int32_t col) const { return *f_.TerrainAt(row, col); }
  bool StartCapable(int32_t row, int32_t col) const { return Terrain(row, col).inPlay != 0 && IsCellInPlay(row, col); }
  const TBattleCell& Cell(int32_t row, int32_t col) const { return *f_.CellAt(row, col); }

  // Camp 1 faces from its start point toward camp 2's; every other camp the
  // reverse.
  uint8_t FacingOfCamp(uint8_t camp, uint8_t facing) const {
    const auto& a = f_.startPoints[1];
    const auto& b = f_.startPoints[2];
    return camp == 1 ? TVH_Fight::DirectionTo(b.x, b.y, facing, a.x, a.y)
                     : TVH_Fight::DirectionTo(a.x, a.y, facing, b.x, b.y);
  }
  void PutSprite(Human& h, int32_t row, int32_t col) const {
    const TBattleCell& c = Cell(row, col);
    h.screenX = h.drawX = c.screenX - kSpriteOffsetX;
    h.screenY = h.drawY = c.screenY - kSpriteOffsetY;
  }
  void AddPresence(int32_t row, int32_t col, uint8_t camp, uint8_t shape) {
    if (camp == kNoCampCounter) return;
    f_.AddCellPresence(kAlwaysCount, row, col, camp, shape);
  }
  uint8_t GroupOf(const Human& h) const {
    if (h.camp <= 2) return h.camp;
    return f_.warKind == 7 || f_.warKind == 8 ? 2 : 1;
  }
  int32_t Last() const { return f_.areaSizeMinus1; }

  void FindStartAreas();
  void PlaceWarKind3();
  void PlaceLocalAtSpawnCell(int32_t row, int32_t col);
  void PlaceByStartMarks();
  bool TryPlaceSideA(int32_t row, int32_t col);
  bool TryPlaceSideB(int32_t row, int32_t col);
  void Spread(Human& h, int32_t row, int32_t col, int32_t& newRow, int32_t& newCol);
  void TakeOutUnplaced();
  void FaceByWarKind();
};

void TPlacement::Run() {
  FindStartAreas();
  if (f_.warKind == 3) PlaceWarKind3();
  if (StartMarkWarKind(f_.warKind)) PlaceByStartMarks();
  Human& local = f_.sideA[0];
  const uint8_t w = f_.warKind;
  const bool fixedStart = w == 5 || w == 7 || w == 22 || (w == 12 && IsArenaMap(f_.battleMapId));
  if (fixedStart && f_.viewMode != 6 && local.placement == 0 && local.cellX == 0 && local.cellY == 0)
    f_.PlaceLocalAtFixedStart(f_.startPoints[2].x, f_.startPoints[2].y, f_.startPoints[1].x, f_.startPoints[1].y);
  // Fighters waiting off the grid keep where they were as their previous
  // cell.
  for (int32_t slot = 0; slot < CountA(); ++slot) {
    Human& h = f_.sideA[static_cast<size_t>(slot)];
    if (!h.inUse || h.placement == 0) continue;
    h.previousCellX = h.cellX;
    h.previousCellY = h.cellY;
    h.cellX = h.cellY = 0;
  }
  TakeOutUnplaced();
  FaceByWarKind();
  f_.RecountFighters();
  f_.RemarkMoveRange();
}

void TPlacement::FindStartAreas() {
  f_.startPoints = {};
  std::array<int32_t, 3> found{};
  for (int32_t row = 0; row <= Last(); ++row)
    for (int32_t col = 0; col <= Last(); ++col) {
      if (!StartCapable(row, col)) continue;
      const uint8_t zone = Terrain(row, col).startZone;
      if (zone != 1 && zone != 2) continue;
      ++found[zone];
      f_.startPoints[zone] = {Cell(row, col).screenX, Cell(row, col).screenY};
    }
  int32_t quota1 = std::min(found[1], found[2]), quota2 = quota1;
  const uint8_t w = f_.warKind;
  if (w == 5 || w == 11 || w == 13 || w == 15 || (w == 12 && IsArenaMap(f_.battleMapId))) {
    quota1 = 10;
    quota2 = 20;
  }
  // Group 0 (camp 0) counts no start cells: any order number matches.
  f_.startQuotas = {1, std::max(quota1, 1), std::max(quota2, 1)};
  f_.startRounds = {};
}

void TPlacement::PlaceWarKind3() {
  int32_t nextSlot = 0;
  const uint8_t localCamp = f_.sideA[0].camp;
  for (int32_t row = 0; row <= Last(); ++row)
    for (int32_t col = 0; col <= Last(); ++col) {
      if (Terrain(row, col).inPlay == 0) continue;
      if (Cell(row, col).placedKind != 0 && nextSlot < TVH_Fight::kSideSlots) {
        Human& h = f_.sideB[static_cast<size_t>(nextSlot++)];
        if (!OffGridView(f_.viewMode)) {
          h.stepTargetX = h.cellX = static_cast<uint8_t>(col);
          h.stepTargetY = h.cellY = static_cast<uint8_t>(row);
          AddPresence(row, col, h.camp, h.sizeCode);
          PutSprite(h, row, col);
        }
        h.placed = 1;
        // Foes face the camp-1 start from the camp-2 start; friends the
        // other way.
        h.facing = FacingOfCamp(h.camp != localCamp ? 2 : 1, h.facing);
      }
      PlaceLocalAtSpawnCell(row, col);
    }
}

void TPlacement::PlaceLocalAtSpawnCell(int32_t row, int32_t col) {
  Human& local = f_.sideA[0];
  if (local.placed) return;
  const uint8_t zone = Terrain(row, col).startZone;
  const bool campCell = zone == local.camp || (In(f_.battleMapId, 5601, 5603) && zone == 1);
  if (!campCell) return;
  local.previousCellX = local.cellX;
  local.previousCellY = local.cellY;
  local.cellX = static_cast<uint8_t>(col);
  local.cellY = static_cast<uint8_t>(row);
  PutSprite(local, row, col);
  local.placed = 1;
  AddPresence(row, col, local.camp, 0);
  local.facing = FacingOfCamp(local.camp, local.facing);
  f_.UpdateCameraTarget(local.drawX, local.drawY);
  SendBattleCommand(kStartCommand, 0, 0);
}

void TPlacement::PlaceByStartMarks() {
  for (int32_t slot = 0; slot < CountA(); ++slot) {
    const Human& h = f_.sideA[static_cast<size_t>(slot)];
    if (!h.inUse || h.placed) continue;
    const uint8_t group = GroupOf(h);
    groupSlots_[group].insert(slot);
    orderSlots_[group][h.order % f_.startQuotas[group]].insert(slot);
  }
  for (int32_t slot = 0; slot < CountB(); ++slot) {
    const Human& h = f_.sideB[static_cast<size_t>(slot)];
    if (h.inUse && !h.placed && !KeepsOwnCell(h.characterId)) campSlots_[h.camp].insert(slot);
  }
  for (int32_t row = 0; row <= Last(); ++row)
    for (int32_t col = 0; col <= Last(); ++col) {
      if (!StartCapable(row, col)) continue;
      const uint8_t zone = Terrain(row, col).startZone;
      if (zone <= 2 && !groupSlots_[zone].empty()) TryPlaceSideA(row, col);
      if (In(row, 1, 149) && In(col, 1, 149)) TryPlaceSideB(row, col);
      // Every start cell met is one round of its camp, taken or not.
      if (zone == 1 || zone == 2) f_.startRounds[zone] = std::min(f_.startRounds[zone] + 1, f_.startQuotas[zone]);
    }
}

// The first fighter in slot order of the cell's group whose order number
// mod the quota is the group's round, or any of the group once the round
// has reached the quota less one, takes the cell.
bool TPlacement::TryPlaceSideA(int32_t row, int32_t col) {
  const uint8_t group = Terrain(row, col).startZone;
  const int32_t quota = f_.startQuotas[group], round = f_.startRounds[group];
  int32_t slot = -1;
  if (round >= quota - 1) {
    slot = *groupSlots_[group].begin();
  } else {
    const auto bucket = orderSlots_[group].find(round);
    if (bucket == orderSlots_[group].end() || bucket->second.empty()) return false;
    slot = *bucket->second.begin();
  }
  Human& h = f_.sideA[static_cast<size_t>(slot)];
  groupSlots_[group].erase(slot);
  orderSlots_[group][h.order % quota].erase(slot);
  if (slot == 0) {
    h.previousCellX = h.cellX;
    h.previousCellY = h.cellY;
    h.cellX = static_cast<uint8_t>(col);
    h.cellY = static_cast<uint8_t>(row);
    PutSprite(h, row, col);
  }
  h.placed = 1;
  // The others' cells come with their own start reports; their presence
  // stands where they are until then, alike on every client.
  if (!OffGridView(f_.viewMode)) AddPresence(h.cellY, h.cellX, h.camp, 0);
  h.facing = FacingOfCamp(group, h.facing);
  if (slot == 0) SendBattleCommand(kStartCommand, 0, 0);
  return true;
}

// The first NPC in slot order whose camp has a start cell here (war kind 1:
// here or next to here) and does not hold the cell (camp 255 is never
// asked) takes it.
bool TPlacement::TryPlaceSideB(int32_t row, int32_t col) {
  std::array<uint8_t, 9> camps{Terrain(row, col).startZone};
  size_t campCount = 1;
  if (f_.warKind == 1)
    for (int32_t dr = -1; dr <= 1; ++dr)
      for (int32_t dc = -1; dc <= 1; ++dc)
        if (const TTerrainCell* t = f_.TerrainAt(row + dr, col + dc))
          if (std::find(camps.begin(), camps.begin() + campCount, t->startZone) == camps.begin() + campCount)
            camps[campCount++] = t->startZone;
  int32_t slot = TVH_Fight::kSideSlots;
  for (size_t i = 0; i < campCount; ++i) {
    const uint8_t camp = camps[i];
    if (campSlots_[camp].empty()) continue;
    if (camp != kNoCampCounter && f_.PresenceAt(row, col, camp) > kPresenceBlocked) continue;
    slot = std::min(slot, *campSlots_[camp].begin());
  }
  if (slot == TVH_Fight::kSideSlots) return false;
  Human& h = f_.sideB[static_cast<size_t>(slot)];
  campSlots_[h.camp].erase(slot);
  int32_t cellRow = row, cellCol = col;
  if (!OffGridView(f_.viewMode)) {
    h.stepTargetX = h.cellX = static_cast<uint8_t>(col);
    h.stepTargetY = h.cellY = static_cast<uint8_t>(row);
    if (f_.warKind == 8) {
      // A structure fighter starts on its own fixed cell instead.
      PlaceStructureFighter(slot);
      cellRow = std::clamp<int32_t>(h.cellY, 0, Last());
      cellCol = std::clamp<int32_t>(h.cellX, 0, Last());
      h.stepTargetX = h.cellX = static_cast<uint8_t>(cellCol);
      h.stepTargetY = h.cellY = static_cast<uint8_t>(cellRow);
    }
    Spread(h, cellRow, cellCol, cellRow, cellCol);
  }
  PutSprite(h, cellRow, cellCol);
  h.placed = 1;
  if (h.curHp > 0 && !OffGridView(f_.viewMode)) AddPresence(cellRow, cellCol, h.camp, h.sizeCode);
  h.facing = FacingOfCamp(h.camp, h.facing);
  return true;
}

// Foes of the local fighter step off their start marks by a shared random
// amount, the same on every client. The spread can reach past the grid (h
// is negative from 9 expected NPCs on, war kind 8 takes up to 7 columns
// off): the cell stops at the grid's edge.
void TPlacement::Spread(Human& h, int32_t row, int32_t col, int32_t& newRow, int32_t& newCol) {
  newRow = row;
  newCol = col;
  const uint8_t w = f_.warKind;
  if (w != 4 && w != 8 && w != 9 && w != 10) return;
  if (h.camp == f_.sideA[0].camp || f_.startLayout == 1 || f_.mapDigitHundreds == 3 || OffGridView(f_.viewMode)) return;
  const int32_t kind = h.characterId;
  const uint8_t index = static_cast<uint8_t>(row + (kind & 0xFF) + col);
  const int32_t q = f_.SharedRandom(index, 4);
  const int32_t half = (7 - static_cast<int32_t>(f_.sideBExpected)) / 2;
  if (w == 8) {
    if (!In(BoatBattleState(), 3, 6) || In(kind, 50001, 50005)) return;
    newCol = col - q - 4;
  } else if (f_.mapDigitThousands == 1) {
    newRow = row + q + 3;
    newCol = col + half;
  } else if (f_.mapDigitThousands == 0) {
    newRow = row + half;
    newCol = col + q + 3;
  } else {
    return;
  }
  newRow = std::clamp<int32_t>(newRow, 0, Last());
  newCol = std::clamp<int32_t>(newCol, 0, Last());
  h.stepTargetX = h.cellX = static_cast<uint8_t>(newCol);
  h.stepTargetY = h.cellY = static_cast<uint8_t>(newRow);
}

void TPlacement::TakeOutUnplaced() {
  if (!TakesOutUnplaced(f_.warKind) || OffGridView(f_.viewMode) || f_.startLayout == 1) return;
  int32_t placed = 0;
  for (int32_t slot = 0; slot < CountB(); ++slot) {
    Human& h = f_.sideB[static_cast<size_t>(slot)];
    if (!h.inUse) continue;
    if (h.placed) ++placed;
    else h.inUse = 0;
  }
  if (placed < f_.sideBExpected) f_.sideBExpected = static_cast<uint8_t>(placed);
}

void TPlacement::FaceByWarKind() {
  Human& local = f_.sideA[0];
  if (f_.warKind == 15) local.facing = 7;
  if (f_.warKind != 13 || IsArenaMap(f_.battleMapId)) return;
  local.facing = 5;
  local.drawFrame = 0;
  for (int32_t slot = 0; slot < CountB(); ++slot) {
    Human& h = f_.sideB[static_cast<size_t>(slot)];
    if (!h.inUse || h.placed) continue;
    if (h.characterId == 58130) {
      h.facing = 1;
      h.drawFrame = 0;
    } else if (h.characterId == 58128 || h.characterId == 58129) {
      h.facing = 3;
      h.drawFrame = 0;
    }
  }
}

}  // namespace start_placement

void TVH_Fight::PlaceAtStart() { start_placement::TPlacement(*this).Run(); }

void TVH_Fight::PlaceLocalAtFixedStart(int32_t camp2X, int32_t camp2Y, int32_t camp1X, int32_t camp1Y) {
  namespace sp = start_placement;
  Human& local = sideA[0];
  const bool camp1 = local.camp == 1;
  auto pick = [&](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    local.cellX = static_cast<uint8_t>(camp1 ? x1 : x2);
    local.cellY = static_cast<uint8_t>(camp1 ? y1 : y2);
  };
  const uint8_t w = warKind;
  const int32_t map = battleMapId;
  if (w == 7) pick(47, 45, 48, 62);
  if (w == 5 || w == 11 || w == 13 || w == 15 || (w == 12 && sp::IsArenaMap(map))) pick(60, 20, 60, 93);
  if (w == 13 && !sp::IsArenaMap(map)) pick(20, 26, 32, 27);
  if (w == 5 && map == 9606) pick(101, 74, 105, 162);
  if (w == 5 && map == 9607) pick(104, 75, 105, 162);
  if (w == 5 && (map == 9608 || map == 9609 || map == 9612 || map == 9613)) pick(101, 77, 105, 162);
  if (w == 5 && (map == 9610 || map == 9611)) pick(102, 74, 105, 162);
  const TBattleCell* cell = CellAt(local.cellY, local.cellX);
  if (cell) {
    local.screenX = local.drawX = cell->screenX - sp::kSpriteOffsetX;
    local.screenY = local.drawY = cell->screenY - sp::kSpriteOffsetY;
  }
  local.placed = 1;
  if (!sp::OffGridView(viewMode) && local.camp != sp::kNoCampCounter)
    AddCellPresence(sp::kAlwaysCount, local.cellY, local.cellX, local.camp, 0);
  local.facing = camp1 ? DirectionTo(camp2X, camp2Y, local.facing, camp1X, camp1Y)
                       : DirectionTo(camp1X, camp1Y, local.facing, camp2X, camp2Y);
  SendBattleCommand(sp::kStartCommand, 0, 0);
}

void TVH_Fight::TurnToward(uint8_t side, uint8_t event, int32_t slot, const std::string& message) {
  namespace sp = start_placement;
  if (event != sp::kTurnEvent || side > 1 || slot < 0 || slot >= kSideSlots) return;
  const int32_t id = Int32FieldAt(message, sp::kTurnIdOffset);
  auto& fighters = side == 0 ? sideA : sideB;
  const int32_t count = std::min<int32_t>(side == 0 ? countA : countB, kSideSlots);
  const Human* found = nullptr;
  for (int32_t i = 0; i < count && !found; ++i) {
    const Human& h = fighters[static_cast<size_t>(i)];
    if (h.inUse && h.fighterId == id) found = &h;
  }
  if (!found) return;
  Human& turner = fighters[static_cast<size_t>(slot)];
  turner.facing = DirectionTo(found->drawX, found->drawY, turner.facing, turner.drawX, turner.drawY);
  if (side == 0) {
    if (slot == 0) SendBattleCommand(sp::kFacingCommand, 0, 0);
  } else if (isThinker) {
    SendBattleCommand(sp::kFacingCommand, 0, 1);
  }
}
