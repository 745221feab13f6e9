#pragma once
// The registry of every character on the current map: the own character
// and all other players the server reports, in a table of 2800 slots (Count
// characters held, Top one past the highest slot that may hold one; an add
// fills the first free slot below Top before Top grows, a removal frees its
// slot and Top drops only past trailing free slots). It owns the characters.
//
// Besides the table it holds the own character (MyRole), the own click
// path's state, the values of the own character kept over a map change, a
// kept horse, the light-foot jump state, and the shared pictures and frame
// counters of the character drawing.
//
// A character leaves the map through RemoveMan, which first takes it out of
// its walking group (a leaving leader removes its group) and its children,
// so nothing keeps a freed character; its record in the players directory
// stays. The directory's links for the map characters (the glow mark, the
// release of a record a character holds) are installed by the registry while
// it exists.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class Tqo_Man;
class Tqo_Mem8bit;
class Tqo_PlainPic;
class Tqo_PlayerManager;

// One badge effect's sheet and frames.
struct TGenFlash {
  std::unique_ptr<Tqo_Mem8bit> Sheet;
  uint8_t FrameCount = 0;
  uint8_t Layout = 0;  // 1 frames side by side, 2 stacked
  int32_t FrameWidth = 0;
  int32_t FrameHeight = 0;
  int32_t FrameTime = 0;  // ms per frame
};

// The own character's skill effect, kept over a map change.
struct TKeptSkillEffect {
  int32_t Id = 0;
  int32_t DX = 0;
  int32_t DY = 0;
  uint8_t Mode = 0;
  uint32_t Start = 0;
  uint32_t Duration = 0;
};

// What the characters ask of subsystems that know more: the children that
// follow their owners, the free-spot snap of the own character's stop and
// the own character's click path.
// The registry installs the click path step and the free-spot snap itself
// (ClickWalk.cpp), the children's registry the children's links
// (world/children/TDru_ChildManager.h); a test may replace them.
struct TCharacterLinks {
  // The child with that id leaves the map with its owner.
  std::function<void(int32_t childId)> RemoveChild;
  // The owner's children walk (leap) to (x, y); they take a new speed.
  std::function<void(const Tqo_Man& owner, int32_t x, int32_t y, uint8_t direction)> WalkChildren;
  // The owner walks on a boat deck: its children walk there on the deck.
  std::function<void(const Tqo_Man& owner, int32_t x, int32_t y, uint8_t direction)> DeckWalkChildren;
  std::function<void(const Tqo_Man& owner, int32_t x, int32_t y)> LeapChildren;
  std::function<void(const Tqo_Man& owner, int32_t speed)> SetChildrenSpeed;
  // The own child, when it walks with its owner, takes the speed kept over
  // a map change.
  std::function<void(int32_t speed)> SetOwnChildSpeed;
  // The own character, stopped, moves to the nearest free spot of the
  // scene mode's grid.
  std::function<void(Tqo_Man& own, uint8_t sceneMode)> SnapToFreeSpot;
  // One step of the own character's click path, once per frame.
  std::function<void()> StepClickPath;
};

class Tqo_MapCtrl;

// Least version: the boat-crew draw-list pass adds nobody: the ship control panel keeps no crew places yet
class Tqo_ManManager {
 public:
  static constexpr int32_t kCapacity = 2800;
  static constexpr int32_t kNearbyListMax = 256;

  // Loads the shared pictures (a missing entry leaves an empty picture);
  // the table starts empty. Installs the players directory's links.
  Tqo_ManManager();
  // Frees the pictures and every character still held.
  ~Tqo_ManManager();
  Tqo_ManManager(const Tqo_ManManager&) = delete;
  Tqo_ManManager& operator=(const Tqo_ManManager&) = delete;
  // Brings the registry back to what a new one is, without loading the
  // shared pictures again (a new one loads them alike from the same
  // archives): frees every character and lets go of the players directory
  // as the destructor does, and forgets the table, the kept values, the
  // counters, the click path, the links others installed and the sheets
  // loaded when first used. It is left linked to no players directory:
  // LinkPlayerDirectory links the one of now, as the constructor does.
  void Clear();
  // Installs the players directory's links (PlayerManager, when there is
  // one) to this registry.
  void LinkPlayerDirectory();

  // --- The table ---------------------------------------------------------------
  // The first slot below Top holding the id, else -1.
  int32_t IndexOfId(int32_t id) const;
  // The character of a slot; nil for a free slot or an index outside
  // 0..Top - 1.
  Tqo_Man* ManAt(int32_t index) const;
  // The slots 0..Top - 1 as one array (a free slot holds nil), for the
  // scans that visit every character.
  const std::unique_ptr<Tqo_Man>* Slots() const { return mans_.data(); }
  // False with the held slot of the id; else true with the first free slot
  // (below the table's end), -1 when the table is full.
  bool FindSlot(int32_t id, int32_t& index) const;
  // The slot of the id's character, created when the id is not held; -1
  // when the table is full (nothing is created).
  int32_t AddMan(int32_t id);
  // Frees the id's character (nothing when it is not held).
  void RemoveMan(int32_t id);
  // Keeps the own character's values and frees every character (before the
  // own character moves to another map).
  void SaveMyRoleAndClear();
  // Re-creates the own character at (x, y) with its kept values.
  void RestoreMyRole(uint16_t x, uint16_t y);
  // The own character's direction while it walks, else -1.
  int32_t MyWalkDirection() const;
  // Before a map change to or from map 8119: the own character's horse and
  // its values are kept and come back with RestoreMyRole.
  void KeepHorse();

  // --- Per frame -----------------------------------------------------------------
  // The shared counters, every character's step (each in its own guard:
  // one that fails is skipped for the frame) and its glow, banner and badge
  // frames, then the own click path.
  void Update();

  // --- Draw list (ManDrawList.cpp) ---------------------------------------------------
  // The characters on the own map inside the pass rectangle of the scene
  // mode (tile maps x viewLeft - 45 .. viewLeft + 845, y viewTop ..
  // viewTop + 630; modes 1, 6 and 8 60 px wider each side and y to + 660)
  // that are shown, keyed by their foot point (a flying one by its flight
  // height); characters aboard another's boat are left to the crew pass.
  void AddVisibleToDrawList(Tqo_MapCtrl& map, int32_t viewLeft, int32_t viewTop);
  // The coach view's pass: the characters and children whose cart link is
  // the cart the player rides, at their interior seats.
  void AddCartRidersToDrawList(Tqo_MapCtrl& map, int32_t viewLeft, int32_t viewTop);
  void AddBoatCrewToDrawList(Tqo_MapCtrl& map, int32_t viewLeft, int32_t viewTop);

  // --- Lookups -------------------------------------------------------------------
  // The ids of the other characters around the own one (not on a sea ship):
  // in scene modes 2, 3 and 5 those of its map within 400 x 300 of it, in
  // slot order, at most 250; otherwise the characters of the map view's
  // last draw list, in list order, at most 251. The count.
  uint8_t ListNearbyIds(std::array<int32_t, kNearbyListMax>& ids) const;
  static std::string FactionName(int32_t factionId);
  // A character's player record is the directory's own record, so the sect
  // and guild lists' refresh of the directory (RefreshSectNames,
  // RefreshOrgNames) renames the characters as well.
  // Whether the 16-pixel cell lies on a resource node's site: asked of the
  // world-object table while its node or stall group is loaded.
  bool ItemNpcAt(int32_t column, int32_t row) const;

  // --- Marks -----------------------------------------------------------------------
  // The ground glow of the id's character (the glow sheet is loaded even
  // when the id is not on the map); its removal by slot.
  void SetEffectMark(int32_t id);
  void ClearEffectMark(int32_t index);
  // Least version: the projectile manager that marks hit characters (SetItemNpcHitMark, SetKongFuHitMark) is not built
  // The hit marks of a projectile (by slot).
  void SetItemNpcHitMark(int32_t index);
  void SetKongFuHitMark(int32_t index);
  // Ends the flying state of the character in the slot at once.
  void ClearFlight(int32_t index);

  // --- Couple flight (CoupleFlight.cpp) ----------------------------------------------
  // Eight points of a circle of radius r around the view point (x, y), laid
  // on the ground plane and taken back to the view: top, then round
  // counter-clockwise (point 2 left, 4 bottom, 6 right); a point beyond
  // 0..65535 is held to that range.
  static std::array<std::array<uint16_t, 2>, 8> FlightCircle(int32_t x, int32_t y, int32_t r);
  // The character's circle of radius 30 around (x, y).
  void SetFlightPoints(int32_t index, int32_t x, int32_t y);
  // The character rises alone onto its circle (centre 30 px to its left),
  // from point 6 towards point 7, its hearts shown.
  void StartFlight(int32_t index);
  // The partner joins the one circling (the ids swap when only the second
  // circles): from point 2 towards point 3; both fly the shorter of their
  // flight times from now.
  void JoinFlight(int32_t idA, int32_t idB);
  // Both come down; when either is not circling, both are cleared at once
  // (the own character, flying, loses its strength pool).
  void LandFlight(int32_t idA, int32_t idB);
  // The own character's flight time: its strength pool div 50.
  static int32_t OwnFlightSeconds(const Tqo_Man& own);

  // --- Click walks, path steps, reach tests, light-foot jumps (ClickWalk.cpp) ---
  // A map point becomes a walk of the own character: straight when the
  // cell line is open, else along a searched path leg by leg (the path step
  // starts the next leg whenever the character stands). Every leg is
  // reported (TGameSession::RequestWalk); a deck walk sends the ship
  // position instead. While the own character leads a group, the click
  // walks go through the group. A leg to a point beyond 0..65535, which no
  // request can carry, is not walked.
  void WalkClickTile(int32_t x, int32_t y);
  void WalkClickScene(int32_t x, int32_t y);
  void WalkClickDeck(int32_t x, int32_t y);
  void WalkClickDiamond(int32_t x, int32_t y);
  // The leader's orders to a member (op 28): always the own character's
  // own walk.
  void WalkOrderTile(int32_t x, int32_t y);
  void WalkOrderScene(int32_t x, int32_t y);
  void WalkOrderDiamond(int32_t x, int32_t y) { WalkDiamond(x, y, true); }
  // The path step: the next leg once the own character stands.
  void StepClickPath();
  // Whether the own character can walk to the character (on this map,
  // inside a window around both).
  bool CanReach(int32_t id);
  bool CanReachMan(const Tqo_Man* man);
  // The Alt hotkey: switches the light-foot mode on (tile maps, no horse,
  // coach or boat; a kite with a walking class, the jump charm, or inner
  // force 5) or tells why not.
  void SwitchLightFootOn();
  // The cells the jump reaches, marked around the own character: twice the
  // kite's walking class (KiteSpeedClass) when it has one, else 10 with
  // the jump charm (item 26099 in place 9), else twice the lightness art's.
  void DrawLightFootRange(int32_t viewLeft, int32_t viewTop);
  // The range of the equipped lightness art (0 with the notice when none).
  int32_t JumpRangeOfArt();
  // The range of a lightness class at a level; 0 outside the table.
  static int32_t JumpRange(int32_t lightClass, int32_t level);
  void LightFootJumpTo(int32_t x, int32_t y);

  // --- Fields, in the game's order -----------------------------------------------------
  int32_t KeptSpeed = 0;
  int32_t PathStep = 0;  // -1 or 0 none, else the next waypoint
  int32_t PathTargetX = 0;
  int32_t PathTargetY = 0;
  int32_t PathOriginCol = 0;
  int32_t PathOriginRow = 0;
  int32_t KeptTrainingKind = 0;
  uint32_t KeptTrainingStart = 0;
  uint32_t KeptTrainingDuration = 0;
  int32_t KeptCarKind = 0;
  TKeptSkillEffect KeptSkillEffect;
  int32_t KeptSecondCarKind = 0;
  int32_t KeptPetKind = 0;
  int32_t Count = 0;
  std::array<int32_t, 14> StatusPictures{};  // 1..13
  std::unique_ptr<Tqo_Mem8bit> KingSheet;
  std::unique_ptr<Tqo_Mem8bit> KingsSheet;
  std::array<std::unique_ptr<Tqo_Mem8bit>, 7> RankSheets;  // 1..6
  std::array<std::unique_ptr<Tqo_Mem8bit>, 7> MarkSheets;  // 0..6
  std::unique_ptr<Tqo_Mem8bit> HeartSheet2;
  std::unique_ptr<Tqo_Mem8bit> HeartSheet1;
  std::unique_ptr<Tqo_Mem8bit> GlowSheet;
  int32_t ShapeCounter = 0;
  std::array<int32_t, 4> RankCounters{};  // 1..3
  int32_t LeaderCounter = 0;
  uint32_t ShapeCounterClock = 0;
  std::array<uint32_t, 4> RankCounterClocks{};  // 1..3
  uint32_t LeaderCounterClock = 0;
  std::array<std::unique_ptr<Tqo_Mem8bit>, 7> GodSheets;  // 1..6
  uint32_t GodCounterClock = 0;
  int32_t GodCounter = 0;
  std::array<TGenFlash, 8> GenFlash;  // 1..7
  std::array<std::unique_ptr<Tqo_Mem8bit>, 25> FlashSheets;  // 1..24
  std::array<std::unique_ptr<Tqo_Mem8bit>, 3> PieceGlowSheets;  // 1..2
  std::array<std::unique_ptr<Tqo_Mem8bit>, 4> FighterSheets;  // 1..3
  int32_t OrgFirstPicture = -1;
  uint8_t KeptHorseKind = 0;
  std::string KeptHorseName;  // 10 bytes
  uint32_t KeptHorseValueA = 0;
  uint16_t KeptHorseValueB = 0;
  uint8_t KeptHorseRoleByte = 0;
  uint8_t HorseKept = 0;
  uint8_t KeptRiding = 0;
  std::unique_ptr<Tqo_PlainPic> RangeMarker;  // 16 x 16 of colour 520
  uint8_t LightFootMode = 0;
  uint8_t LightFootRange = 0;
  Tqo_Man* MyRole = nullptr;
  int32_t Top = 0;
  int32_t ProjectileKind = 0;

  TCharacterLinks Links;

 private:
  void LoadSharedPictures();
  void LoadGlowSheet();
  // The glow and hit-mark sheets back to the empty ones a new registry has
  // until it first draws them.
  void ForgetSheetsLoadedOnUse();
  void LoadHitMarkSheets(bool kongFu);
  // Frees the character of a slot (its children first); Count falls.
  void FreeSlot(int32_t index);
  void LeaveGroup(Tqo_Man& man);
  void StepCounters(Tqo_Man& man, uint32_t now);
  void StartMark(Tqo_Man& man, uint8_t bit);
  // ClickWalk.cpp
  void InstallWalkLinks();
  void UnlinkPlayerDirectory();
  // Lets go of the players directory and frees every character, as the
  // destructor does and Clear begins.
  void FreeEveryCharacter();
  void WalkDiamond(int32_t x, int32_t y, bool order);
  bool ReachSquare(const Tqo_Man& other, int32_t shrink);
  bool deckPath_ = false;  // the path was made by a deck click

  std::vector<std::unique_ptr<Tqo_Man>> mans_;  // kCapacity slots
  // The slot each added id took, so that a lookup need not walk the table;
  // IndexOfId checks the slot still holds the id before it trusts it.
  std::unordered_map<int32_t, int32_t> slotOfId_;
  bool glowLoaded_ = false;
  bool itemNpcMarksLoaded_ = false;
  bool kongFuMarksLoaded_ = false;
  Tqo_PlayerManager* linkedDirectory_ = nullptr;
  int32_t releaseHook_ = 0;
};

extern Tqo_ManManager* qo_Mans;

// Whether the id is one of the game masters' characters.
bool IsGameMasterId(int32_t id);

// The own character, nil while there is no character table or no own
// character on a map.
inline Tqo_Man* OwnMan() { return qo_Mans ? qo_Mans->MyRole : nullptr; }

// The character of the id in the table, nil when there is none.
inline Tqo_Man* ManOfId(int32_t id) { return qo_Mans ? qo_Mans->ManAt(qo_Mans->IndexOfId(id)) : nullptr; }

// The own character's id, 0 while there is no own character.
int32_t OwnManId();
// Whether the id is the own character's (never while there is none).
bool IsOwnManId(int32_t id);
