// The attack and skill ranges and the zone hooks of the headquarters and
// siege battles on arbitrary values. Each input makes a new battle model and
// fills it from a header (bytes past the input's end read as 0):
//   the war kind (byte mod 7: 5, 11, 12, 13, 15, 7, or the next byte as it
//   is); the battle map (an even byte picks 9601..9613, an odd one is
//   followed by any 32-bit map id); the last grid index, the current
//   command, the cursor row and column; a flag byte (bit 0 the reach-marks
//   switch, 1 the move-notice flag, 2 the attack-notice flag, 3 the
//   objects-changed flag); the special cells A, B and C (row, column);
//   the battle controller's four gate slots (32-bit each), linked anchor
//   (16-bit row and column), linked counter and flag;
//   up to 5 fighters (count = byte mod 6), each: a byte whose bit 0 picks
//   side B, the slot (byte mod 250), attack range, area range, the shape
//   (32-bit), the kind (byte mod 9: 700, 38179, 50001..50005, 50000, or a
//   32-bit kind), the aim cell, the cell, camp, tally and action bytes;
//   the object count (any 32-bit value) and up to 23 objects (count = byte
//   mod 24), each at index (16-bit mod 1501) with its in-use byte, kind,
//   presence, anchor (16-bit each), reach depth, variant, state, health,
//   footprint rows and columns (32-bit each), team, shot state, shot cell
//   and trap state;
//   up to 47 cells (count = byte mod 48): row and column (bytes; past 250
//   off the grid), move, attack and area marks, special value (16-bit),
//   in-play byte and terrain cost.
// Then calls until the input ends: a selector byte (mod 22) and its
// arguments. A cell coordinate is a byte less 2 (-2..252), or with the byte
// 255 any 32-bit value; a side code is 1, 2, 4, 3, 0 or -1 (byte mod 6) or
// with a byte past 249 any 32-bit value; a slot a byte (250 and 251 are
// outside the lists) or with 252..255 any 32-bit value; a command 0..300.
// Checked on the way: a normal attack reaches exactly the 3 x 3 block
// around the fighter; no attack reaches further than twice its range (or
// 2); no skill cell lies further from the centre than twice the range, 2
// or the area, unless near the aim or a structure fighter's own aim cell;
// a code above 100 that does not reduce to 3 or 27 answers as its tenth;
// ranges stay 0..255; the centre is never on its own ray or diagonals; and
// a safe-zone row is always a buffer-zone row.
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "FuzzWorld.h"
#include "battle/model/BattleRanges.h"
#include "battle/model/BattleZones.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "core/Lifetime.h"
#include "scene/TZil_KDraw.h"

namespace battle_ranges_fuzz {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

uint64_t MakeOnce() {
  MakeFuzzWorld("battle_ranges");
  CreateGlobal(ProgramLifetime(), VH, "VH");
  CreateGlobal(ProgramLifetime(), Zil_KDraw, "Zil_KDraw");
  return StageLifetime().Mark();
}

// The input read front to back; past its end every value is 0.
class TInput : public TFuzzInput {
 public:
  using TFuzzInput::TFuzzInput;
  int32_t Side() {
    static constexpr int32_t kSides[] = {1, 2, 4, 3, 0, -1};
    const uint8_t b = U8();
    return b < 250 ? kSides[b % 6] : I32();
  }
  int32_t Slot() {
    const uint8_t b = U8();
    return b < 252 ? b : I32();
  }
  int32_t Command() { return U16() % 301; }
};

int64_t Abs(int64_t v) { return v < 0 ? -v : v; }
constexpr int64_t kWindowLimit = 1 << 30;
int64_t Distance(int32_t y1, int32_t x1, int64_t y2, int64_t x2) { return Abs(y1 - y2) + Abs(x1 - x2); }

// The fighter a side code and slot name, as the ranges read it; nullptr
// where they read zeros.
const Human* Fighter(int32_t side, int32_t index) {
  if (index < 0 || index >= TVH_Fight::kSideSlots) return nullptr;
  if (side == 1) return &VH_Fight->sideA[static_cast<size_t>(index)];
  if (side == 2 || side == 4) return &VH_Fight->sideB[static_cast<size_t>(index)];
  return nullptr;
}

void FillModel(TInput& in, TVH_Fight& f) {
  static constexpr uint8_t kWarKinds[] = {5, 11, 12, 13, 15, 7};
  const uint8_t war = in.U8() % 7;
  f.warKind = war < 6 ? kWarKinds[war] : in.U8();
  const uint8_t map = in.U8();
  f.battleMapId = map % 2 == 0 ? 9601 + (map / 2) % 13 : in.I32();
  VH->warKind = f.warKind;
  VH->battleMapId = f.battleMapId;
  f.areaSizeMinus1 = in.U8();
  f.commandUi.pendingCommand = in.U8();
  f.clickedCellY = in.U8();
  f.clickedCellX = in.U8();
  const uint8_t flags = in.U8();
  f.reachMarksSwitch = flags & 1;
  f.moveNoticeFlag = (flags >> 1) & 1;
  f.attackNoticeFlag = (flags >> 2) & 1;
  f.objectsChanged = (flags >> 3) & 1;
  for (TVH_Fight::TItemCell* c : {&f.itemCellA, &f.itemCellB, &f.itemCellC}) {
    c->row = in.U8();
    c->col = in.U8();
  }
  for (int32_t& slot : VH->gateSlots) slot = in.I32();
  VH->linkedAnchorRow = in.U16();
  VH->linkedAnchorCol = in.U16();
  VH->linkedCounter = in.U8();
  VH->linkedFlag = in.U8();

  static constexpr int32_t kKinds[] = {700, 38179, 50001, 50002, 50003, 50004, 50005, 50000};
  for (int32_t n = in.U8() % 6; n > 0; --n) {
    const bool sideB = in.U8() & 1;
    Human& h = (sideB ? f.sideB : f.sideA)[in.U8() % TVH_Fight::kSideSlots];
    h.inUse = 1;
    h.attackRange = in.U8();
    h.areaRange = in.U8();
    h.actionLevel = in.I32();
    const uint8_t kind = in.U8() % 9;
    h.characterId = kind < 8 ? kKinds[kind] : in.I32();
    h.target2Y = in.U8();
    h.target2X = in.U8();
    h.cellY = in.U8();
    h.cellX = in.U8();
    h.camp = in.U8();
    h.holdsTally = in.U8();
    h.actionState = in.U8();
  }

  f.objectCount = in.I32();
  for (int32_t n = in.U8() % 24; n > 0; --n) {
    TBattleObject& o = f.objects[in.U16() % TVH_Fight::kObjects];
    o.inUse = in.U8();
    o.kind = in.U16();
    o.subId = in.U16();
    o.anchorRow = in.U16();
    o.anchorCol = in.U16();
    o.reachDepth = in.U8();
    o.variant = in.U8();
    o.state = in.U8();
    o.durability = in.I32();
    o.footRows = in.I32();
    o.footCols = in.I32();
    o.ownerCamp = in.U8();
    o.animState = in.U8();
    o.targetRow = in.U8();
    o.targetCol = in.U8();
    o.frame = in.U8();
  }

  for (int32_t n = in.U8() % 48; n > 0; --n) {
    const int32_t row = in.U8(), col = in.U8();
    const uint8_t move = in.U8(), aim = in.U8(), area = in.U8();
    const uint16_t item = in.U16();
    const uint8_t inPlay = in.U8(), cost = in.U8();
    if (TBattleCell* cell = f.CellAt(row, col)) {
      cell->moveMark = move;
      cell->aimMark = aim;
      cell->areaMark = area;
      cell->itemId = item;
    }
    if (TTerrainCell* t = f.TerrainAt(row, col)) {
      t->inPlay = inPlay;
      t->obstacle = cost;
    }
  }
}

void CheckAttack(int32_t y, int32_t x, int32_t fy, int32_t fx, int32_t command, int32_t side, int32_t index) {
  const bool hit = IsInAttackRange(y, x, fy, fx, command, side, index);
  const int64_t dy = Abs(int64_t{y} - fy), dx = Abs(int64_t{x} - fx);
  if (command == 2) Check(hit == (dy <= 1 && dx <= 1));
  const int64_t range = AttackRangeOf(side, command, index);
  Check(range >= 0 && range <= 255);
  if (hit) Check(dy + dx <= (range > 1 ? 2 * range : 2));
  const int32_t reduced = command / 10;
  if (command > 100 && reduced != 3 && reduced != 27)
    Check(hit == IsInAttackRange(y, x, fy, fx, reduced, side, index));
}

void CheckSkill(int32_t y, int32_t x, int32_t cy, int32_t cx, int32_t ay, int32_t ax, int32_t command, int32_t side,
                int32_t index) {
  const bool hit = IsInSkillRange(y, x, cy, cx, ay, ax, command, side, index);
  const int64_t range = AttackRangeOf(side, command, index);
  const int64_t area = AreaRangeOf(side, command, index);
  Check(area >= 0 && area <= 255);
  if (hit) {
    const Human* h = Fighter(side, index);
    const int64_t anyArea = h ? h->areaRange : 0;
    const int64_t aroundCentre = range > 1 ? 2 * range : 2;
    const bool nearCentre = Distance(y, x, cy, cx) <= (aroundCentre > anyArea ? aroundCentre : anyArea);
    const bool nearAim = Distance(y, x, ay, ax) <= (anyArea > 2 ? anyArea : 2);
    const bool nearOwnAim = h && Distance(y, x, h->target2Y, h->target2X) <= 2;
    Check(nearCentre || nearAim || nearOwnAim);
  }
  const int32_t reduced = command / 10;
  if (command > 100 && reduced != 3 && reduced != 27)
    Check(hit == IsInSkillRange(y, x, cy, cx, ay, ax, reduced, side, index));
}

void Call(TInput& in) {
  const uint8_t selector = in.U8() % 22;
  switch (selector) {
    case 0: {
      const int32_t side = in.Side(), command = in.I32(), index = in.Slot();
      const int32_t r = AttackRangeOf(side, command, index), a = AreaRangeOf(side, command, index);
      Check(r >= 0 && r <= 255 && a >= 0 && a <= 255);
      break;
    }
    case 1: {
      const int32_t steps = in.I32(), y = in.Coord(), x = in.Coord();
      Check(!OnMainDiagonal(steps, y, x, y, x));
      Check(!OnCrossDiagonal(steps, y, x, y, x));
      const int32_t fy = in.Coord(), fx = in.Coord();
      if (OnMainDiagonal(steps, y, x, fy, fx)) Check(int64_t{y} - fy == int64_t{x} - fx);
      if (OnCrossDiagonal(steps, y, x, fy, fx)) Check(int64_t{y} - fy == int64_t{fx} - x);
      break;
    }
    case 2: {
      const int32_t y = in.Coord(), x = in.Coord(), cy = in.Coord(), cx = in.Coord(), ay = in.Coord(),
                    ax = in.Coord();
      Check(!OnRayTowardAim(cy, cx, cy, cx, ay, ax));
      if (OnRayTowardAim(y, x, cy, cx, ay, ax)) Check((y == cy && cy == ay) || (x == cx && cx == ax));
      break;
    }
    case 3: case 4: case 5: {
      // A fighter's attack range, from a cell given or from its own cell.
      const int32_t side = in.Side(), index = in.Slot(), command = in.Command();
      const Human* h = Fighter(side, index);
      const int32_t fy = selector == 3 || !h ? in.Coord() : h->cellY;
      const int32_t fx = selector == 3 || !h ? in.Coord() : h->cellX;
      const int32_t y = in.Coord(), x = in.Coord();
      CheckAttack(y, x, fy, fx, command, side, index);
      // The cells around, where the window's ends fit in 32 bits.
      if (selector == 5 && Abs(fy) < kWindowLimit && Abs(fx) < kWindowLimit)
        for (int32_t r = fy - 3; r <= fy + 3; ++r)
          for (int32_t c = fx - 3; c <= fx + 3; ++c) CheckAttack(r, c, fy, fx, command, side, index);
      break;
    }
    case 6: case 7: case 8: {
      const int32_t side = in.Side(), index = in.Slot(), command = in.Command();
      const int32_t cy = in.Coord(), cx = in.Coord();
      // The aim on the centre (as the marking lays most shapes) or apart.
      const int32_t ay = selector == 6 ? cy : in.Coord(), ax = selector == 6 ? cx : in.Coord();
      const int32_t y = in.Coord(), x = in.Coord();
      CheckSkill(y, x, cy, cx, ay, ax, command, side, index);
      // The cells around, where the window's ends fit in 32 bits.
      if (selector == 8 && Abs(cy) < kWindowLimit && Abs(cx) < kWindowLimit)
        for (int32_t r = cy - 3; r <= cy + 3; ++r)
          for (int32_t c = cx - 3; c <= cx + 3; ++c) CheckSkill(r, c, cy, cx, ay, ax, command, side, index);
      break;
    }
    case 9: {
      const int32_t row = in.Coord();
      if (InSafeZone(row)) Check(InBufferZone(row));
      break;
    }
    case 10: {
      const int32_t row = in.Coord(), col = in.Coord();
      TrimMoveMarkByZone(row, col);
      break;
    }
    case 11: {
      const int32_t row = in.Coord(), col = in.Coord();
      MarkObjectsUnderAttack(row, col);
      break;
    }
    case 12: {
      const int32_t row = in.Coord(), col = in.Coord();
      IsAreaSpecialCell(row, col);
      break;
    }
    case 13: {
      const int32_t row = in.Coord(), col = in.Coord();
      MarkObjectsInArea(row, col);
      break;
    }
    case 14: ClearObjectAreaFlags(); break;
    case 15: {
      const int32_t row = in.Coord(), col = in.Coord();
      IsTeamObjectAt(row, col, in.I32());
      break;
    }
    case 16: UpdateObjectReach(); break;
    case 17: MarkObjectsUnderCursor(); break;
    case 18: MarkObjectsNearLinked(); break;
    case 19: {
      const int32_t row = in.Coord(), col = in.Coord();
      NoteSpecialCellEntered(row, col);
      break;
    }
    case 20: {
      const int32_t row = in.Coord(), col = in.Coord();
      NoteSpecialCellLeft(row, col);
      break;
    }
    default: {
      // The cursor moves and the current command changes between hooks.
      VH_Fight->clickedCellY = in.U8();
      VH_Fight->clickedCellX = in.U8();
      VH_Fight->commandUi.pendingCommand = in.U8();
      break;
    }
  }
}

}  // namespace battle_ranges_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace z = battle_ranges_fuzz;
  static const uint64_t mark = z::MakeOnce();
  TVH_Fight& f = *CreateFuzzGlobal(StageLifetime(), VH_Fight, "VH_Fight");
  z::TInput in(data, size);
  z::FillModel(in, f);
  while (in.More()) z::Call(in);
  StageLifetime().EndAfter(mark);
  return 0;
}
