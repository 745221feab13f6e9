#pragma once
// The projectile manager of the current map: the snowballs players throw,
// the sea headquarters' lobbed shells, and the splashes, flashes and bursts
// that go with them. One global (Dru_AmmuManager), made by the first throw
// click, throw message, hit message or headquarters shot (Create) and
// released with everything it holds when a new scene is entered (Release).
// It holds up to 1000 projectiles (TDru_Ammunition) and 1000 effects
// (TDru_AmmuFire), each put in the lowest free slot; a full table drops the
// new one without a word. A mark per table is one past the highest slot that
// may be used.
//
// Per tick the scene steps every projectile (UpdateProjectiles); per frame
// it draws the projectiles, then the effects (DrawProjectiles, DrawEffects),
// both in slot order. A snowball that lands reports it itself (the own
// throw: [98 A1] with the character it strikes, CharacterIdAt) and is
// removed with every projectile of its key; any other projectile that ends
// is freed on its own. An effect steps only while drawn and is freed by the
// drawing pass after its last frame.
//
// Messages (kind 1, snowballs; other kinds are logged and ignored):
//   throw  thrower id (32-bit), throw key, target x, target y (16-bit
//          each): the own thrower gives up one snowball (item 58107, key
//          200) and its projectile reports the character it strikes; a
//          thrower on the map turns to the target (unless transformed) and
//          the snowball leaves its hand at (X - 5, Y - 40), thrown by hand
//          (launcher class 4, the hand's shift and twelve-way direction)
//   hit    throw key, x + 30000, y + 30000 (16-bit each), character id
//          (32-bit): id 0 splashes on the ground at (x - 50, y - 50), else
//          a burst is placed at (x - 30, y - 30) on that character (it does
//          not follow him)
// Least version: the throw table ("dat\snowlen.dat") and the throw strength chosen from it are missing (every throw has strength 45, as with no table), the thrower does not start a throwing action (it only turns), a snow or firecracker hit running out gives its character no splash or hit picture (its projectiles still end), and the status variant of AddFire is not kept
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "sea/model/TDru_AmmuFire.h"
#include "sea/model/TDru_Ammunition.h"

class TDru_AmmuManager final : public TAmmunitionOwner, public TAmmuFireOwner {
 public:
  static constexpr int32_t kSlots = 1000;
  static constexpr int32_t kSnowballMessages = 1;  // the message kind of snowballs
  static constexpr uint8_t kSnowball = TDru_Ammunition::kSnowball;  // projectile kinds
  static constexpr uint8_t kLobbedShell = TDru_Ammunition::kLobbedShot;
  static constexpr uint8_t kThrownFlight = TDru_Ammunition::kThrowClass;  // flight types
  static constexpr uint8_t kLobbedFlight = TDru_Ammunition::kLobClass;
  static constexpr uint8_t kThrownState = TDru_Ammunition::kBallistic;
  static constexpr uint8_t kLobbedState = TDru_Ammunition::kLob;
  static constexpr uint8_t kGroundSplash = 11;      // effect kinds
  static constexpr uint8_t kCharacterBurst = 12;
  static constexpr uint8_t kStrongestThrow = 45;
  static constexpr uint16_t kSnowballItem = 58107;
  static constexpr uint8_t kSnowballKey = 200;
  static constexpr int32_t kHitBias = 30000;

  TDru_AmmuManager() = default;
  ~TDru_AmmuManager() override;
  TDru_AmmuManager(const TDru_AmmuManager&) = delete;
  TDru_AmmuManager& operator=(const TDru_AmmuManager&) = delete;

  // The global, made when absent.
  static TDru_AmmuManager& Create();
  // Frees every projectile and effect and the global itself.
  static void Release();

  // A projectile thrown by hand (state 1) in the lowest free slot: kind,
  // throw strength (angle 15..45), start and target, the report bytes and
  // the flight type (launcher class; 4 shifts the start to the hand). Its
  // slot, or -1 when all are taken (nothing made).
  int32_t LaunchThrown(int32_t key, uint8_t kind, uint8_t strength, int32_t startX, int32_t startY,
                       int32_t targetX, int32_t targetY, uint8_t shipHitReport, uint8_t hitFlag, uint8_t flightType,
                       uint8_t characterHitReport);
  // A lobbed projectile (state 4) in the lowest free slot; the arguments run
  // flight type, hit flag (an NPC-style report), ship-hit report (the
  // landing report with the ships around), then the target and start with y
  // before x, then the strength. A full table: nothing happens.
  void Launch(int32_t key, uint8_t kind, uint8_t flightType, uint8_t hitFlag, uint8_t shipHitReport, int32_t targetY,
              int32_t targetX, int32_t startY, int32_t startX, uint8_t strength);
  // An effect of `kind` at (x, y) in the lowest free slot, linked to map
  // character `characterId` when not 0 and found (its offset from the
  // character kept); its slot, or -1 when full or the kind has no effect.
  // `variant` is the status variant of the character's next effect mark
  // (every caller passes 0).
  int32_t AddFire(int32_t key, uint8_t kind, uint8_t variant, int32_t characterId, int32_t y, int32_t x);
  // Frees every projectile (effect) with the key; the mark drops to one
  // past the highest slot still used (all empty: it stays).
  void RemoveProjectiles(uint32_t key) override;
  // Least version: no step removes the effects of a key (RemoveEffects) yet; tests call it
  void RemoveEffects(int32_t key);

  // The first character of the view list whose hand point (X + 5, Y - 40)
  // lies within (x - 100 .. x + 99, y - 100 .. y + 99); 0 for nobody.
  int32_t CharacterIdAt(int32_t x, int32_t y) const override;
  // A snow or firecracker hit ran out: the projectiles of its id end.
  void FinishCharacterHit(const TDru_AmmuFire& fire) override;

  // The throw and hit messages (layouts above); a short one raises
  // TProtocolError before anything changes.
  void ThrowFromMessage(int32_t kind, const std::string& data);
  void HitFromMessage(int32_t kind, const std::string& data);

  // One step of every projectile below the mark, in slot order; those that
  // ended are freed.
  void UpdateProjectiles();
  // Every projectile below the mark, in slot order, at its map position
  // minus the map view.
  void DrawProjectiles() const;
  // While effects are present: frees the done ones, then steps and draws
  // (keyed, clipped to the game area) the others at their position minus
  // (viewX, viewY); a pass that finds none clears the flag.
  void DrawEffects(int32_t viewX, int32_t viewY);

  const TDru_Ammunition* ProjectileAt(int32_t slot) const;
  const TDru_AmmuFire* EffectAt(int32_t slot) const;

  int32_t ProjectileMark = 0, EffectMark = 0;
  int32_t LiveProjectiles = 0, LiveEffects = 0;
  uint8_t EffectsPresent = 0;

 private:
  TDru_Ammunition* AddProjectile(int32_t key, uint8_t kind, uint8_t strength, int32_t startX, int32_t startY,
                                 int32_t targetX, int32_t targetY, uint8_t flightType, int32_t& slot);
  void FreeProjectile(int32_t slot);
  void FreeEffect(int32_t slot);

  std::array<std::unique_ptr<TDru_Ammunition>, kSlots> projectiles_;
  std::array<std::unique_ptr<TDru_AmmuFire>, kSlots> effects_;
};

extern TDru_AmmuManager* Dru_AmmuManager;
