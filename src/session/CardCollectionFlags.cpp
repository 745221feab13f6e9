// The session's three bit sets (event switches, card collection, claims),
// its keyed values and the title exclusions.
#include <algorithm>

#include "session/BitMask.h"
#include "session/TGameSession.h"

uint8_t BitMask(bool on, int32_t m) {
  if (m < 0 || m > 7) return 0;
  const uint8_t bit = static_cast<uint8_t>(1u << m);
  return on ? bit : static_cast<uint8_t>(255 - bit);
}

namespace card_collection_flags {

// Bit n (from 1) of a set of `limit` bits lives in byte (n - 1) div 8 under
// the mask of bit n mod 8 (so bit 8 is bit 0 of byte 0); 0 and numbers
// beyond the set have no byte.
uint8_t* BitByte(uint8_t* bytes, int32_t limit, int32_t n) {
  if (n < 1 || n > limit) return nullptr;
  return bytes + (n - 1) / 8;
}

void SetBit(uint8_t* bytes, int32_t limit, int32_t n, bool on) {
  uint8_t* b = BitByte(bytes, limit, n);
  if (!b) return;
  if (on)
    *b = static_cast<uint8_t>(*b | BitMask(true, n % 8));
  else
    *b = static_cast<uint8_t>(*b & BitMask(false, n % 8));
}

bool TestBit(const uint8_t* bytes, int32_t limit, int32_t n) {
  const uint8_t* b = BitByte(const_cast<uint8_t*>(bytes), limit, n);
  return b && (*b & BitMask(true, n % 8)) != 0;
}

}  // namespace card_collection_flags

bool TGameSession::TestFlagBit(int32_t n) const {
  return card_collection_flags::TestBit(CardFlagBits.data(), kCardFlagBits, n);
}
void TGameSession::SetFlagBit(int32_t n, bool on) {
  card_collection_flags::SetBit(CardFlagBits.data(), kCardFlagBits, n, on);
}
bool TGameSession::TestClaimBit(int32_t n) const {
  return card_collection_flags::TestBit(RewardFlagBits.data(), kRewardFlagBits, n);
}
void TGameSession::SetClaimBit(int32_t n, bool on) {
  card_collection_flags::SetBit(RewardFlagBits.data(), kRewardFlagBits, n, on);
}
bool TGameSession::TestSwitchBit(int32_t n) const {
  return card_collection_flags::TestBit(SwitchBits.data(), kSwitchBits, n);
}
void TGameSession::SetSwitchBit(int32_t n, bool on) { card_collection_flags::SetBit(SwitchBits.data(), kSwitchBits, n, on); }

TGameSession::TKeyedValue TGameSession::FindKeyedValue(uint8_t key) const {
  for (const TKeyedValue& v : KeyedValues)
    if (v.Key == key) return v;
  return {};
}

bool TGameSession::IsTitleSuppressed(int32_t id) const {
  return std::find(HiddenTitleIds.begin(), HiddenTitleIds.end(), id) != HiddenTitleIds.end();
}
