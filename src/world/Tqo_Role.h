#pragma once
// The local player's own character: its id, the flags and values other units
// read, and the storage-box slots. The data record of the world entry is
// kept as it came, unread, so the look, values and equipment that the map
// character takes back after a map change stay as they are set here (0
// until the role's data is read).
#include <array>
#include <cstdint>
#include <string>

// One equipment place: the worn item instance (item id 0 for none).
struct TRoleEquipment {
  uint16_t ItemId = 0;
  uint16_t Extra = 0;
  uint8_t Key = 0;
};

// Least version: the world entry's data record is kept unread; no attributes, states or items
class Tqo_Role {
 public:
  static constexpr int32_t kEquipmentPlaces = 9;

  // Keeps the own character's data record of the world entry as it came (a
  // 16-bit count, that many 5-byte entries, then the attribute and state
  // fields); nothing is read from it.
  void ReadRoleData(const std::string& data) { RoleData = data; }
  // An item the player has just used: it counts as in use until the
  // server answers.
  void MarkItemPending(uint16_t item) { PendingItem = item; }
  // The rate limit of repeated requests: at most five pass in a window that
  // starts with the first request more than 1000 ms of the game clock after
  // the window before began.
  bool AllowAction();
  // Whether any of the storage-box slots holds an item.
  bool HasBoxItem() const {
    for (uint16_t item : BoxItems)
      if (item != 0) return true;
    return false;
  }

  int32_t RoleId = 0;  // the own character id
  uint8_t GmFlag = 0;  // a game master's character (nothing sets it yet)
  // The own character commands its battle (set by the scene switch into a
  // battle of some war kinds).
  uint8_t BattleFlag = 0;
  // Horse race on map 6457: track (1-4) and next point (1-75), and the
  // race-under-way flag.
  uint8_t RouteRegion = 0;
  uint8_t RoutePoint = 0;
  bool Map6457FlagB = false;
  // Destination byte of the teleport items, carried once by the [99] travel
  // requests; 0 = none.
  uint8_t FamilyValue = 0;
  // The money is locked: opening the bank is refused.
  bool MoneyLocked = false;
  // The item last marked in use by MarkItemPending; 0 = none.
  uint16_t PendingItem = 0;
  // The items in the storage box's 7 slots; 0 = empty.
  std::array<uint16_t, 7> BoxItems{};
  // The window and the count of AllowAction.
  uint32_t ActionTime = 0;
  int32_t ActionCount = 0;
  // The data record as the world entry delivered it.
  std::string RoleData;

  // --- What the own map character reads and takes back after a map change ---
  uint8_t Look = 0;
  uint8_t BattleLook = 0;
  int32_t GoodEvil = 0;
  int32_t PkValue = 0;
  uint8_t Uniform = 0;     // the uniform the own character wears (by its sect)
  uint8_t WorkTitle = 0;   // the work-rank title, 0 none
  uint32_t BattleValue = 0;
  // The arts in use: the reach of a click on a target depends on them.
  int32_t CurrentArt = 0;
  int32_t SecondArt = 0;
  // The current mercenary, which walks with the own character as its second
  // cart.
  int32_t MercenaryKind = 0;
  std::string MercenaryName;
  // Equipment places 1..9 (index 0 unused).
  std::array<TRoleEquipment, kEquipmentPlaces + 1> Equipment{};
  // The glow mark of the own character: not 0 brings the glow back after a
  // map change.
  uint8_t MarkValue = 0;
  // A value kept with the own horse over a change to or from map 8119.
  uint8_t HorseByte = 0;
  // Pixels the own character has walked.
  double WalkedDistance = 0;
  // Timed effects the own character's body pass watches: armed, started
  // at (local time in ms, NowMs64) and lasting (seconds). When the first
  // runs out the body pass queues [31 07] once; the killing-spirit pill's
  // end is noticed.
  struct TTimedEffect {
    bool Armed = false;
    int64_t StartMs = 0;
    int32_t Seconds = 0;
  };
  TTimedEffect FirstTimedEffect;
  TTimedEffect KillingSpiritPill;
  // The special battle scene the own character is in (0 none).
  int32_t SpecialSceneNumber = 0;
  // The horse race of map 6457: seven entries of player id, horse index
  // and horse name; the own horse's speed (0..10) and its sprint.
  struct TRaceEntry {
    int32_t Id = 0;
    int32_t Horse = 0;
    std::string HorseName;
  };
  std::array<TRaceEntry, 7> RaceTable{};
  int32_t RaceSpeed = 0;
  bool RaceSprinting = false;
  // Whether the training item is held: a running training period then
  // starts again. The role holds no items yet.
  bool HasTrainingItem() const { return false; }
};

extern Tqo_Role* Role;
