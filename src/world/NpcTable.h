#pragma once
// The NPC table: one fixed 237-byte record per NPC kind, sorted by NPC id,
// loaded once at start-up from "Dat\Npc3.Dat" and merged with the
// supplement "Dat\Npc4.Dat", and the index from NPC id to row.
#include <cstddef>
#include <cstdint>
#include <string>

constexpr size_t kNpcRecordSize = 237;
constexpr int kMaxNpcRows = 10000;  // rows 1..10000; row 0 is the file's header record

struct TNpcRecord {
  enum Offset : size_t {
    kId = 0,        // uint16
    kName = 2,      // short string, 21 bytes
    kPortrait = 23, // uint16
    kSprite = 25,   // uint16
  };
  uint8_t Bytes[kNpcRecordSize];

  uint16_t Id() const;
  std::string Name() const;
};

// Rows 0..kMaxNpcRows of the main table and its count; the supplement
// table, read while loading; the id index (65,536 entries, 0 = no row).
// nullptr before LoadNpcTable; the tables and the index are objects of the
// program lifetime, and each count goes back to 0 with its table.
extern TNpcRecord* NpcTable;
extern uint16_t NpcCount;
extern TNpcRecord* NpcSupplementTable;
extern uint16_t NpcSupplementCount;
extern uint16_t* NpcIdIndex;

// Version 0: loads the main file into the main table, then the supplement
// (version 2) and merges it in. Version 2: loads the supplement file into
// the supplement table only, dropping the first character of every name.
// A missing file ("Dat\Npc<n>.Dat" in the data folder, else "Npc<n>.Dat" in
// the current folder) shows "Npc<n>.Dat档不存在" and leaves its table as it
// is; a file that cannot be read shows "Npc<n>.Dat读档错误".
void LoadNpcTable(uint8_t version);
// For rows 1..NpcCount in order: the entry of the row's id becomes the row
// (later rows replace earlier ones).
void BuildNpcIdIndex();

// The main-table row whose id is `id`, 0 when none.
uint16_t NpcIndexOf(uint16_t id);

// Undoes the masking of a record as the files store it; its own inverse.
void UnscrambleNpcRecord(uint8_t* record);
