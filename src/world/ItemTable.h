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
    kEquipPlace = 162,     // byte
    kBattleRange = 163,    // byte
    kByte172 = 172,        // byte
    kMaxDurability = 173,  // byte
    kTransferClass = 176,  // byte
    kPrice = 179,          // int32
    kWeight = 183,         // byte
    kIcon = 184,           // uint16
    kDescription = 193,    // short string, 255 bytes
    kFigureName = 450,     // short string, 6 bytes
  };
  uint8_t Bytes[kItemRecordSize];

  std::string Name() const;
  uint16_t Id() const;
  uint8_t Kind() const { return Bytes[kKind]; }
  uint8_t TransferClass() const { return Bytes[kTransferClass]; }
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
