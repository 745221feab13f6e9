// Movement on the battle grid, the siege structures and the headquarters'
// battle objects on arbitrary values. Each input makes a new battle model
// and fills it from a header (bytes past the input's end read as 0):
//   the war kind (byte), layout digit (byte mod 5), orientation digit
//   (byte mod 3), last grid index (byte), highest camp (byte mod 8, or the
//   byte itself past 249), battle seed
//   (32-bit), the view offset x and y and the area's pixel width and height
//   (16-bit signed each; the cells' screen points are laid out from them),
//   the thinker flag (byte);
//   up to 63 cells (count = byte mod 64): row and column (bytes; past 250
//   off the grid), in-play, start-zone, terrain cost bytes, reach and
//   attack-reach costs (16-bit), and a screen point shift (two signed
//   bytes);
//   up to 31 presences (count = byte mod 32): row, column, camp, shape;
//   up to 7 fighters (count = byte mod 8), each: side (bit 0 of a byte),
//   slot (byte mod 250), cell row and column, camp, move range, light-foot
//   range, kind (16-bit), the 8 path points (x, y, spare), path count, path
//   step, sprite position (16-bit signed each), footprint rows and columns;
//   the object count (32-bit) and up to 11 objects (count = byte mod 12), each
//   at index (16-bit mod 1501): in use, kind, presence, anchor (16-bit each),
//   state, health, footprint rows and columns (32-bit), team;
//   the structure count (32-bit) and up to 11 structures (count = byte mod
//   12), each at index (byte): in use, type, cell row and column, height and
//   width (32-bit each), state, camp, kind.
// Then calls until the input ends: a selector byte (mod 52) and its
// arguments (0..12 movement, 13..31 structures and objects, 32 and 33 the
// cursor cell, 34..51 the range marks, formations and arrays). A
// coordinate is a byte less 2 (-2..252), or with the byte 255 any 32-bit
// value; a side a byte mod 4 (0..3), or with a byte past 249
// any 32-bit value; a slot a byte (250 and 251 are outside the lists) or
// with 252..255 any 32-bit value; a radius a byte mod 32, or with a byte
// past 249 any 32-bit value.
// Checked on the way: the movement routines write no cell past the area
// (the row and column after the last and the border row and column -1 keep
// their costs and features); a search of a fighter records at most 7
// points; a step index the walker leaves points into the path; the clear
// block cell and a single step stay on the grid; IsCellInPlay is false
// off the grid; every search ends (a runaway one would exhaust the stack
// or time out).
// The marking and formation steps set the command state (pending command,
// menu flag, the local fighter's standing, acting and fallen bytes, the
// battle map), a side-A fighter's formation values (cell, camp, facing,
// formation led and joined, fighter id: the own character 7 and the map
// characters 1001..1012 are on the map), equipped arts of a fighter, of the
// own character and the formation button's entry, array codes, the local
// fighter's ranges and shape, the pointer; and call MarkRangeCells (modes
// 0..9, now and then any), mode 4 and the room check, the member recount,
// the cancel, the array cells, the formation button, the drop, the
// formation skill and the single-cell marks. A fighter slot is a byte
// (250: -1, 251: 250, 252: 300, 253..255 any 32-bit value).
// Checked after each of them: nothing is written on the grid's border row
// and column -1 (a row or column past 250 would land there or past the
// grid), and the range and formation marks stay inside the area's last
// row and column (the single-cell marks take any cell 0..250); a cell an
// array remembers lies on the grid; the model's formation flags stay 0 or 1.
// After each input: no cell's array counter is below 0 and no border cell
// carries a mark.
// The connection, the session, the battle values and the map's characters
// are kept for the run; each input gets a new role, sender and battle model,
// the queues emptied and the program's random numbers seeded.
// QO_FUZZ_CHECK_INDEPENDENCE=1 runs each input in the kept world and again
// in a new one, and traps when the two leave other requests, grids,
// formation values or arts.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>

#include "FuzzInput.h"
#include "FuzzWorld.h"
#include "battle/model/BattleCommands.h"
#include "battle/model/BattleFormations.h"
#include "battle/model/BattleMovement.h"
#include "battle/model/BattleObjects.h"
#include "battle/model/BattleRangeMarks.h"
#include "battle/model/BattleStructures.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "core/Lifetime.h"
#include "core/ProgramRandom.h"
#include "net/Tqo_Commute.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/TZil_KBuildingNPC.h"
#include "session/TGameSession.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace battle_grid_fuzz {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

constexpr int32_t kOwnId = 7;
// The map characters besides the own one: ids 1001..1012, the even ids
// with an item in the weapon place (no item table is loaded, so every
// weapon reads as weapon code 0).
constexpr int32_t kFirstMapId = 1001, kMapCharacters = 12;

// The world kept for the run besides the data folder: the connection, the
// session, the battle values and the map's characters; returns the stage
// lifetime's mark after them. (The sender is made for each input and the
// program's random numbers seeded: the requests carry sequence numbers.)
uint64_t MakeKept() {
  // The formation steps send battle commands and the array request.
  CreateGlobal(ProgramLifetime(), Commute, "Commute");
  CreateGlobal(ProgramLifetime(), Session, "Session");
  Session->OwnId = kOwnId;
  CreateGlobal(ProgramLifetime(), VH, "VH");
  for (size_t i = 0; i < VH->randomTable.size(); ++i) VH->randomTable[i] = static_cast<uint8_t>(i * 131 + i / 256);
  // The map's characters stay for the run: nothing the steps call changes
  // them.
  CreateGlobal(StageLifetime(), qo_Mans, "qo_Mans");
  qo_Mans->MyRole = qo_Mans->ManAt(qo_Mans->AddMan(kOwnId));
  for (int32_t i = 0; i < kMapCharacters; ++i)
    if (Tqo_Man* man = qo_Mans->ManAt(qo_Mans->AddMan(kFirstMapId + i)))
      man->Pieces[2].ItemId = static_cast<int16_t>(i % 2 == 0 ? 0 : 1000 + i);
  return StageLifetime().Mark();
}

void FreeKept() {
  for (const void* global : {static_cast<const void*>(&qo_Mans), static_cast<const void*>(&VH),
                             static_cast<const void*>(&Session), static_cast<const void*>(&Commute)})
    FreeGlobal(global);
}

uint64_t MakeOnce() {
  MakeFuzzWorld("battle_grid");
  return MakeKept();
}

// The input read front to back; past its end every value is 0.
class TInput : public TFuzzInput {
 public:
  using TFuzzInput::TFuzzInput;
  int32_t Side() {
    const uint8_t b = U8();
    return b < 250 ? b % 4 : I32();
  }
  int32_t Slot() {
    const uint8_t b = U8();
    return b < 252 ? b : I32();
  }
  // Mostly the radii battles use; now and then any value (a whole-grid
  // computation is slow enough to keep rare).
  int32_t Radius() {
    const uint8_t b = U8();
    return b < 250 ? b % 32 : I32();
  }
  // A side-A slot, and the slots just outside the list.
  int32_t FighterSlot() {
    const uint8_t b = U8();
    if (b < 250) return b;
    if (b == 250) return -1;
    if (b == 251) return TVH_Fight::kSideSlots;
    if (b == 252) return 300;
    return I32();
  }
  // Mostly one of the nine formations, then none, then ids of no formation.
  int32_t FormationSkill() {
    static constexpr int32_t kFormations[] = {101901, 111301, 230601, 261501, 190701,
                                              121201, 361101, 212301, 223301};
    const uint8_t b = U8();
    if (b < 180) return kFormations[b % 9];
    if (b < 200) return 0;
    if (b < 250) return b * 1000 + 1;
    return I32();
  }
  // A martial-art number (skill id div 100): the formations' schools' arts,
  // the art that counts as 2307, or any 16-bit value.
  uint16_t Art() {
    static constexpr uint16_t kArts[] = {1019, 1113, 2306, 2615, 1907, 1212, 3611, 2123,
                                         2233, 3800, 2307, 4127, 4128, 4129, 4130, 0};
    const uint8_t b = U8();
    return b < 200 ? kArts[b % 16] : U16();
  }
  // Mostly the four array skills, then codes inside their span, then any.
  int32_t ArrayCode() {
    const uint8_t b = U8();
    if (b < 160) return 412701 + 100 * (b % 4);
    if (b < 200) return 412701 + (b - 160) * 8;
    if (b < 250) return b < 225 ? 0 : 413101;
    return I32();
  }
  // The commands the marks tell apart, now and then any byte.
  uint8_t Command() {
    static constexpr uint8_t kCommands[] = {0, 1, 2, 3, 4, 5, 6, 16, 17, 18, 19, 20, 27, 7, 170, 14};
    const uint8_t b = U8();
    return b < 200 ? kCommands[b % 16] : U8();
  }
};

// The harness's own passes over the whole grid (the cells' screen points
// and terrain, the checks after an input) go through the grids' storage
// and carry no coverage instrumentation: they run the same way for every
// input, so their branches tell the fuzzer nothing, and with the cells'
// accessors they were most of a short input's time.
#define QO_HARNESS_PASS __attribute__((no_sanitize("coverage")))

// Cell (r, c) of the 252 x 252 grid from -1, as CellAt finds it.
QO_HARNESS_PASS const TBattleCell& GridCell(const TVH_Fight& f, int32_t r, int32_t c) {
  return f.cells.data()[static_cast<size_t>(r + 1) * TVH_Fight::kCellSide + static_cast<size_t>(c + 1)];
}

// The cells' screen points laid out from the view and the area's size,
// every terrain cell an obstacle of cost 1, in play within the area.
QO_HARNESS_PASS void LayOutCells(TVH_Fight& f) {
  const int32_t originX = f.mapPixelWidth / 2 - 96, originY = -(f.mapPixelHeight / 2);
  TTerrainCell* terrain = f.terrain.data();
  TBattleCell* cells = f.cells.data();
  for (int32_t r = 0; r <= 250; ++r)
    for (int32_t c = 0; c <= 250; ++c) {
      TBattleCell& cell = cells[static_cast<size_t>(r + 1) * TVH_Fight::kCellSide + static_cast<size_t>(c + 1)];
      cell.screenX = f.viewX + originX + 48 * (c - r);
      cell.screenY = f.viewY + originY + 16 * (c + r);
      TTerrainCell& t = terrain[static_cast<size_t>(r) * TVH_Fight::kTerrainSide + static_cast<size_t>(c)];
      t.inPlay = r <= f.areaSizeMinus1 && c <= f.areaSizeMinus1;
      t.obstacle = 1;
    }
}

void FillModel(TInput& in, TVH_Fight& f) {
  f.warKind = in.U8();
  VH->warKind = f.warKind;
  f.mapDigitHundreds = in.U8() % 5;
  f.mapDigitThousands = in.U8() % 3;
  f.areaSizeMinus1 = in.U8();
  const uint8_t camps = in.U8();  // mostly a few camps, now and then any
  f.highestCamp = camps < 250 ? camps % 8 : camps;
  f.battleSeed = in.I32();
  f.viewX = in.I16();
  f.viewY = in.I16();
  f.mapPixelWidth = in.I16();
  f.mapPixelHeight = in.I16();
  f.isThinker = in.U8() & 1;
  LayOutCells(f);

  for (int32_t n = in.U8() % 64; n > 0; --n) {
    const int32_t row = in.U8(), col = in.U8();
    const uint8_t inPlay = in.U8(), zone = in.U8(), cost = in.U8();
    const uint16_t reach = in.U16(), attack = in.U16();
    const int8_t shiftX = static_cast<int8_t>(in.U8()), shiftY = static_cast<int8_t>(in.U8());
    if (TTerrainCell* t = f.TerrainAt(row, col)) {
      t->inPlay = inPlay;
      t->startZone = zone;
      t->obstacle = cost;
    }
    if (TBattleCell* cell = f.CellAt(row, col)) {
      cell->reachCost = reach;
      cell->attackReachCost = attack;
      cell->screenX += shiftX;
      cell->screenY += shiftY;
    }
  }

  for (int32_t n = in.U8() % 32; n > 0; --n) {
    const int32_t row = in.U8(), col = in.U8();
    const uint8_t camp = in.U8(), shape = in.U8();
    f.AddCellPresence(1, row, col, camp, shape);
  }

  for (int32_t n = in.U8() % 8; n > 0; --n) {
    const bool sideB = in.U8() & 1;
    Human& h = (sideB ? f.sideB : f.sideA)[in.U8() % TVH_Fight::kSideSlots];
    h.inUse = 1;
    h.cellY = in.U8();
    h.cellX = in.U8();
    h.camp = in.U8();
    h.moveRange = in.U8();
    h.lightFootRange = in.U8();
    h.characterId = in.U16();
    for (auto& p : h.path)
      for (uint8_t& b : p) b = in.U8();
    h.pathCount = in.U8();
    h.pathStep = in.U8();
    h.drawX = in.I16();
    h.drawY = in.I16();
    h.footRows = in.U8();
    h.footCols = in.U8();
    h.ownerSlot = -1;
  }
  f.countA = f.countB = TVH_Fight::kSideSlots;

  f.objectCount = in.I32();
  for (int32_t n = in.U8() % 12; n > 0; --n) {
    TBattleObject& o = f.objects[in.U16() % TVH_Fight::kObjects];
    o.inUse = in.U8();
    o.kind = in.U16();
    o.subId = in.U16();
    o.anchorRow = in.U16();
    o.anchorCol = in.U16();
    o.state = in.U8();
    o.durability = in.I32();
    o.footRows = in.I32();
    o.footCols = in.I32();
    o.ownerCamp = in.U8();
  }

  f.mapStructureCount = in.I32();
  for (int32_t n = in.U8() % 12; n > 0; --n) {
    TMapStructure& s = f.mapStructures[in.U8() % f.mapStructures.size()];
    s.inUse = in.U8();
    s.type = in.U8();
    s.cellRow = in.I32();
    s.cellCol = in.I32();
    s.footRows = in.I32();
    s.footCols = in.I32();
    s.state = in.U8();
    s.ownerCamp = in.U8();
    s.kind = in.U16();
  }
}

// The cells an off-by-one would reach first: the row and column after the
// area's last and the border row and column -1, folded into one value.
uint64_t OutsideArea(const TVH_Fight& f) {
  const int32_t last = f.areaSizeMinus1;
  uint64_t sum = 0;
  auto add = [&](int32_t r, int32_t c) {
    const TBattleCell* cell = f.CellAt(r, c);
    if (!cell) return;
    sum = sum * 1000003 + cell->reachCost;
    sum = sum * 1000003 + cell->attackReachCost;
    sum = sum * 1000003 + cell->terrainKind * 256u + cell->featureValue;
    sum = sum * 1000003 + cell->totalPresence;
    if (const TTerrainCell* t = f.TerrainAt(r, c)) sum = sum * 1000003 + t->obstacle;
  };
  for (int32_t i = -1; i <= 250; ++i) {
    if (last < 250) {
      add(last + 1, i);
      add(i, last + 1);
    }
    add(-1, i);
    add(i, -1);
  }
  return sum;
}

Human* Fighter(int32_t side, int32_t index) {
  if (index < 0 || index >= TVH_Fight::kSideSlots) return nullptr;
  if (side == 1) return &VH_Fight->sideA[static_cast<size_t>(index)];
  if (side == 2) return &VH_Fight->sideB[static_cast<size_t>(index)];
  return nullptr;
}

void CallMovement(TInput& in, uint8_t selector) {
  TVH_Fight& f = *VH_Fight;
  const uint64_t before = OutsideArea(f);
  switch (selector) {
    case 0: {
      const uint8_t b = in.U8();
      const int32_t kind = b == 255 ? in.I32() : b % 12, value = in.I32(), y = in.Coord(), x = in.Coord();
      PlaceBattlefieldFeature(kind, value, y, x);
      break;
    }
    case 1: ScatterBattlefieldFeatures(); break;
    case 2: {
      const int32_t y = in.Coord(), x = in.Coord();
      if (IsCellInPlay(y, x)) Check(y >= 0 && x >= 0 && y <= 250 && x <= 250);
      break;
    }
    case 3: {
      const int32_t y = in.Coord(), x = in.Coord();
      AddOtherCampsPresence(y, x, in.I32());
      break;
    }
    case 4: {
      const int32_t y = in.Coord(), x = in.Coord(), camp = in.U8(), radius = in.Radius(), mode = in.U8() % 3;
      ComputeReachArea(y, x, camp, radius, mode);
      break;
    }
    case 5: case 6: {
      const int32_t y = in.Coord(), x = in.Coord(), camp = in.U8(), radius = in.Radius(), shape = in.I32();
      if (selector == 5) ComputeAttackReach(y, x, camp, radius, shape);
      else ComputeUnitAttackReach(y, x, camp, radius, shape);
      break;
    }
    case 7: {
      const int32_t y = in.Coord(), x = in.Coord(), ty = in.Coord(), tx = in.Coord();
      int32_t oy = -7, ox = -7;
      IsLineClear(y, x, ty, tx, in.Side(), oy, ox);
      Check(oy >= 0 && ox >= 0);
      break;
    }
    case 8: case 9: {
      // A search from a fighter's own cell (as the callers run it) or from
      // any cell, with any direction.
      const int32_t side = in.Side(), index = in.Slot();
      Human* h = Fighter(side, index);
      const int32_t dir = selector == 8 ? 0 : in.U8() % 6;
      const int32_t y = in.Coord(), x = in.Coord();
      const int32_t ty = selector == 8 && h ? h->cellY : in.Coord(), tx = selector == 8 && h ? h->cellX : in.Coord();
      const uint8_t stepBefore = h ? h->pathStep : 0;
      FindMoveStep(dir, y, x, ty, tx, side, index);
      if (h && dir == 0) {
        Check(h->pathCount >= 1 && h->pathCount <= 7);
        Check(h->pathStep == stepBefore || h->pathStep <= 7);
      }
      break;
    }
    case 10: {
      const int32_t side = in.Side(), index = in.Slot();
      AdvanceAlongPath(side, index);
      if (Human* h = Fighter(side, index)) Check(h->pathStep <= 7);
      break;
    }
    case 11: {
      int32_t y = -7, x = -7;
      FindClearBlockCell(in.Slot(), y, x);
      Check(y >= 0 && x >= 0 && y <= 250 && x <= 250);
      break;
    }
    case 12: {
      const int32_t dir = in.I32();
      int32_t y = in.Coord(), x = in.Coord();
      StepInDirection(dir, y, x);
      Check(y >= 0 && x >= 0 && y <= 250 && x <= 250);
      break;
    }
    default: break;
  }
  Check(OutsideArea(f) == before);
}

void CallStructuresAndObjects(TInput& in, uint8_t selector) {
  TVH_Fight& f = *VH_Fight;
  switch (selector) {
    case 13: {
      const int32_t index = in.I32(), y = in.Coord(), x = in.Coord(), w = in.I32(), h = in.I32();
      BlockStructureCells(index, y, x, w, h);
      break;
    }
    case 14: {
      const int32_t y = in.Coord(), x = in.Coord();
      const int32_t s = StructureAt(y, x);
      Check(s >= -1 && s < static_cast<int32_t>(f.mapStructures.size()));
      break;
    }
    case 15: UpdateCursorOverStructures(); break;
    case 16: {
      const int32_t y = in.Coord(), x = in.Coord();
      MarkStructureAttackTarget(y, x);
      break;
    }
    case 17: {
      const int32_t y = in.Coord(), x = in.Coord();
      MarkStructureAreaHit(y, x);
      break;
    }
    case 18: ClearStructureAreaHits(); break;
    case 19: PlaceStructureFighter(in.Slot()); break;
    case 20: {
      const int32_t index = in.Slot();
      int32_t y = in.Coord(), x = in.Coord();
      StructureMoveGoal(index, y, x);
      break;
    }
    case 21: case 22: case 23: {
      const int32_t index = in.Slot(), y = in.Coord(), x = in.Coord();
      if (selector == 21) IsOnStructureFighter(index, y, x);
      else if (selector == 22) IsInStructureFighterArea(index, y, x);
      else IsOnLongStructureFighter(index, y, x);
      break;
    }
    case 24: {
      int32_t distance = 0;
      const int32_t s = ChooseStructureTarget(in.Slot(), distance);
      Check(s >= -1);
      break;
    }
    case 25: {
      const int32_t slot = in.Slot();
      SyncLinkedObjectHealth(slot, in.I32());
      break;
    }
    case 26: {
      const int32_t y = in.Coord(), x = in.Coord();
      TriggerTrapsAt(y, x, in.I32());
      break;
    }
    case 27: TowersChooseShots(); break;
    case 28: {
      const int32_t t = TowerChooseTarget(in.I32());
      Check(t >= -1);
      break;
    }
    case 29: case 30: {
      const int32_t index = in.I32();
      ZilBattleItems::TItem item;
      item.Kind = in.U16();
      item.SecondValue = in.U16();
      item.Row = in.U16();
      item.Column = in.U16();
      item.State = in.U8();
      item.FootRows = in.I32();
      item.FootColumns = in.I32();
      const uint8_t team = in.U8();
      const TSummonLink rule = in.U8() & 1 ? TSummonLink::OwnKind : TSummonLink::FirstSlot;
      if (selector == 29) FillObjectFromItem(f, index, item, team, rule);
      else LinkSummonedFighter(f, index, rule);
      break;
    }
    case 31: f.guardianRef = in.I32(); break;
    default: {
      // The cursor moves between the hooks.
      f.clickedCellY = in.U8();
      f.clickedCellX = in.U8();
      break;
    }
  }
}

// The mark fields of a cell, folded into `sum`: the range marks, the
// formation laid on it and (withCounters) its array counters.
QO_HARNESS_PASS void Mix(uint64_t& sum, uint64_t v) { sum = sum * 1000003 + v; }

QO_HARNESS_PASS void FoldMarks(uint64_t& sum, const TBattleCell& cell, bool withCounters) {
  Mix(sum, cell.moveMark | cell.aimMark << 8 | cell.areaMark << 16 | static_cast<uint64_t>(cell.flashing) << 24);
  Mix(sum, static_cast<uint32_t>(cell.formationSkill));
  Mix(sum, cell.formationCamp | cell.membersNeeded << 8 | static_cast<uint64_t>(cell.formationSchool) << 16);
  Mix(sum, cell.slotA | cell.slotB << 8);
  if (withCounters) {
    int32_t counts[4];
    std::memcpy(counts, &cell.markCount, sizeof counts);
    for (const int32_t count : counts) Mix(sum, static_cast<uint32_t>(count));
  }
}

// The grid's border row and column -1, which no routine takes: a write
// there (or to a column past 250, which lands on the next row's -1) breaks
// the grid's bounds.
QO_HARNESS_PASS uint64_t BorderMarks(const TVH_Fight& f) {
  uint64_t sum = 0;
  for (int32_t i = -1; i <= 250; ++i) {
    FoldMarks(sum, GridCell(f, -1, i), true);
    FoldMarks(sum, GridCell(f, i, -1), true);
  }
  return sum;
}

// The row and column after the area's last: the range and formation marks
// stay inside the area (the arrays may lie anywhere on the grid).
QO_HARNESS_PASS uint64_t MarksPastArea(const TVH_Fight& f) {
  const int32_t last = f.areaSizeMinus1;
  uint64_t sum = 0;
  if (last >= 250) return sum;
  for (int32_t i = 0; i <= 250; ++i) {
    FoldMarks(sum, GridCell(f, last + 1, i), false);
    FoldMarks(sum, GridCell(f, i, last + 1), false);
  }
  return sum;
}

void CallFormationSteps(TInput& in, uint8_t selector) {
  TVH_Fight& f = *VH_Fight;
  Human& local = f.sideA[0];
  switch (selector) {
    case 34: {
      f.commandUi.pendingCommand = in.Command();
      f.commandUi.screenReady = in.U8() % 4;  // 0 the menu closed
      const uint8_t b = in.U8();
      local.inUse = !(b & 8);
      local.arrived = b & 1;
      local.actionState = (b >> 1) & 1;
      local.fallen = (b >> 2) & 1;
      const uint8_t map = in.U8();
      f.battleMapId = map < 8 ? 9600 + map % 4 : map;
      break;
    }
    case 35: {
      Human* h = Fighter(1, in.FighterSlot());
      const uint8_t flags = in.U8(), row = in.U8(), col = in.U8(), camp = in.U8(), facing = in.U8();
      const int32_t led = in.FormationSkill(), joined = in.FormationSkill();
      const uint8_t id = in.U8();
      if (!h) break;
      h->inUse = !(flags & 8);
      h->arrived = flags & 1;
      h->actionState = (flags >> 1) & 1;
      h->fallen = (flags >> 2) & 1;
      h->cellY = row;
      h->cellX = col;
      h->camp = camp;
      h->facing = facing < 240 ? facing % 8 : facing;
      h->formation = led;
      h->formationGranted = joined;
      h->fighterId = id < 200 ? (id % 16 == 0 ? kOwnId : kFirstMapId + id % 16 - 1) : id;
      break;
    }
    case 36: {
      Human* h = Fighter(1, in.FighterSlot());
      const uint8_t slot = in.U8() % 12;
      const uint16_t art = in.Art();
      if (h) h->equippedArts[slot] = art;
      break;
    }
    case 37: {
      auto range = [&] {
        const uint8_t b = in.U8();
        return static_cast<uint8_t>(b < 240 ? b % 20 : b);
      };
      local.moveRange = range();
      local.attackRange = range();
      local.areaRange = range();
      local.lightFootRange = range();
      const uint8_t b = in.U8();
      local.actionLevel = b < 250 ? b % 16 : in.I32();
      break;
    }
    case 38: {
      // Over the centre of a cell (rows and columns -2..253), or any point
      // at all, up to the ends of the 32-bit range.
      const uint8_t how = in.U8();
      if (how & 1) {
        const int32_t y = in.U8() - 2, x = in.U8() - 2;
        const TVH::TPoint p = TVH::CellToScreen(y, x, f.viewX, f.viewY, f.mapPixelWidth, f.mapPixelHeight);
        f.mouseX = p.x, f.mouseY = p.y;
      } else if (how & 2) {
        f.mouseX = in.I32(), f.mouseY = in.I32();
      } else {
        f.mouseX = in.I16(), f.mouseY = in.I16();
      }
      break;
    }
    case 39: {
      const uint8_t b = in.U8();
      const int32_t mode = b < 250 ? b % 10 : in.I32();
      MarkRangeCells(mode, in.FighterSlot());
      break;
    }
    case 40:
      // The formation message's order: the leader's cells, then the room.
      MarkRangeCells(4, in.FighterSlot());
      CheckFormationRoom();
      break;
    case 41: CheckFormationRoom(); break;
    case 42: UpdateFormationMembers(); break;
    case 43: CancelFormation(in.FighterSlot()); break;
    case 44: ClearFormationCells(in.FighterSlot()); break;
    case 45: {
      const int32_t index = in.FighterSlot();
      const uint8_t b = in.U8();
      OccupyArrayCells(index, b < 250 ? b % 6 : in.I32());
      if (const Human* h = Fighter(1, index))
        for (const auto& c : h->formationCells) Check(c.row <= 250 && c.col <= 250);
      break;
    }
    case 46: {
      Human* h = Fighter(1, in.FighterSlot());
      const int32_t code = in.ArrayCode();
      const uint8_t flags = in.U8();
      if (!h) break;
      h->formationCode = code;
      h->formationProgress = flags & 1;
      h->formationLevel = (flags >> 1) & 1;
      h->formationFormed = (flags >> 2) & 1;
      break;
    }
    case 47: {
      // The own character's art of a slot and the formation button's last
      // entry (a martial-art number, as the buttons list them).
      const uint8_t slot = in.U8() % Tqo_Role::kEquippedArts;
      Role->EquippedArts[slot] = static_cast<int16_t>(in.Art());
      TableStructure& button = f.buttons[16];
      button.entryCount = in.U8() % 17;
      const uint8_t b = in.U8();
      button.entries[button.entryCount].skillId = b < 200 ? in.Art() : in.I32();
      break;
    }
    case 48: UseFormationButton(); break;
    case 49: DropOwnFormation(); break;
    case 50: {
      const uint8_t b = in.U8();
      ApplyFormationSkill(b < 200 ? in.Art() : in.I32());
      break;
    }
    default: {
      const uint8_t which = in.U8() % 4;
      const int32_t y = in.Coord(), x = in.Coord();
      if (which == 0) MarkMoveCell(y, x);
      else if (which == 1) MarkJumpCell(y, x);
      else if (which == 2) MarkAttackCell(y, x);
      else MarkAreaCell(y, x);
      break;
    }
  }
}

void Call(TInput& in) {
  const uint8_t selector = in.U8() % 52;
  if (selector <= 12) {
    CallMovement(in, selector);
  } else if (selector <= 33) {
    CallStructuresAndObjects(in, selector);
  } else {
    TVH_Fight& f = *VH_Fight;
    const uint64_t border = BorderMarks(f);
    const bool anyCell = selector == 51;  // the single-cell marks take any cell of the grid
    const uint64_t pastArea = anyCell ? 0 : MarksPastArea(f);
    CallFormationSteps(in, selector);
    Check(BorderMarks(f) == border);
    if (!anyCell) Check(MarksPastArea(f) == pastArea);
    Check(f.formationActive <= 1 && f.formationShortage <= 1);
  }
}

// After the input: no array counter below 0, no mark on the border.
QO_HARNESS_PASS void CheckGrid(const TVH_Fight& f) {
  static_assert(TVH_Fight::kCellSide == 252 && sizeof(TBattleCell::markCount) == 4 * sizeof(int32_t));
  Check(f.cells.size() == static_cast<size_t>(TVH_Fight::kCellSide) * TVH_Fight::kCellSide);
  uint64_t empty = 0;
  FoldMarks(empty, TBattleCell{}, true);
  const TBattleCell* cells = f.cells.data();
  for (int32_t r = -1; r <= 250; ++r)
    for (int32_t c = -1; c <= 250; ++c) {
      const TBattleCell& cell = cells[static_cast<size_t>(r + 1) * TVH_Fight::kCellSide + static_cast<size_t>(c + 1)];
      int32_t counts[4];
      std::memcpy(counts, &cell.markCount, sizeof counts);
      Check(counts[0] >= 0 && counts[1] >= 0 && counts[2] >= 0 && counts[3] >= 0);
      if (r == -1 || c == -1) {
        uint64_t sum = 0;
        FoldMarks(sum, cell, true);
        Check(sum == empty);
      }
    }
}


// FNV-1a over an object's bytes (the grids' records are plain).
QO_HARNESS_PASS void HashBytes(uint64_t& h, const void* data, size_t n) {
  const auto* p = static_cast<const uint8_t*>(data);
  for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
}

// What an input leaves: the requests queued, the grids, the fighters'
// formation values, the command state and the own character's arts.
std::string Outcome(const TVH_Fight& f) {
  std::string out;
  for (const auto* queue : {&Commute->PriorityQueue, &Commute->NormalQueue}) {
    out += "queue";
    for (const std::string& request : *queue) {
      out += ' ';
      for (const char c : request) out += std::to_string(static_cast<uint8_t>(c)) + ".";
    }
    out += '\n';
  }
  uint64_t h = 1469598103934665603ull;
  HashBytes(h, f.cells.data(), f.cells.size() * sizeof(TBattleCell));
  HashBytes(h, f.terrain.data(), f.terrain.size() * sizeof(TTerrainCell));
  HashBytes(h, f.CellEffect.data(), f.CellEffect.size() * sizeof(TCellEffect));
  out += "grids " + std::to_string(h) + "\n";
  for (const auto* side : {&f.sideA, &f.sideB})
    for (const Human& m : *side) {
      if (!m.inUse) continue;
      out += std::to_string(m.cellY) + "," + std::to_string(m.cellX) + " " + std::to_string(m.formationCode) + " " +
             std::to_string(m.formationProgress) + std::to_string(m.formationLevel) +
             std::to_string(m.formationFormed) + " " + std::to_string(m.actionLevel);
      for (const auto& c : m.formationCells) out += " " + std::to_string(c.row) + "," + std::to_string(c.col);
      out += "\n";
    }
  out += "formation " + std::to_string(f.formationActive) + " " + std::to_string(f.formationShortage) + "\narts";
  for (const int16_t art : Role->EquippedArts) out += " " + std::to_string(art);
  return out;
}

// One input; with `outcome`, what it left is written there.
void RunInput(const uint8_t* data, size_t size, uint64_t mark, std::string* outcome) {
  CreateFuzzGlobal(StageLifetime(), Role, "Role");
  Role->RoleId = kOwnId;
  // The requests' sequence numbers: a new sender's, stepped by the
  // program's random numbers from the same seed.
  SeedProgramRandom(1);
  CreateFuzzGlobal(StageLifetime(), MsgSender, "MsgSender");
  Commute->NormalQueue.clear();
  Commute->PriorityQueue.clear();
  ClearAskedBattleCommands();
  TVH_Fight& f = *CreateFuzzGlobal(StageLifetime(), VH_Fight, "VH_Fight");
  TInput in(data, size);
  FillModel(in, f);
  while (in.More()) Call(in);
  CheckGrid(f);
  if (outcome) *outcome = Outcome(f);
  StageLifetime().EndAfter(mark);
}

}  // namespace battle_grid_fuzz

// With QO_FUZZ_CHECK_INDEPENDENCE set, each input runs in the kept world
// and again in one made anew (which is then kept), and the two must leave
// the same outcome.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace z = battle_grid_fuzz;
  static uint64_t mark = z::MakeOnce();
  static const bool checking = std::getenv("QO_FUZZ_CHECK_INDEPENDENCE") != nullptr;
  if (!checking) {
    z::RunInput(data, size, mark, nullptr);
    return 0;
  }
  std::string kept, fresh;
  z::RunInput(data, size, mark, &kept);
  z::FreeKept();
  mark = z::MakeKept();
  z::RunInput(data, size, mark, &fresh);
  if (kept != fresh) {
    std::fprintf(stderr, "the kept world left:\n%s\na new one left:\n%s\n", kept.c_str(), fresh.c_str());
    __builtin_trap();
  }
  return 0;
}
