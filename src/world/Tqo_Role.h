#pragma once
// The local player's own character: its id, the flags and values other units
// read, and the storage-box slots. The data record of the world entry is
// kept as it came, unread, so the look, values and equipment that the map
// character takes back after a map change stay as they are set here (0
// until the role's data is read).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// A skill entry of the craft tables: its level and experience.
struct TCraftSkill {
  uint16_t Level = 0;
  uint32_t Experience = 0;
};

// A shortcut slot: the item it holds (0 = empty), its second value and key,
// the count (1 when filled), the bag slot it was placed from, whether that
// bag slot releases the item directly, and the page (1-50) it was placed
// on. Ten bytes in the options' shortcut pages, little-endian, in this
// order.
struct TShortcutRecord {
  static constexpr size_t kBytes = 10;
  uint16_t ItemId = 0;
  uint16_t Extra = 0;
  uint8_t Key = 0;
  uint8_t Count = 0;
  uint16_t BagSlot = 0;
  uint8_t InUse = 0;
  uint8_t Page = 0;
  bool operator==(const TShortcutRecord&) const = default;
};

// One entry of a ranking the battle scoreboard shows: a name and a value.
struct TRankingEntry {
  std::string Name;
  uint16_t Value = 0;
};

// A ranking of the own character: its own value and five entries.
struct TRoleRanking {
  uint16_t OwnValue = 0;
  std::array<TRankingEntry, 5> Entries{};
};

// A sect's entry of the second ranking: the sect code and its value.
struct TSectRankingEntry {
  uint8_t SectCode = 0;
  uint16_t Value = 0;
};

// The own team: whether the character is in one, its leader and how many
// members it has.
struct TOwnTeam {
  bool InTeam = false;
  int32_t LeaderId = 0;
  int32_t MemberCount = 0;
};

// One equipment place: the worn item instance (item id 0 for none).
struct TRoleEquipment {
  uint16_t ItemId = 0;
  uint16_t Extra = 0;
  uint8_t Key = 0;
};

// Least version: the world entry's data record is kept unread; the status values and shortcut slots are only stored
class Tqo_Role {
 public:
  static constexpr size_t kLifeSkills = 11;        // the first-tier life skills
  static constexpr size_t kSecondTierSkills = 16;  // the second-tier (advanced) skills
  static constexpr int32_t kEquipmentPlaces = 9;
  static constexpr size_t kConditions = 27;        // condition values, numbered 1..27
  static constexpr int kComaCondition = 9;         // 昏迷
  static constexpr int kGraveWoundCondition = 23;  // 重创
  static constexpr int kColdPoisonCondition = 27;  // 寒毒
  static constexpr size_t kShortcuts = 8;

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
  // A condition value by its number 1..27; 0 outside.
  uint16_t Condition(int number) const {
    return number >= 1 && number <= static_cast<int>(kConditions) ? Conditions[static_cast<size_t>(number - 1)] : 0;
  }
  // The combat experience with the units of 2,000,000,000 counted apart.
  int64_t TotalCombatExp() const {
    return static_cast<int64_t>(CombatExpUnits) * 2000000000LL + static_cast<int64_t>(CombatExp);
  }
  // Empties a shortcut slot (0..7); nothing for another number.
  void ClearShortcut(int32_t slot);
  // Exchanges two shortcut slots; the cursor forgets a pending slot that is
  // one of them first.
  void SwapShortcuts(int32_t a, int32_t b);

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
  // The craft-skill status line's data (nothing fills them yet): the
  // selector (0 none, 1-11 a first-tier life skill, 100-115 a second-tier
  // skill, 201-211 a second life-skill level), the three tables and the
  // refining level and experience.
  uint8_t CraftSkillSelector = 0;
  std::array<TCraftSkill, kLifeSkills> LifeSkills{};
  std::array<TCraftSkill, kSecondTierSkills> SecondTierSkills{};
  std::array<TCraftSkill, kLifeSkills> SecondLifeSkills{};
  uint8_t RefiningLevel = 0;
  uint32_t RefiningExperience = 0;
  // The own team (nothing fills it yet).
  TOwnTeam Team;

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
  // Whether the training item is held: a running training period then
  // starts again. The role holds no items yet.
  bool HasTrainingItem() const { return false; }
  // The status values the bottom bar shows and the chat rules read
  // (nothing fills them yet).
  std::array<uint16_t, kConditions> Conditions{};  // numbers 1..27
  uint32_t CombatExp = 0;       // 实战
  uint32_t CombatExpUnits = 0;  // units of 2,000,000,000 above CombatExp
  uint8_t Food = 0;             // 0..100
  uint8_t Drink = 0;            // 0..100
  uint8_t FoodDrinkExempt = 0;  // food and drink are kept at 100
  uint16_t CartId = 0;          // not 0 while riding a coach or boat line
  uint32_t Money = 0;
  uint16_t StudyPoints = 0;
  uint16_t Jing = 0, JingMax = 0;  // 精
  uint16_t Shen = 0, ShenMax = 0;  // 神
  uint32_t Qi = 0, QiMax = 0;      // 气
  uint32_t InnerForce = 0, InnerForceMax = 0;  // 内力
  float Pregnancy = 0;  // 0: not pregnant
  // The rankings of the battle scoreboards (kinds 5 and 25) and the sect
  // entries of the second.
  std::array<TRoleRanking, 2> Rankings{};
  std::array<TSectRankingEntry, 5> SectRanking{};
  // The eight live shortcut slots of the bar's page.
  std::array<TShortcutRecord, kShortcuts> Shortcuts{};
};

extern Tqo_Role* Role;
