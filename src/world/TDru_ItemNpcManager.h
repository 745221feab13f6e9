#pragma once
// The world objects the server places on the map (resource zones, camp
// fires, personal stalls) as far as the ground items and the resource
// zones' workers and the stalls need them: whether the manager is active
// (stall goods then survive a new ground list), a resource zone's owner and
// the four characters permitted to work in it, the stalls with their goods
// and lines, and the footprints that keep a new object from being placed
// on another. It exists only once world objects were sent; the stall
// messages make it (EnsureItemNpcManager), the map change frees it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class Tqo_MrgFile;

// Least version: world objects are held only as id, kind, placement corner, state and a resource zone's owner and worker slots (Objects); none is drawn or clicked, only the stalls are placed from the server's messages (the stall messages of opcode 189), and no farm plot is held
class TDru_ItemNpcManager {
 public:
  bool Active = false;
  // The picture archive of the world objects while it is open (nil until
  // the world objects are loaded); the children take their glow sheet from it.
  Tqo_MrgFile* ObjectArchive = nullptr;
  // Set once world objects of kind 21, 22 or 23 were loaded.
  bool Kind21Loaded = false, Kind22Loaded = false, Kind23Loaded = false;
  // Whether a 16-pixel cell lies on a farm plot (kinds 21 and 23); no
  // farm plot is held, so none does.
  bool PointInObjectCells(int32_t /*column*/, int32_t /*row*/) const { return false; }
  // Whether a map point is taken by a world object, for placing a new one
  // (the kind argument is not used): the first held object that blocks it
  // answers. A sandcastle blocks the 200 x 200 square centred at its
  // corner + (65, 65), an ore node (resource zone in state 3) the 180 x 80
  // rectangle centred at its corner + (30, 40) (left and top edges inside,
  // right and bottom outside); a stall blocks when its rectangle (corner +
  // (15, 10) to corner + (265, 140)) overlaps, with positive width and
  // height, the 250 x 150 rectangle a new stall at the point would take
  // ((x - 125, y) to (x + 125, y + 150)). Camp fires, the wish tree, trees,
  // pumpkins and the other resource zones have no footprint.
  bool SpotBlocked(int32_t x, int32_t y, int32_t kind) const;
  // The index of the world object of that id and kind (1 campfire,
  // 2 pumpkin, 5 peace tree, 21 resource zone), -1 when none stands.
  int32_t FindObject(int32_t owner, int32_t kind) const {
    for (std::size_t i = 0; i < Objects.size(); ++i)
      if (Objects[i].Owner == owner && Objects[i].Kind == kind) return static_cast<int32_t>(i);
    return -1;
  }
  static constexpr int32_t kSandcastle = 6;
  static constexpr int32_t kResourceZone = 21;
  static constexpr int32_t kStall = 22;
  static constexpr uint8_t kOreNode = 3;
  static constexpr size_t kWorkerSlots = 4;
  struct TObject {
    // The object's id: a personal object's is its owner's character id, a
    // resource zone's is the zone's own.
    int32_t Owner = 0;
    int32_t Kind = 0;
    // A resource zone's owner, and the characters it permitted to work in
    // it (0 an empty slot).
    int32_t OwnerId = 0;
    std::array<int32_t, kWorkerSlots> PermittedWorkers{};
    // The corner the object is drawn from (map pixels) and its state byte
    // (a resource zone's: 3 an ore node).
    int32_t Left = 0;
    int32_t Top = 0;
    uint8_t State = 0;
    // A stall's look (the stall kind's entry of the look table) and, for
    // a stall of the second edition, its hawking lines (50 bytes each)
    // with their count and its title.
    uint8_t Look = 0;
    std::array<std::string, 5> Lines{};
    uint8_t LineCount = 0;
    std::string Title{};
  };
  std::vector<TObject> Objects;
  // The object in slot `index`; nullptr outside the held objects (-1
  // included, so FindObject's answer may be passed on as it is).
  TObject* ObjectAt(int32_t index);
  // A worker list of the zone with that id: its first four ids fill the
  // worker slots in order, the slots after the list are emptied, further
  // ids have no room. False (nothing stored) when no such zone is held.
  bool SetPermittedWorkers(int32_t zoneId, const std::vector<int32_t>& ids);

  // A first-edition stall of `owner` standing at map point (x, y): the
  // first ten goods records (3 bytes: display byte, item 16-bit) lie as
  // the owner's ground items at the look's layout places, the stall
  // object (kind 22) is added with its corner at (x - 140, y - 10), and the
  // owner's map character gets its stall mark and the stall posture.
  void AddStall(int32_t owner, int32_t x, const std::string& goods, uint8_t state, uint8_t look, int32_t y);
  // The same for a second-edition stall, which carries its lines and
  // title; only the stall mark is set on the owner.
  void AddStall2(int32_t owner, int32_t x, const std::string& goods, uint8_t state, uint8_t look, int32_t y,
                 const std::array<std::string, 5>& lines, uint8_t lineCount, const std::string& title);
  // The owner's stall object (the one in the lowest slot), all of the
  // owner's ground items and the owner's stall mark go.
  void RemoveStall(int32_t owner);
};

extern TDru_ItemNpcManager* Dru_ItemNpcManager;

// The world-object manager, made when there is none (it goes with the map).
TDru_ItemNpcManager& EnsureItemNpcManager();

// Whether the own character has a world object of the kind standing (1
// campfire, 2 pumpkin, 5 peace tree); false without the manager or the own
// map character.
bool OwnWorldObject(int32_t kind);
