// The world map's tables and marker rules: every table sorted without
// overlapping ranges, the look-ups at and between the range ends, the
// pages the maps choose, the scaled point, the own, marked and located
// markers with their rows, and the 76 labels.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <span>
#include <string>

#include "scene/WorldMapPoints.h"
#include "scene/WorldMapTables.h"
#include "text/StringConstants.h"

namespace {

template <typename Row>
void ExpectSortedWithoutOverlaps(std::span<const Row> table, const char* name) {
  ASSERT_FALSE(table.empty()) << name;
  for (size_t i = 0; i < table.size(); ++i) {
    EXPECT_LE(table[i].First, table[i].Last) << name << " row " << i;
    if (i > 0) EXPECT_GT(table[i].First, table[i - 1].Last) << name << " rows " << i - 1 << " and " << i;
  }
}

TEST(WorldMapTables, EveryTableIsSortedWithoutOverlaps) {
  ExpectSortedWithoutOverlaps(world_map::TilePages(), "tile pages");
  ExpectSortedWithoutOverlaps(world_map::ScenePages(), "scene pages");
  ExpectSortedWithoutOverlaps(world_map::Points(), "points");
  ExpectSortedWithoutOverlaps(world_map::MarkOverrides(), "mark rows");
  ExpectSortedWithoutOverlaps(world_map::LocatedOverrides(), "located rows");
  ExpectSortedWithoutOverlaps(world_map::Offsets(), "offsets");
}

TEST(WorldMapTables, LookUpsFindRangeEndsAndNothingBetweenOrOutside) {
  struct Case {
    int32_t map;
    bool found;
    int32_t x, y;
  } const cases[] = {
      {1100, true, 35, 48},      {1199, true, 35, 48},      {1200, true, 76, 162},    {1000, false, 0, 0},
      {2849, true, 1542, 57},    {2848, true, 1463, 780},   {2847, true, 1527, 62},   {10643, true, 1623, 757},
      {10644, false, 0, 0},      {0, false, 0, 0},          {-1, false, 0, 0},        {65535, false, 0, 0},
      {70000, false, 0, 0},      {std::numeric_limits<int32_t>::min(), false, 0, 0},
      {std::numeric_limits<int32_t>::max(), false, 0, 0},  {24244, true, 103, 60},
  };
  for (const Case& c : cases) {
    const TWorldMapPointRow* row = world_map::FindPoint(world_map::Points(), c.map);
    ASSERT_EQ(row != nullptr, c.found) << c.map;
    if (!row) continue;
    EXPECT_EQ(row->Kind, kWorldMapAt) << c.map;
    EXPECT_EQ(row->X, c.x) << c.map;
    EXPECT_EQ(row->Y, c.y) << c.map;
  }
  ASSERT_NE(world_map::FindPoint(world_map::Points(), 2450), nullptr);
  EXPECT_EQ(world_map::FindPoint(world_map::Points(), 2450)->Kind, kWorldMapHidden);
}

TEST(WorldMapTables, PagesOfTheMaps) {
  struct Case {
    bool tile;
    int32_t map;
    int32_t column, row;  // from the page (9, 9)
  } const cases[] = {
      {true, 9352, -1, 9},  {true, 9000, 0, -1},  {true, 9130, 0, 1},    {true, 6000, 0, 9},  {true, 3000, 1, 9},
      {true, 9353, 2, -2},  {true, 7000, 2, 0},   {true, 8000, 2, 1},    {true, 5000, 2, 9},  {true, 9803, 3, 0},
      {true, 9852, 3, 1},   {true, 9134, 9, 9},   {true, 164, 9, 9},     {false, 164, -1, 0}, {false, 14142, -1, 9},
      {false, 23946, 0, -1}, {false, 1368, 0, 0}, {false, 22000, 0, 1},  {false, 1367, 0, 9}, {false, 17368, 1, 0},
      {false, 9604, 1, 9},  {false, 16080, 2, -2}, {false, 24644, 2, -1}, {false, 101, 2, 0},  {false, 8208, 2, 1},
      {false, 5299, 2, 9},  {false, 17396, 3, 0}, {false, 66, 3, 1},     {false, 2890, 3, 9}, {false, 9000, 9, 9},
  };
  for (const Case& c : cases) {
    int32_t column = 9, row = 9;
    world_map::ChoosePage(c.tile, c.map, column, row);
    EXPECT_EQ(column, c.column) << c.map;
    EXPECT_EQ(row, c.row) << c.map;
  }
}

TEST(WorldMapTables, ScrollOffsetsAndBackgroundTiles) {
  EXPECT_EQ(world_map::ScrollX(3), 1200);
  EXPECT_EQ(world_map::ScrollY(0, -1), -300);
  EXPECT_EQ(world_map::ScrollY(0, 1), 300);
  EXPECT_EQ(world_map::ScrollY(-1, -1), 0) << "column -1 is one page in any row";
  EXPECT_EQ(world_map::ScrollY(1, 1), 0);
  EXPECT_EQ(world_map::ScrollY(2, -2), -600);
  EXPECT_EQ(world_map::ScrollY(3, 1), 300);
  // Each tile of a page lies at its world-map point minus the offset.
  struct Tile {
    uint8_t tile;
    int32_t x, y;
  } const world[] = {{31, 0, 0},     {27, -400, 0},  {25, 0, -300},  {28, 0, 600},  {30, 800, 0},
                     {29, 800, -600}, {26, 800, -300}, {32, 800, 600}, {24, 1600, 0}};
  const int32_t pages[][2] = {{-1, 0}, {-1, 1}, {0, -1}, {0, 0}, {0, 1}, {1, 0}, {2, -2}, {2, -1}, {2, 0}, {2, 1}, {3, 0}, {3, 1}};
  for (const auto& page : pages) {
    const auto tiles = world_map::BackgroundTiles(page[0], page[1]);
    EXPECT_FALSE(tiles.empty()) << page[0] << "," << page[1];
    for (const TWorldMapTile& t : tiles) {
      bool known = false;
      for (const Tile& w : world)
        if (w.tile == t.Tile) {
          known = true;
          EXPECT_EQ(t.X, w.x - world_map::ScrollX(page[0])) << int(t.Tile) << " on " << page[0] << "," << page[1];
          EXPECT_EQ(t.Y, w.y - world_map::ScrollY(page[0], page[1])) << int(t.Tile) << " on " << page[0] << "," << page[1];
        }
      EXPECT_TRUE(known) << int(t.Tile);
    }
  }
  EXPECT_TRUE(world_map::BackgroundTiles(3, -1).empty()) << "a stale row leaves a page without tiles";
  EXPECT_TRUE(world_map::BackgroundTiles(2, 2).empty());
  EXPECT_TRUE(world_map::BackgroundTiles(4, 0).empty());
  EXPECT_TRUE(world_map::BackgroundTiles(-2, 0).empty());
}

TEST(WorldMapPoints, ScaledPointTruncatesTowardZero) {
  EXPECT_EQ(world_map::ScaledPoint(1000, 0, 0), (TWorldMapSpot{kWorldMapAt, 395, -6}));
  EXPECT_EQ(world_map::ScaledPoint(1000, 1000, 2000), (TWorldMapSpot{kWorldMapAt, 426, 56}));
  EXPECT_EQ(world_map::ScaledPoint(9000, 0, 0), (TWorldMapSpot{kWorldMapAt, 395, -306}));
  EXPECT_EQ(world_map::ScaledPoint(9350, 0, 0), (TWorldMapSpot{kWorldMapAt, 1197, -620}));
  // -10000 x 0.0313 is exactly -313; -100 x 0.0313 = -3.13 truncates to -3.
  EXPECT_EQ(world_map::ScaledPoint(6000, -10000, -100), (TWorldMapSpot{kWorldMapAt, -319, -9}));
  const int32_t big = std::numeric_limits<int32_t>::max(), small = std::numeric_limits<int32_t>::min();
  EXPECT_EQ(world_map::ScaledPoint(8000, big, small).X, static_cast<int32_t>((38448LL + big) * 313 / 10000) - 6);
  EXPECT_EQ(world_map::ScaledPoint(8000, big, small).Y, static_cast<int32_t>((19200LL + small) * 313 / 10000) - 6);
}

TEST(WorldMapPoints, OwnMarker) {
  struct Case {
    bool tile;
    int32_t map, x, y;
    TWorldMapSpot spot;
  } const cases[] = {
      {true, 9000, 0, 0, {kWorldMapAt, 395, -306}},    {true, 9350, 0, 0, {kWorldMapAt, 1197, -620}},
      {true, 9151, 0, 0, {kWorldMapAt, 1197, -306}},   {true, 9010, 50, 50, {kWorldMapAt, 345, 444}},
      {true, 9112, 0, 0, {kWorldMapAt, 8, 254}},       {true, 9127, 0, 0, {kWorldMapAt, 748, 800}},
      {true, 9131, 0, 0, {kWorldMapAt, 410, 866}},     {true, 9135, 0, 0, {kWorldMapAt, 464, -286}},
      {true, 9141, 0, 0, {kWorldMapHidden, -2000, -2000}}, {true, 9150, 0, 0, {kWorldMapAt, 271, 209}},
      {true, 9250, 0, 0, {kWorldMapAt, 360, 32}},      {true, 9500, 0, 0, {kWorldMapAt, 0, 0}},
      {true, 9353, 0, 0, {kWorldMapAt, 1426, -521}},   {true, 9354, 0, 0, {kWorldMapAt, 581, 860}},
      {true, 9355, 0, 0, {kWorldMapAt, -372, 61}},     {true, 9802, 0, 0, {kWorldMapAt, 1598, -6}},
      {true, 6000, 100, 100, {kWorldMapAt, -3, -3}},   {false, 9601, 5, 5, {kWorldMapAt, 438, 240}},
      {false, 1000, 5, 5, {kWorldMapNoEntry, 0, 0}},   {false, 10101, 0, 0, {kWorldMapHidden, -2000, -2000}},
  };
  for (const Case& c : cases) EXPECT_EQ(world_map::OwnSpot(c.tile, c.map, c.x, c.y), c.spot) << c.map;
}

TEST(WorldMapPoints, MarkedAndLocatedRowsReplaceThePointTable) {
  struct Case {
    int32_t map;
    TWorldMapSpot mark, located;
  } const cases[] = {
      {0, {kWorldMapAt, -6, -6}, {kWorldMapAt, -6, -6}},
      {14000, {kWorldMapAt, -6, -6}, {kWorldMapAt, 1378, 451}},
      {21000, {kWorldMapAt, -6, -6}, {kWorldMapAt, 618, 92}},
      {9151, {kWorldMapAt, 1197, -306}, {kWorldMapNoEntry, 0, 0}},
      {9353, {kWorldMapAt, 1426, -521}, {kWorldMapNoEntry, 0, 0}},
      {78, {kWorldMapNoEntry, 0, 0}, {kWorldMapNoEntry, 0, 0}},
      {9122, {kWorldMapAt, 271, 209}, {kWorldMapHidden, -2000, -2000}},
      {9135, {kWorldMapAt, 468, -286}, {kWorldMapAt, 464, -286}},
      {13001, {kWorldMapAt, 527, 257}, {kWorldMapNoEntry, 0, 0}},
      {13000, {kWorldMapAt, -6, -6}, {kWorldMapAt, -6, -6}},
      {2510, {kWorldMapAt, 1313, 264}, {kWorldMapAt, 1313, 264}},
      {1100, {kWorldMapAt, 35, 48}, {kWorldMapAt, 35, 48}},
      {10100, {kWorldMapNoEntry, 0, 0}, {kWorldMapHidden, -2000, -2000}},
      {16001, {kWorldMapAt, -210, 106}, {kWorldMapNoEntry, 0, 0}},
      {9510, {kWorldMapNoEntry, 0, 0}, {kWorldMapHidden, -2000, -2000}},
      {30000, {kWorldMapAt, -6, -6}, {kWorldMapAt, -6, -6}},
      {30001, {kWorldMapNoEntry, 0, 0}, {kWorldMapNoEntry, 0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(world_map::MarkSpot(c.map, 0, 0), c.mark) << c.map;
    EXPECT_EQ(world_map::LocatedSpot(c.map, 0, 0), c.located) << c.map;
  }
}

TEST(WorldMapTables, SeventySixLabelsWithTheirTexts) {
  ASSERT_EQ(world_map::Labels().size(), 76u);
  int counts[4] = {};
  for (const TWorldMapLabel& label : world_map::Labels()) ++counts[label.Table];
  EXPECT_EQ(counts[kWorldMapRegionNames], 46);
  EXPECT_EQ(counts[kWorldMapVillageNames], 16);
  EXPECT_EQ(counts[kWorldMapSceneNames], 9);
  EXPECT_EQ(counts[kWorldMapCaveNames], 5);
  for (const TWorldMapLabel& label : world_map::Labels()) {
    if (label.Table == kWorldMapVillageNames)
      EXPECT_EQ(std::string(world_map::LabelText(label)), VillageNames[label.Entry]);
    if (label.Table == kWorldMapCaveNames) EXPECT_EQ(std::string(world_map::LabelText(label)), CaveNames[label.Entry]);
  }
  // Without string tables the entries of the file are empty, never a fault.
  const TWorldMapLabel region{kWorldMapRegionNames, 50, 0, 0, 0};
  EXPECT_STREQ(world_map::LabelText(region), "");
}

}  // namespace
