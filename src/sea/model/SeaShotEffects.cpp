#include "sea/model/SeaShotEffects.h"

#include "media/TsoundForm.h"
#include "sea/model/SeaGeometry.h"

TShotEffectsOwner::~TShotEffectsOwner() = default;

namespace {

struct TMuzzleOffset {
  int8_t X, Y;
};
using TMuzzleRow = TMuzzleOffset[8];

// Kinds 3 and 4: rows by ship direction, columns by firing direction.
constexpr TMuzzleRow kMediumShips[8] = {
    {{0, -10}, {-20, -10}, {-20, -10}, {-20, -10}, {0, -10}, {20, -10}, {20, -10}, {20, -10}},
    {{-10, -25}, {-25, 10}, {-25, 10}, {-25, 10}, {-25, 10}, {-10, -25}, {-10, -25}, {-10, -25}},
    {{-25, -15}, {-25, -15}, {-25, 0}, {-25, 15}, {-25, 15}, {-25, 15}, {-25, 0}, {-25, -15}},
    {{-15, -10}, {-15, -10}, {-15, -10}, {-15, -10}, {10, 15}, {10, 15}, {10, 15}, {10, 15}},
    {{0, -10}, {-20, -10}, {-20, -10}, {-20, -10}, {0, -10}, {20, -10}, {20, -10}, {20, -10}},
    {{15, -10}, {-10, 15}, {-10, 15}, {-10, 15}, {-10, 15}, {15, -10}, {15, -10}, {15, -10}},
    {{10, -10}, {10, -10}, {10, 0}, {10, 15}, {10, 15}, {10, 15}, {10, 0}, {10, -10}},
    {{0, -20}, {0, -20}, {0, -20}, {0, -20}, {25, 0}, {25, 0}, {25, 0}, {25, 0}},
};
// Kinds 5 and 6: one row for each pair of opposite ship directions.
constexpr TMuzzleRow kBigShips[4] = {
    {{0, -10}, {-30, -10}, {-30, -10}, {-30, -10}, {0, -10}, {30, -10}, {30, -10}, {30, -10}},
    {{0, -10}, {-20, 15}, {-20, 15}, {-20, 15}, {0, -10}, {20, -15}, {20, -15}, {20, -15}},
    {{0, -20}, {0, -20}, {0, 0}, {0, 20}, {0, 20}, {0, 20}, {0, 0}, {0, -20}},
    {{0, -10}, {-40, -10}, {-40, -10}, {-40, -10}, {0, -10}, {20, 15}, {20, 15}, {20, 15}},
};

}  // namespace

void AdjustMuzzle(uint8_t kind, uint8_t shipDirection, uint8_t firingDirection, int32_t& x, int32_t& y) {
  if (shipDirection > 7 || firingDirection > 7) return;
  const TMuzzleOffset* o = nullptr;
  if (kind == 3 || kind == 4) o = &kMediumShips[shipDirection][firingDirection];
  else if (kind == 5 || kind == 6) o = &kBigShips[shipDirection % 4][firingDirection];
  if (!o) return;
  x += o->X;
  y += o->Y;
}

void FireShot(TShotEffectsOwner& owner, const TShooter& shooter, int32_t targetX, int32_t targetY,
              uint16_t projectileId, uint8_t kind, uint8_t angle, bool reportLanding, uint8_t launcherClass) {
  int32_t mx = shooter.X, my = shooter.Y;
  const uint8_t firing = DirectionOctant(mx, my, targetX, targetY);
  AdjustMuzzle(shooter.Kind, shooter.Direction, firing, mx, my);
  if (shooter.Npc && shooter.TargetsOwnCharacter) reportLanding = true;
  owner.AddProjectile(projectileId, kind, angle, mx, my, targetX, targetY, reportLanding, shooter.Npc, launcherClass);
  owner.AddFlash(projectileId, 1, mx - 32, my - 40, 0);
}

void ShowShotImpact(TShotEffectsOwner& owner, int32_t flashId, uint8_t shipKind, int32_t x, int32_t y, int32_t shipId,
                    uint8_t hitKind) {
  const int group = shipKind >= 1 && shipKind <= 6 ? (shipKind - 1) / 2 : -1;
  // The hit itself: splinters (hit kind 0) or a fire (hit kind 1).
  static constexpr uint8_t kSplinters[3] = {2, 3, 9};
  static constexpr int32_t kSplinterX[3] = {105, 105, 55}, kSplinterY[3] = {185, 185, 140};
  if (group >= 0 && hitKind == 0)
    owner.AddFlash(flashId, kSplinters[group], x - kSplinterX[group], y - kSplinterY[group], shipId);
  else if (group >= 0 && hitKind == 1)
    owner.AddFlash(flashId, 10, x - 45, y - 65, shipId);
  // The big ships burst into wood whatever the hit.
  if (group == 1) owner.AddFlash(flashId, 7, x - 135, y - 170, shipId);
  else if (group == 2) owner.AddFlash(flashId, 8, x - 155, y - 170, shipId);
  if (!owner.IsNearView(x, y)) return;
  if (hitKind == 0) PlaySoundEffect("Ammu01", true);
  else if (hitKind == 1) PlaySoundEffect("Ammu08", true);
}
