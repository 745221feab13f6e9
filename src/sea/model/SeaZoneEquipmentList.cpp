#include "sea/model/SeaZoneEquipmentList.h"

#include "core/FileLog.h"

bool ReadSeaZoneEquipmentList(const std::string& text, std::vector<TSeaZoneEquipmentRecord>& out) {
  out.clear();
  if (text.size() < 2) {
    if (!text.empty()) WriteErrorLog("sea-zone equipment list: no count");
    return false;
  }
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
  const size_t count = byte(0) | (byte(1) << 8);
  if (count == 0) return false;
  if (text.size() < 2 + count * kSeaZoneEquipmentRecordSize) {
    WriteErrorLog("sea-zone equipment list: " + std::to_string(count) + " records announced, " +
                  std::to_string((text.size() - 2) / kSeaZoneEquipmentRecordSize) + " present; nothing changed");
    return false;
  }
  const size_t taken = count < kMostSeaZoneEquipment ? count : kMostSeaZoneEquipment;
  if (count > taken)
    WriteErrorLog("sea-zone equipment list: " + std::to_string(count - taken) + " records beyond 1000 skipped");
  out.reserve(taken);
  for (size_t i = 0; i < taken; ++i) {
    const size_t o = 2 + i * kSeaZoneEquipmentRecordSize;
    TSeaZoneEquipmentRecord r;
    r.Kind = byte(o);
    r.X = static_cast<uint16_t>(byte(o + 1) | (byte(o + 2) << 8));
    r.Y = static_cast<uint16_t>(byte(o + 3) | (byte(o + 4) << 8));
    r.Durability = static_cast<int32_t>(static_cast<uint32_t>(byte(o + 5)) | (static_cast<uint32_t>(byte(o + 6)) << 8) |
                                        (static_cast<uint32_t>(byte(o + 7)) << 16) |
                                        (static_cast<uint32_t>(byte(o + 8)) << 24));
    out.push_back(r);
  }
  return true;
}

uint8_t SeaGateShapeAt(uint8_t kind, int32_t x) {
  if (kind != 20) return 0;
  return x == 5344 ? 1 : x == 4816 ? 2 : 0;
}

uint8_t SeaGateCellMode(uint8_t headquartersState) { return headquartersState > 1 ? 1 : 2; }

uint32_t SeaZoneEquipmentLook(uint8_t kind, int32_t durability, uint32_t look) {
  switch (kind) {
    case 20: return durability >= 7000 ? 41195 : durability <= 0 ? 41199 : 41197;
    case 30: return durability >= 4000 ? 41201 : durability <= 0 ? 41203 : 41202;
    case 40: return durability <= 0 ? 0 : look;
    case 50:
    case 60: return durability == 0 ? 0 : look;
    default: return look;
  }
}
