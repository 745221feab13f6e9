#pragma once
// The NPC table: one fixed 237-byte record per NPC kind, sorted by NPC id,
// loaded once at start-up from "Dat\Npc3.Dat" and merged with the
// supplement "Dat\Npc4.Dat", and the index from NPC id to row.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

class Tqo_Mem8bit;

constexpr size_t kNpcRecordSize = 237;
constexpr int kMaxNpcRows = 10000;  // rows 1..10000; row 0 is the file's header record

struct TNpcRecord {
  enum Offset : size_t {
    kId = 0,        // uint16
    kName = 2,      // short string, 21 bytes
    kPortrait = 23, // uint16
    kSprite = 25,   // uint16
    kSect = 82,     // byte: the kind's sect, 0 = none
    kNameColour = 83,  // int16: >= 351 white, <= -351 cyan, else yellow
    kKindValues = 23,  // the values a map NPC copies: offsets 23..236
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

// The values of a kind that a map NPC copies from its row (offsets 23..236
// of the record): the portrait, the sprite, the sect, the name colour value
// and the rest unchanged in Bytes (Bytes[0] is record byte 23).
struct TNpcKindValues {
  static constexpr size_t kSize = kNpcRecordSize - TNpcRecord::kKindValues;
  uint16_t Portrait = 0;
  uint16_t Sprite = 0;
  uint8_t Sect = 0;
  int16_t NameColourValue = 0;
  std::array<uint8_t, kSize> Bytes{};
};
// The values of main-table row `row`; a row beyond the table (above
// 10000) or no table gives the values of row 0.
TNpcKindValues NpcKindValuesOf(uint16_t row);

// Twenty named 8-bit pictures, a count and one owned object freed with the
// holder. One instance lives from program start to its end.
class Tqo_NPCRole {
 public:
  static constexpr int kPictures = 20;
  static constexpr size_t kNameSize = 12;
  Tqo_NPCRole();
  ~Tqo_NPCRole();
  Tqo_NPCRole(const Tqo_NPCRole&) = delete;
  Tqo_NPCRole& operator=(const Tqo_NPCRole&) = delete;

  struct TNamedPicture {
    std::string Name;  // at most 12 characters
    std::unique_ptr<Tqo_Mem8bit> Picture;
  };
  // Names a picture place (the name cut to 12 bytes); false for a place
  // outside 0..19.
  bool SetName(int index, const std::string& name);
  std::array<TNamedPicture, kPictures> Pictures;
  int32_t Count = 0;
  std::shared_ptr<void> Owned;
};

extern Tqo_NPCRole* NPCRole;
