#pragma once
// The sea-zone equipment list of the sea-headquarters map as the server
// sends it (a 16-bit count, then 9-byte records: kind, x, y, durability)
// and the rules the equipment table is rebuilt by: the gate shapes by
// position, the passage-cell mode by the headquarters state and the look an
// equipment shows for its durability.
#include <cstdint>
#include <string>
#include <vector>

struct TSeaZoneEquipmentRecord {
  uint8_t Kind = 0;
  uint16_t X = 0, Y = 0;
  int32_t Durability = 0;
};

constexpr size_t kSeaZoneEquipmentRecordSize = 9;
constexpr size_t kMostSeaZoneEquipment = 1000;

// The whole list, read before anything is changed: false (nothing to
// change) for a count of 0 and for a list cut short of its count (logged);
// records beyond 1000 are logged and skipped.
bool ReadSeaZoneEquipmentList(const std::string& text, std::vector<TSeaZoneEquipmentRecord>& out);

// The gate shape of an equipment: 1 for a gate (kind 20) at x 5344, 2 at x
// 4816, 0 for every other.
uint8_t SeaGateShapeAt(uint8_t kind, int32_t x);
// The mode the passage cells of a gate are rewritten with: 1 while the
// headquarters state is above 1, else 2.
uint8_t SeaGateCellMode(uint8_t headquartersState);

// The look of an equipment of `kind` at `durability`, from its look now:
// gates (20) 41195 from 7000, 41199 at 0 and below, else 41197; forts (30)
// 41201 from 4000, 41203 at 0 and below, else 41202; cannon towers (40) no
// look (0) at 0 and below; kinds 50 and 60 no look at exactly 0; otherwise
// the look stays.
uint32_t SeaZoneEquipmentLook(uint8_t kind, int32_t durability, uint32_t look);
