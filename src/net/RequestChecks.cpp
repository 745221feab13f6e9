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

TBattleMasks BattleMasks(int32_t ownId, int32_t battleSeed) {
  // One 32-bit mix of the two values; its bytes give the byte masks.
  uint32_t x = static_cast<uint32_t>(ownId) * 0x9E3779B1u + static_cast<uint32_t>(battleSeed);
  x ^= x >> 16;
  x *= 0x85EBCA6Bu;
  x ^= x >> 13;
  x *= 0xC2B2AE35u;
  x ^= x >> 16;
  TBattleMasks m;
  m.IdMask = x;
  m.CheckKey = static_cast<uint8_t>(x >> 8);
  m.OutcomeMask = static_cast<uint8_t>(x >> 16);
  m.CountMask = static_cast<uint8_t>(x >> 24);
  return m;
}

uint8_t BattleCommandCheck(std::string_view head, int32_t ownId, int32_t battleSeed) {
  uint32_t h = BattleMasks(ownId, battleSeed).CheckKey;
  for (unsigned char b : head) h = (h * 33 + b) & 0xFF;
  return static_cast<uint8_t>(h);
}
