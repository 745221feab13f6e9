#include "net/RequestChecks.h"

#include "net/WireTables.h"

namespace {
constexpr uint8_t kWalkPathMark = 0xA7;
constexpr uint8_t kSceneChangeMark = 0x3C;
constexpr uint8_t kClientCheckMix = 0x96;
}  // namespace

uint8_t RequestMarkValue(TRequestMark kind) {
  return kind == TRequestMark::WalkPath ? kWalkPathMark : kSceneChangeMark;
}

uint8_t RequestCheck(std::string_view head) {
  uint32_t h = SessionCheckByte;
  for (unsigned char b : head) h = (h * 33 + b) & 0xFF;
  return static_cast<uint8_t>(h);
}

uint8_t ClientCheckByte() { return static_cast<uint8_t>(SessionCheckByte ^ kClientCheckMix); }

uint16_t MaskCatchCount(uint16_t count, uint8_t check) {
  return static_cast<uint16_t>(count ^ (check * 0x0101u));
}
