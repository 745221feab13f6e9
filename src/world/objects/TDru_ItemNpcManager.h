#pragma once
// The table of the objects the server places on the current map (camp
// fires, the wish tree, sandcastles, resource nodes, stalls; records in
// world/objects/TDru_ItemNpc.h): 2500 slots found by id and kind, the picture
// groups of the kinds (each loaded once, on first need), the wish tree's
// lights and the placing and walking tests other parts ask.
//
// One table per run of the game stage: the first message that needs it
// makes it (EnsureItemNpcManager); every scene entry empties it (Clear,
// which keeps highWater) and it lives until the game stage ends.
//
// highWater is one more than the highest occupied slot after every add and
// remove (0 once the last object went); every scan runs over slots
// 0 .. highWater - 1 and passes over free ones.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "world/objects/TDru_ItemNpc.h"

class Tqo_Mem8bit;
class Tqo_MrgFile;
class Tqo_MapCtrl;

class TDru_ItemNpcManager {
 public:
  static constexpr int32_t kSlots = 2500;
  static constexpr size_t kLights = 39;
  // The picture groups, by the kind code that names them.
  static constexpr uint8_t kCampFireGroup = TDru_ItemNpc::kCampFire, kWishTreeGroup = TDru_ItemNpc::kWishTree,
                           kSandcastleGroup = TDru_ItemNpc::kSandcastle,
                           kResourceNodeGroup = TDru_ItemNpc::kResourceNode, kStallGroup = TDru_ItemNpc::kStall;
  // The item a wish spends and the sandcastle item, both kept with key 200.
  static constexpr uint16_t kWishItem = 58108, kSandcastleItem = 63012;

  using TPicture = std::unique_ptr<Tqo_Mem8bit>;
  // A resource node's second and third picture (dx1, dy1, dx2, dy2) by
  // row: the node's placement reads them, loading the node group copies
  // them into nodeOffsets.
  static const std::array<std::array<int16_t, 4>, 6> kNodeOffsetRows;

  TDru_ItemNpcManager();
  ~TDru_ItemNpcManager();
  TDru_ItemNpcManager(const TDru_ItemNpcManager&) = delete;
  TDru_ItemNpcManager& operator=(const TDru_ItemNpcManager&) = delete;

  // --- Pictures ------------------------------------------------------------------
  // Loads the pictures of one group (1 camp fire, 3 wish tree, 6 sandcastle,
  // 21 resource nodes, 22 stalls) and sets its flag; callers load only
  // while the flag is clear. Another code loads nothing.
  void LoadPictureGroup(uint8_t group);
  // The named entry of the open archive into `slot`, colour key on with key
  // colour 0. An entry the archive lacks leaves the slot empty (it then
  // draws nothing), logged once per name.
  void LoadPicture(Tqo_MrgFile& archive, TPicture& slot, const std::string& name);
  void FreePicture(TPicture& slot);
  bool GroupLoaded(uint8_t group) const;

  // --- The table -------------------------------------------------------------------
  // Frees every object and every loaded group (flags cleared, the light
  // list freed); highWater stays.
  void Clear();
  // The object in a slot; nil outside 0..2499 or for a free slot.
  TDru_ItemNpc* ObjectAt(int32_t index) const;
  // The lowest free slot, -1 when all 2500 are taken.
  int32_t FreeSlot() const;
  // The lowest slot below highWater holding this id and kind; -1 if none.
  int32_t FindObject(int32_t id, uint8_t kind) const;
  // A record of the kind, placed for the map point (x, y), in the lowest
  // free slot; its slot, or -1 (nothing added) when the table is full.
  // It never looks for an object of the same id and kind.
  int32_t AddObject(int32_t id, uint8_t kind, int32_t x, int32_t y, uint8_t variety, uint8_t state);
  // The object goes (a finishing sandcastle stays: its effect removes it)
  // and highWater is recomputed; an unknown id and kind change nothing.
  void RemoveObject(int32_t id, uint8_t kind);
  // A camp fire's grill (0 is stored as 255, no grill) and its fire size
  // (glow type 3 for size 1, 1 for any other).
  void SetCampFireGrill(int32_t id, uint8_t grill);
  void SetCampFireLevel(int32_t id, uint8_t fire);

  // --- The feature messages (the payload after the sub-code) -----------------------
  // A sandcastle's progress: the change floats, the stage follows, and at
  // the threshold a castle of another organisation than the own starts its
  // finishing effect.
  void UpdateProgress(uint8_t kind, int32_t id, uint8_t threshold, uint8_t value);
  // 10-byte records (id, x, y 16-bit, variety, state), one AddObject each.
  void AddObjectList(uint8_t kind, const std::string& payload);
  // id, x, y, light-show value (16-bit each).
  void AddWishTree(const std::string& payload);
  // Character id, then the wish text.
  void ShowWish(const std::string& payload);
  // 13-byte records: item code, owner, node id, x, y, operation (1 add,
  // 2 remove).
  void SetResourceZones(const std::string& payload);
  // Sub-codes 90..95 of the multi-feature message.
  void HandleSandcastleMessage(uint8_t sub, const std::string& payload);
  // A stall at its owner's map point with its goods (3-byte records:
  // display byte, item), the owner's stall mark and posture.
  void AddStall(int32_t ownerId, int32_t x, const std::string& goods, uint8_t state, uint8_t look, int32_t y);
  // The same with the pending stall data copied into the record (lines,
  // count, colour, title); only the owner's stall mark is set.
  void AddAdvertisedStall(int32_t ownerId, int32_t x, const std::string& goods, uint8_t state, uint8_t look,
                          int32_t y);
  // The stall record AddAdvertisedStall makes: AddObject's, then the
  // pending stall data. Its slot, or -1 when the table is full.
  int32_t AddStallObject(int32_t id, uint8_t kind, uint8_t state, uint8_t look, int32_t y, int32_t x);
  // The owner's stall (the lowest slot), all of the owner's ground items
  // and the owner's stall mark go.
  void RemoveStall(int32_t ownerId);
  // A node's work permits from a worker list: the first four ids in order,
  // the rest of the slots emptied. False (nothing stored) without the node.
  bool SetPermittedWorkers(int32_t nodeId, const std::vector<int32_t>& ids);

  // --- Questions of other parts -----------------------------------------------------
  // Whether a map point is taken by a world object, for placing a new one
  // (the kind is not used): sandcastle and ore-node footprints, and stalls
  // whose rectangle overlaps the one a new stall at the point would take.
  bool SpotBlocked(int32_t x, int32_t y, uint8_t kind) const;
  // Whether a 16-pixel walk cell lies on a resource node's site (5 x 2
  // cells from each of its three anchor cells).
  bool CellInNodeSite(int32_t cellX, int32_t cellY) const;
  // Whether the walk tests ask CellInNodeSite: the node or stall group is
  // loaded.
  bool NodeSitesActive() const;
  static bool IsRoastable(uint16_t item);
  // [98 14] + fire id, item, extra, key; a not roastable item gets
  // "此物品不能烤" and sends nothing.
  void SendRoastRequest(int32_t fireId, uint16_t item, uint8_t itemKey, uint16_t extra);

  // --- Every tick and frame (world/objects/WorldObjectAnimation.cpp) -------------------------
  // Animates every object; with none hovered, cursor kind 52 goes back to 51.
  void AnimateAll();
  // The objects whose base point lies near the view enter the map's draw
  // list (scene modes 0 and 1 only).
  void AddToDrawList(Tqo_MapCtrl& view, int32_t viewX, int32_t viewY);
  void ChooseLightPattern();
  void StepLightChase();

  // --- Fields ---------------------------------------------------------------------
  std::array<std::unique_ptr<TDru_ItemNpc>, kSlots> objects;
  int32_t highWater = 0;

  // The pictures of the groups.
  std::array<TPicture, 3> firePictures;    // "bfire", "mfire", "sfire": fire sizes 0..2
  std::array<TPicture, 5> grillPictures;   // "gempty" .. "gpig": grill contents 1..5
  TPicture treePicture;                    // "XMasTree"
  std::array<TPicture, 5> snowmanPictures;  // "snowpm1" .. "snowpm5"
  std::array<TPicture, kLights> lightPictures;  // "TL01" .. "TL39"
  std::array<std::array<TPicture, 6>, 3> sandcastlePictures;  // "ksand" + design + picture
  TPicture sandcastleBase;                 // "ksand00"
  std::array<TPicture, 3> sandcastleEffects;  // "012", "374", "014", in drawing order
  std::array<TPicture, 3> orePictures;     // "sun", "moon", "star"
  std::array<TPicture, 6> woodPictures;    // "rTree1", "rTree2", "yTree1", "yTree2", "bTree1", "bTree2"
  std::array<TPicture, 3> fishPictures;    // "yfish", "rfish", "bfish"
  std::array<TPicture, 3> farmPictures;    // "rSeed", "ySeed", "bSeed"
  std::array<TPicture, 20> stallPictures;  // "Vendor01" .. "Vendor10", "goods11" .. "goods20"
  TPicture signPicture;                    // "Vendor22"

  // The wish tree's lit lights ("1" .. "39"; nil until its group loads) and
  // their offsets from the tree's corner.
  std::unique_ptr<std::vector<std::string>> lightList;
  std::array<uint16_t, kLights> lightX{}, lightY{};
  uint8_t chaseActive = 0;
  uint8_t chaseDirection = 0;  // 1 upward, 2 downward
  // A resource node's second and third picture: (dx1, dy1, dx2, dy2) by row.
  std::array<std::array<int16_t, 4>, 6> nodeOffsets{};
  // Camp fire, wish tree, sandcastle, resource nodes, stalls.
  std::array<uint8_t, 5> groupLoaded{};

  // The stall data AddAdvertisedStall copies into its record.
  std::array<std::string, TDru_ItemNpc::kAdvertLines> pendingAdverts{};
  uint8_t pendingAdvertCount = 0;
  uint16_t pendingColour = TDru_ItemNpc::kDefaultNameColour;
  std::string pendingTitle;

 private:
  void LoadCampFireGroup();
  void LoadWishTreeGroup();
  void LoadSandcastleGroup();
  void LoadResourceNodeGroup();
  void LoadStallGroup();
  void FreeGroup(uint8_t group);
  void RecomputeHighWater();
  void IndexNodeSites() const;
  // The resource nodes' site rows, sorted: one (cell row, first cell
  // column) per row of each anchor's 5 x 2 site, so that CellInNodeSite,
  // which the path grids ask for every cell of their window, is one binary
  // search. Made again on the first question after the table changed
  // (AddObject, RemoveObject, Clear: the only writers of kinds and anchors).
  mutable std::vector<std::pair<int32_t, int32_t>> nodeSiteRows_;
  mutable bool nodeSitesStale_ = true;
  // The picture names already logged as missing.
  std::vector<std::string> missingLogged_;
};

extern TDru_ItemNpcManager* Dru_ItemNpcManager;

// The table, made for the game stage when there is none.
TDru_ItemNpcManager& EnsureItemNpcManager();

// Whether the own character has a world object of the kind on the map;
// false without the table or the own map character.
bool OwnWorldObject(int32_t kind);
