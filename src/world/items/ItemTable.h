#pragma once
// The item table: one fixed 566-byte record per item kind, loaded once at
// start-up from "Dat\Item3.dat" and "Dat\Item4.dat", plus three items built
// into the client, and the index from item id to record.
#include <cstddef>
#include <cstdint>
#include <string>

constexpr size_t kItemRecordSize = 566;
constexpr int kMaxItemRecords = 30000;  // records 1..30000; record 0 is no item

// One item record as the files hold it, unscrambled. The offsets are the
// record's layout; fields not listed are carried unread.
struct TItemRecord {
  enum Offset : size_t {
    kName = 0,             // short string, 130 bytes
    kId = 130,             // uint16
    kSubKind = 132,        // byte
    kKind = 133,           // byte
    kEffect1Type = 134,    // six int32: type and value of three effects
    kRequiredArt = 158,       // uint16
    kRequiredArtLevel = 160,  // uint16
    kEquipPlace = 162,     // byte
    kBattleRange = 163,    // byte
    kRequiredSex = 165,       // byte
    kRequirementCode = 166,   // int32
    kRequirementValue = 170,  // uint16
    kByte172 = 172,        // byte
    kMaxDurability = 173,  // byte
    kAntidoteMode = 174,      // uint16
    kTransferClass = 176,  // byte
    kPrice = 179,          // int32
    kWeight = 183,         // byte
    kIcon = 184,           // uint16
    kDescription = 193,    // short string, 255 bytes
    kFigureName = 450,     // short string, 6 bytes
    kPoisonGrade = 456,       // int32
    kUseClass = 467,          // byte
    kUseValue = 468,          // int32
    kLotteryValue = 490,      // uint16
  };
  uint8_t Bytes[kItemRecordSize];

  std::string Name() const;
  uint16_t Id() const;
  uint8_t SubKind() const { return Bytes[kSubKind]; }
  uint8_t Kind() const { return Bytes[kKind]; }
  // The three effects, n = 1..3 (any other n: 0).
  int32_t EffectType(int n) const;
  int32_t EffectValue(int n) const;
  uint16_t RequiredArt() const;
  uint16_t RequiredArtLevel() const;
  uint8_t EquipPlace() const { return Bytes[kEquipPlace]; }
  uint8_t BattleRange() const { return Bytes[kBattleRange]; }
  uint8_t RequiredSex() const { return Bytes[kRequiredSex]; }
  int32_t RequirementCode() const;
  uint16_t RequirementValue() const;
  uint8_t MaxDurability() const { return Bytes[kMaxDurability]; }
  uint16_t AntidoteMode() const;
  uint8_t TransferClass() const { return Bytes[kTransferClass]; }
  int32_t Price() const;
  uint8_t Weight() const { return Bytes[kWeight]; }
  uint16_t Icon() const;
  std::string Description() const;
  // Least version: no step reads an item's FigureName or LotteryValue yet
  std::string FigureName() const;
  int32_t PoisonGrade() const;
  uint8_t UseClass() const { return Bytes[kUseClass]; }
  int32_t UseValue() const;
  uint16_t LotteryValue() const;
};

// Records 0..kMaxItemRecords (nullptr before LoadItemTable), their count
// (the index of the last loaded record) and the id index (65,536 entries;
// 0 for an id without a record). The table and the index are objects of the
// program lifetime; the count goes back to 0 with the table.
extern TItemRecord* ItemTable;
extern uint16_t ItemCount;
extern uint16_t* ItemIdIndex;

// Loads both item files (a missing one is skipped), unscrambles them, sets
// transfer class 4 on item 50042, appends the built-in items and loads the
// suit stones. The id index is left empty: BuildItemIdIndex fills it.
void LoadItemTable(uint8_t mode = 0);
// For records 1..ItemCount in order: the entry of the record's id becomes
// the record when it is still 0 or the record's name is not empty, so the
// last named record of a duplicated id wins.
void BuildItemIdIndex();

// The record number of an item id, 0 when none.
uint16_t ItemIndexOf(uint16_t id);
// The record of an item id (record 0 for an id without one); `index`
// receives its number when given.
const TItemRecord& ItemRecord(uint16_t id, uint16_t* index = nullptr);
// The picture number of an item id: its record's icon number; -1 for an id
// outside 1..65535 or without a record (the item picture cache's resolver).
int32_t ItemPictureNumberOfRecord(int32_t itemId);
// The record of an item id; nil for an id without one (or without a table).
const TItemRecord* FindItemRecord(uint16_t id);
// The weapon class of an item id: 11..15 for a record whose kind byte is
// 1..5, else 0 (no item, no record, no weapon).
uint8_t WeaponClassOfRecord(uint16_t id);
// The kind code (basic class - 1) of the arts a weapon class fights with:
// 0 (no weapon) the palm 11, 11 blade 0, 12 sword 2, 13 staff 4, 14 spear
// 1, 15 whip 3; -1 for any other class.
int32_t ArtKindOfWeaponClass(int32_t weaponClass);
// The name of an item id's record; empty for an id without one.
std::string ItemNameOf(uint16_t id);

// The highest record number (1..ItemCount) whose name is the text, byte
// for byte; 0 when none.
uint16_t ItemIndexByName(const std::string& name);
// The lowest record number (0..ItemCount) whose name is the text, byte for
// byte; -1 when none (the auction look-up and the child menu).
int32_t FirstItemIndexByName(const std::string& name);
// The fixed classes of listed item ids: SpecialItemClass 1..6 (-1 for any
// other id), SpecialItemSubclass 1..4 (0 otherwise), and the grade and kind
// of the listed ids (0 and 0 otherwise).
int32_t SpecialItemClass(uint16_t id);
// Least version: no step asks SpecialItemSubclass yet
int32_t SpecialItemSubclass(uint16_t id);
int32_t ItemGradeOfId(uint16_t id, int32_t* kind);
// The per-item permission the trade and other windows ask: the game answers
// false for every item (value 0), and callers refuse the item.
bool QueryItemFlag(uint16_t id, int32_t* value);
bool QueryItemFlagOnly(uint16_t id);

// Undoes the scrambling of a record as the files store it; the scrambling
// is its own inverse, so this also scrambles a record for writing.
void UnscrambleItemRecord(uint8_t* record);

// The suit stones of "Dat\SuitStone.dat" (65-byte records, key first; at
// most 100) and the suit table (47-byte records, at most 500), which the
// server fills.
constexpr size_t kSuitStoneRecordSize = 65;
constexpr int kMaxSuitStones = 100;
constexpr size_t kSuitRecordSize = 47;
constexpr int kMaxSuits = 500;
extern uint8_t SuitStoneTable[kMaxSuitStones][kSuitStoneRecordSize];
extern uint16_t SuitStoneCount;
extern uint8_t SuitTable[kMaxSuits][kSuitRecordSize];
extern uint16_t SuitCount;
// Empties both suit tables and reads the suit stones up to the first record
// whose key is 0 (or 100 records).
void LoadSuitStoneTable();
// The 1-based position of the first suit stone with the key (the first
// suit record with the item id), -1 when none.
int32_t SuitStoneIndexOf(uint16_t key);
// A suit stone's record after its key: the attribute kind (byte 1..5), the
// number of levels (byte; more than 15 are read as 15) and the 32-bit value
// of each level.
struct TSuitStoneEntry {
  static constexpr int32_t kMostLevels = 15;
  uint8_t Kind = 0;
  uint8_t Levels = 0;
  int32_t Values[kMostLevels] = {};
  // The value at level 1..Levels; 0 for any other level.
  int32_t ValueAt(int32_t level) const { return level >= 1 && level <= Levels ? Values[level - 1] : 0; }
};
// Entry 1..SuitStoneCount (as SuitStoneIndexOf gives it); an empty entry
// for any other index.
TSuitStoneEntry SuitStoneEntry(int32_t index);
int32_t SuitIndexOf(uint16_t itemId);
