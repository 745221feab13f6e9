#pragma once
// The children: the registry of every child figure on the current map
// (2800 slots, the same kind of slot table as the characters') and the
// store of the own child's full data (its record, four bags of 310
// entries, equipment, skills, keep and pick-up lists, thresholds), changed
// by the children's messages (handlers/family/ChildMessages.h). The own child can
// be sent to work at a gathering spot and hands restoratives to its owner
// in battle.
//
// A child's id is its owner's player id plus 30000000, computed in 64 bits:
// an owner whose id leaves no room for that (above 2117483647) has no
// child (ChildIdOfOwner).
//
// Every bag operation looks the item up in the item table; an item the
// table does not know is ignored. A child id not in the registry changes
// nothing anywhere.
//
// A child with activity 0 follows its owner (ChildFollowing.cpp): the map
// characters' walks, leaps, deck walks and speed changes reach it through
// the registry's links, which this registry installs. Other players'
// children walk straight to a free point near their owner's target; the
// own child plans a path around blocked cells with its own finders (the
// 16- and 20-pixel and diamond finders of TPathFinders::kOwnChild, never the
// own character's) and steps along it as it stands, in the frame's Update.
// A path always goes on with the grid it was planned on: tile paths in
// 16-pixel cells (deck walks, each point reported as the ship position,
// while the boat view is active), deck paths in 20-pixel cells to their
// end (deck walks only while the boat view is active) and diamond paths by
// their smoothed points. Only the own character's deck walks move the own
// child. A cell outside the finder's window is never searched: the child
// then walks straight to the point.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TDru_ChildMan;
class Tqo_MapCtrl;
class Tqo_MemSur;
class Tqo_Man;

// The child id of an owner; false when the owner can have none.
bool ChildIdOfOwner(int64_t ownerId, int32_t& childId);

struct TChildBagEntry {
  uint16_t ItemId = 0;  // 0 empty
  uint16_t Extra = 0;
  uint8_t Key = 0;
  uint8_t Mark = 0;  // 0 none, 16 marked for taking out, 18 for equipping
};

struct TChildItem {
  uint16_t ItemId = 0;
  uint16_t Extra = 0;
  uint8_t Key = 0;
};

struct TChildSkill {
  uint8_t Code = 0;
  uint8_t Level = 0;
  uint32_t Experience = 0;
};

class TDru_ChildManager {
 public:
  static constexpr int32_t kCapacity = 2800;
  static constexpr int64_t kChildIdOffset = 30000000;
  static constexpr int32_t kBags = 4;
  static constexpr int32_t kBagEntries = 310;
  static constexpr int32_t kRecordBagEntries = 308;
  static constexpr size_t kAppearanceRecordSize = 39;
  static constexpr size_t kOwnChildRecordSize = 1777;
  static constexpr size_t kItemEntrySize = 5;
  static constexpr uint8_t kMarkTakeOut = 16;
  static constexpr uint8_t kMarkEquip = 18;

  TDru_ChildManager();
  ~TDru_ChildManager();
  TDru_ChildManager(const TDru_ChildManager&) = delete;
  TDru_ChildManager& operator=(const TDru_ChildManager&) = delete;

  // --- Registry and records ------------------------------------------------------
  int32_t IndexOfId(int32_t id) const;
  TDru_ChildMan* ChildAt(int32_t index) const;
  TDru_ChildMan* ChildOfId(int32_t id) const { return ChildAt(IndexOfId(id)); }
  // -1 when the id is present or every slot is used.
  int32_t AddChild(int32_t id);
  // The record is at least 39 bytes (checked by the caller's reader).
  void AddOrUpdateChild(const std::string& record);
  // Sub-code 82: 39-byte records to the end (a partial record is left).
  void ReadChildren(const std::string& records);
  // Sub-code 68: a record of at least 1777 bytes.
  void ReadOwnChild(const std::string& record);
  void RenameChild(int32_t id, const std::string& name);
  void RemoveChild(int32_t id);
  void KeepOwnChildOnly();
  void SetSkills(const std::string& bytes);
  void SetSceneBase();
  // The scene's base city (set first when it is 0; 9804 counts as 7000)
  // turned into its three errand route codes, stored in LegCodes with Leg
  // back to 0; the first code.
  int32_t StoreCityRouteCodes();
  // The own child's walking route becomes the route of the code (nothing
  // without an own child or the route tables).
  void SetOwnRoute(int32_t code);
  // The own child's id (0 when the own player can have none).
  int32_t OwnChildId() const;
  // The child of a player follows him to or from sea (flag 1 at sea).
  void SetChildAtSea(int32_t childId, uint8_t flag);

  // --- The own child's items ---------------------------------------------------------
  void AddItem(uint16_t itemId, uint16_t extra, uint8_t key);
  void AddItems(const std::vector<std::pair<uint16_t, uint16_t>>& counts);
  void LoadBagEntries(const std::string& entries);
  void ClearBags();
  void UseItem(int32_t type, uint16_t itemId, uint8_t key, uint16_t extra);
  void RemoveMarkedItems(const std::vector<TChildItem>& items);
  void MarkItem(uint16_t itemId, uint16_t extra, uint8_t mark, uint8_t key);
  void SetItemKey(uint16_t itemId, uint16_t extra, uint8_t newKey, uint8_t oldKey);
  int32_t CountItem(int32_t type, uint16_t itemId, uint8_t key, uint16_t extra) const;
  int32_t ItemCount(uint16_t itemId, uint8_t key) const;
  int32_t CurrentLoad() const;
  int32_t TotalItemCount() const;
  void PackBags();
  void EquipOwn(int32_t id, uint16_t itemId, uint8_t slot, uint8_t key, uint16_t extra);
  void UnequipOwn(int32_t id, uint16_t itemId, uint8_t slot, uint8_t key, uint16_t extra);
  void SetPiece(int32_t id, uint16_t itemId, uint8_t type, uint8_t key, uint16_t extra);
  bool GiveRestoratives(int32_t code, int32_t value, int32_t minimum);
  // The bag (1..4) of an item, 0 when its kind has no bag or the table
  // does not know it.
  static int32_t BagOfItem(uint16_t itemId);
  static bool IsWorkTool(uint16_t itemId);

  // --- Gathering work ---------------------------------------------------------------
  int32_t ToolForWorkMode() const;
  bool InWorkReach(int32_t screenX, int32_t screenY, uint16_t itemId) const;
  void StartWorkAtClick();

  // --- Figures ---------------------------------------------------------------------
  void StartEffect(int32_t index, int32_t kind);
  void Update();
  void AddToDrawList(Tqo_MapCtrl& map, int32_t viewLeft, int32_t viewTop);
  // After a scene entry (KeepOwnChildOnly came first): the following own
  // child stands at a free point within 90 pixels of the own character on
  // the new map, with its speed; then the travelling children are placed.
  void PlaceOwnChildBeside(const Tqo_Man& own, uint16_t mapNo);
  // A child back with its owner: re-created through the travelling
  // children when absent, else put beside its owner on the map (aboard
  // its ship or deck). The figure's index, -1 when none.
  int32_t PlaceBesideOwner(int32_t childId, int32_t index);
  // The following child of the owner of a map-character slot takes a ship
  // or coach line (value, or the owner's ShipId for -1).
  void BoardShip(int32_t ownerIndex, int32_t value);
  // A boat owner's child: its boat (1 aboard, 0 ashore), its deck point
  // (a free point near (x, y)) and its moves on the deck (mode 1 walks,
  // other modes set the deck point).
  void SetBoatOwner(int32_t ownerId, int32_t value);
  void PlaceOnDeck(int32_t ownerId, int32_t x, int32_t y);
  // Least version: the ship deck view (DeckMove, DrawOnDeck) is not built
  void DeckMove(int32_t mode, int32_t ownerId, int32_t x, int32_t y, uint8_t direction);
  // The owner's child on the deck view's draw list at its deck point (only
  // while it follows); its index, -1 when the owner has none on the map.
  int32_t DrawOnDeck(Tqo_MapCtrl& map, int32_t ownerId);

  // --- Following ---------------------------------------------------------------------
  // Another player's following child walks to a free point within 60
  // pixels of (x, y) from the direction, else to (x, y).
  void FollowWalk(int32_t childId, int32_t x, uint8_t direction, int32_t y);
  // The own following child, by scene mode: on tile maps a path to a free
  // point near (x, y) (none: it stays), on scene maps and home floors a
  // walk there (none: it stays), on headquarters floors a diamond path to
  // the free point or (x, y).
  void FollowOwnWalk(int32_t x, int32_t y, uint8_t direction);
  // The own character's deck walk: a deck path for the own child.
  void FollowDeckWalk(int32_t x, int32_t y, uint8_t direction);
  void FollowLeap(int32_t ownerId, int32_t x, int32_t y);
  // The following child of the character at `manIndex` (the character
  // registry's index) is put on a free spot 40 pixels around it (its own
  // point when none is free), stands in state 4 and takes the cart link
  // `link` (-1: the character's own cart link). Nothing for a busy child or
  // none.
  void FollowIntoCart(int32_t manIndex, int32_t link);
  // The child that follows the character with that id; nil when none.
  TDru_ChildMan* ChildOfOwner(int32_t ownerId) const;
  // The owner's child takes the speed, unless it is on an errand.
  void SetChildSpeed(int32_t ownerId, int32_t speed);
  // The own child's plans (see above); each starts the first leg.
  void PathOnTileMap(int32_t x, int32_t y);
  void PathOnSceneMap(int32_t x, int32_t y);
  void PathOnDiamondMap(int32_t x, int32_t y);
  // Whether a 16-pixel cell lies on a resource node's site of the world
  // objects (while their node or stall group is loaded).
  static bool BlockedByObject(int32_t column, int32_t row);

  // The effect sheets, loaded on first use (nil until then or when the
  // archive lacks them).
  const Tqo_MemSur* FadePicture() const { return fadePicture_.get(); }
  const Tqo_MemSur* GlowPicture() const { return glowPicture_.get(); }

  // --- Fields ------------------------------------------------------------------------
  int32_t PathStep = -1;
  int32_t PathTargetX = 0, PathTargetY = 0;
  int32_t PathOriginCol = 0, PathOriginRow = 0;
  TDru_ChildMan* OwnChild = nullptr;
  int32_t Top = 0;
  int32_t Count = 0;
  uint8_t WorkMode = 0;
  std::array<std::array<TChildBagEntry, kBagEntries>, kBags + 1> Bags{};  // [0] unused
  std::array<int16_t, 3> LegCodes{};
  uint8_t Leg = 0;
  uint16_t RecordWord = 0;
  uint32_t RecordValueA = 0, RecordValueB = 0;
  int32_t MotherId = 0, FatherId = 0, GuardianId = 0;
  uint8_t RecordByte = 0;
  std::array<uint8_t, 7> RecordBytes{};
  uint16_t ChildMapNo = 0;
  std::string FatherName, MotherName;
  int32_t Birthday = 0;
  std::array<TChildItem, 10> Equipment{};  // [1..9]
  std::array<TChildSkill, 5> Skills{};     // [1..4]
  std::array<uint16_t, 11> KeepList{};     // [1..10]
  std::array<uint16_t, 11> PickUpList{};   // [1..10]
  uint8_t KeepAll = 0;
  uint8_t PickUpAll = 0;
  uint32_t MinQi = 0;
  int32_t MinInnerForce = 0;
  // The child chosen for a work order (-1 none), read by the tile map's
  // targeting.
  int32_t SelectedChild = -1;

 private:
  // The grid the own child's path was planned on.
  enum class TPathGrid : uint8_t { Tile, Deck, Diamond };
  void InstallFollowLinks();
  void SquarePath(int32_t x, int32_t y, TPathGrid kind);
  // One step of the own child's path once it stands.
  void StepOwnPath();
  TPathGrid pathGrid_ = TPathGrid::Tile;
  void FreeSlot(int32_t index);
  // AddItem with its answer: false when nothing was stored.
  bool StoreItem(uint16_t itemId, uint16_t extra, uint8_t key);
  void LoadEffectSheets();
  // Slots 0..Top-1 (a freed slot below the highest used one stays empty
  // until reused): the table grows and shrinks with Top, up to kCapacity.
  std::vector<std::unique_ptr<TDru_ChildMan>> children_;
  std::unique_ptr<Tqo_MemSur> fadePicture_;
  std::unique_ptr<Tqo_MemSur> glowPicture_;
  bool sheetsTried_ = false;
};

extern TDru_ChildManager* Dru_ChildManager;
