// The session's three bit sets (switches, card collection, claims) with
// their numbering, BitMask, the keyed values and the title exclusions.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "session/BitMask.h"
#include "session/TGameSession.h"

namespace {

TEST(SessionBitSets, BitEightIsBitZeroOfTheFirstByte) {
  TGameSession s;
  s.SwitchBits = {1, 0, 0, 0, 0};
  EXPECT_TRUE(s.TestSwitchBit(8));
  for (int32_t n = 1; n <= 7; ++n) EXPECT_FALSE(s.TestSwitchBit(n)) << n;
  s.SwitchBits = {2, 0, 0, 0, 0};
  EXPECT_TRUE(s.TestSwitchBit(1));
  EXPECT_FALSE(s.TestSwitchBit(8));
  s.CardFlagBits.back() = 1;
  EXPECT_TRUE(s.TestFlagBit(6400));
  s.CardFlagBits.fill(0xFF);
  EXPECT_FALSE(s.TestFlagBit(6401));
  EXPECT_FALSE(s.TestFlagBit(0));
  s.SetClaimBit(401, true);
  s.SetClaimBit(0, true);
  for (uint8_t b : s.RewardFlagBits) EXPECT_EQ(b, 0);
}

TEST(SessionBitSets, BitMaskGivesTheBitOrTheInvertedByte) {
  EXPECT_EQ(BitMask(true, 3), 8);
  EXPECT_EQ(BitMask(false, 3), 247);
  EXPECT_EQ(BitMask(true, 0), 1);
  EXPECT_EQ(BitMask(false, 7), 127);
  EXPECT_EQ(BitMask(true, 8), 0);
  EXPECT_EQ(BitMask(false, 8), 0);
}

// Each set against a plain reference (a bool per number, 1..limit) over
// every n from 0 to limit + 1: set every third, clear every sixth, then
// compare every test and the bytes the reference packs.
TEST(SessionBitSets, TheThreeSetsMatchAPlainReference) {
  struct Set {
    const char* name;
    int32_t limit;
    std::function<bool(const TGameSession&, int32_t)> test;
    std::function<void(TGameSession&, int32_t, bool)> set;
    std::function<std::vector<uint8_t>(const TGameSession&)> bytes;
  };
  const Set sets[] = {
      {"switches", TGameSession::kSwitchBits, &TGameSession::TestSwitchBit, &TGameSession::SetSwitchBit,
       [](const TGameSession& s) { return std::vector<uint8_t>(s.SwitchBits.begin(), s.SwitchBits.end()); }},
      {"collection", TGameSession::kCardFlagBits, &TGameSession::TestFlagBit, &TGameSession::SetFlagBit,
       [](const TGameSession& s) { return std::vector<uint8_t>(s.CardFlagBits.begin(), s.CardFlagBits.end()); }},
      {"claims", TGameSession::kRewardFlagBits, &TGameSession::TestClaimBit, &TGameSession::SetClaimBit,
       [](const TGameSession& s) { return std::vector<uint8_t>(s.RewardFlagBits.begin(), s.RewardFlagBits.end()); }},
  };
  for (const Set& set : sets) {
    TGameSession s;
    std::vector<bool> reference(static_cast<size_t>(set.limit) + 2, false);
    for (int32_t n = 0; n <= set.limit + 1; ++n)
      if (n % 3 == 0) {
        set.set(s, n, true);
        if (n >= 1 && n <= set.limit) reference[static_cast<size_t>(n)] = true;
      }
    for (int32_t n = 0; n <= set.limit + 1; ++n)
      if (n % 6 == 0) {
        set.set(s, n, false);
        if (n >= 1 && n <= set.limit) reference[static_cast<size_t>(n)] = false;
      }
    std::vector<uint8_t> packed(static_cast<size_t>(set.limit) / 8, 0);
    for (int32_t n = 1; n <= set.limit; ++n)
      if (reference[static_cast<size_t>(n)])
        packed[static_cast<size_t>((n - 1) / 8)] |= static_cast<uint8_t>(1u << (n % 8));
    for (int32_t n = 0; n <= set.limit + 1; ++n)
      ASSERT_EQ(set.test(s, n), n >= 1 && n <= set.limit && reference[static_cast<size_t>(n)]) << set.name << " " << n;
    EXPECT_EQ(set.bytes(s), packed) << set.name;
  }
}

TEST(SessionBitSets, TheFirstKeyedValueOfTheKeyOrTheZeroRecord) {
  TGameSession s;
  s.KeyedValues[0] = {3, 100};
  s.KeyedValues[1] = {5, 200};
  s.KeyedValues[3] = {5, 400};
  EXPECT_EQ(s.FindKeyedValue(5), (TGameSession::TKeyedValue{5, 200}));
  EXPECT_EQ(s.FindKeyedValue(3).Value, 100);
  EXPECT_EQ(s.FindKeyedValue(9), TGameSession::TKeyedValue{});
}

TEST(SessionBitSets, ATitleIsSuppressedOnlyForAListedId) {
  TGameSession s;
  for (int32_t id : {0, 1, -1, 5000, 2147483647}) EXPECT_FALSE(s.IsTitleSuppressed(id)) << id;
  s.HiddenTitleIds = {7, 5000};
  EXPECT_TRUE(s.IsTitleSuppressed(5000));
  EXPECT_FALSE(s.IsTitleSuppressed(8));
}

}  // namespace
