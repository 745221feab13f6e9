#pragma once
// How a ship's shot leaves its gun and how a hit shows: the muzzle point
// of the big ships (kinds 3-6) by their direction and the firing
// direction, the shot with its muzzle flash, and the flashes of a hit by
// the kind of the ship hit. The ship manager does the adding (it holds the
// projectile and flash tables); these routines decide what is added.
#include <cstdint>

// The ship manager's side of a shot.
class TShotEffectsOwner {
 public:
  virtual ~TShotEffectsOwner();
  // A projectile in flight from the muzzle (mx, my) to (tx, ty); its slot
  // or -1.
  virtual int32_t AddProjectile(uint16_t id, uint8_t kind, uint8_t angle, int32_t mx, int32_t my, int32_t tx,
                                int32_t ty, bool reportLanding, bool npcShot, uint8_t launcherClass) = 0;
  // A flash with its top-left corner at (x, y), following ship `shipId`
  // when not 0; its slot or -1 (a full table).
  virtual int32_t AddFlash(int32_t id, uint8_t kind, int32_t x, int32_t y, int32_t shipId) = 0;
  // Whether (x, y) lies near the view (where a sound is heard).
  virtual bool IsNearView(int32_t x, int32_t y) const = 0;
};

// The ship that fires, as the manager found it.
struct TShooter {
  uint8_t Kind = 0;
  uint8_t Direction = 0;
  int32_t X = 0, Y = 0;
  bool Npc = false;
  // An NPC ship whose target is the own character: this client reports
  // where its shot lands.
  bool TargetsOwnCharacter = false;
};

// Adds the table offset of ship kinds 3..6 to (x, y); other kinds (and a
// direction outside 0..7) stay.
void AdjustMuzzle(uint8_t kind, uint8_t shipDirection, uint8_t firingDirection, int32_t& x, int32_t& y);

// The muzzle (the shooter's position, shifted for kinds 3..6 toward the
// target), the projectile from it and the kind-1 muzzle flash at muzzle -
// (32, 40) under the projectile's id.
void FireShot(TShotEffectsOwner& owner, const TShooter& shooter, int32_t targetX, int32_t targetY,
              uint16_t projectileId, uint8_t kind, uint8_t angle, bool reportLanding, uint8_t launcherClass);

// The flashes of a hit at (x, y) on ship `shipId` of `shipKind` (they
// follow it): hit kind 0 the splinters (kinds 2, 3 or 9), hit kind 1 a fire
// (kind 10), then the wood burst of the big ships (7 or 8) whatever the
// hit; near the view "Ammu01" (hit kind 0) or "Ammu08" (1) sounds.
void ShowShotImpact(TShotEffectsOwner& owner, int32_t flashId, uint8_t shipKind, int32_t x, int32_t y, int32_t shipId,
                    uint8_t hitKind);
