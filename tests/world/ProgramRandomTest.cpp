// The program's random source: a fill draws what single draws would.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/ProgramRandom.h"

namespace {

TEST(ProgramRandom, AFillDrawsWhatTheSameDrawsInARowWould) {
  for (int32_t range : {8, 1, 3, 256}) {
    SeedProgramRandom(77);
    std::vector<uint8_t> one(1500);
    for (uint8_t& b : one) b = static_cast<uint8_t>(ProgramRandom(range));
    const int32_t next = ProgramRandom(1000000);
    SeedProgramRandom(77);
    std::vector<uint8_t> all(1500);
    ProgramRandomFill(all.data(), all.size(), range);
    EXPECT_EQ(all, one) << range;
    EXPECT_EQ(ProgramRandom(1000000), next) << range;  // the source moved on as far
  }
  // A hook answers each draw; no range draws zeros.
  SetProgramRandomHook([](int32_t range) { return range - 1; });
  std::vector<uint8_t> hooked(5);
  ProgramRandomFill(hooked.data(), hooked.size(), 8);
  EXPECT_EQ(hooked, std::vector<uint8_t>(5, 7));
  SetProgramRandomHook(nullptr);
  std::vector<uint8_t> none(4, 9);
  ProgramRandomFill(none.data(), none.size(), 0);
  EXPECT_EQ(none, std::vector<uint8_t>(4, 0));
  SeedProgramRandom(1);
}

}  // namespace
