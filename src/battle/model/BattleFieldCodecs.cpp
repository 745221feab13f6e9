#include "battle/model/BattleFieldCodecs.h"

#include <array>

namespace battle_field_codecs {

std::string_view Window(std::string_view payload, size_t offset, size_t width) {
  if (offset >= payload.size()) return {};
  return payload.substr(offset, width);
}

// The bit of each status kind 0..27; 0 for the kinds without one.
constexpr std::array<uint16_t, 28> kStatusBits = {
    0,     16,   128,  512,  8,    1,    256,  4,    32,   2,     // 0..9
    1024,  2048, 4096, 8192, 32768, 0,   16384, 0,   0,    0,     // 10..19
    0,     1,    2,    4,    8,    16,   32,   64,                // 20..27
};

}  // namespace battle_field_codecs

std::string BoolToByteStr(bool flag) { return std::string(1, static_cast<char>(flag ? 1 : 0)); }

std::optional<bool> ByteStrToBool(std::string_view bytes) {
  if (bytes.empty()) return std::nullopt;
  return static_cast<uint8_t>(bytes[0]) == 1;
}

std::string Int16ToBytes(uint16_t value) {
  return std::string{static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}

uint16_t BytesToInt16(std::string_view bytes) {
  uint16_t v = 0;
  for (size_t i = 0; i < 2 && i < bytes.size(); ++i) v = static_cast<uint16_t>(v | static_cast<uint8_t>(bytes[i]) << (8 * i));
  return v;
}

std::string Int32ToBytes(int32_t value) {
  const uint32_t u = static_cast<uint32_t>(value);
  std::string out(4, '\0');
  for (size_t i = 0; i < 4; ++i) out[i] = static_cast<char>((u >> (8 * i)) & 0xFF);
  return out;
}

int32_t BytesToInt32OrZero(std::string_view bytes) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4 && i < bytes.size(); ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[i])) << (8 * i);
  return static_cast<int32_t>(v);
}

uint16_t Int16FieldAt(std::string_view payload, size_t offset) {
  return BytesToInt16(battle_field_codecs::Window(payload, offset, 2));
}

int32_t Int32FieldAt(std::string_view payload, size_t offset) {
  return BytesToInt32OrZero(battle_field_codecs::Window(payload, offset, 4));
}

uint8_t StatusBitSet(uint8_t kind, uint16_t word) {
  if (kind >= battle_field_codecs::kStatusBits.size()) return 0;
  return (word & battle_field_codecs::kStatusBits[kind]) != 0 ? 1 : 0;
}
