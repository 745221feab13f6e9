#pragma once
// The ship manager of a sea map (9800-9899): everything that moves on the
// sea. It keeps the player ships, the NPC ships, the shots in flight, the
// flashes, the deck fires of the damaged own ship, the rain drops and the
// sea headquarters' equipment in fixed tables (a new entry takes the first
// free slot; the slots-used mark bounds every loop), steps them every tick
// and adds the ships of the view to the viewport's draw list every frame.
// The shots and flashes it holds are its own: it answers their questions
// (the ships around a landing point, the ship a flash follows, the splashes
// of a wood burst) and a shot that ends frees itself through
// RemoveProjectiles; FireShot and ShowShotImpact decide the muzzle and the
// flashes by the routines of sea/model/SeaShotEffects.h.
// It holds the two ship tables of the data folder and the voyage: the
// ship the own character is aboard, whether it is under way, the deck
// view, the screen shake, the rain and the distance the captain sailed.
//
// Ship ids up to 100,000,000 are player ships (the captain's character
// id); larger ids are NPC ships, and the operations that take any id look
// in the table the id belongs to. Ids that are not present are ignored.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sea/model/ScreenShake.h"
#include "sea/model/SeaHqBattleSide.h"
#include "sea/model/SeaShotEffects.h"
#include "sea/model/ShipDataFiles.h"
#include "sea/model/ShipSlots.h"
#include "sea/model/TDru_AmmuFire.h"
#include "sea/model/TDru_Ammunition.h"
#include "sea/model/TDru_Boat.h"

class Tqo_PlainPic;
class Tqo_MapCtrl;
class Tqo_MrgFile;
class TDru_NpcBoat;
struct TDru_BoatFire;
struct TDru_SeaRain;
struct Tmek_SeaZoneEqu;
struct Tmek_SeaZoneMark;

// Least version: deck fires, rain drops and the sea headquarters' equipment are records only (they neither step nor draw their pictures; the deck view that would draw the fires comes with the ship control panel); the equipment's own shot (EquipmentShoot remembers the target only) is missing
class TDru_BoatManager final : public TAmmunitionOwner, public TAmmuFireOwner, public TShotEffectsOwner,
                                     public TSeaHqBattleSide {
 public:
  static constexpr int32_t kShipCapacity = 2400;
  static constexpr int32_t kNpcCapacity = 50;
  static constexpr int32_t kFlashCapacity = 1000;
  static constexpr int32_t kProjectileCapacity = 1000;
  static constexpr size_t kDeckFireCapacity = 28;
  static constexpr size_t kRainDropCount = 15;
  static constexpr size_t kSeaZoneEquCapacity = 1000;
  static constexpr size_t kFirePictureCount = 11;

  // Reads the two ship tables of the data folder and the fire pictures,
  // opens the two flash archives and makes the sea-zone mark.
  TDru_BoatManager();
  ~TDru_BoatManager() override;
  TDru_BoatManager(const TDru_BoatManager&) = delete;
  TDru_BoatManager& operator=(const TDru_BoatManager&) = delete;

  // --- The ship tables of the data folder -------------------------------------------------
  // The ship parts of "dat\ShipItem.dat"; empty without the file.
  std::vector<TShipItemRecord> ShipItems;
  // The named NPC ships of "dat\SerShip.Dat" and how many the file gave.
  std::array<TFixedShipRecord, kFixedShipCapacity> FixedShips{};
  int32_t FixedShipCount = 0;
  void LoadShipItems();
  void LoadFixedShips();
  // The first fixed-ship record of the id, or -1.
  int32_t IndexOfFixedShip(int32_t id) const;
  // Least version: the ship-part messages that look parts up by key (IndexOfShipItem) are not built
  // The last ship part with that id, or -1.
  int32_t IndexOfShipItem(uint8_t key) const;

  // --- The tables -------------------------------------------------------------------------
  TShipSlots<TDru_Boat, kShipCapacity> Ships;
  TShipSlots<TDru_NpcBoat, kNpcCapacity> NpcShips;
  TShipSlots<TDru_AmmuFire, kFlashCapacity> Flashes;
  TShipSlots<TDru_Ammunition, kProjectileCapacity> Projectiles;
  std::array<std::unique_ptr<TDru_BoatFire>, kDeckFireCapacity> DeckFires;
  std::array<std::unique_ptr<TDru_SeaRain>, kRainDropCount> RainDrops;
  std::array<std::unique_ptr<Tmek_SeaZoneEqu>, kSeaZoneEquCapacity> SeaZoneEquipment;
  int32_t SeaZoneEquCount = 0;
  // The equipment list of the sea headquarters has arrived.
  bool SeaZoneListReceived = false;
  std::unique_ptr<Tmek_SeaZoneMark> SeaZoneMark;
  // The lanterns' and deck fires' pictures of "pic\BWFire.mrg" (in the
  // order of kFirePictureNames) and the two archives the flashes, deck fires
  // and rain drops read from.
  std::array<std::unique_ptr<Tqo_PlainPic>, kFirePictureCount> FirePictures;
  std::array<std::unique_ptr<Tqo_MrgFile>, 2> FlashArchives;

  // --- Lookups ----------------------------------------------------------------------------
  // The player ship of a slot; nil outside 0..2399 or for a free slot.
  TDru_Boat* BoatAt(int32_t index) const { return Ships.At(index); }
  TDru_NpcBoat* NpcAt(int32_t index) const;
  int32_t IndexOfBoatId(int32_t id) const;
  int32_t IndexOfNpcId(int32_t id) const;
  TDru_Boat* BoatOfId(int32_t id) const { return Ships.At(IndexOfBoatId(id)); }

  // --- Table operations -------------------------------------------------------------------
  // A known id keeps its position, kind and name: only the own ship takes
  // the durability values (and becomes the own-ship reference); another's
  // map character gets its ship link. A new ship is made of the kind, shown,
  // given its look, and linked. The slot, or -1 (full table or bad kind).
  int32_t AddShip(int32_t id, uint8_t kind, const std::string& name, int32_t x, int32_t y, int16_t durability,
                  uint16_t maximum);
  // The figure of the durability; the own ship's damaged flag follows it.
  void UpdateShipLook(TDru_Boat& ship, int16_t durability, uint16_t maximum);
  void UpdateNpcLook(TDru_NpcBoat& ship, int16_t durability, uint16_t maximum);
  // One 14-byte record (NPC id, durability, x, y, target id) / one NPC id of
  // the fixed-ship table. The slot, or -1.
  int32_t AddNpcShip(const std::string& record);
  int32_t AddFixedNpcShip(int32_t id);
  // The player ship of the id, or else the NPC ship of the id, is freed.
  void RemoveShip(int32_t id);
  // Frees every ship but the one of the own character's ship link.
  void ClearShips();
  // A flash of the kind at (x, y), following the ship of the id when it is
  // on the map. The slot, or -1 with every slot taken.
  // The flash is the manager's (it asks the manager for splashes and the
  // followed ship).
  int32_t AddFlash(int32_t id, uint8_t kind, int32_t x, int32_t y, int32_t shipId) override;
  // A ship gun's shot in flight (state 1, no hand offset), owned by the
  // manager: it reports its landing itself and ends through
  // RemoveProjectiles from inside its own step.
  int32_t AddProjectile(uint16_t id, uint8_t kind, uint8_t angle, int32_t sx, int32_t sy, int32_t tx, int32_t ty,
                        bool reportLanding, bool npcShot, uint8_t launcherClass) override;
  void RemoveProjectiles(uint32_t id) override;
  void AddDeckFire(int32_t id, uint8_t kind, int32_t x, int32_t y);
  // The 4-byte ids of the ships within x ± 500 and y ± 400 (right and
  // bottom edges out): other player ships, then NPC ships / every player
  // ship.
  std::string ShipIdsNear(int32_t x, int32_t y) const;
  std::string PlayerShipIdsNear(int32_t x, int32_t y) const;
  // The same ids as numbers, for a shot's landing report (an NPC's shot
  // names the player ships only).
  std::vector<int32_t> ShipIdsNear(int32_t x, int32_t y, bool playersOnly) const override;
  // Inside corner x - 800 .. corner x + 1200, corner y - 600 .. corner y +
  // 600, the corner being the map viewport's top-left map point.
  bool IsNearView(int32_t x, int32_t y) const override;
  // A flash's side: the splashes of a wood burst and where the followed
  // ship is now.
  void AddSplash(uint8_t kind, int32_t x, int32_t y) override;
  void TrimFlashMark() override;
  bool FollowedPosition(int32_t index, bool npc, int32_t& x, int32_t& y) const override;
  // Least version: nothing asks IsOwnShipMoving: item use refuses on the voyage's under-way flag, and the ships' velocity comes with the ship messages
  bool IsOwnShipMoving() const;
  // Reports a point of the own boat's walk on the deck (request 46 of the
  // 0x9C family, two 16-bit values).
  void SendShipPosition(int32_t x, int32_t y) const;

  // --- Tick and frame ---------------------------------------------------------------------
  // One tick at game clock `now` (GameClockMs by default); every entry's
  // step in its own guard.
  void Update();
  void Update(uint32_t now);
  // Adds the shown player ships and the NPC ships of the view box (view x
  // - 150 .. view x + 950, view y .. view y + 740, right and bottom edges
  // out) to the viewport's draw list.
  void Draw(Tqo_MapCtrl& map, int32_t viewX, int32_t viewY);
  // The flashes, the equipment's two flash slots and floating numbers, and
  // the headquarters mark's floating number.
  void DrawEffects(int32_t viewX, int32_t viewY);
  void DrawFlashes(int32_t viewX, int32_t viewY);
  void DrawProjectiles();

  // --- Voyage -----------------------------------------------------------------------------
  // The captain's click on the sea: steers the own ship and adds the leg
  // to the sailed distance (capped at 800).
  void SteerOwnShip(int32_t x, int32_t y);
  // Into the deck view of the own ship (kinds 1 to 6; `click` also kind 7).
  void GoOnDeck(bool click = false);
  bool IsOverDeckSpot(int32_t mouseX, int32_t mouseY) const;
  void PlaceDeckFires();
  // Least version: the ship control panel (its sub-code 26 leaves the ship) and the supplies window's set-sail question (OnSetSailAnswer) are not built
  void LeaveShip();
  void ReseatOnShip();
  void StartRain();
  void StopRain();
  void OnSetSailAnswer(bool yes);
  // The alert areas the own ship entered or left ([9C 3F]).
  void CheckNpcAlerts();
  void MarkNpcTargetsInRange();
  void ReleaseNpcsChasing(int32_t id);

  // --- Messages ---------------------------------------------------------------------------
  // One 19-byte motion record (sub-code 27 without its sub-code byte).
  void UpdateShipMotion(const std::string& record);
  void SetShipMoving(int32_t id, bool moving);
  void SetShipDurability(int32_t id, int16_t durability);
  void SinkShip(int32_t id, int32_t x, int32_t y);
  void SetNpcTarget(int32_t id, int32_t target);
  void FireShot(int32_t shooter, int32_t tx, int32_t ty, uint16_t projectile, uint8_t kind, uint8_t angle,
                bool reportLanding, uint8_t launcherClass);
  void ShowShotImpact(uint16_t flash, uint8_t shipKind, int32_t x, int32_t y, int32_t shipId, uint8_t hitKind);

  // --- The sea-headquarters war (SeaHqBattle points here while the manager exists) ---------
  // Equipment by its 0-based slot below the count.
  bool Equipment(int32_t index, TSeaZoneEquipmentState& out) const override;
  void EquipmentShoot(int32_t index, int32_t x, int32_t value, int32_t y) override;
  // The flash replaces the one in the slot; the manager steps, draws and
  // frees it with the equipment.
  void AddEquipmentFlash(int32_t index, uint8_t kind, int32_t slot, int32_t y, int32_t x) override;
  void SetEquipmentDurability(int32_t index, int32_t durability) override;
  void SetEquipmentLook(int32_t index, uint32_t look) override;
  void StartEquipmentNumber(int32_t index, int32_t value, int32_t x, int32_t y) override;
  void SetSeaGateCells(uint8_t mode, int32_t x, int32_t y) override;
  // Player ships of the list take the side byte / are hidden (1) or shown
  // (2); ids not on the map are skipped, a cut last record is not read.
  void SetShipSides(const std::string& body) override;
  void SetShipsHidden(const std::string& body) override;
  void ClearRequestedFort() override;
  void StartMarkNumber(int32_t value, int32_t x, int32_t y) override;
  void LaunchHeadquartersShot(int32_t x, int32_t y) override;
  void AddHeadquartersFlash(uint8_t kind, int32_t x, int32_t y) override;

  // --- Voyage state -----------------------------------------------------------------------
  // The ship the own character is aboard (captain or crew); 0 when none.
  int32_t OwnShipId = 0;
  bool HasOwnShip() const { return OwnShipId != 0; }
  // The record of the own ship id; nil when none.
  TDru_Boat* OwnShip = nullptr;
  // The deck view: the own character walks on the deck of its ship.
  bool Inside = false;
  // The voyage has started (set by the control panel).
  uint8_t Sailing = 0;
  // The ship kind the control panel holds for the voyage (0 without one).
  uint8_t VoyageKind() const;
  bool EffectsPresent = false;
  bool OwnShipDamaged = false;
  bool DeckFiresPlaced = false;
  TScreenShake Shake;
  // The own ship's position ± 1000 when the rain began, and the rain.
  bool Raining = false;
  int32_t RainLeft = 0, RainTop = 0, RainRight = 0, RainBottom = 0;
  // The display name of the current sea area.
  std::string SeaAreaName;
  uint32_t LastAlertCheck = 0;
  // Distance steered by the own captained ship since the last encounter.
  float SailedDistance = 0;

 private:
  void FreeDeckFires();
  template <typename F>
  void Guarded(const char* what, F&& step);
  bool stepFailureLogged_ = false;
};

extern TDru_BoatManager* Dru_BoatManager;

// The boat view (the deck of the own boat in place of the map) is active:
// the characters then move on their deck points.
inline bool BoatViewActive() { return Dru_BoatManager && Dru_BoatManager->Inside; }
