// The sparring rules: the fifteen maps without sparring and a merchant's
// status bytes (11-18 and 138-145), at and beside their bounds.
#include <gtest/gtest.h>

#include <cstdint>

#include "world/GameRules.h"

namespace sparring_rules_test {

TEST(SparringRules, TheMapsWithoutSparring) {
  for (int32_t map : {1206, 2106, 2206, 2446, 2505, 3102, 4103, 4306, 4385, 5102, 5202, 6460, 6461, 6462, 17108})
    EXPECT_TRUE(IsSparringBannedMap(map)) << map;
  for (int32_t map : {0, 100, 1000, 1205, 1207, 2807, 6459, 6463, 17107, 17109, -1206})
    EXPECT_FALSE(IsSparringBannedMap(map)) << map;
}

TEST(SparringRules, AMerchantsStatusBytes) {
  struct Case {
    uint8_t statusByte;
    bool merchant;
  };
  const Case cases[] = {{0, false},  {10, false},  {11, true},   {14, true},   {18, true},  {19, false},
                        {137, false}, {138, true}, {145, true}, {146, false}, {255, false}};
  for (const Case& c : cases) EXPECT_EQ(IsMerchantStatusByte(c.statusByte), c.merchant) << int(c.statusByte);
}

}  // namespace sparring_rules_test
