#pragma once
// The projectile manager of the current map: the snowballs players throw
// and the splashes and bursts where they land. One global
// (Dru_AmmuManager), made by the first throw click, throw message or hit
// message (Create) and released with everything it holds when a new scene
// is entered (Release). It holds up to 1000 projectiles and 1000 effects,
// each put in the lowest free slot; a full table drops the new one without
// a word. A mark per table is one past the highest slot that may be used.
//
// Messages (kind 1, snowballs; other kinds are logged and ignored):
//   throw  thrower id (32-bit), throw key, target x, target y (16-bit
//          each): the own thrower gives up one snowball (item 58107, key
//          200) and its projectile reports the character it strikes; a
//          thrower on the map turns to the target (unless transformed) and
//          the snowball leaves its hand at (X - 5, Y - 40)
//   hit    throw key, x + 30000, y + 30000 (16-bit each), character id
//          (32-bit): id 0 splashes on the ground at (x - 50, y - 50), else
//          a burst is placed at (x - 30, y - 30) on that character (it does
//          not follow him)
// Least version: projectiles neither fly nor land and effects neither animate, end nor draw (the projectile and effect objects, the throw table, the throw strength and the thrower's throwing action are missing); a hit removes the projectiles of its key, as their landing would
#include <array>
#include <cstdint>
#include <memory>
#include <string>

class TDru_AmmuManager {
 public:
  static constexpr int32_t kSlots = 1000;
  static constexpr int32_t kSnowballMessages = 1;  // the message kind of snowballs
  static constexpr uint8_t kSnowball = 11;          // projectile kind
  static constexpr uint8_t kThrownFlight = 4;       // flight type
  static constexpr uint8_t kThrownState = 1;
  static constexpr uint8_t kGroundSplash = 11;      // effect kinds
  static constexpr uint8_t kCharacterBurst = 12;
  static constexpr uint16_t kSnowballItem = 58107;
  static constexpr uint8_t kSnowballKey = 200;
  static constexpr int32_t kHitBias = 30000;

  struct TProjectile {
    int32_t Key = 0;
    uint8_t Kind = 0;
    uint8_t State = 0;
    int32_t StartX = 0, StartY = 0, TargetX = 0, TargetY = 0;
    uint8_t ShipHitReport = 0, HitFlag = 0, FlightType = 0;
    uint8_t CharacterHitReport = 0;  // the own throw reports whom it strikes
  };
  struct TEffect {
    int32_t Key = 0;
    uint8_t Kind = 0;
    int32_t X = 0, Y = 0;
    int32_t CharacterIndex = -1;  // the map character it is linked to, -1 none
    int32_t OffsetX = 0, OffsetY = 0;  // character point minus effect point
  };

  // The global, made when absent.
  static TDru_AmmuManager& Create();
  // Frees every projectile and effect and the global itself.
  static void Release();

  // A projectile in the lowest free slot (state thrown); its slot, or -1
  // when all are taken (nothing made).
  int32_t LaunchThrown(int32_t key, uint8_t kind, int32_t startX, int32_t startY, int32_t targetX, int32_t targetY,
                       uint8_t shipHitReport, uint8_t hitFlag, uint8_t flightType, uint8_t characterHitReport);
  // An effect at (x, y) in the lowest free slot, linked to map character
  // `characterId` when not 0 and found; its slot, or -1 when full.
  int32_t AddFire(int32_t key, uint8_t kind, int32_t x, int32_t y, int32_t characterId);
  // Frees every projectile (effect) with the key; the mark drops to one
  // past the highest slot still used (all empty: it stays).
  void RemoveProjectiles(int32_t key);
  void RemoveEffects(int32_t key);

  // The throw and hit messages (layouts above); a short one raises
  // TProtocolError before anything changes.
  void ThrowFromMessage(int32_t kind, const std::string& data);
  void HitFromMessage(int32_t kind, const std::string& data);

  const TProjectile* ProjectileAt(int32_t slot) const;
  const TEffect* EffectAt(int32_t slot) const;

  int32_t ProjectileMark = 0, EffectMark = 0;
  int32_t LiveProjectiles = 0, LiveEffects = 0;
  uint8_t EffectsPresent = 0;

 private:
  std::array<std::unique_ptr<TProjectile>, kSlots> projectiles_;
  std::array<std::unique_ptr<TEffect>, kSlots> effects_;
};

extern TDru_AmmuManager* Dru_AmmuManager;
