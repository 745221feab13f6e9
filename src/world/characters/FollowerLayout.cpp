#include "world/characters/FollowerLayout.h"

#include <algorithm>
#include <array>

#include "scene/TZil_KDraw.h"
#include "world/npcs/NpcRules.h"
#include "world/map/Tqo_MapCtrl.h"

namespace {

using TRow1 = std::array<TFollowerOffset, 1>;
using TRow2 = std::array<TFollowerOffset, 2>;
using TRow3 = std::array<TFollowerOffset, 3>;

// [tile?][direction] for convoys of one, two and three followers.
constexpr std::array<std::array<TRow1, 8>, 2> kOne{{
    {{{{{0, 46}}}, {{{34, 34}}}, {{{46, 0}}}, {{{34, -34}}}, {{{0, -46}}}, {{{-34, -34}}}, {{{-46, 0}}},
      {{{-34, 34}}}}},
    {{{{{0, 34}}}, {{{25, 25}}}, {{{34, 0}}}, {{{25, -25}}}, {{{0, -34}}}, {{{-25, -25}}}, {{{-34, 0}}},
      {{{-25, 25}}}}},
}};

constexpr std::array<std::array<TRow2, 8>, 2> kTwo{{
    {{{{{-20, 38}, {20, 38}}},
      {{{16, 34}, {42, 16}}},
      {{{38, 20}, {30, -18}}},
      {{{42, -16}, {16, -34}}},
      {{{22, -38}, {-22, -38}}},
      {{{-16, -34}, {-42, -16}}},
      {{{-30, -16}, {-38, 22}}},
      {{{-42, 16}, {-16, 34}}}}},
    {{{{{-17, 27}, {17, 27}}},
      {{{11, 27}, {31, 11}}},
      {{{27, 17}, {22, -14}}},
      {{{31, -11}, {11, -17}}},
      {{{17, -27}, {-17, -27}}},
      {{{-11, -27}, {-31, -11}}},
      {{{-22, -14}, {-27, 15}}},
      {{{-31, 11}, {-11, 27}}}}},
}};

constexpr std::array<std::array<TRow3, 8>, 2> kThree{{
    {{{{{-38, 38}, {0, 38}, {38, 38}}},
      {{{8, 46}, {30, 30}, {46, 8}}},
      {{{41, 25}, {38, -4}, {33, -21}}},
      {{{46, -8}, {30, -30}, {8, -46}}},
      {{{38, -38}, {0, -38}, {-38, -38}}},
      {{{-8, -46}, {-30, -30}, {-46, -8}}},
      {{{-33, -21}, {-38, -4}, {-41, 25}}},
      {{{-46, 8}, {-30, 30}, {-8, 46}}}}},
    {{{{{-28, 28}, {0, 28}, {28, 28}}},
      {{{6, 34}, {22, 22}, {34, 6}}},
      {{{32, 18}, {28, -2}, {24, -14}}},
      {{{34, -6}, {22, -22}, {6, -34}}},
      {{{28, -28}, {0, -28}, {-28, -28}}},
      {{{-6, -34}, {-22, -22}, {-34, -6}}},
      {{{-24, -14}, {-28, -2}, {-28, 18}}},
      {{{-34, 6}, {-22, 22}, {-6, 34}}}}},
}};

}  // namespace

TFollowerOffset FollowerOffset(uint8_t mode, uint8_t direction, int32_t count, int32_t place) {
  if (mode != 0 && mode != 1 && mode != 6 && mode != 8) return {};
  if (direction > 7 || count < 1 || count > 3 || place < 0 || place >= count) return {};
  const size_t t = mode == 0 ? 1 : 0;
  const size_t p = static_cast<size_t>(place);
  switch (count) {
    case 1: return kOne[t][direction][p];
    case 2: return kTwo[t][direction][p];
    default: return kThree[t][direction][p];
  }
}

void PlaceFollower(const Tqo_Man& owner, int32_t count, int32_t place, int32_t& x, int32_t& y) {
  const uint8_t mode = npc_rules::SceneMode();
  const TFollowerOffset o = FollowerOffset(mode, owner.Direction, count, place);
  x = std::max(0, x + o.DX);
  y = std::max(0, y + o.DY);
  if (!MapCtrl) return;
  uint16_t cx = static_cast<uint16_t>(std::min(x, 65535));
  uint16_t cy = static_cast<uint16_t>(std::min(y, 65535));
  if (mode == 0 || mode == 1) {
    if (MapCtrl->FindFreeCellNear(cx, cy, 50)) {
      x = cx;
      y = cy;
    }
  } else if (mode == 6 || mode == 8) {
    const Tqo_Man* own = OwnMan();
    if (!own) return;
    if (MapCtrl->AdjustToReachableCell(cx, cy, own->X(), own->Y())) {
      x = cx;
      y = cy;
      return;
    }
    const TKCellGrid* draw = DiamondRenderer(mode);
    if (!draw) return;
    const TPathPoint c = draw->SnapToCell(own->X(), own->Y());
    x = c.X;
    y = c.Y;
  }
}

TLegStep::Outcome StepFollowerLeg(TFollowerLeg leg, int32_t targetX, int32_t targetY, int32_t pace, uint32_t now) {
  const TLegStep step =
      StepWalkLeg({leg.LegStartX, leg.LegStartY, targetX, targetY}, leg.X, leg.Y, pace, now - leg.LegClock, kHorseLeg);
  leg.X = step.X;
  leg.Y = step.Y;
  if (step.Restart) {
    leg.LegStartX = leg.X;
    leg.LegStartY = leg.Y;
    leg.LegClock = now;
  }
  return step.Result;
}
