#include "battle/model/BattleRanges.h"

#include "battle/model/TVH_Fight.h"

namespace battle_ranges {

// The few values of one fighter these tests read, taken once per call: the
// marking pass asks for every cell of a window, so the record is not looked
// up again for each rule.
struct FighterView {
  int64_t attackRange = 0, areaRange = 0, shape = 0, kind = 0, aimY = 0, aimX = 0;
};

constexpr int32_t kCompanionKind = 38179;
constexpr int32_t kFirstStructureKind = 50001, kLastStructureKind = 50005;

// A code above 100 carries the command in its tens.
constexpr int32_t Reduced(int32_t command) { return command > 100 ? command / 10 : command; }

// Commands whose area is the plain distance from the centre.
constexpr bool IsDistanceCommand(int32_t c) {
  return c == 2 || c == 4 || c == 5 || c == 6 || c == 17 || c == 19 || c == 20;
}
// Commands that use the fighter's own ranges.
constexpr bool UsesFighterRange(int32_t c) {
  return c == 3 || c == 4 || c == 5 || c == 6 || c == 17 || c == 19 || c == 20 || c == 27;
}
constexpr bool IsShapedCommand(int32_t c) { return c == 3 || c == 27; }

constexpr int64_t Abs(int64_t v) { return v < 0 ? -v : v; }

// Side 1 is side A, side 2 side B, and side 4 side B too where the caller
// allows it; anything else, a slot outside the lists or no battle has no
// fighter, which reads as all zeros.
FighterView ReadFighter(int32_t side, int32_t index, bool sideFourIsB) {
  FighterView v;
  if (!VH_Fight || index < 0 || index >= TVH_Fight::kSideSlots) return v;
  const Human* h = nullptr;
  if (side == 1) h = &VH_Fight->sideA[static_cast<size_t>(index)];
  else if (side == 2 || (side == 4 && sideFourIsB)) h = &VH_Fight->sideB[static_cast<size_t>(index)];
  if (!h) return v;
  v.attackRange = h->attackRange;
  v.areaRange = h->areaRange;
  v.shape = h->actionLevel;
  v.kind = h->characterId;
  v.aimY = h->target2Y;
  v.aimX = h->target2X;
  return v;
}

int64_t RangeFor(const FighterView& f, int32_t reduced) {
  if (reduced == 2) return 2;
  return UsesFighterRange(reduced) ? f.attackRange : 0;
}

bool MainDiagonal(int64_t steps, int64_t dy, int64_t dx) { return dy == dx && dy != 0 && Abs(dy) <= steps; }
bool CrossDiagonal(int64_t r, int64_t dy, int64_t dx) { return dy == -dx && dy != 0 && Abs(dy) <= r / 2 + 1; }

// Side B's close reach: every one of the 8 neighbours, for side-B fighters
// with an area that are not companions and not of the aimed-area shapes.
bool SideBReach(int32_t side, const FighterView& f, int64_t area, int64_t shape, int64_t dy, int64_t dx) {
  if (side != 2 || f.kind == kCompanionKind || area < 1 || shape == 4 || shape == 5) return false;
  return Abs(dy) + Abs(dx) <= 2 && (Abs(dy) == 1 || Abs(dx) == 1);
}

// The shapes that both tests lay around a reference cell (the fighter's cell
// for the attack range, the centre for the skill area).
bool Line(int64_t r, int64_t dy, int64_t dx) { return (dy == 0 || dx == 0) && Abs(dy) + Abs(dx) <= r; }
bool ShapeThree(int64_t r, int64_t dy, int64_t dx) { return Line(r, dy, dx) || MainDiagonal(r, dy, dx); }
bool ShapeSix(int64_t r, int64_t dy, int64_t dx) {
  const int64_t half = r / 2, reven = (r > 1 && r % 2 != 0) ? r - 1 : r, d = Abs(dy) + Abs(dx);
  if (d > reven) return false;
  return Abs(dy) == half || Abs(dx) == half || (d <= 2 && (Abs(dy) == 1 || Abs(dx) == 1));
}
bool ShapeSeven(int64_t r, int64_t dy, int64_t dx) {
  const int64_t half = r / 2, reven = (r > 1 && r % 2 != 0) ? r - 1 : r;
  return Abs(dy) + Abs(dx) <= reven && (r == 1 || (Abs(dy) <= half && Abs(dx) <= half));
}
bool ShapeNine(int64_t r, int64_t dy, int64_t dx) { return ShapeThree(r, dy, dx) || CrossDiagonal(r, dy, dx); }

// Same colour on a chessboard: the difference of the two cells' sums is
// even (taken on the difference, so cells off the grid on either side of 0
// compare like the others).
bool SameParity(int64_t dy, int64_t dx) { return (dy + dx) % 2 == 0; }

}  // namespace battle_ranges

namespace br = battle_ranges;

int32_t AttackRangeOf(int32_t side, int32_t command, int32_t index) {
  const int32_t c = br::Reduced(command);
  if (c == 2) return 2;
  if (!br::UsesFighterRange(c)) return 0;
  return static_cast<int32_t>(br::ReadFighter(side, index, true).attackRange);
}

int32_t AreaRangeOf(int32_t side, int32_t command, int32_t index) {
  if (!br::UsesFighterRange(br::Reduced(command))) return 0;
  return static_cast<int32_t>(br::ReadFighter(side, index, false).areaRange);
}

bool OnMainDiagonal(int32_t steps, int32_t y, int32_t x, int32_t fy, int32_t fx) {
  return br::MainDiagonal(steps, int64_t{y} - fy, int64_t{x} - fx);
}

bool OnCrossDiagonal(int32_t r, int32_t y, int32_t x, int32_t fy, int32_t fx) {
  return br::CrossDiagonal(r, int64_t{y} - fy, int64_t{x} - fx);
}

bool OnRayTowardAim(int32_t y, int32_t x, int32_t cy, int32_t cx, int32_t ay, int32_t ax) {
  if (y == cy && cy == ay && ((cx < ax && cx < x) || (cx > ax && cx > x))) return true;
  return x == cx && cx == ax && ((cy < ay && cy < y) || (cy > ay && cy > y));
}

bool IsInAttackRange(int32_t y, int32_t x, int32_t fy, int32_t fx, int32_t command, int32_t side, int32_t index) {
  const br::FighterView f = br::ReadFighter(side, index, true);
  const int32_t c = br::Reduced(command);
  const int64_t r = br::RangeFor(f, c);
  const int64_t dy = int64_t{y} - fy, dx = int64_t{x} - fx, d = br::Abs(dy) + br::Abs(dx);

  bool result = false;
  if (br::IsDistanceCommand(c)) result = d <= r;
  // The normal attack reaches the 3 x 3 block, not the diamond of range 2.
  if (c == 2 && (br::Abs(dy) > r / 2 || br::Abs(dx) > r / 2)) result = false;
  if (!br::IsShapedCommand(c)) return result;

  // Only a special attack or ultimate art given as such uses the fighter's
  // shape and area; a reduced code falls back to the plain shape 0.
  const bool shaped = br::IsShapedCommand(command) && (side == 1 || side == 2 || side == 4);
  const int64_t shape = shaped ? f.shape : 0, area = shaped ? f.areaRange : 0;
  if (result || br::SideBReach(side, f, area, shape, dy, dx)) return true;

  switch (shape) {
    case 0: case 4: case 5: case 8: case 10: case 11: case 12: return d <= r;
    case 1: case 2: return br::Line(r, dy, dx);
    case 3: return br::ShapeThree(r, dy, dx);
    case 6: return br::ShapeSix(r, dy, dx);
    case 7: return br::ShapeSeven(r, dy, dx);
    case 9: return br::ShapeNine(r, dy, dx);
    default: return false;
  }
}

bool IsInSkillRange(int32_t y, int32_t x, int32_t cy, int32_t cx, int32_t ay, int32_t ax, int32_t command,
                    int32_t side, int32_t index) {
  const br::FighterView f = br::ReadFighter(side, index, true);
  const int32_t c = br::Reduced(command);
  const int64_t r = br::RangeFor(f, c);
  const int64_t dyc = int64_t{y} - cy, dxc = int64_t{x} - cx, dc = br::Abs(dyc) + br::Abs(dxc);
  const int64_t dya = int64_t{y} - ay, dxa = int64_t{x} - ax, da = br::Abs(dya) + br::Abs(dxa);

  // The area range itself counts only for sides 1 and 2 (side 4 has a range
  // to aim with, but no area).
  const bool areaSide = side == 1 || side == 2;
  bool result = false;
  if (br::IsDistanceCommand(c)) result = dc <= ((areaSide && br::UsesFighterRange(c)) ? f.areaRange : 0);
  // A structure fighter hits around the cell it aims at, whatever it does.
  if (side == 2 && f.kind >= br::kFirstStructureKind && f.kind <= br::kLastStructureKind &&
      br::Abs(int64_t{y} - f.aimY) + br::Abs(int64_t{x} - f.aimX) <= 2)
    result = true;
  if (!br::IsShapedCommand(c)) return result;

  const bool shaped = br::IsShapedCommand(command) && areaSide;
  const int64_t shape = shaped ? f.shape : 0, area = shaped ? f.areaRange : 0;
  if (result || br::SideBReach(side, f, area, shape, dyc, dxc)) return true;

  switch (shape) {
    case 0: return dc <= r;
    case 1: return dc <= r && OnRayTowardAim(y, x, cy, cx, ay, ax);
    case 2: return br::Line(r, dyc, dxc);
    case 3: return br::ShapeThree(r, dyc, dxc);
    case 4: case 5: return dc <= r && da <= area;
    case 6: return br::ShapeSix(r, dyc, dxc);
    case 7: return br::ShapeSeven(r, dyc, dxc);
    case 9: return br::ShapeNine(r, dyc, dxc);
    case 8: {
      const int64_t block = area < 1 ? area : 1;
      return da <= 2 && br::Abs(dya) <= block && br::Abs(dxa) <= block;
    }
    case 10: return dc <= r && da <= 2;
    case 11: return da <= 2 && br::Abs(dya) <= 1 && br::Abs(dxa) <= 1 && br::SameParity(dya, dxa);
    case 12: return dc <= r && da <= 2 && br::SameParity(dya, dxa);
    default: return false;
  }
}
