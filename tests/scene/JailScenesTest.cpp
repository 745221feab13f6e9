// The jail scene of each warden's town: the nineteen jails, the towns
// without one and every other code.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "scene/JailScenes.h"

namespace {

TEST(JailScenes, EveryTownsJail) {
  const std::pair<int32_t, int32_t> jails[] = {
      {10, 2446}, {11, 2505}, {12, 4103}, {14, 6203}, {15, 2206}, {16, 4505}, {19, 2106},
      {20, 3504}, {21, 10333}, {22, 6121}, {23, 4306}, {24, 3406}, {25, 4385}, {26, 5202},
      {27, 6122}, {32, 3102}, {33, 1206}, {35, 3207}, {36, 5102},
  };
  const std::set<int32_t> jailless = {13, 17, 18, 28, 29, 30, 31, 34, 37, 52, 53, 54, 55};
  std::set<int32_t> withJail;
  for (auto [town, scene] : jails) {
    EXPECT_EQ(JailSceneOfTown(town), scene) << town;
    withJail.insert(town);
  }
  for (int32_t town : jailless) EXPECT_EQ(JailSceneOfTown(town), kNoJailScene) << town;
  for (int32_t town = -2; town <= 100; ++town)
    if (!withJail.count(town) && !jailless.count(town)) {
      EXPECT_EQ(JailSceneOfTown(town), 0) << town;
    }
}

}  // namespace
