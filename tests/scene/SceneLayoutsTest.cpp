// The layout runs of the scene maps: the given rows remap, numbers outside
// every run pass through, and damaged files leave the table empty.
#include <gtest/gtest.h>

#include "scene/SceneLayouts.h"
#include "testkit/SceneMapWriter.h"

namespace {

TSceneLayouts SampleLayouts() {
  TSceneLayouts t;
  std::string fault;
  EXPECT_TRUE(t.LoadBytes(testkit::EncodeSceneLayouts(testkit::SampleSceneLayouts()), fault)) << fault;
  return t;
}

}  // namespace

TEST(SceneLayouts, TheGivenRowsRemapAndOthersPassThrough) {
  const TSceneLayouts t = SampleLayouts();
  const struct {
    int32_t map, layout;
  } cases[] = {{17176, 17152}, {17195, 17152}, {17196, 17153}, {17315, 17158}, {17316, 17004}, {21000, 21000},
               {21009, 21000}, {21010, 21010}, {3509, 3509},   {3505, 3509},   {70, 70},       {71, 70},
               {73, 70},       {74, 74},       {1000, 1000},   {1802, 1802},   {67, 15},       {5210, 15},
               {1870, 1800},   {1889, 1812},   {15711, 15703}, {15770, 15710}, {15934, 15020}, {15935, 15599},
               {14101, 1101},  {-5, -5},       {22007, 22007}, {70000, 70000}, {0, 0}};
  for (const auto& c : cases) EXPECT_EQ(t.Remap(c.map), c.layout) << c.map;
  // One step: no layout is itself remapped, except 3509 onto itself.
  for (const TLayoutRun& run : t.Runs) {
    if (run.Layout != 3509) {
      EXPECT_EQ(t.Remap(run.Layout), run.Layout) << run.Layout;
    }
  }
}

TEST(SceneLayouts, DamagedFilesLeaveTheTableEmpty) {
  const std::string good = testkit::EncodeSceneLayouts({{10, 20, 5}, {30, 30, 6}});
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"no magic", "QSLX" + good.substr(4)},
      {"cut short", good.substr(0, good.size() - 1)},
      {"bytes after the runs", good + "x"},
      {"a count past the limit", testkit::EncodeSceneLayouts(std::vector<TLayoutRun>(8193, {1, 1, 1}))},
      {"a run ending before it starts", testkit::EncodeSceneLayouts({{20, 10, 5}})},
      {"overlapping runs", testkit::EncodeSceneLayouts({{10, 20, 5}, {20, 25, 6}})},
      {"runs out of order", testkit::EncodeSceneLayouts({{30, 30, 6}, {10, 20, 5}})},
      {"only a header's start", "QSL"},
  };
  for (const auto& c : cases) {
    TSceneLayouts t;
    std::string fault;
    EXPECT_FALSE(t.LoadBytes(c.bytes, fault)) << c.what;
    EXPECT_FALSE(fault.empty()) << c.what;
    EXPECT_TRUE(t.Runs.empty()) << c.what;
    EXPECT_EQ(t.Remap(15), 15) << c.what;
  }
  TSceneLayouts t;
  std::string fault;
  ASSERT_TRUE(t.LoadBytes(good, fault)) << fault;
  EXPECT_EQ(t.Remap(15), 5);
  EXPECT_EQ(t.Remap(25), 25);
  EXPECT_EQ(t.Remap(30), 6);
}
