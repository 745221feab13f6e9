// The shared routines of every walking object: the compass direction, the
// view projection, the bag kind tests, the free spot on a ring, the region
// of a map, the item links of a speech text, and the small byte and name
// helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/ByteCodecs.h"
#include "core/Lifetime.h"
#include "core/MapGeometry.h"
#include "core/ProtocolError.h"
#include "media/DataFolders.h"
#include "scene/LBW_SceneHandle.h"
#include "scene/TZil_Draw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "support/TestSupport.h"
#include "testkit/WorldTableWriters.h"
#include "world/items/ItemTable.h"
#include "world/NameCharRules.h"
#include "world/PlacementRoutines.h"
#include "world/TextFilters.h"

using testing_support::Bytes;

TEST(Directions, OneRoutineForEveryWalkingObject) {
  struct Case {
    int fx, fy, tx, ty;
    uint8_t direction;
  } cases[] = {
      {0, 0, 0, -10, 0},  {0, 0, -10, 0, 2},  {0, 0, 0, 10, 4},      {0, 0, 10, 0, 6},
      {0, 0, 10, -10, 7}, {0, 0, 0, 0, 4},    {0, 0, -10, -10, 1},   {0, 0, -10, 10, 3},
      {0, 0, 10, 10, 5},  {100, 100, 200, 100, 6}, {100, 100, 0, 100, 2}, {100, 100, 100, 0, 0},
      {100, 100, 100, 200, 4}, {100, 100, 200, 200, 5},
      // Each direction covers 22.5 degrees on either side of its axis.
      {0, 0, 100, -41, 6}, {0, 0, 100, -42, 7}, {0, 0, 41, -100, 0}, {0, 0, 42, -100, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.fx << "," << c.fy << ")->(" << c.tx << "," << c.ty << ")");
    EXPECT_EQ(FacingOf8(c.fx, c.fy, c.tx, c.ty), c.direction);
    EXPECT_EQ((DirectionOf8(c.fx, c.fy, c.tx, c.ty) + 4) % 8, c.direction);
  }
}

TEST(Directions, OfPointOneSeenFromPointTwo) {
  struct Case {
    int64_t x1, y1, x2, y2;
    int32_t direction;
  } cases[] = {
      {5, 5, 5, 5, 0},                                     // the same point
      {0, -10, 0, 0, 0},     {-10, -10, 0, 0, 1}, {-10, 0, 0, 0, 2},  {-10, 10, 0, 0, 3},
      {0, 10, 0, 0, 4},      {10, 10, 0, 0, 5},   {10, 0, 0, 0, 6},   {10, -10, 0, 0, 7},
      {300, 100, 300, 250, 0}, {300, 400, 300, 250, 4}, {0, 250, 300, 250, 2}, {900, 250, 300, 250, 6},
      // dx 100000 and dy 41421 lie exactly on the line s1 = 0; a step past
      // it on either side.
      {100000, -41421, 0, 0, 6}, {100000, -41422, 0, 0, 7}, {100000, -41420, 0, 0, 6},
      {100100, 58579, 100, 100000, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.x1 << "," << c.y1 << ") from (" << c.x2 << "," << c.y2 << ")");
    EXPECT_EQ(DirectionOf8(c.x1, c.y1, c.x2, c.y2), c.direction);
  }
}

TEST(Directions, FacingIsTheDirectionTurnedHalfWayRound) {
  // Straight below point 2 is direction 4: point 1 faces up to it.
  EXPECT_EQ(DirectionOf8(0, 10, 0, 0), 4);
  EXPECT_EQ(FacingOf8(0, 10, 0, 0), 0);
  EXPECT_EQ(FacingOf8(7, 7, 7, 7), 4);
  const int64_t coords[] = {-3, -1, 0, 2, 3, 41421, -100000};
  for (const int64_t x1 : coords)
    for (const int64_t y1 : coords)
      for (const int64_t x2 : coords)
        for (const int64_t y2 : coords) {
          SCOPED_TRACE(testing::Message() << "(" << x1 << "," << y1 << ") (" << x2 << "," << y2 << ")");
          const int32_t direction = DirectionOf8(x1, y1, x2, y2);
          ASSERT_GE(direction, 0);
          ASSERT_LE(direction, 7);
          ASSERT_EQ(FacingOf8(x1, y1, x2, y2), (direction + 4) % 8);
        }
  // Off the boundary lines, facing from point 1 is the direction of point 2
  // seen from point 1.
  for (int64_t x1 = -3; x1 <= 3; ++x1)
    for (int64_t y1 = -3; y1 <= 3; ++y1)
      for (int64_t x2 = -3; x2 <= 3; ++x2)
        for (int64_t y2 = -3; y2 <= 3; ++y2) {
          if (x1 == x2 && y1 == y2) continue;
          SCOPED_TRACE(testing::Message() << "(" << x1 << "," << y1 << ") (" << x2 << "," << y2 << ")");
          ASSERT_EQ(FacingOf8(x1, y1, x2, y2), DirectionOf8(x2, y2, x1, y1));
        }
}

TEST(Projection, SixtyDegreesAboutTheXAxisAndBackOnTheGround) {
  const TPoint3f v = Project3D({10, 100, -20});
  EXPECT_FLOAT_EQ(v.X, 10);
  EXPECT_FLOAT_EQ(v.Y, 0.5f * 100 + 0.866f * -20);
  EXPECT_FLOAT_EQ(v.Z, -0.866f * 100 + 0.5f * -20);
  for (float x : {0.0f, 37.0f, -12.5f})
    for (float y : {0.0f, 41.0f, 999.0f}) {
      const TPoint3f on = Project3D({x, y, 0});
      const TPoint3f back = Unproject2D(on.X, on.Y);
      EXPECT_FLOAT_EQ(back.X, x);
      EXPECT_NEAR(back.Y, y, 1e-3);
      EXPECT_EQ(back.Z, 0);
    }
  const TPoint3f g = Unproject2D(5, 7);
  EXPECT_FLOAT_EQ(g.X, 5);
  EXPECT_FLOAT_EQ(g.Y, 14);
}

TEST(Projection, MapCoordinatesForSixteenBitFieldsAreClampedNotWrapped) {
  const std::pair<int64_t, int32_t> cases[] = {{0, 0},         {1234, 1234},   {65535, 65535}, {65536, 65535},
                                               {70000, 65535}, {-1, 0},        {-70000, 0},    {int64_t{1} << 40, 65535},
                                               {-(int64_t{1} << 40), 0}};
  for (const auto& [v, clamped] : cases) EXPECT_EQ(ClampToWord(v), clamped) << v;
}

TEST(ItemKinds, TheFirstBagThatTakesTheKind) {
  struct Case {
    uint8_t kind;
    int32_t bag;
    int32_t page;
  } cases[] = {{0, 1, 0},  {9, 1, 0},  {10, 2, 1}, {17, 2, 1}, {18, 3, 2}, {33, 3, 2}, {34, 4, 3},
               {35, 3, 2}, {39, 3, 2}, {40, 5, 3}, {42, 5, 4}, {43, 5, 3}, {44, 3, 2}, {45, 4, 3},
               {46, 3, 2}, {47, 3, 2}, {48, 0, 3}, {49, 0, 3}, {50, 5, 3}, {51, 0, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.kind));
    EXPECT_EQ(BagOfKind(c.kind), c.bag);
    EXPECT_EQ(PetStorePageOfKind(c.kind), c.page);
  }
  EXPECT_FALSE(IsBag3Kind(34));
  EXPECT_TRUE(IsItemKind42(42));
  EXPECT_FALSE(IsItemKind42(41));
}

TEST(ItemKinds, WeddingGiftPagesLeaveKinds44To47Out) {
  struct Case {
    uint8_t kind;
    int32_t page;  // 0: no gift page
  } cases[] = {{0, 1},  {9, 1},  {10, 2}, {17, 2}, {18, 3}, {33, 3}, {34, 4}, {35, 3}, {39, 3},
               {40, 0}, {43, 0}, {44, 0}, {45, 0}, {46, 0}, {47, 0}, {48, 0}, {50, 0}, {255, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.kind));
    EXPECT_EQ(IsGiftBag1Kind(c.kind), c.page == 1);
    EXPECT_EQ(IsGiftBag2Kind(c.kind), c.page == 2);
    EXPECT_EQ(IsGiftBag3Kind(c.kind), c.page == 3);
    EXPECT_EQ(IsGiftBag4Kind(c.kind), c.page == 4);
  }
  // Below 44 a gift's page is the bag of its kind.
  for (int kind = 0; kind < 44; ++kind) {
    SCOPED_TRACE(kind);
    const auto k = static_cast<uint8_t>(kind);
    EXPECT_EQ(IsGiftBag1Kind(k), IsBag1Kind(k));
    EXPECT_EQ(IsGiftBag2Kind(k), IsBag2Kind(k));
    EXPECT_EQ(IsGiftBag3Kind(k), IsBag3Kind(k));
    EXPECT_EQ(IsGiftBag4Kind(k), IsBag4Kind(k));
  }
}

TEST(Regions, ByHundredsThousandsAndTwoSeaMaps) {
  const std::pair<int32_t, int32_t> cases[] = {{3000, 3}, {1305, 13}, {1234, -1}, {2899, 28}, {3301, 33},
                                               {8119, 81}, {10705, 107}, {12000, 12}, {9852, 98}, {9804, 7},
                                               {9853, -1}, {17000, 17}};
  for (const auto& [map, region] : cases) {
    SCOPED_TRACE(map);
    EXPECT_EQ(RegionOfMap(map), region);
  }
  EXPECT_EQ(RegionOfCurrentMap(), RegionOfMap(0));
  CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
  SceneCtrl->MapNumber = 1305;
  EXPECT_EQ(RegionOfCurrentMap(), 13);
  EndAllLifetimes();
}

TEST(Names, TheHomeServerIsCutToSixCharacters) {
  EXPECT_EQ(ShortenName("abcdefgh"), "abcdef");
  EXPECT_EQ(ShortenName("天下第一大服务器"), "天下第一大服");
  EXPECT_EQ(ShortenName("a天b"), "a天b");
  EXPECT_EQ(ShortenName("ab\xB0"), "ab\xB0");  // a lone lead byte counts as one
  EXPECT_EQ(ShortenName("abc", 2), "ab");
  // The blank-looking characters are the first 56 refused ones; the last
  // four are refused but not blank.
  EXPECT_TRUE(IsBlankLookingNameChar(0xA1, 0x40));
  EXPECT_TRUE(IsBlankLookingNameChar(0xFF, 0xFF));
  EXPECT_FALSE(IsBlankLookingNameChar(0xC8, 0x58));
  EXPECT_TRUE(IsRefusedNameChar(2, 0xC8, 0x58));
  EXPECT_FALSE(IsBlankLookingNameChar(0xB0, 0xA1));
}

TEST(Names, TheServersNamesAreMadeDisplayableInPlace) {
  // Each case: the name and the positions (0-based) of the characters that
  // take their substitute symbols: a single byte its second symbol, a pair
  // both of them.
  struct Case {
    const char* what;
    std::string name;
    std::vector<size_t> singles, pairs;
  } cases[] = {
      {"plain letters and a BIG5 pair stay", "ab\xA4\x40" "c", {}, {}},
      {"a blank and a NUL byte", std::string("a b\0c", 5), {1, 3}, {}},
      {"a blank-looking pair", "x\xA1\x40y", {}, {1}},
      {"one of the four refused pairs that are not blank-looking", "\xC8\x58", {}, {0}},
      {"a pair that is no BIG5 character", "\x81\x30\xA4\x40", {}, {0}},
      {"a trail byte below 128 is read with its lead", "\xB0\x20z", {}, {0}},
      {"an FA lead with a trail above 29", "\xFA\xA1", {}, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string expected = c.name;
    for (size_t i : c.singles) expected[i] = MapUnsupportedChar(0, static_cast<uint8_t>(c.name[i])).second;
    for (size_t i : c.pairs) {
      const SubstitutePair p = MapUnsupportedChar(static_cast<uint8_t>(c.name[i]), static_cast<uint8_t>(c.name[i + 1]));
      expected[i] = p.first;
      expected[i + 1] = p.second;
    }
    EXPECT_EQ(FixNameChars(c.name), expected);
  }
  // The substitutes differ from what they replace, so the cases above see a
  // change.
  EXPECT_NE(MapUnsupportedChar(0, ' ').second, ' ');
  EXPECT_NE(MapUnsupportedChar(0x81, 0x30).first, '\x81');
  // A lead byte in the last place empties the name, however it began.
  EXPECT_EQ(FixNameChars("\xA4\x40\xB0"), "");
  EXPECT_EQ(FixNameChars(""), "");
}

namespace {

// A scene map (mode 1) of 20-pixel cells where only the cells given are
// open.
struct SpotWorld {
  SpotWorld() {
    CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
    CreateGlobal(StageLifetime(), SceneHandle, "SceneHandle");
    SceneCtrl->SceneMode = 1;
  }
  ~SpotWorld() { EndAllLifetimes(); }
  void OpenOnly(std::initializer_list<std::pair<int32_t, int32_t>> points) {
    std::vector<uint8_t> cells(100 * 100, 1);
    for (auto [x, y] : points) cells[static_cast<size_t>(y / 20 * 100 + x / 20)] = 0;
    SceneHandle->SetBlockGrid(100, 100, cells);
  }
};

// The view point of candidate `c` around (x, y) at distance d, worked out
// by hand from the ground ring.
std::pair<int32_t, int32_t> Candidate(int32_t x, int32_t y, int32_t d, int c) {
  const int32_t gx = x, gy = 2 * y;
  const double h = std::sqrt(d * d / 2.0);
  const auto nx = static_cast<int32_t>(std::nearbyint(gx + h)), ny = static_cast<int32_t>(std::nearbyint(gy + h));
  const int32_t g[8][2] = {{gx, gy - d}, {2 * gx - nx, 2 * gy - ny}, {gx - d, gy}, {2 * gx - nx, ny},
                           {gx, gy + d}, {nx, ny},                   {gx + d, gy}, {nx, 2 * gy - ny}};
  return {g[c][0], static_cast<int32_t>(0.5f * static_cast<float>(g[c][1]))};
}

}  // namespace

TEST(FreeSpot, TheRowGivesTheOrderOfTheEightCandidates) {
  SpotWorld w;
  const int32_t x = 800, y = 800, d = 100;
  for (int row = 0; row < 8; ++row) {
    const int32_t* order = FreeSpotRow(row);
    ASSERT_NE(order, nullptr);
    // With the last two candidates of the row open, the one the row tries
    // first is taken (row 7 tries its last one earlier too).
    const auto a = Candidate(x, y, d, order[6]), b = Candidate(x, y, d, order[7]);
    w.OpenOnly({a, b});
    int first = 0;
    while (order[first] != order[6] && order[first] != order[7]) ++first;
    int32_t sx = 0, sy = 0;
    ASSERT_TRUE(FindFreeSpotAround(x, y, d, row, sx, sy)) << row;
    EXPECT_EQ(std::make_pair(sx, sy), Candidate(x, y, d, order[first])) << row;
    EXPECT_EQ(first, row == 7 ? 5 : 6);
  }
  EXPECT_EQ(FreeSpotRow(8), nullptr);
  int32_t sx = -1, sy = -1;
  EXPECT_FALSE(FindFreeSpotAround(x, y, d, -1, sx, sy));

  // Row 7 ends with candidate 7 twice and never tries 6.
  const int32_t* row7 = FreeSpotRow(7);
  EXPECT_EQ(std::vector<int32_t>(row7, row7 + 8), (std::vector<int32_t>{2, 1, 3, 0, 4, 7, 5, 7}));
  w.OpenOnly({Candidate(x, y, d, 6)});
  EXPECT_FALSE(FindFreeSpotAround(x, y, d, 7, sx, sy));
  EXPECT_TRUE(FindFreeSpotAround(x, y, d, 2, sx, sy));
  EXPECT_EQ(std::make_pair(sx, sy), Candidate(x, y, d, 6));
  w.OpenOnly({Candidate(x, y, d, 7)});
  EXPECT_TRUE(FindFreeSpotAround(x, y, d, 7, sx, sy));
  EXPECT_EQ(std::make_pair(sx, sy), Candidate(x, y, d, 7));
}

TEST(FreeSpot, EachSceneModeHasItsOwnTest) {
  SpotWorld w;
  int32_t sx = 0, sy = 0;
  // Tile maps: the 16-pixel cells, within 1..12800 and 1..9600.
  SceneCtrl->SceneMode = 0;
  CreateGlobal(StageLifetime(), Zil_Draw, "Zil_Draw");
  Zil_Draw->SetWalkGrid(200, 200, {});  // an open map
  EXPECT_TRUE(FindFreeSpotAround(800, 800, 60, 0, sx, sy));
  Zil_Draw->SetWalkGrid(200, 200, std::vector<uint8_t>(200 * 200, 1));
  EXPECT_FALSE(FindFreeSpotAround(800, 800, 60, 0, sx, sy));
  Zil_Draw->SetWalkGrid(200, 200, {});
  EXPECT_TRUE(FindFreeSpotAround(800, 800, 60, 0, sx, sy));
  EXPECT_FALSE(FindFreeSpotAround(0, 0, 10, 0, sx, sy));  // cell 0 is outside the range
  // The headquarters and home floors ask their own test; other modes take
  // nothing.
  SceneCtrl->SceneMode = 6;
  EXPECT_FALSE(FindFreeSpotAround(800, 800, 60, 0, sx, sy));
  DiamondSpotTest = [](int32_t x, int32_t) { return x > 800; };
  EXPECT_TRUE(FindFreeSpotAround(800, 800, 60, 0, sx, sy));
  EXPECT_GT(sx, 800);
  DiamondSpotTest = nullptr;
  SceneCtrl->SceneMode = 2;
  EXPECT_FALSE(FindFreeSpotAround(800, 800, 60, 0, sx, sy));
}

namespace {

struct LinkWorld : ::testing::Test {
  LinkWorld() {
    SetDataFolders(dir.Path());
    std::string items = testkit::ItemFileHeader();
    items += testkit::ItemFileRecord(20001, "青龙剑");
    items += testkit::ItemFileRecord(20002, std::string("A\0B", 3));
    dir.Write("Dat\\Item3.dat", items);
    LoadItemTable(0);
    BuildItemIdIndex();
  }
  ~LinkWorld() override {
    ListedItemLinkTest = nullptr;
    EndAllLifetimes();
  }
  static std::string Link(uint16_t item, uint16_t value = 0, uint8_t byte = 0) {
    return Bytes({0, static_cast<uint8_t>(item), static_cast<uint8_t>(item >> 8), static_cast<uint8_t>(value),
                  static_cast<uint8_t>(value >> 8), byte});
  }
  testing_support::TempDir dir;
};

}  // namespace

TEST_F(LinkWorld, ItemLinksBecomeBracketedNames) {
  struct Case {
    const char* what;
    std::string text;
    bool listedOnly;
    std::string expanded;
  } cases[] = {
      {"no link", "你好", false, "你好"},
      {"two links", "看" + Link(20001) + "和" + Link(20001, 7) + "!", false, "看【青龙剑】和【青龙剑】!"},
      {"an unknown item", Link(1234), false, "【】"},
      {"a name holding a 0 byte is not scanned again", Link(20002) + "x", false, std::string("【A") + '\0' + "B】x"},
      {"a cut link keeps the text as far as it got", "a" + Link(20001) + "b" + Bytes({0, 1, 2, 3, 4}), false,
       "a【青龙剑】b" + Bytes({0, 1, 2, 3, 4})},
      {"a lone 0 at the end", std::string("z\0", 2), false, std::string("z\0", 2)},
      {"listed only, none listed", "看" + Link(20001) + "!", true, "看!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ExpandItemLinks(c.text, c.listedOnly), c.expanded);
  }
  ListedItemLinkTest = [](const std::string& link) { return link == Link(20001, 7).substr(1); };
  EXPECT_EQ(ExpandItemLinks(Link(20001) + Link(20001, 7), true), "【青龙剑】");
}
