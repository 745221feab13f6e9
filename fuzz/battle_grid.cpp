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
// Then calls until the input ends: a selector byte (mod 34) and its
// arguments. A coordinate is a byte less 2 (-2..252), or with the byte 255
// any 32-bit value; a side a byte mod 4 (0..3), or with a byte past 249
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
#include <cstddef>
#include <cstdint>

#include "FuzzWorld.h"
#include "battle/model/BattleMovement.h"
#include "battle/model/BattleObjects.h"
#include "battle/model/BattleStructures.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "core/Lifetime.h"
#include "scene/TZil_KBuildingNPC.h"

namespace battle_grid_fuzz {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

uint64_t MakeOnce() {
  MakeFuzzWorld("battle_grid");
  CreateGlobal(ProgramLifetime(), VH, "VH");
  for (size_t i = 0; i < VH->randomTable.size(); ++i) VH->randomTable[i] = static_cast<uint8_t>(i * 131 + i / 256);
  return StageLifetime().Mark();
}

// The input read front to back; past its end every value is 0.
class TInput {
 public:
  TInput(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool More() const { return pos_ < size_; }
  uint8_t U8() { return pos_ < size_ ? data_[pos_++] : 0; }
  uint16_t U16() { return static_cast<uint16_t>(U8() | U8() << 8); }
  int16_t I16() { return static_cast<int16_t>(U16()); }
  int32_t I32() { return static_cast<int32_t>(U16() | static_cast<uint32_t>(U16()) << 16); }
  int32_t Coord() {
    const uint8_t b = U8();
    return b == 255 ? I32() : b - 2;
  }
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

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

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
  const int32_t originX = f.mapPixelWidth / 2 - 96, originY = -(f.mapPixelHeight / 2);
  for (int32_t r = 0; r <= 250; ++r)
    for (int32_t c = 0; c <= 250; ++c) {
      TBattleCell& cell = *f.CellAt(r, c);
      cell.screenX = f.viewX + originX + 48 * (c - r);
      cell.screenY = f.viewY + originY + 16 * (c + r);
      TTerrainCell& t = *f.TerrainAt(r, c);
      t.inPlay = r <= f.areaSizeMinus1 && c <= f.areaSizeMinus1;
      t.obstacle = 1;
    }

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
      TZil_KBuildingNPC::TItem item;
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

void Call(TInput& in) {
  const uint8_t selector = in.U8() % 34;
  if (selector <= 12) CallMovement(in, selector);
  else CallStructuresAndObjects(in, selector);
}

}  // namespace battle_grid_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace z = battle_grid_fuzz;
  static const uint64_t mark = z::MakeOnce();
  TVH_Fight& f = *CreateFuzzGlobal(StageLifetime(), VH_Fight, "VH_Fight");
  z::TInput in(data, size);
  z::FillModel(in, f);
  while (in.More()) z::Call(in);
  StageLifetime().EndAfter(mark);
  return 0;
}
