// The card album's collection and claim bit sets of the session.
#include "session/TGameSession.h"

namespace card_collection_flags {

// Bit n (from 1) of a set of `limit` bits: byte (n - 1) div 8, mask
// 1 shl (n mod 8); nullptr for 0 and numbers beyond the set.
uint8_t* BitByte(uint8_t* bytes, int32_t limit, int32_t n, uint8_t& mask) {
  if (n < 1 || n > limit) return nullptr;
  mask = static_cast<uint8_t>(1u << (n % 8));
  return bytes + (n - 1) / 8;
}

void SetBit(uint8_t* bytes, int32_t limit, int32_t n, bool on) {
  uint8_t mask = 0;
  uint8_t* b = BitByte(bytes, limit, n, mask);
  if (!b) return;
  if (on)
    *b = static_cast<uint8_t>(*b | mask);
  else
    *b = static_cast<uint8_t>(*b & ~mask);
}

bool TestBit(const uint8_t* bytes, int32_t limit, int32_t n) {
  uint8_t mask = 0;
  const uint8_t* b = BitByte(const_cast<uint8_t*>(bytes), limit, n, mask);
  return b && (*b & mask) != 0;
}

}  // namespace card_collection_flags

bool TGameSession::TestFlagBit(int32_t n) const {
  return card_collection_flags::TestBit(CardFlagBits.data(), kCardFlagBits, n);
}
void TGameSession::SetFlagBit(int32_t n, bool on) {
  card_collection_flags::SetBit(CardFlagBits.data(), kCardFlagBits, n, on);
}
bool TGameSession::TestRewardFlagBit(int32_t n) const {
  return card_collection_flags::TestBit(RewardFlagBits.data(), kRewardFlagBits, n);
}
void TGameSession::SetRewardFlagBit(int32_t n, bool on) {
  card_collection_flags::SetBit(RewardFlagBits.data(), kRewardFlagBits, n, on);
}
