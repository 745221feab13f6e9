// The two ship tables on arbitrary bytes: "dat\ShipItem.dat" (a count, then
// 54-byte records) and "dat\SerShip.Dat" (31-byte records). Nothing is read
// past the bytes (AddressSanitizer); the parts read are no more than the
// count promises and the bytes hold, their names fit their fields; the
// named ships are no more than 500 and the bytes hold, and the table past
// them is zero. A broken rule traps.
//
// Input: a 16-bit little-endian length and that many bytes (fewer at the
// input's end) of the ship-item file; the rest is the fixed-ship file.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "sea/model/ShipDataFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const size_t declared = size >= 2 ? static_cast<size_t>(data[0] | data[1] << 8) : 0;
  const size_t head = std::min(size, size_t{2});
  const size_t itemSize = std::min(declared, size - head);
  const std::string_view items(reinterpret_cast<const char*>(data) + head, itemSize);
  const std::string_view fixed(reinterpret_cast<const char*>(data) + head + itemSize, size - head - itemSize);

  const auto parts = ParseShipItems(items);
  const size_t held = items.size() < 4 ? 0 : (items.size() - 4) / kShipItemRecordSize;
  if (parts.size() > held) __builtin_trap();
  for (const TShipItemRecord& p : parts)
    if (p.Name.size() > 20) __builtin_trap();

  static std::array<TFixedShipRecord, kFixedShipCapacity> table;
  const int32_t count = ParseFixedShips(fixed, table);
  if (count < 0 || static_cast<size_t>(count) > kFixedShipCapacity ||
      static_cast<size_t>(count) > fixed.size() / kFixedShipRecordSize)
    __builtin_trap();
  for (size_t i = 0; i < kFixedShipCapacity; ++i) {
    const TFixedShipRecord& r = table[i];
    if (r.Name.size() > 22) __builtin_trap();
    if (i >= static_cast<size_t>(count) && (r.Id != 0 || !r.Name.empty() || r.HomeX != 0 || r.HomeY != 0))
      __builtin_trap();
  }
  return 0;
}
