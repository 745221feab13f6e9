#pragma once
// The two ship tables of the data folder, read when the ship manager is
// made: "dat\ShipItem.dat" (the ship parts: a 32-bit record count, then
// 54-byte records) and "dat\SerShip.Dat" (the named NPC ships with their
// home points: 31-byte records, no header). docs/formats.md has both
// layouts.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* kShipItemFile = "dat\\ShipItem.dat";
inline constexpr const char* kFixedShipFile = "dat\\SerShip.Dat";
inline constexpr size_t kShipItemRecordSize = 54;
inline constexpr size_t kFixedShipRecordSize = 31;
inline constexpr size_t kFixedShipCapacity = 500;

// One ship part. The manager looks parts up by their id; the yard, the part
// window and the ship control panel read the rest.
struct TShipItemRecord {
  struct TMaterial {
    uint16_t ItemId = 0;  // 0: none
    uint8_t Count = 0;
  };
  struct TSkill {
    uint8_t Skill = 0;  // work skill 1..11, 0: none
    uint8_t Level = 0;
  };
  uint8_t PartId = 0;
  std::string Name;
  uint8_t Durability = 0;  // 0: not offered in the part window
  std::array<TMaterial, 5> Materials{};
  std::array<TSkill, 3> Skills{};
  int8_t Power = 0;
  uint8_t SlotKind = 0;
  uint8_t Load = 0;
};

// A named NPC ship: its id, its name and the home point it patrols.
struct TFixedShipRecord {
  int32_t Id = 0;
  std::string Name;
  uint16_t HomeX = 0;
  uint16_t HomeY = 0;
};

// The records of a ship-item file's bytes: as many as its count promises
// and the bytes hold (a negative count, or a file too short for the count
// itself: none); a count the bytes do not cover is logged.
std::vector<TShipItemRecord> ParseShipItems(std::string_view bytes);
// The records of a fixed-ship file's bytes into `table` (cleared first): the
// whole 31-byte records, at most the table's 500 (a longer file is logged;
// so is a trailing part record). The number of records read.
int32_t ParseFixedShips(std::string_view bytes, std::array<TFixedShipRecord, kFixedShipCapacity>& table);
