#pragma once
// The local player's own character as the server sees it: pools, base
// attributes, experience, money, the five bags, the equipment places, the
// belt bag, the shortcut slots, conditions, skills and arts, timers and the
// values single features keep on the character. The server fills it through
// the role-data messages (a fixed role block) and the attribute messages
// (code and value); map events, crafting and item rules set and test any
// attribute by the same code (RoleData.cpp, RoleArts.cpp).
//
// The name, sect, guild and team are not kept here: they live in the own
// map character's player record, and the role forwards to it.
//
// Reading a role block or an attribute message raises TProtocolError at the
// first field that starts beyond the data or ends inside it, a value its
// field cannot take, a bad index or a bag that would overflow: what was
// stored before stays, and the finishing steps do not run.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>


class FTime;
class TRole_SyncInfo;
class Tqo_Mem8bit;
struct TPoint;
enum class TStallEdition : uint8_t;

// One bag slot (the layout every copy of a slot uses).
struct TBagSlot {
  uint16_t ItemId = 0;  // 0 = empty
  int16_t Extra = 0;    // serial, durability or amount, by item
  uint8_t Key = 0;      // durability or days left; 200 for items that do not wear
  uint8_t Count = 0;    // 1 for a filled slot
  uint8_t State = 0;    // low 7 bits the state code; bit 7: Value holds a value
  int32_t Value = 0;
};

// One equipment place: the worn item instance (item id 0 for none).
struct TRoleEquipment {
  uint16_t ItemId = 0;
  uint16_t Extra = 0;
  uint8_t Key = 0;
  uint8_t State = 0;  // 0 normal
};

// One place of the belt bag.
struct TStorageSlot {
  uint16_t ItemId = 0;
  int16_t Extra = 0;
  uint8_t Key = 0;
  uint8_t State1 = 0;
  uint8_t State2 = 0;
};

// One slot of the current shortcut page (the saved pages use the same
// 10-byte record).
struct TShortcut {
  static constexpr size_t kBytes = 10;
  uint16_t ItemId = 0;
  int16_t Extra = 0;
  uint8_t Key = 0;
  uint8_t Count = 0;
  uint16_t BagSlot = 0;  // a slot of bag 3
  uint8_t InUse = 0;
  uint8_t Page = 0;
  bool operator==(const TShortcut&) const = default;
};

struct TBasicSkill {
  uint16_t Level = 0;
  int32_t Exp = 0;
};

struct TArt {
  uint8_t Flag = 0;
  uint16_t Level = 0;
  int32_t Exp = 0;
  uint16_t SkillId = 0;  // 0 = free entry
};

struct TWorkSkill {
  uint8_t Level = 0;
  int32_t Exp = 0;
};

struct TPractice {
  uint8_t Kind = 0;
  uint8_t Index = 0;  // 0 = free entry
  uint16_t Value = 0;
  int32_t Value2 = 0;
};

// One place of the portable stall (15 bytes on the wire): a place is free
// when its item id is 0; places are keyed on item id and extra together.
// The price is TermA (price item id, 0 none), TermB (price item count) and
// TermC (money); a place with any of them not 0 is for sale
// (IsStallPlacePriced, world/trade/PortableStall.h).
struct TStallEntry {
  static constexpr size_t kBytes = 15;
  uint16_t StallItemId = 0;
  uint16_t StallExtra = 0;
  uint8_t Carried = 0;  // the condition byte of the items
  uint16_t StallAmount = 0;  // at most 1000
  uint16_t TermA = 0;
  uint16_t TermB = 0;
  uint32_t TermC = 0;
};

struct TExchangeEntry {
  uint16_t ItemId = 0;  // 0 = free entry
  uint16_t Amount = 0;
};

struct TMercenaryRecord {
  std::string Name;  // at most 10 bytes
  int32_t Kind = 0;
  int32_t Spare = 0;
  uint16_t Level = 0;
  uint16_t ValueA = 0;
  uint16_t ValueB = 0;
  int32_t Exp = 0;
  int32_t Hp = 0;
  int32_t MaxHp = 0;
  uint8_t State = 0;
  uint8_t Used = 0;
};

struct TPetRecord {
  std::string Name;  // at most 10 bytes
  int32_t Kind = 0;
  uint8_t Learning = 0, Stamina = 0, Strength = 0, Speed = 0, Tameness = 0;
  int32_t Growth = 0;
  uint8_t Fullness = 0, Fatigue = 0, MoodValue = 0, Mood = 0, Sick = 0, GrowthPoints = 0;
  uint32_t FosterTime = 0;  // game time (quarter-hours) the pet was left in care
  uint8_t Carried = 0;      // 1 while the place holds a pet
  int32_t Money = 0;
  std::array<int32_t, 7> Skills{};
};

struct TApprentice {
  int32_t PlayerId = 0;  // 0 = free entry
  std::string Name;      // at most 16 bytes
};

struct TFightRankEntry {
  int32_t PlayerId = 0;  // 0 = free entry
  uint16_t Kills = 0;
  std::string Name;  // at most 30 bytes
};

struct TBattleCellMark {
  uint8_t Mark = 0;
  uint8_t ItemMark = 0;
};

struct TRouteFigure {
  int32_t RacerId = 0;
  uint8_t RacerSpeed = 0;
  uint8_t RacerHorse = 0;
};

struct TOnlineSlotCell {
  uint8_t A = 0;
  uint16_t ItemId = 0;
  uint8_t B = 0;
};

struct TTreasureEntry {
  uint16_t ItemId = 0;  // 0 = free entry
  uint8_t Count = 0;
  std::string Name;
  int32_t Weight = 0;
};

struct TBattleNumbers {
  int32_t A = 0, B = 0, C = 0;
  uint8_t D = 0;
};

// A skill entry of the life-skill tables: its level and experience.
struct TCraftSkill {
  uint16_t Level = 0;
  uint32_t Experience = 0;
};

// An advanced-skill record of the own character, as the server sends it
// (8 bytes): grade (1 日, 2 月, 3 星; 0 for the kinds without grades), kind
// (1 伐木, 2 工匠, 3 织布, 4 裁缝, 5 猎人, 6 采矿, 7 炼铁, 8 铸剑, 9 农夫,
// 10 捕鱼, 11 厨师; 0 an empty record), level (0..100) and experience.
struct TAdvancedRecord {
  uint8_t Grade = 0;
  uint8_t Kind = 0;
  uint16_t Level = 0;
  int32_t Experience = 0;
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

// A member of the own team: its character id and whether it escorts goods.
struct TOwnTeamMember {
  int32_t Id = 0;
  uint8_t EscortFlag = 0;
};

// The own team: whether the character is in one, its leader, how many
// members it has and the members (at most six).
// Least version: no team message fills the member entries yet
struct TOwnTeam {
  static constexpr int32_t kMembers = 6;
  bool InTeam = false;
  int32_t LeaderId = 0;
  int32_t MemberCount = 0;
  std::array<TOwnTeamMember, kMembers> Members{};
};

class Tqo_Role {
 public:
  static constexpr size_t kLifeSkills = 11;        // the first-tier life skills
  static constexpr size_t kSecondTierSkills = 16;  // the second-tier (advanced) skills
  static constexpr int32_t kEquipmentPlaces = 9;
  static constexpr int32_t kBags = 5;
  static constexpr int32_t kBagSlots = 515;
  static constexpr int32_t kConditions = 28;       // Conditions[0..27]; 1..27 are named
  static constexpr int kComaCondition = 9;         // 昏迷
  static constexpr int kGraveWoundCondition = 23;  // 重创
  static constexpr int kColdPoisonCondition = 27;  // 寒毒
  static constexpr int32_t kEquippedArts = 15;
  static constexpr int32_t kInnerForceClass = 6;  // 基本内功, the class of the inner arts
  static constexpr int32_t kBasicSkills = 15;
  // The basic skill whose level is the poison level (the poison crafts).
  static constexpr int32_t kPoisonBasicSkill = 8;
  static constexpr int32_t kArts = 50;
  static constexpr int32_t kWorkSkills = 11;
  static constexpr int32_t kShortcuts = 8;
  static constexpr size_t kRoleBlockSize = 879;
  static constexpr size_t kRoleTailSize = 22;  // the tail of the world entry's block

  // Creates the four pill timers and the sync record; PopChoice 1.
  Tqo_Role();
  // FreeTimers, then the rest.
  ~Tqo_Role();
  Tqo_Role(const Tqo_Role&) = delete;
  Tqo_Role& operator=(const Tqo_Role&) = delete;

  void SetRoleId(int32_t id) { RoleId = id; }
  // Frees PillTimerD, A and B; freeing B clears PillFlagA.
  void FreeTimers();
  // A contest bout is over: the pools are full again and every condition
  // but 17 is cleared.
  void ResetAfterContest();

  // --- Forwarded to the own map character's player record ---------------------
  std::string Name() const;
  uint16_t Profession() const;
  void SetProfession(uint16_t sect);
  int16_t OrgId() const;
  void SetOrgId(int16_t org);
  int16_t TeamId() const;
  void SetTeamId(int16_t team);
  // The own map character's look bytes from the conditions.
  void PushLookToAvatar();
  // The own map character's position, each coordinate moved by -10..+9.
  void RandomSpotNearAvatar(int16_t& x, int16_t& y) const;
  // Least version: no message fills the own horse record (EscortKind and its values), so nothing calls ShowEscort
  // The own horse: EscortKind 1..6 puts the own map character on a horse of
  // kind EscortKind - 1 with the escort's name and values; otherwise (0 or
  // a kind outside the horse kinds) no horse.
  void ShowEscort();

  // --- Role data (RoleData.cpp) -------------------------------------------------
  // Op 29 for the own character, after the handler's cut (count, bag
  // entries, role block). The caller has cleared the bags.
  void LoadRoleData(const std::string& data);
  // The world entry's data: count, bag entries, nine equipment entries,
  // the role block and its tail.
  void LoadFullRoleData(const std::string& data);
  // Op 159: the 50-byte name block, then the role block.
  void LoadRoleAttributes(const std::string& data);
  void ClearBags();
  void ClearBagMarks();
  // Op 123: one (code, value) pair. An unknown code changes nothing; a value
  // outside the field's range is a TProtocolError.
  void SetAttribute(uint8_t code, int64_t value);
  // Op 114: code 62 sets a condition (and pushes the look), 85 an art place.
  void SetIndexed(uint8_t code, uint8_t index, int64_t value);
  // Op 118: basic skills (100), arts (181), work skills (190).
  void SetSkillValue(uint8_t code, uint8_t index, int64_t value, uint8_t kind);
  void UpdateToolKey(uint16_t itemId, int16_t extra, uint8_t newKey, uint8_t oldKey);
  // The shortcut slot the cursor has selected (Cursor->PendingShortcut).
  void UpdateShortcutKey(uint16_t itemId, int16_t extra, uint8_t newKey, uint8_t oldKey);
  void SetItemExtra(uint16_t itemId, int16_t extra, int16_t newExtra, uint8_t key);
  // The bag slot holding (item, extra, key) locked by a slot exchange
  // (state 5) is free again (state 0).
  void ClearLockedItem(uint16_t itemId, int16_t extra, uint8_t key);
  void DecrementShortcut(uint16_t itemId, int16_t extra, uint8_t key);
  void RefreshShortcut(uint8_t slot);

  // --- Bags --------------------------------------------------------------------
  // The bag (1..5) an item's kind belongs to, 0 for none.
  static int32_t BagOfKind(uint8_t kind);
  static int32_t BagOfItem(uint16_t itemId);
  // Clears the first slot of the item's bag that holds (item, extra, key)
  // in the state; false when none does.
  bool RemoveItem(uint16_t itemId, int16_t extra, uint8_t state, uint8_t key);
  // The first slot of the item's own bag (3 or 4) holding it; nullptr when
  // none. `bag` receives the bag.
  TBagSlot* FindToolSlot(uint16_t itemId, int32_t* bag = nullptr);
  // The carried cart, mercenary and pet items and the uniform, as the bags
  // tell them (0 when none).
  uint16_t CartItem() const;
  uint16_t MercenaryItem() const;
  uint16_t PetItem() const;
  uint8_t UniformKind() const;
  uint8_t WorkTitleOf() const;

  // --- Bag slots and item amounts (RoleBags.cpp) ----------------------------------
  // Slot states (low 7 bits of State) the bag operations use.
  enum ItemState : uint8_t {
    kNormal = 0,
    kTakenOff = 2,      // taken off a place, the server has not confirmed
    kPickedUp = 3,      // picked up, waiting for the server
    kUsableBag3 = 4,    // bag 3: usable, may be dropped
    kExchanged = 5,     // a slot exchange waits for confirmation
    kMarked = 16,
    kInUse = 17,
    kEquipPending = 18,  // equipment place: a put-on waits for the server
    kDropped = 19,
    kOnShortcut = 20,
    kAuction = 21,
    kStoragePending = 22,  // belt-bag place: the move in waits for the server
  };
  static constexpr int32_t kMaxItems = 515;
  // Fills the lowest empty slot below Length (or the slot at Length) of the
  // item's bag; false when 515 items are held, the item has no bag, or a
  // special item would be added while a put-on waits.
  bool AddItem(uint16_t itemId, int16_t extra, uint8_t state, uint8_t key);
  void ClearMatchingSlots(uint16_t itemId, int16_t extra, int32_t count, uint8_t state, uint8_t key);
  void RemoveItemsInState(uint16_t itemId, uint8_t state, int32_t count);
  bool ReleaseItemState(uint16_t itemId, int16_t extra, uint8_t state, uint8_t key);
  bool FindItemSlot(uint16_t itemId, int16_t extra, uint8_t key, int32_t& slot, int32_t& bag) const;
  void ClearBagSlot(int32_t bag, int32_t slot);
  // Least version: the belt-bag confirmations (SetBagSlot, ConfirmPendingItem) have no message number yet
  void SetBagSlot(int32_t bag, uint16_t itemId, int32_t slot, uint8_t key, int16_t extra);
  void ConfirmPendingItem(uint16_t itemId, int16_t extra, uint8_t key);
  void SetItemValue(uint16_t itemId, int16_t extra, int32_t value, uint8_t key);
  // Modes: 0 count >= n, 1 count < n, 2 equal, 3 not equal; worn items count.
  bool CheckItemCount(uint16_t itemId, uint8_t mode, int32_t n) const;
  bool CountItemSlots(uint16_t itemId, uint8_t mode, bool fresh, int32_t n) const;
  // Least version: no step asks ShortcutItemCount or SlotHoldsValue yet
  uint16_t ShortcutItemCount(uint16_t itemId, int16_t extra, uint8_t key) const;
  void ChangeItemAmount(uint16_t itemId, int32_t n, int16_t extra);
  bool SlotUsable(int32_t bag, int32_t slot) const;
  bool SlotHoldsValue(int32_t bag, int32_t slot) const;
  bool AddPickedItem(uint16_t itemId, int16_t extra, uint8_t key);
  bool RemovePickedItem(uint16_t itemId, int16_t extra, uint8_t key);
  void ChangeBagItemKind3(uint16_t itemId, int16_t extra, bool ok, uint8_t key);
  void ChangeBagItemKind19(uint16_t itemId, int16_t extra, bool ok, uint8_t key);
  void RemoveItemsOfGroup(uint8_t places, uint8_t group, uint8_t flags);
  bool HasQuestItem() const;
  // The inventory window's drop; the ground side goes through DropGroundHook.
  void DropItem(int32_t bag, int32_t slot);
  // Sorts bags 1-4 by item id, empty and in-use slots last; the shortcuts
  // follow their moved slots.
  void SortBags();
  int32_t ExchangeIndexOf(uint16_t itemId) const;
  void ExchangeAdd(uint16_t itemId, uint16_t amount);
  void ExchangeTake(uint16_t itemId, uint16_t amount);
  bool ExchangeIsEmpty() const;
  int32_t ExchangeAmount(uint16_t itemId) const;
  void ExchangeClear();

  // --- Bag counts, loads and skill queries (RoleBags.cpp) ------------------------------
  // Saturates at 65535 (logged).
  uint16_t MaxLoad() const;
  uint32_t CurrentLoad() const;
  int32_t AllBagsItemCount() const;
  int32_t FourBagsItemCount() const;
  int32_t ItemCount(bool withoutBag5) const;
  int32_t SlotCountOfItem(uint16_t itemId) const;
  int32_t FreeSlotCountOfItem(uint16_t itemId) const;
  int32_t SlotCountOfItemKey(uint16_t itemId, int16_t extra, uint8_t key) const;
  // The first bag-3 slot holding the item; -1 when none does.
  int32_t FindBagItemIndex(uint16_t itemId) const;
  int32_t FreeSlotCountWithKey(uint16_t itemId, uint8_t key) const;
  uint8_t Bag5ItemKey(uint16_t itemId) const;
  uint16_t SkillLevel(uint16_t skillId) const;
  void CompactArts();
  // The item record's sex, art and basic-skill requirement; a negative code
  // or a basic skill of 15 or more is bad item data: refused and logged.
  bool MeetsEquipRequirement(const struct TItemRecord& record) const;
  // 0 fresh, 1 worn, 2 worn out; -1 when bags 3 and 5 lack the item; 2 for
  // an item whose maximum durability is 0.
  int32_t WearGrade(uint16_t itemId) const;
  static bool CompareSigned(int32_t value, uint8_t mode, int64_t reference);
  // Least version: no attribute test asks CompareUnsigned yet
  static bool CompareUnsigned(uint32_t value, uint8_t mode, uint64_t reference);
  static int32_t PetIconOfKind(int32_t kind);
  // Closes the gaps of every bag; the shortcuts of moved slots follow on
  // all fifty pages.
  void CompactBags();
  bool HorseBarredOnMap(int32_t map) const;
  bool ToolFitsNpc(int32_t npcKind) const;
  void UseHealingArt();
  void SendWorkStep(uint8_t phase);

  // --- Equipment, sect equipment and the belt bag (RoleEquipment.cpp) ---------------------
  void EquipFromBag(int32_t place, int32_t bag, int32_t slot);
  void Unequip(int32_t place);
  void ConfirmEquip(int32_t place, uint16_t itemId, uint8_t key, int16_t extra);
  void PutOnSectItem(uint16_t itemId, int16_t extra, uint8_t key, int32_t place);
  void RemoveEquipRecord(uint16_t itemId, int16_t extra, uint8_t key);
  void ConfirmUnequip(int32_t place);
  void ServerUnequip(uint8_t code);
  bool UnequipSpecial(uint16_t itemId, int16_t extra, uint8_t key);
  static int32_t EquipPlaceOfItem(uint16_t itemId);
  static bool IsSectEquipment(uint16_t itemId);
  bool IsOutsideSectKit(uint16_t itemId) const;
  static bool IsHeadquartersEquipment(uint16_t itemId);
  static bool IsRestrictedEquipment(uint16_t itemId);
  void RemoveSectItemsFromBag1();
  void RemoveAllSectItems();
  // The equipment rules of the current map: at the tournament venue (maps
  // 64 and 1744) headquarters equipment comes off.
  void ApplySceneEquipRules();
  // After a scene change: the map's equipment rules, then the sect kit is
  // asked for or handed back.
  void CheckSectEquipment();
  // After the server confirmed a weapon: when the weapon in hand is one of
  // the ancient weapons (item and serial match a record) whose burst
  // attribute has no skill paired yet, the feature list asks for the skill
  // (kind 23, the serial as data).
  void ShowAttributeWeaponInfo();
  // Belt-bag places 0..6 (Storage[1..7]).
  void PutIntoStorage(int32_t place, int32_t bag, int32_t slot);
  void TakeFromStorage(int32_t place);
  void ConfirmStorage(uint16_t itemId, int16_t extra, uint8_t key);
  void SetStoragePlace(uint16_t itemId, int16_t extra, int32_t place, uint8_t state, uint8_t key);
  bool HasBeltBagItem() const { return HasBoxItem(); }
  uint16_t PoisonLevel() const { return BasicSkills[kPoisonBasicSkill].Level; }

  // --- Shortcut slots (RoleShortcuts.cpp) ------------------------------------------------------
  void PlaceOnShortcut(int32_t bag, int32_t slot);
  // Newly received items onto the shortcut slots: the item's bag by its
  // kind byte (bags 1-4; an item of no bag places nothing), its used slots
  // from the first that hold the item and are not placed (state without the
  // top bit 0; in bag 3 also exactly 4), at most `n` of them, each with
  // PlaceOnShortcut; then the page saved and the page shown before made
  // current and loaded again. n below 1 does nothing.
  void PlaceItemOnShortcuts(uint16_t itemId, int32_t n);
  void PlaceShortcut(int32_t index, int32_t bag, int32_t slot);
  void RemoveShortcutOfItem(uint16_t itemId, int16_t extra, int32_t bagSlot, uint8_t key);
  int32_t RemovePageEntry(uint16_t itemId, int16_t extra, int32_t bagSlot, uint8_t key);
  bool FindFreeShortcutPlace(int32_t& page, int32_t& slot) const;
  void RemoveShortcutEntries(uint16_t itemId, int32_t count);
  bool ShortcutsEmpty() const;
  // The visible slots read again from their saved page (through the
  // control bar when it exists).
  static void ReloadShortcutPage();

  // --- Attribute codes, arts and skill tests (RoleArts.cpp) ----------------------
  static uint8_t FoldAttributeCode(uint8_t code);
  // Stores the value in the code's field without the side rules of
  // SetAttribute; false (logged, nothing stored) for an unknown code or a
  // value outside the field's range.
  bool SetAttributeByCode(uint8_t code, int64_t value);
  // The attribute of protocol code 53 (the load bonus) from the server's
  // value (message 189 sub-code 74).
  void SetAttributeCode(uint16_t value) { SetAttributeByCode(53, value); }
  // Modes: 0 field >= value, 1 field < value, 2 equal, 3 not equal.
  bool TestAttribute(uint8_t code, uint8_t mode, int64_t value) const;
  bool TestSkill(uint16_t skillId, uint8_t mode, int64_t value) const;
  bool SkillLevelIs(uint16_t skillId, uint16_t level, uint8_t mode) const;
  uint8_t CountArtsAtLevel(uint16_t level) const;
  bool HasArt(uint16_t skillId) const;
  void SetArt(uint16_t skillId, uint16_t level, int32_t exp);
  void RemoveArt(uint16_t skillId);
  void AddToArt(uint16_t skillId, int32_t levelChange, int32_t expChange);
  // One study result: the skill id (the basic skills' codes 8001..8015 as
  // they arrive, the reading skill 55555, or an art), level, exp,
  // learning points and essence. The level is held to 16 bits, the exp to
  // 32; the points and essence keep their low 16 bits.
  struct TStudyResult {
    int64_t SkillId = 0;
    uint16_t Level = 0;
    int32_t Exp = 0;
    uint16_t Points = 0;
    uint16_t Essence = 0;
  };
  // The result in a text of five "@"-terminated numbers; false (logged)
  // for any other text.
  static bool ParseStudyResult(const std::string& text, TStudyResult& out);
  // The text parsed, then applied as below. False (nothing changed) for a
  // text that is not five "@"-terminated numbers.
  bool ApplyStudyResult(const std::string& text, bool quiet);
  // Learning points and essence; a basic code's class (the code's last two
  // digits), the reading skill, or every skill slot holding the art (the
  // first free slot when none does); unless quiet, the notice of the essence
  // left.
  void ApplyStudyResult(const TStudyResult& result, bool quiet);
  void ScaleArts(uint8_t numerator, uint8_t denominator);
  void DropForeignEquippedArts();
  bool CanPlaceArt(uint16_t skillId) const;
  // Least version: the character sheet shows no practice count (PracticeCount) yet, and the resource areas' row 7 empties an advanced record (RemoveAdvancedSkill), not a practice entry (DeletePractice)
  uint8_t PracticeCount() const;
  void DeletePractice(uint8_t kind, uint8_t index);
  uint16_t UniquePointsUsed() const;
  // Whether the item of an equipment place meets its record's requirement
  // (sex, art level, basic skill); an empty place does. EquipRequirementHook,
  // when set, answers instead.
  bool MeetsEquipRequirement(int32_t place) const;

  // --- Wear, spoilage and recovery (RoleWear.cpp) ----------------------------------
  // The server's periodic upkeep: hunger and thirst, natural recovery of the
  // pools, damage from conditions; then the own look is pushed.
  void UpkeepTick();
  // One day passes for the items whose key counts days (bags 3, 4 and 5).
  void DailyWear();
  // Food and job items spoil by n.
  void SpoilItems(uint32_t n);
  // The wear report of one worn item: its key goes from `oldKey` to `newKey`.
  void ApplyWear(uint16_t itemId, int16_t extra, uint8_t newKey, uint8_t oldKey);
  // Items of bag 3 that never wear, by id or by their record's kind.
  static bool NeverWears(uint16_t itemId);
  // The failure notice of an escort job item of bag 3 (nullptr for others).
  static const char* EscortFailureNotice(uint16_t itemId);

  // --- Practice entries, stall places and totals (RoleStall.cpp) --------------------
  static constexpr int32_t kStallPlaces = 50;
  static constexpr uint16_t kMaxStallAmount = 1000;
  uint16_t PracticeValue(uint8_t kind, uint8_t index) const;
  // The entry number 0..15, 255 when none.
  uint8_t PracticeSlot(uint8_t kind, uint8_t index) const;
  // Slots of the item's bag (1..4) holding the id on a shortcut (state 20).
  int32_t ShortcutSlotCount(uint16_t itemId) const;
  int32_t StallItemIndex(uint16_t itemId, uint16_t extra) const;
  int32_t FirstFreeStallPlace() const;
  int32_t StallItemCount() const;
  // The places that are priced (IsStallPlacePriced), that is for sale.
  int32_t StallSpecialCount() const;
  // Adds the entry's count to the place of its item (id and extra), or puts
  // it into the first free place ("随身摊内的物品种类已达上限" when none);
  // a place holds at most 1000 ("再也放不下这样物品" past that). While the
  // edition's stall window is shown its row follows (give back true).
  void AddStallItem(TStallEdition edition, const TStallEntry& entry);
  // Takes `amount` (at most the place's count) out of the item's place; the
  // edition's stall window updates the row (`giveBack`: true when the items
  // went back to the bags, false when they were sold); a place left with 0
  // is freed.
  void TakeStallItem(TStallEdition edition, uint16_t itemId, uint16_t extra, bool giveBack, uint16_t amount);
  // The price of the entry's item place ("随身摊内无此样物品" when none).
  void SetStallItemTerms(const TStallEntry& entry);
  // A successful price result: the first pending price of the item in the
  // edition's list becomes the place's price. False (nothing changed) when
  // the item has no place or no pending entry; the entry is not removed.
  bool ApplyPendingPrice(TStallEdition edition, uint16_t itemId, uint16_t extra);
  // The place's entry; nullptr for a place outside 0..49.
  TStallEntry* StallPlace(int32_t place);

  // --- Kept from before -----------------------------------------------------------
  // An item the player has just used: it counts as in use until the
  // server answers.
  void MarkItemPending(uint16_t item) { PendingItem = item; }
  // The rate limit of repeated requests: at most five pass in a window that
  // starts with the first request more than 1000 ms of the game clock after
  // the window before began.
  bool AllowAction();
  // A condition value by its number 0..27; 0 outside.
  int16_t Condition(int number) const {
    return number >= 0 && number < kConditions ? Conditions[static_cast<size_t>(number)] : 0;
  }
  // The role's table of 256 signed 16-bit status values, as the features
  // that test a state by its entry number read it. Entries 0..27 are the
  // conditions and entries 31..45 the 15 art places (entry 30 + the basic
  // class 1..15: entry 38 is place 7, the lightness art the quick step
  // needs); the server sets both through their own fields, so the table
  // shows them rather than keeping copies that could drift. The other
  // entries are kept here and start at 0. Entries outside 0..255 read 0 and
  // are not written.
  static constexpr int32_t kStatusValues = 256;
  static constexpr int32_t kStatusArtsFirst = 31;
  int16_t StatusValue(int32_t entry) const;
  void SetStatusValue(int32_t entry, int16_t value);
  // The combat experience as a 64-bit value: the stage controller's count of
  // 2,000,000,000 units plus CombatExp.
  int64_t TotalCombatExp() const;
  // Empties a shortcut slot (0..7; nothing for another number): its bag
  // item leaves state 20; a bar left empty turns to the next page.
  void ClearShortcut(int32_t slot);
  // The bar's next shortcut page (the control bar's turn when it exists,
  // else the saved pages turned here).
  void TurnShortcutPage();
  // Exchanges two shortcut slots (both take the current page); the cursor
  // forgets a pending slot that is one of them first.
  void SwapShortcuts(int32_t a, int32_t b);
  // Whether any place of the belt bag holds an item.
  bool HasBoxItem() const;
  // Whether bag 3 holds the training item (state 0, or 16 and above): a
  // running training period then starts again.
  bool HasTrainingItem() const;

  // --- Using items (RoleItemUse.cpp) -------------------------------------------------------
  // The use request of a bag slot: kinds 1 and 5 bag 1, 3 and 7 bag 3, 4
  // and 8 bag 4. Kinds 1 and 4 mark the slot in use (State | 0x11), 5 and 8
  // consumed (255); kind 7 passes the value. Nothing for an unconscious
  // character (noticed), another kind, a slot outside 0..514 or an empty slot.
  void UseBagItem(uint8_t kind, int32_t slot, int32_t value);
  // The study items: the reading book 35041, the killing-spirit item 35048,
  // the skill trainer 35052 and the special manuals; a refusal is noticed.
  void UseSpecialItem(uint16_t itemId, uint16_t extra, uint16_t key);
  // The first slot holding the item: mode 1 bag 3, mode 2 bag 4, mode 3 bag
  // 3 then 4; used with UseBagItem (kind 3 or 4, value 0).
  void UseItemById(int32_t mode, uint16_t itemId);
  // A teleport item (48022 or 58117) used where items may be used (58117
  // also in a battle on map 1624): the place dialog (suggestion kind 5,
  // made when there is none) asks where to go, answered by
  // OnTeleportPlaceChosen. False, with nothing asked, for another item or a
  // refused place.
  bool AskTeleportPlace(uint16_t itemId);
  // The teleport dialog's answer (kind 3 for item 48022, 1 for 58117).
  void OnTeleportPlaceChosen(bool ok, const std::string& name, int32_t kind);
  // The yes/no of remembering a place (tag 1) or going back to it (tag 2).
  void OnRememberPlaceAnswer(bool ok, int32_t tag);
  // The marriage confirmation: tag 0 asks the server, tag 1 lets the player
  // click the partner.
  void OnMarriageConfirm(bool ok, int32_t tag);
  // The answer to another player's colour-ball card exchange.
  void OnColorBallExchangeAnswer(bool ok, int32_t partnerId);

  // --- Tools, item targeting and automatic work (RoleTools.cpp) -------------------------
  // CraftTool := the tool's kind code (0 for other ids); ShortcutCursorValue
  // := the tool id when the code is not 0, else 0.
  void SetToolKind(int32_t toolId);
  // Holds the item as the advanced tool, loads its tool cursors, cursor
  // kind 20 and ToolClick armed; the work layer is shown.
  void BeginItemTargeting(uint16_t itemId, int16_t extra, uint8_t key);
  // The same without cursors or click handler (the automatic work).
  void ArmTool(uint16_t itemId, int16_t extra, uint8_t key);
  // Holds the work tool, loads its cursors, cursor kind 23 and
  // SecondTargetClick armed.
  void BeginSecondTargeting(uint16_t toolId, int16_t extra, uint8_t key);
  // The next map click in cursor kind 20 or 21: starts a work at the point.
  void ToolClick(int32_t mapX, int32_t mapY);
  // Once a tick while the second tool is held (cursor kind 23 or 24): the
  // over-target form 24 while the mouse rests on a shown map NPC whose
  // workshop the tool fits (ToolFitsNpc), kind 23 elsewhere.
  void UpdateSecondToolCursor();
  // The next map click in cursor kind 23/24: opens the crafting windows.
  // `objectNumber` is the kind of the map NPC clicked (0 none); a workbench
  // tool on the workbench NPCs 41002, 41008 and 41026 opens the category
  // chooser, any other fitting click the tool's recipe window.
  void SecondTargetClick(int32_t mapX, int32_t mapY, int32_t objectNumber);
  // The held tool's bag mark goes (state 17 for work items, 4 for other
  // tools); CraftTool 0. ReleaseWorkTool: the work tool leaves state 4.
  bool ReleaseAdvancedTool();
  bool ReleaseWorkTool();
  // Re-arms the automatic work (mode 1 or 2); false when it cannot go on.
  bool StartAutoSkill(int32_t mode);
  // Starts the next work at the automatic work's point.
  void ContinueWork();
  // After a finished step (continue true) restarts the work once while the
  // items last; otherwise ends the automatic work.
  void StopAutoSkill(bool continueWork);
  // Bag 3 or 4 slot holding the item: its extra and key; a bag-4 slot is
  // marked in use. False for items of other bags or when none holds it.
  bool FindToolSlot(uint16_t itemId, int16_t& extra, uint8_t& key);

  // --- Automatic healing, pet and suit tests (RoleShortcuts.cpp, RoleTests.cpp) ---------
  // Whether the essence counts as low for MaxEssence: up to 600 below 80,
  // up to 1200 below 300, else below 600.
  bool IsLowHealth(uint16_t essence) const;
  // Uses the healing items (an effect of type 22) of the saved shortcut
  // pages that fit below MaxEssence, at most 14 under way; true when any was
  // requested. The bar then shows the page the last one came from.
  bool AutoUseHealItems();
  // The same for spirit items (an effect of type 26) against MaxSpirit.
  bool AutoUseSpiritItems();
  // Takes an entry (page 1..50, entry 0..7) off the saved pages: on the
  // current page its shortcut slot is cleared, otherwise the bag instance
  // leaves the shortcut state. AutoUsePage becomes the entry's page byte.
  void RemoveShortcutEntry(int32_t page, int32_t entry);
  // Least version: no message clears a shortcut record (ClearShortcutRecord) or sets an art's progress (SetArtProgress) yet
  // Zeroes shortcut record 0..7.
  void ClearShortcutRecord(int32_t slot);
  // The first art with the skill id gets the level and experience.
  void SetArtProgress(uint16_t skillId, uint16_t level, int32_t exp);
  // The sum of the work-skill levels.
  int32_t TotalSkillPoints() const;
  // Pet records 1..5: all out, how many out, how many out of a kind.
  bool AllPetsOut() const;
  int32_t PetsOutCount() const;
  int32_t PetsOutOfKind(int32_t kind) const;
  // A test of the current pet's field 1..11 in mode 1 (>=), 2 (<), 3 (=) or
  // 4 (!=); false for any other field or mode and without a current pet.
  bool PetTest(int32_t field, int32_t mode, int32_t value) const;
  // Whether any place of the pet storage holds an item.
  bool PetHasItems() const;

  // --- Mercenary and pet records (RolePets.cpp) ----------------------------------
  // The current mercenary's fields; 0 or empty, and the setters do nothing,
  // without a current mercenary (1..4). The setters mirror the value into
  // the own player record.
  int32_t MercenaryKind() const;
  std::string CurrentMercenaryName() const;
  uint16_t MercenaryLevel() const;
  void SetMercenaryLevel(uint16_t value);
  int32_t MercenaryExp() const;
  void SetMercenaryExp(int32_t value);
  int32_t MercenaryHp() const;
  void SetMercenaryHp(int32_t value);
  int32_t MercenaryMaxHp() const;
  void SetMercenaryMaxHp(int32_t value);
  uint8_t CurrentMercenaryByte() const;
  void SetCurrentMercenaryByte(uint8_t value);
  // Records number+1..4 move down one place and record 4 is no longer used
  // (number 4: only that); other numbers change nothing. The current
  // mercenary number stays.
  void RemoveMercenary(int32_t number);
  // The pet and mercenary records' name of MercenarySlotsFull.
  bool MercenaryPlacesFull() const { return MercenarySlotsFull(); }

  // The current pet's fields; 0 or empty, and the setters do nothing,
  // without a current pet (1..5). A setter also writes the own map
  // character's pet when it has one; setting the kind gives the own
  // character a pet first when it has none.
  std::string PetName() const;
  void SetPetName(const std::string& name);
  int32_t PetKind() const;
  void SetPetKind(int32_t kind);
  int32_t PetMoney() const;
  void SetPetMoney(int32_t value);
  uint8_t PetTameness() const;
  void SetPetTameness(uint8_t value);
  int32_t PetGrowth() const;
  void SetPetGrowth(int32_t value);
  uint8_t PetFullness() const;
  void SetPetFullness(uint8_t value);
  uint8_t PetFatigue() const;
  void SetPetFatigue(uint8_t value);
  uint8_t PetLearning() const;
  void SetPetLearning(uint8_t value);
  uint8_t PetStrength() const;
  void SetPetStrength(uint8_t value);
  uint8_t PetStamina() const;
  void SetPetStamina(uint8_t value);
  uint8_t PetSpeed() const;
  void SetPetSpeed(uint8_t value);
  uint8_t PetMoodValue() const;
  void SetPetMoodValue(uint8_t value);
  uint8_t PetMood() const;
  void SetPetMood(uint8_t value);
  uint8_t PetSick() const;
  uint8_t PetGrowthPoints() const;
  void SetPetGrowthPoints(uint8_t value);
  // Skill 1..7 of the current pet (other numbers: 0, nothing set).
  int32_t PetSkill(int32_t skill) const;
  void SetPetSkill(int32_t skill, int32_t value);
  int32_t PetSkill1() const { return PetSkill(1); }
  int32_t PetSkill2() const { return PetSkill(2); }
  int32_t PetSkill3() const { return PetSkill(3); }
  int32_t PetSkill4() const { return PetSkill(4); }
  int32_t PetSkill5() const { return PetSkill(5); }
  int32_t PetSkill6() const { return PetSkill(6); }
  int32_t PetSkill7() const { return PetSkill(7); }
  void SetPetSkill1(int32_t v) { SetPetSkill(1, v); }
  void SetPetSkill2(int32_t v) { SetPetSkill(2, v); }
  void SetPetSkill3(int32_t v) { SetPetSkill(3, v); }
  void SetPetSkill4(int32_t v) { SetPetSkill(4, v); }
  void SetPetSkill5(int32_t v) { SetPetSkill(5, v); }
  void SetPetSkill6(int32_t v) { SetPetSkill(6, v); }
  void SetPetSkill7(int32_t v) { SetPetSkill(7, v); }
  // Pet record 1..5 (0 does nothing): the mood from a mood value (above 100
  // leaves it), and the sick flag (flags other than 0 and 1 change nothing).
  void SetPetMoodByValue(int32_t number, int32_t value);
  void SetPetSick(int32_t number, int32_t flag);
  // Records number+1..5 (0: the current pet) move down one place with
  // every field (money, growth points, fostering time and the seven skills
  // included), then record 5 is emptied. The current pet number stays.
  void RemovePet(int32_t number);
  // Any of the five pets is carried.
  bool AnyPetOut() const;
  // 3 angry below 25, 4 sad to 49, 0 normal to 75, 2 happy to 100; 0 above.
  static uint8_t PetMoodOfValue(int32_t value);
  // Least version: no step asks PetLevelOf yet
  // 0 for a growth of 0 or less, else trunc(sqrt(growth / 150)) + 1, at
  // most 255.
  static uint8_t PetLevelOf(int32_t growth);
  // The level of a pet skill from its points (0..100; points beyond the
  // table give the top level).
  static int32_t PetSkillLevel(int32_t points);
  // The level of the pet's job skill: 0 for a proficiency of 0 (or less),
  // else trunc(sqrt(proficiency / 150)) + 1, in whole numbers.
  static int32_t PetJobSkillLevel(int32_t proficiency);
  // (strength + stamina) div 6 of the current pet, plus 20 while the pet
  // backpack (58205) counts as carried: the storage window's pet grid holds
  // it (PetBankHasBackpack), or the pet work window is open and the own
  // pet's backpack flag is set; 0 without a current pet.
  int32_t PetCarryCapacity() const;
  // The profession code of the current pet's kind (0 for other kinds).
  int32_t PetWorkProfession() const;
  static int32_t WorkProfessionOfKind(int32_t kind);
  // The name of a profession code, empty for other codes.
  static std::string WorkProfessionName(int32_t code);
  static bool IsValueOne(uint8_t value) { return value == 1; }
  // Used apprentice entries (id not 0) of the hundred.
  int32_t ApprenticeCount() const;
  // Least version: the mentor command (HasHighArt) and the set test of SuitComplete have no calling step yet
  // Any of the fifty arts has a level above 9999.
  bool HasHighArt() const;
  // Whether the pet work window is open (nil: no such window yet).
  static bool (*PetWorkWindowOpenHook)();
  // Whether at least seven equipment places hold pieces of suit 1 or 2.
  bool SuitComplete(int32_t suit) const;
  // Whether a summoning or gift token may be used here (listed towns only;
  // not on a coach or boat, not as a group member, not as leader in a
  // battle); a refusal is noticed (RoleItemUse.cpp).
  bool CanSummonHere() const;

  // --- Horse-race route markers (RoleRouteMarkers.cpp) ---------------------------
  // Loads the marker pictures not loaded yet ("Aspect_0".."Aspect_12" of
  // "pic\Aspect.mrg"; a missing entry stays an empty picture), restarts
  // the frame counters and the route at point 1.
  void LoadRouteMarkers();
  // Draws the marker of the current route point when it lies in the view
  // (800 x 540 from its left and top), stepping the frames every 100 ms.
  void DrawRouteMarker(int32_t viewLeft, int32_t viewTop);
  // Draws the riderless starting horses until the first point is passed:
  // still before the start, spreading out while the race begins.
  void DrawRouteFigures(int32_t viewLeft, int32_t viewTop);

  // --- Hooks of later subsystems (empty: nothing happens) ------------------------
  // Replaces the automatic healing after a new essence while AutoMode is 1
  // or 2 (without it a low essence runs AutoUseHealItems).
  static std::function<void(uint16_t essence)> AutoHealHook;
  // The children's inner-force rule, in a battle of a fitting kind.
  static std::function<void(int32_t innerForce)> ChildInnerForceHook;
  // Closing the gaps of the bags after the world entry's equipment.
  static std::function<void()> CompactBagsHook;
  // The advanced-equipment bonus sums after the world entry.
  static std::function<void()> BonusSumsHook;
  // Whether the item of an equipment place still meets its requirement, and
  // taking it off when not.
  static std::function<bool(int32_t place)> EquipRequirementHook;
  static std::function<void(int32_t place)> UnequipHook;
  // The skill window rebuilds its lists.
  static std::function<void()> RefreshSkillsHook;
  // The ground side of DropItem: the item laid on the ground at (x, y) as
  // the own pending drop.
  static std::function<void(uint16_t itemId, int16_t extra, uint8_t key, int16_t x, int16_t y)> DropGroundHook;
  // Whether an item instance is an activated one (never dropped or stored).
  static std::function<bool(uint16_t itemId, int16_t extra, uint8_t key)> ItemActivatedHook;
  // The inventory window's selected instance (item id, extra, key).
  static std::function<void(uint16_t& itemId, int16_t& extra, uint8_t& key)> SelectedItemHook;
  // Whether a map click lies on a world object (resource zone, camp fire,
  // stall), which then takes the click itself.
  static std::function<bool(int32_t mapX, int32_t mapY)> WorldObjectClickHook;
  // The command panel's click on the marriage partner (cursor kind 6).
  static std::function<void(TPoint mapPoint)> PartnerClickHook;

  // ===== Fields =====
  uint8_t AutoUsePage = 0;
  uint16_t LoadBonus = 0;
  uint32_t EquipActionTime = 0;
  uint32_t PointStoreTime = 0;
  uint8_t AdvancedToolKey = 0;
  uint8_t WorkToolKey = 0;
  uint8_t EventFlag = 0;
  uint8_t Agility = 0;
  uint8_t ArmStrength = 0;
  uint8_t Courage = 0;
  uint8_t Comprehension = 0;
  uint8_t Fortune = 0;
  uint8_t Concentration = 0;
  uint8_t Constitution = 0;
  uint8_t Castrated = 0;
  uint8_t Satiety = 0;
  uint8_t Hydration = 0;
  uint8_t PkValue = 0;
  uint8_t Sex = 0;
  uint8_t SectSkillLevel = 0;
  // Least version: no built message fills these values of the role (read, never set but by tests): EntertainmentCoins, GamePoints, KillCountA, ExchangePoints, LotteryDrawNumber, LastUsedSkill, LookFlag, NoHungerNoThirst, AwaitingAnswer, BattleFlagFixed, GaugeBoost, BattleReportValue, ExtendedSkillPoints, MeridiansRefreshed, ForceSlots, FastTimerFlag, UseCounts, CraftSkillSelector, LifeSkills, SecondLifeSkills, RefiningLevel, RefiningExperience, CommerceLevel, CurrentArt, SecondArt, MarkValue, GmFlag, StateRecords, FirstTimedEffect, SpecialUseFlags, SpecialSceneNumber, MoneyLocked and InBout; the horse race's RaceSpeed, RouteRegion, RouteFigures and RaceTable; the own horse's EscortKind, EscortName, EscortValueB and EscortFlag
  int32_t EntertainmentCoins = 0;
  int32_t GamePoints = 0;
  uint8_t Attr82 = 0;
  uint8_t Attr84 = 0;
  uint8_t InnerForceSetting = 0;
  uint8_t ArtCount = 0;
  uint8_t Look = 0;
  uint8_t BattleLook = 0;
  uint8_t Attr250 = 0, Attr251 = 0, Attr238 = 0, Attr239 = 0, Attr245 = 0;
  // The automatic essence refill: 1 while the training window's refill is
  // on, 2 while the automatic work runs, 0 off (see AutoHealHook).
  uint8_t AutoMode = 0;
  uint8_t AutoSkillMode = 0;
  uint8_t AutoSkillKind = 0;
  uint8_t AddItemMark = 0;
  uint8_t FoundingValue = 0;
  uint8_t AvatarDrawValue = 0;
  uint8_t PendingHealReplies = 0;
  uint8_t CraftTool = 0;
  // The skill level the message window shows while crafting: 0 none, 1..11
  // the work skill of that number, 100 + slot a practice entry.
  uint8_t ShownWorkSkill = 0;
  uint8_t PopChoice = 0;
  uint8_t AspectFrame = 0, AspectFrame2 = 0;
  uint8_t RouteFigureOffset = 0;
  uint8_t RaceSpeed = 0;
  // Horse race on map 6457: track (1-4) and next point (1-75).
  uint8_t RouteRegion = 0;
  uint8_t RoutePoint = 0;
  // Destination byte of the teleport items, carried once by the [99] travel
  // requests; 0 = none.
  uint8_t FamilyValue = 0;
  uint8_t HawkStringCount = 0;
  uint8_t ShortcutMode = 0;
  uint8_t UseLimitA = 0, UseLimitB = 0;
  uint8_t LotteryFlag = 0;
  // The money is locked: opening the bank is refused.
  bool MoneyLocked = false;
  int16_t AdvancedToolExtra = 0;
  int16_t WorkToolExtra = 0;
  uint16_t Essence = 0;
  uint16_t MaxSpirit = 0;
  uint16_t Spirit = 0;
  uint16_t MaxEssence = 0;
  uint16_t LearningPoints = 0;
  int32_t Attr47 = 0, Attr48 = 0;
  uint16_t Load = 0;
  uint16_t HealItemCount = 0;
  uint16_t UniqueSkillPointsLeft = 0;  // the unique-skill points not yet given (activity 44)
  uint16_t LiteracyLevel = 0;
  uint16_t TradeLevel = 0;
  uint16_t CoachId = 0;
  uint8_t InBout = 0;  // a tournament bout of the own role is under way
  int16_t AutoSkillA = 0, AutoSkillB = 0, AutoSkillC = 0, AutoSkillD = 0;
  int16_t ShortcutCursorValue = 0;
  uint16_t WorkZoneId = 0;
  uint16_t KillCountA = 0, KillCountB = 0, KillCountC = 0;
  int16_t ActivityValue = 0;
  uint16_t ExchangePoints = 0;
  int16_t ShortcutItemA = 0, ShortcutItemB = 0;
  uint16_t LotteryTicketItem = 0;
  int32_t LotteryValue = 0;  // the purchased number-lottery value
  int32_t LotteryDrawNumber = 0;  // the lottery's current draw (nothing sets it yet)
  uint16_t LastUsedSkill = 0;         // the martial art the player used last
  int32_t MentorRecommendations = 0;  // times recommended as a good mentor
  uint8_t RecommendationFlag = 0;
  // The organisation recommendation value (举荐值) and whether the own
  // character may still recommend a leader.
  uint8_t RecommendValue = 0;
  uint8_t RecommendRight = 0;
  uint8_t CreatingArt = 0;  // a self-made art is being created
  // The three gauges a light effect costs (0 spent, 1 full).
  std::array<uint8_t, 3> CreationGauges{};
  uint16_t KillValue = 0;
  std::array<std::string, 6> NamedTexts;  // [1..5]
  std::array<uint16_t, 6> NamedValues{};  // [1..5]
  std::array<uint8_t, 6> IndexedBytes{};  // [1..5]
  std::array<uint16_t, 6> IndexedValues{};
  uint32_t CombatExp = 0;
  uint32_t Money = 0;
  uint32_t Fame = 0;
  uint32_t Worldliness = 0;
  uint32_t Attr252 = 0, Attr253 = 0, Attr254 = 0, Attr255 = 0, Attr247 = 0, Attr248 = 0, Attr249 = 0;
  // The window and the count of AllowAction.
  uint32_t ActionTime = 0;
  uint32_t AspectTime = 0;
  int32_t ResourceValue = 0;
  int16_t GoodEvil = 0;
  int16_t ArtTendency = 0;
  int32_t RoleId = 0;  // the own character id
  int32_t AdvancedToolId = 0;
  int32_t WorkToolId = 0;
  int32_t Attack = 0;
  int32_t MaxQi = 0;
  int32_t Qi = 0;
  int32_t InnerForce = 0;
  int32_t MaxInnerForce = 0;
  int32_t Defence = 0;
  int32_t Attr44 = 0, Attr45 = 0, Attr46 = 0;
  int32_t KillingSpirit = 0;
  int32_t Attr57 = 0, Attr58 = 0;
  int32_t MasterNpcId = 0;
  int32_t SpouseId = 0;
  int32_t Attr74 = 0;
  int32_t Attr81 = 0, Attr83 = 0;
  int32_t LiteracyExp = 0;
  int32_t TradeExp = 0;
  int32_t Attr246 = 0;
  int32_t RoleBlockValue = 0;
  int32_t BoatId = 0;
  int32_t ActionCount = 0;
  int32_t AutoSkillSpot = 0;
  int32_t MasterId = 0;
  int32_t SpoilsMoney = 0;
  int32_t InfoIndex = 0, EnhancePoints = 0;
  int32_t BattleEventValue = 0;
  double PregnancyPossibleAt = 0, PregnancyStart = 0;
  uint8_t LookFlag = 0;
  uint8_t NoThirst = 0;
  uint8_t NoHungerNoThirst = 0;
  uint8_t AwaitingAnswer = 0;
  uint8_t ItemWindowFlag = 0;
  uint8_t KongFuEffectShown = 0;  // the own map character's martial-art effect plays
  // The state byte the stage controller keeps with its scene state; the
  // scene-change reset clears it.
  uint8_t SceneStateByte = 0;
  uint8_t ActivityFlag = 0;
  uint8_t Map6457FlagA = 0;
  bool Map6457FlagB = false;  // the race is under way
  uint8_t Map6457FlagC = 0;
  uint8_t PillFlagA = 0, PillFlagB = 0, PillFlagC = 0, PillFlagD = 0;
  // The own character commands its battle (set by the scene switch into a
  // battle of some war kinds).
  uint8_t BattleFlag = 0;
  uint8_t BattleFlag2 = 0;
  // While set (by the contest messages), a battle start leaves BattleFlag
  // as it is.
  uint8_t BattleFlagFixed = 0;
  // Set by a server message: while on, the own battle gauge fills with no
  // slow-down (a delay of 1 ms a point).
  uint8_t GaugeBoost = 0;
  // The instant-gauge state: while on, the start values of a battle (213)
  // give the own fighter a gauge interval of 1 and keep the one the server
  // sent here; and the code of the effect the character is under now (27173
  // halves its battle move range).
  // Least version: no server message switches the instant-gauge state or sets the current effect code yet; tests set them
  uint8_t InstantGauge = 0;
  int32_t InstantGaugeSavedInterval = 0;
  uint16_t CurrentEffectCode = 0;
  // The 300-second battle state the server starts and ends (activity 7
  // and 8): its timer (start on the game clock in ms, length in seconds,
  // running, and its two time values), the state flag, and the own
  // fighter's gauge interval kept while the state gives it 1.
  struct TBattleStateTimer {
    uint32_t Start = 0;
    int32_t Seconds = 0;
    uint8_t Running = 0;
    uint32_t TimeA = 0, TimeB = 0;
  };
  TBattleStateTimer BattleStateTimer;
  uint8_t BattleStateOn = 0;
  int32_t KeptActionValue = 0;
  // The ultimate arts' costs read these: the own character is on the
  // server's list of marked players; the 28 equipment slots (item ids, 0
  // empty; slot 23 raises the inner cost). The count of learned special
  // arts is ArtCount.
  // Least version: no server message sets MarkedPlayer or EquipmentSlots yet; tests set them
  static constexpr size_t kEquipmentSlots = 28;
  bool MarkedPlayer = false;
  std::array<uint16_t, kEquipmentSlots> EquipmentSlots{};
  // The timed effect record (the server's battle boost) the battle of war
  // kind 15 watches: its kind (8 runs out 90 s after its start) and its
  // start on the game clock (ms). The trap grid's reload clears it.
  struct TBattleTimedEffect {
    uint8_t Kind = 0;
    uint32_t StartMs = 0;
  };
  TBattleTimedEffect BattleTimedEffect;
  // The values one battle gathers, cleared at every battle start, and the
  // money its booty brought.
  std::array<uint8_t, 296> BattleBlock{};
  // The battle-report value (a battle's end sends [49 15] from 10,000 on
  // with item 58494 carried) and the two battle state values a battle's end
  // clears.
  int32_t BattleReportValue = 0;
  std::array<int32_t, 2> BattleStates{};
  uint32_t BootyMoney = 0;
  uint8_t GuardianSmoke = 0;  // the guardian's smoke hides the character
  uint8_t QuizRunning = 0;
  uint8_t LifetimeDisciple = 0;
  uint8_t BeltBagOpen = 0;
  uint8_t SceneFlagA = 0, SceneFlagB = 0;
  uint8_t OwnSectFlag = 0;
  // The partner bond: the partner's id, cooperation (配合度) and rapport (默契值).
  int32_t PartnerId = 0;
  uint8_t Cooperation = 0;
  uint8_t Rapport = 0;
  uint8_t ActivityFlag2 = 0;
  uint8_t WarModeFlag = 0;
  // The famous-sect war's spoils: the balance the war's hiring window and
  // shop spend, set from the 16-bit field of the war's spoils message.
  int32_t FamousWarSpoils = 0;
  int32_t OnlineCounter = 0;
  int32_t OnlineValue2 = 0;
  uint8_t EscortKind = 0;  // 0 none, else the horse kind + 1
  std::string EscortName;  // at most 10 bytes
  int32_t EscortValueA = 0;
  uint16_t EscortValueB = 0, EscortValueC = 0;
  uint8_t EscortFlag = 0;
  uint8_t TailByte = 0;
  double TailDate = 0;
  // The daily-login window opened by itself since the role was made (the
  // daily gift state opens it at most once while this is set).
  uint8_t DailyGiftShown = 0;
  // The server's daily-login word (low byte the day key, high byte 1 once
  // today's reward is taken) and the day number of that record.
  uint16_t DailyGiftWord = 0;
  int32_t DailyGiftClaimDay = 0;
  uint32_t StateFlags = 0;
  uint8_t WorkActivity = 0;
  // The work step: 1 while a resumed training runs, 2 while a resumed work
  // goes on (the scene update reads it).
  uint8_t WorkActivity2 = 0;
  // The farm plot the own character tends (PlotWorkKind 1 while it does),
  // which the gathering work takes as the plot pointed at.
  uint8_t PlotWorkKind = 0;
  int32_t WorkPlot = 0;

  // The values of the world entry's tail that belong to other features,
  // kept here until those exist.
  uint8_t HeadquartersLevel = 0;  // below 1 the headquarters features answer "尚未开放"
  uint8_t FeatureSwitch = 0;
  int32_t TailBattleValue = 0;
  int32_t TailStageValue = 0;
  uint16_t TailShellValue = 0;
  // Values the NPC services test (nothing fills them yet): the character's
  // level, prestige, the extended special-point flag (250 points instead
  // of 210), the meridian-refresh state, the force slots 1..6 (not 0 while
  // charged) and the slot-machine mark the slot machine of kind 5 reads.
  uint16_t Level = 0;
  uint32_t Prestige = 0;
  uint8_t ExtendedSkillPoints = 0;
  uint8_t MeridiansRefreshed = 0;
  uint8_t ThirdRebirth = 0;  // the third rebirth is done (its own practice window)
  // The martial tournament division (1..3) picked last in the tournament
  // pop-up's history menu; 0 before. The history window appends it to its
  // queries.
  uint8_t HistoryDivision = 0;
  // The inner art ticked for use in the martial-arts window: the art placed
  // for basic class 6 (基本内功); 0 when none is.
  int32_t TickedInnerForce() const { return EquippedArts[kInnerForceClass - 1]; }
  std::array<uint8_t, 7> ForceSlots{};
  uint8_t SlotMachineMark = 0;
  // All four mercenary slots are in use.
  bool MercenarySlotsFull() const;

  // Bags 1..5 (index 0 unused) and their counters.
  struct TBag {
    std::array<TBagSlot, kBagSlots> Slots{};
    int32_t ItemCount = 0;
    int32_t Length = 0;  // slots 0..Length-1 may be in use
  };
  std::array<TBag, kBags + 1> Bags{};
  int32_t TotalItemCount = 0;
  // Equipment places 1..9 (index 0 unused; place 6 the weapon).
  std::array<TRoleEquipment, kEquipmentPlaces + 1> Equipment{};
  // The belt bag's places 1..7 (index 0 unused).
  std::array<TStorageSlot, 8> Storage{};
  std::array<TShortcut, kShortcuts> Shortcuts{};

  uint16_t StallRank = 0;
  int32_t StallValue = 0;
  // The portable stall's 50 places.
  std::array<TStallEntry, 50> StallItems{};
  // The stall whose goods were last asked about, and the slot.
  int32_t StallQueryOwner = 0;
  uint8_t StallQuerySlot = 0;
  uint8_t AlchemyKind = 0, AlchemyLevel = 0;
  int32_t AlchemyExp = 0;
  // The fast timer of the role data: the alchemy furnace then burns 1,000 ms
  // instead of 300,000.
  uint8_t FastTimerFlag = 0;
  uint8_t TallyFlag = 0;
  int32_t TallyValue = 0;
  std::unique_ptr<FTime> PillTimerA, PillTimerB, PillTimerC, PillTimerD;
  int32_t BeltBagItemId = 0;
  uint8_t BeltBagState = 0;
  std::array<int16_t, kConditions> Conditions{};
  std::array<uint8_t, 6> UniqueSkillPoints{};  // [1..5], points per unique skill (activity 43)
  // The seven true-martial values the server sets one by one (the list of
  // the true-martial effects shows each against its maximum).
  std::array<uint16_t, 8> TrueMartialValues{};  // [1..7]
  std::array<int16_t, kEquippedArts> EquippedArts{};
  // The status entries that are neither a condition nor an art place.
  std::array<int16_t, kStatusValues> OtherStatusValues{};
  std::array<int16_t, 23> SlotMachinePrizes{};  // [1..22]
  std::array<int16_t, 8> UseCounts{};           // [1..7]
  std::string SpouseName;
  // The second partner's name (at most 16 bytes, id in Attr81), the married
  // flag the divorce clears, and the status byte the sect messages keep.
  std::string SecondPartnerName;
  uint8_t Married = 0;
  uint8_t SectRoleStatus = 0;
  // The disciples' support for founding a sect (the founding needs 150)
  // and the merge-vote flag (1 while a merge of the own sect awaits the
  // members' vote: the sect merge messages set and clear it), which the
  // own sect window reads.
  // Least version: no server message sets the disciples' support value yet; tests set it
  uint8_t DiscipleSupport = 0;
  uint8_t MergeState = 0;
  std::string MasterName;
  // Set while the own character is an apprentice of a master; an expulsion
  // (185/19) clears it.
  uint8_t ApprenticeFlag = 0;
  std::array<TBasicSkill, kBasicSkills> BasicSkills{};
  std::array<TArt, kArts> Arts{};
  // The martial-art hot keys of the skill window, which the battle keys
  // read: the weapon table by weapon slot (0..11, the slot of the held
  // weapon's martial-arts list, TVH_Fight::WeaponGroupOfItem) and entry
  // (F1..F12 are entries 0..11), and the sect table (Alt+F1..F12 entries
  // 0..11, the play assistant's three sect hot keys entries 0..2). A skill
  // id in each entry, 0 empty.
  static constexpr int32_t kHotkeySlots = 12;
  static constexpr int32_t kHotkeyEntries = 50;
  // Least version: nothing fills WeaponHotkeys and SectHotkeys yet (the skill window's hot-key pages that the player fills are not built); tests set them
  std::array<std::array<uint16_t, kHotkeyEntries>, kHotkeySlots> WeaponHotkeys{};
  std::array<uint16_t, kHotkeyEntries> SectHotkeys{};
  std::array<TWorkSkill, kWorkSkills> WorkSkills{};
  std::array<TPractice, 16> Practice{};
  std::array<TWorkSkill, 11> AdvancedSkills{};
  std::array<TExchangeEntry, 65> ExchangeList{};
  // Set once the server sent the medicine box's full list (opcode 184
  // sub-code 151): until then a store first asks for the list ([98 97]).
  uint8_t MedicineBoxListed = 0;
  // Whether the storage bag (item 58276) holds items on the server: set by
  // a store's answer (184/178), by 184/180, and by a take-out request.
  uint8_t StorageBagFlag = 0;
  std::array<TMercenaryRecord, 5> Mercenaries;  // [1..4]
  std::array<TPetRecord, 6> Pets;               // [1..5]
  uint8_t CurrentMercenary = 0;                 // 0 none, 1..4
  // Least version: nothing sets MuteStatusNotices (the game option that mutes the battle's status notices is not built); tests set it
  // The battle's status refusals (paralysis, coma, confusion) stay silent.
  uint8_t MuteStatusNotices = 0;
  uint8_t CurrentPet = 0;                       // 0 none, 1..5
  std::unique_ptr<TRole_SyncInfo> SyncInfo;
  std::array<TApprentice, 100> Apprentices;
  TBattleNumbers BattleNumbers;
  std::array<TFightRankEntry, 9> FamousWarKills;  // [1..8]
  std::array<std::array<TBattleCellMark, 151>, 151> BattleCellMarks{};
  std::array<TRouteFigure, 8> RouteFigures{};       // [1..7]
  // The route-marker pictures by marker kind; nil until loaded.
  std::array<std::unique_ptr<Tqo_Mem8bit>, 13> AspectPictures;
  std::array<TOnlineSlotCell, 23> OnlineSlotCells{};  // [1..22]
  // The treasure-box cells, in the random order the box message laid them
  // out (key byte, item id, count byte each).
  std::array<TOnlineSlotCell, 19> BoxCells{};  // [1..18]
  std::array<std::string, 5> HawkStrings;
  std::array<TTreasureEntry, 30> TreasureBox;

  // The craft-skill status line's data: the selector (0 none, 1-11 a
  // first-tier life skill, 100-115 a second-tier skill, 201-211 a second
  // life-skill level), the three tables and the refining level and
  // experience. Only the advanced-skill records are filled yet.
  uint8_t CraftSkillSelector = 0;
  std::array<TCraftSkill, kLifeSkills> LifeSkills{};
  // The 16 advanced-skill records (message 189 sub-code 4 fills them).
  std::array<TAdvancedRecord, kSecondTierSkills> SecondTierSkills{};
  std::array<TCraftSkill, kLifeSkills> SecondLifeSkills{};
  uint8_t RefiningLevel = 0;
  uint32_t RefiningExperience = 0;
  // The advanced records (SecondTierSkills) whose kind is not 0.
  int32_t AdvancedSkillCount() const;
  // The first advanced record with the grade and kind is emptied (the
  // skill was removed on the server); false when no record has them.
  bool RemoveAdvancedSkill(uint8_t grade, uint8_t kind);
  // The item unlock records (message 189 sub-code 37): a flag byte and a
  // value each; record 1's flag allows the items 45404 and 45424, record
  // 2's the items 45419 and 45439.
  struct TUnlockRecord {
    uint8_t Flag = 0;
    int32_t Value = 0;
  };
  static constexpr size_t kUnlockRecords = 11;
  std::array<TUnlockRecord, kUnlockRecords> UnlockRecords{};
  // The bank lock (0 open, 1 locked), as the server last sent it.
  uint8_t BankLock = 0;
  // The resource zone the own character was permitted to work at (0 none).
  uint16_t PermittedZone = 0;
  // The server's marks of the own character (its players-directory record
  // carries them too); they are set, never cleared. The second raises the
  // skill-point limit the character windows show.
  uint8_t FirstMark = 0;
  uint8_t SecondMark = 0;
  // The hired owl found characters or flew away; the owl menu reads it.
  uint8_t OwlEvent = 0;
  // A value of the own character the land-and-house family's sub-code 92
  // keeps; other code reads it.
  uint16_t Value92 = 0;
  // Values only the character sheets show (nothing fills them yet): the
  // birthday (8 bytes; byte 4 the month, byte 5 the day, signed), the
  // partner's name, the official title (1..10, 0 none), the knowledge
  // points and the commerce skill (经商之道).
  std::array<uint8_t, 8> Birthday{};
  std::string PartnerName;
  int32_t OfficialTitle = 0;
  int32_t KnowledgePoints = 0;
  uint16_t CommerceLevel = 0;
  int32_t CommerceExp = 0;
  // The own team (nothing fills it yet).
  TOwnTeam Team;
  // The rankings of the battle scoreboards (kinds 5 and 25) and the sect
  // entries of the second (nothing fills them yet).
  std::array<TRoleRanking, 2> Rankings{};
  std::array<TSectRankingEntry, 5> SectRanking{};
  // The kill scores: the accumulated one (war kind 26), the headquarters
  // wars' one and their five-place ranking (place 1 first).
  uint16_t TotalKillScore = 0;
  uint16_t KillScore = 0;
  std::array<TRankingEntry, 5> KillRanking{};

  // --- What the own map character reads and takes back after a map change ---
  uint8_t Uniform = 0;    // the uniform carried (UniformKind at the last role data)
  uint8_t WorkTitle = 0;  // the work-rank title (WorkTitleOf at the last role data), 0 none
  uint32_t BattleValue = 0;
  // Waited on by a scene change; cleared when the scene is complete (nothing
  // sets it yet).
  int32_t SceneWaitValue = 0;
  // The page boy (书僮) is hired for the advanced work.
  uint8_t PageBoyHired = 0;
  // A hero of the war mode is chosen (cleared on the war maps and on
  // entering map 17347; nothing sets it yet).
  uint8_t HeroChosen = 0;
  // The special-skill permit (activity 42): 1 gives the skills 1322, 1905
  // and 1906 the area that sect 19 gives them in battle.
  uint8_t SpecialSkillPermit = 0;
  // The value every battle start copies into the battle model (activity 25).
  uint16_t BattleCarryValue = 0;
  // The arts in use: the reach of a click on a target depends on them.
  int32_t CurrentArt = 0;
  int32_t SecondArt = 0;
  // The glow mark of the own character: not 0 brings the glow back after a
  // map change.
  uint8_t MarkValue = 0;
  // A value kept with the own horse over a change to or from map 8119; the
  // last byte of the horse block.
  uint8_t HorseByte = 0;
  // The own horse as the server sends it (22 bytes): code (0 none, else
  // kind + 1), name (length byte and 10 bytes), hunger (16-bit), the horse's
  // two carried values (32-bit, 16-bit), a spare byte and the last byte
  // (HorseByte).
  static constexpr size_t kHorseBlockBytes = 22;
  std::array<uint8_t, kHorseBlockBytes> HorseBlock{};
  uint8_t HorseCode() const { return HorseBlock[0]; }
  uint16_t HorseHunger() const { return static_cast<uint16_t>(HorseBlock[12] | (HorseBlock[13] << 8)); }
  void SetHorseHunger(uint16_t hunger);
  // Puts the own map character on the block's horse (kind code - 1, the
  // name, the hunger as its points, the two carried values) or takes it off
  // for code 0 (RoleHorse.cpp).
  void ApplyHorse();
  // Two values of the own record the horse messages set (172 sub-code 11
  // for the own character's run, 50), carried unchanged.
  uint32_t HorseRunValue = 0;
  uint32_t SmallRoleValue = 0;
  // Pixels the own character has walked.
  double WalkedDistance = 0;
  uint8_t GmFlag = 0;  // a game master's character (nothing sets it yet)
  // The server's debug display switch of the own character: while on, each
  // battle action the client sends shows its move and level as a notice.
  // Least version: nothing sets DebugDisplay yet (the own character's data message that carries the switch is not read); tests set it
  uint8_t DebugDisplay = 0;
  // Random encounters of the map's encounter areas: 0 the next needs 800
  // pixels of walking, 1 (after an avoided one) 50, other values no walk.
  uint8_t EncounterState = 0;
  float EncounterDistance = 0;  // walked since the last encounter
  uint8_t EncounterMode = 0;    // 1 none on horseback; 2, 3 fewer
  uint8_t TownEncounterFlag = 0;
  uint16_t EncounterItem = 0;  // the held item that wards encounters off (0 none)
  uint8_t BoatRide = 0;        // aboard a boat on a sea map
  // The first value of each of the own character's state records (the
  // server's timed states: 2 the night piece, 7 a form that touches nothing).
  std::array<int32_t, 16> StateRecords{};
  int32_t StateRecordFirst(int32_t n) const {
    return n >= 0 && n < 16 ? StateRecords[static_cast<size_t>(n)] : 0;
  }
  // The bag-3 slot a portable-bank item last landed in (-1 none).
  int32_t PortableBankSlot = -1;
  // The item last marked in use by MarkItemPending; 0 = none.
  uint16_t PendingItem = 0;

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
  // The training pill (28203) and the inner-force training pill (28204):
  // the shortcut bar's automation flags and the effects' timers (7200 s).
  uint8_t TrainingPillAuto = 0;
  uint8_t InnerTrainingPillAuto = 0;
  // The same pills used inside a battle (the battle's flags), the in-use
  // flag of the merchants' items 58593 and 58641, the two special-use flags
  // the items 31701-31705 and 31706-31708 need, and the attribute-unlock
  // flag of item 28343.
  uint8_t TrainingPillInBattle = 0;
  uint8_t InnerTrainingPillInBattle = 0;
  uint8_t ItemEffectInUse = 0;
  uint16_t ChestKeyItem = 0;  // the key the treasure-box window opens with
  // The secret-book question clears it before it is asked.
  uint8_t PendingBook = 0;
  uint8_t BreadEaten = 0;  // the flag item 31142 sets
  std::array<uint8_t, 2> SpecialUseFlags{};
  uint8_t AttributeUnlock = 0;
  TTimedEffect TrainingPillTimer;
  TTimedEffect InnerTrainingPillTimer;
  // The own teleport effect has sent its travel request (the effect then
  // holds the character until 10 s after its start).
  uint8_t TeleportArrived = 0;
  // The special battle scene the own character is in (0 none).
  int32_t SpecialSceneNumber = 0;
  // The horse race of map 6457: seven entries of player id, horse index
  // and horse name; the own horse's sprint (its speed, 0..10, is RaceSpeed).
  struct TRaceEntry {
    int32_t Id = 0;
    int32_t Horse = 0;
    std::string HorseName;
  };
  std::array<TRaceEntry, 7> RaceTable{};
  bool RaceSprinting = false;
  // The rest of the race state beside RouteFigures: the progress is
  // RouteFigureOffset, the phase Map6457FlagA and the running flag
  // Map6457FlagB; the server's sprint allowance (non-zero: the own rider may
  // ask to sprint), the race number of the start and whether the racers are shown.
  uint8_t RaceSprintAllowance = 0;
  uint8_t RaceNumber = 0;
  bool RacersShown = false;
  // The own kill tally the battle screen shows in war kind 15.
  uint16_t WarKind15Kills = 0;
  // The own kill tally of the hero-form battle (war kind 13), as the server
  // reports it.
  uint16_t WarKind13Kills = 0;
  // The own trap grid of the trap-laying battles, rows and columns 0..150
  // (row-major): the trap laid on a cell (the battle screen draws kinds
  // 4..7 and 9) and the item mark the server put there (1..9, drawn as
  // item pictures). It outlives the battles; the server reloads it whole.
  struct TTrapCell {
    uint8_t TrapKind = 0, ItemMark = 0;
  };
  static constexpr int32_t kTrapGridSide = 151;
  std::array<std::array<TTrapCell, kTrapGridSide>, kTrapGridSide> TrapGrid{};
  // The own ring slot: the worn ring's item number (23045 and 23046 are the
  // couple rings), its value and a byte, set whole by the server.
  struct TRingSlot {
    uint16_t ItemNumber = 0;
    uint16_t Value = 0;
    uint8_t Extra = 0;
  };
  TRingSlot RingSlot;

 private:
  // For each slot of a bag, the slot its record came from.
  using TSlotMoves = std::array<int16_t, kBagSlots>;
  // A special item's activation value 1000 (in the extra, or in the low two
  // bits of the extra and the key).
  static bool HoldsActivationValue(int16_t extra, uint8_t key);
  // The items whose shortcut leaves with their state-20 bag slot.
  static bool ShortcutLeavesWith(int32_t bag, uint16_t id, bool with48036);
  // The saved entries of all fifty pages and the visible slots that show a
  // state-20 item of the bag at a slot that moved follow it.
  void RepointBagSlots(int32_t bag, const TSlotMoves& cameFrom);
  void ReadRoleBlock(class TPayloadReader& r, size_t start);
  void StoreBagEntries(class TPayloadReader& r, uint16_t count, int32_t* letters58137, int32_t* letters58119);
  void FinishRoleData(bool full);
  void TakeOffFailingEquipment();
  void StoreLearningPoints();
};

extern Tqo_Role* Role;

// The role's id, 0 while there is no role. Builders that refuse a game
// master's requests take it from their callers.
inline int32_t OwnRoleId() { return Role ? Role->RoleId : 0; }
// Whether the id is the role's (never while there is no role).
inline bool IsOwnRoleId(int32_t id) { return Role && Role->RoleId == id; }

// Least version: no step asks SynthesisListCount or NpcIndexOfKind yet
// The used records of the stage controller's crafting lists (first 16-bit
// field not 0).
int32_t SynthesisListCount();
// The slot of the n-th NPC (n >= 1, slot order) of the kind; -1 when there
// are fewer.
class Tqo_NPCManager;
int32_t NpcIndexOfKind(const Tqo_NPCManager& npcs, uint16_t kindId, int32_t n);
