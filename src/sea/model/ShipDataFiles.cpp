#include "sea/model/ShipDataFiles.h"

#include "core/FileLog.h"
#include "world/RecordFields.h"

namespace {
const uint8_t* At(std::string_view bytes, size_t offset) { return reinterpret_cast<const uint8_t*>(bytes.data()) + offset; }
}  // namespace

std::vector<TShipItemRecord> ParseShipItems(std::string_view bytes) {
  std::vector<TShipItemRecord> items;
  if (bytes.size() < 4) {
    if (!bytes.empty()) WriteErrorLog(std::string(kShipItemFile) + ": no record count");
    return items;
  }
  const int32_t declared = GetI32(At(bytes, 0));
  const size_t held = (bytes.size() - 4) / kShipItemRecordSize;
  size_t count = declared < 0 ? 0 : static_cast<size_t>(declared);
  if (declared < 0 || count > held) {
    WriteErrorLog(std::string(kShipItemFile) + ": the count says " + std::to_string(declared) +
                  " records, the file holds " + std::to_string(held));
    if (count > held) count = held;
  }
  items.resize(count);
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* p = At(bytes, 4 + i * kShipItemRecordSize);
    TShipItemRecord& r = items[i];
    r.PartId = p[0];
    r.Name = GetShortString(p + 1, 21);
    r.Durability = p[22];
    for (size_t m = 0; m < r.Materials.size(); ++m) r.Materials[m] = {GetU16(p + 24 + 4 * m), p[26 + 4 * m]};
    for (size_t s = 0; s < r.Skills.size(); ++s) r.Skills[s] = {p[44 + 2 * s], p[45 + 2 * s]};
    r.Power = static_cast<int8_t>(p[50]);
    r.SlotKind = p[51];
    r.Load = p[52];
  }
  return items;
}

int32_t ParseFixedShips(std::string_view bytes, std::array<TFixedShipRecord, kFixedShipCapacity>& table) {
  table.fill({});
  size_t count = bytes.size() / kFixedShipRecordSize;
  if (bytes.size() % kFixedShipRecordSize != 0)
    WriteErrorLog(std::string(kFixedShipFile) + ": " + std::to_string(bytes.size() % kFixedShipRecordSize) +
                  " bytes after the last whole record are ignored");
  if (count > kFixedShipCapacity) {
    WriteErrorLog(std::string(kFixedShipFile) + ": " + std::to_string(count) + " records, the first " +
                  std::to_string(kFixedShipCapacity) + " are used");
    count = kFixedShipCapacity;
  }
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* p = At(bytes, i * kFixedShipRecordSize);
    table[i] = {GetI32(p), GetShortString(p + 4, 23), GetU16(p + 27), GetU16(p + 29)};
  }
  return static_cast<int32_t>(count);
}
