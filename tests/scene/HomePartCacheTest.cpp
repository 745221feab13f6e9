// The home's part-picture cache and part drawing: picture names, the 150
// slots replaced oldest first, animation through the ring counters,
// alignment and nudges, the editor's refusal tint and the see-through look
// of a furnishing in front of the own character.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ProgramRandom.h"
#include "media/Tqo_Mem8bit.h"
#include "media/Tqo_PlainPic.h"
#include "scene/TFurnishingCatalogue.h"
#include "scene/TKROV_CachePic.h"
#include "support/RecordingSink.h"
#include "support/TestSupport.h"
#include "testkit/FurnishingCatalogueWriter.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "world/map/Tqo_FindPath.h"

namespace home_part_cache_test {
namespace {

using character_test::RecordingSink;
using character_test::TDrawCall;

constexpr int32_t kSpanX = 4800, kSpanY = 1600;

// The home grid's cell centres for the span above.
TPathPoint Centre(const void*, int32_t u, int32_t v) {
  return {kSpanX / 2 - 48 + 48 * (v - u), 16 - kSpanY / 2 + 16 * (u + v)};
}

std::string Solid(int w, int h, uint16_t colour = 0x1234) {
  return testkit::EncodeMem8bit(w, h, 0, 0, std::vector<uint16_t>(static_cast<size_t>(w) * h, colour));
}

TPartPicture Pic(uint16_t id, uint8_t align, uint8_t frames = 0, uint8_t depth = 0) {
  TPartPicture p;
  p.Id = id;
  p.Alignment = align;
  p.FrameCount = frames;
  p.DepthOffset = depth;
  return p;
}

void* lastHover = reinterpret_cast<void*>(1);
void RecordHover(void* object) { lastHover = object; }

struct HomePartCache : ::testing::Test {
  HomePartCache() : scoped_(sink_) { SetPictureHoverHandler(RecordHover); }
  ~HomePartCache() override { SetPictureHoverHandler(nullptr); }

  // An archive holding the named pictures, and the catalogue's pictures.
  void Make(const std::map<uint16_t, std::string>& pictures, const std::vector<TPartPicture>& records) {
    testkit::MrgWriter w;
    for (const auto& [id, data] : pictures) w.Add(TKROV_CachePic::PictureName(id), data);
    ASSERT_TRUE(w.Write(dir_.File("HomeObj.mrg")));
    dir_.Write("p.pkb", testkit::PartPictureFile(records));
    dir_.Write("k.pkb", testkit::KindCatalogueFile({}));
    ASSERT_TRUE(catalogue_.LoadCatalogue(dir_.File("p.pkb"), dir_.File("k.pkb")));
    cache_.Create(dir_.File("HomeObj.mrg"));
    cache_.Env.Catalogue = &catalogue_;
    cache_.Env.Animation = &animation_;
    cache_.Env.CellCentre = Centre;
    cache_.Env.SceneMode = 8;
    cache_.Env.OwnX = cache_.Env.OwnY = -10000;  // far away
  }
  // The id of the picture a recorded draw drew.
  uint16_t DrawnId(const TDrawCall& c) const {
    for (int32_t i = 0; i < TKROV_CachePic::kSlotCount; ++i)
      if (&cache_.SlotPicture(i) == c.Sheet) return cache_.SlotId(i);
    return 0xFFFF;
  }

  testing_support::TempDir dir_;
  RecordingSink sink_;
  TScopedDrawSink scoped_;
  TFurnishingCatalogue catalogue_{TCatalogueConfig::Home};
  TFurnitureAnimation animation_;
  TKROV_CachePic cache_;
};

TEST(HomePartNames, ThePictureNameIsTAndTheIdInFiveDigits) {
  const struct {
    uint16_t id;
    const char* name;
  } cases[] = {{0, "t00000"}, {12, "t00012"}, {916, "t00916"}, {12345, "t12345"}, {65535, "t65535"}};
  for (const auto& c : cases) EXPECT_EQ(TKROV_CachePic::PictureName(c.id), c.name);
}

TEST(HomePartNudges, ListedIdsMoveAndOthersDoNot) {
  const struct {
    uint16_t id;
    int dx, dy;
  } cases[] = {{1, 10, 0},    {2, 0, 0},     {26, 10, 0},  {22, 5, 0},    {31, -30, -5}, {38, 20, -5},
               {39, 0, 0},    {103, 15, -5}, {107, 8, 10}, {113, 10, -20}, {118, 0, -20}, {212, 10, 15},
               {213, 0, 0},   {328, 25, 5},  {337, 20, -15}, {346, 10, 10}, {433, 30, 0}, {441, -30, 0},
               {443, -25, 0}, {444, -25, 0}, {445, 0, 0}};
  for (const auto& c : cases) {
    const TPartNudge n = PartNudge(c.id);
    EXPECT_EQ(n.Dx, c.dx) << c.id;
    EXPECT_EQ(n.Dy, c.dy) << c.id;
  }
}

TEST(HomePartAnimation, SeedingDrawsEveryCounterBelow100AndAFrameStartWrapsTheFrameNumber) {
  SeedProgramRandom(12345);
  TFurnitureAnimation a;
  a.Ring.fill(255);
  a.Seed();
  std::vector<int> seen(100, 0);
  for (uint8_t c : a.Ring) {
    ASSERT_LT(c, 100);
    seen[c] = 1;
  }
  EXPECT_GT(std::count(seen.begin(), seen.end(), 1), 90);  // 1024 draws cover nearly all of 0..99
  a.Cursor = 700;
  a.FrameNumber = 98;
  a.StartFrame();
  EXPECT_EQ(a.Cursor, 0);
  EXPECT_EQ(a.FrameNumber, 99);
  a.StartFrame();
  EXPECT_EQ(a.FrameNumber, 0);
}

TEST_F(HomePartCache, TheRingCursorWrapsAfter1024AnimatedParts) {
  Make({{40, Solid(8, 8)}}, {Pic(7, 1), Pic(40, 1, 3)});
  animation_.Ring.fill(0);
  animation_.FrameNumber = 0;
  for (int i = 0; i < 1024; ++i) cache_.DrawPart(0, 0, 10, 10, 1, 40, 0, 1);
  EXPECT_EQ(animation_.Cursor, 0);
  EXPECT_EQ(animation_.Ring[1023], 1);
  cache_.DrawPart(0, 0, 10, 10, 1, 40, 0, 1);  // the first counter again
  EXPECT_EQ(animation_.Ring[0], 2);
  EXPECT_EQ(animation_.Cursor, 1);
}

TEST_F(HomePartCache, The151stPictureTakesTheSlotOfTheFirstLoaded) {
  Make({{1, Solid(4, 4)}}, {Pic(1, 1)});
  for (uint16_t id = 1; id <= 150; ++id) EXPECT_EQ(cache_.GetPicture(id), id - 1);
  EXPECT_EQ(cache_.GetPicture(77), 76);  // found, nothing replaced
  EXPECT_EQ(cache_.NextSlot(), 0);
  EXPECT_EQ(cache_.GetPicture(151), 0);
  EXPECT_EQ(cache_.SlotId(0), 151);
  EXPECT_EQ(cache_.GetPicture(1), 1);  // the first again: the second's slot
  EXPECT_EQ(cache_.SlotId(1), 1);
  EXPECT_EQ(cache_.GetPicture(2), 2);
}

TEST_F(HomePartCache, AMissingPictureLeavesAnEmptySlot) {
  Make({{5, Solid(10, 8)}}, {Pic(5, 1)});
  const int32_t present = cache_.GetPicture(5);
  EXPECT_EQ(cache_.SlotPicture(present).Width(), 10);
  const int32_t missing = cache_.GetPicture(6);
  EXPECT_EQ(cache_.SlotId(missing), 6);
  EXPECT_TRUE(cache_.SlotPicture(missing).Empty());
  EXPECT_EQ(cache_.GetPicture(6), missing);  // not looked up again
}

TEST_F(HomePartCache, AnAnimatedPartShowsItsFramesInTurnChangingEverySecondFrame) {
  Make({{40, Solid(8, 8)}, {41, Solid(8, 8)}, {42, Solid(8, 8)}, {60, Solid(8, 8)}, {61, Solid(8, 8)},
        {62, Solid(8, 8)}},
       {Pic(7, 1), Pic(40, 1, 3), Pic(60, 1, 3)});
  animation_.Ring.fill(0);
  animation_.Ring[1] = 1;  // the second part's counter starts a frame on
  animation_.FrameNumber = 99;
  std::vector<uint16_t> first, second;
  for (int frame = 0; frame < 8; ++frame) {
    animation_.StartFrame();
    sink_.calls.clear();
    cache_.DrawPart(0, 0, 10, 10, 1, 40, 0, 1);
    cache_.DrawPart(0, 0, 12, 10, 1, 60, 0, 2);
    cache_.DrawPart(0, 0, 14, 10, 1, 7, 0, 3);  // not animated: takes no counter
    ASSERT_EQ(sink_.calls.size(), 3u);
    first.push_back(DrawnId(sink_.calls[0]));
    second.push_back(DrawnId(sink_.calls[1]));
    EXPECT_EQ(animation_.Cursor, 2);
  }
  // Frame numbers 0, 1, 2, ...: even ones move the counters on.
  EXPECT_EQ(first, (std::vector<uint16_t>{41, 41, 42, 42, 40, 40, 41, 41}));
  EXPECT_EQ(second, (std::vector<uint16_t>{62, 62, 60, 60, 61, 61, 62, 62}));
}

TEST_F(HomePartCache, ThePictureIsAlignedByItsRecordAndNudgedByThePartsId) {
  Make({{200, Solid(200, 50)}, {201, Solid(200, 50)}, {202, Solid(200, 50)}, {300, Solid(96, 40)},
        {310, Solid(96, 40)}, {1, Solid(80, 30)}, {2, Solid(80, 30)}},
       {Pic(300, 0), Pic(200, 0), Pic(310, 1), Pic(202, 5), Pic(201, 1), Pic(1, 0, 2)});
  const TPathPoint c = Centre(nullptr, 20, 22);
  const int32_t vx = 100, vy = 50;
  const int32_t cx = c.X - vx, cy = c.Y - vy;
  animation_.FrameNumber = 1;  // odd: no counter moves
  animation_.Ring.fill(1);
  const struct {
    uint16_t id;
    int32_t x, y;
  } cases[] = {
      {200, cx - 148, cy - 50 + 16},      // 200 wide, alignment 0
      {201, cx - 100 + 10, cy - 34},      // alignment 1, nudge +10
      {202, cx + 10, cy - 34},  // other alignment: no shift; 202 nudged (+10, 0)
      {300, cx - 48, cy - 24},            // 96 wide: no half
      {310, cx, cy - 24},
      {1, cx - 48 + 10, cy - 14},  // drawn as picture 2, nudged as 1
  };
  for (const auto& k : cases) {
    sink_.calls.clear();
    cache_.DrawPart(vx, vy, 20, 22, 1, k.id, 0, 4);
    ASSERT_EQ(sink_.calls.size(), 1u) << k.id;
    EXPECT_EQ(sink_.calls[0].Routine, "keyedHit");
    EXPECT_EQ(sink_.calls[0].X, k.x) << k.id;
    EXPECT_EQ(sink_.calls[0].Y, k.y) << k.id;
  }
  EXPECT_EQ(DrawnId(sink_.calls[0]), 2);
}

TEST_F(HomePartCache, AFurnishingInFrontOfTheOwnCharacterIsDrawnSeeThroughForAllItsConsecutiveParts) {
  // A wardrobe of two 96 x 100 parts (depth offset 10) and a rug.
  Make({{500, Solid(96, 100)}, {501, Solid(96, 100)}, {600, Solid(96, 32)}},
       {Pic(500, 1, 0, 10), Pic(501, 1, 0, 10), Pic(600, 1)});
  const TPathPoint c = Centre(nullptr, 30, 30);
  // The first part's picture: x cx .. cx + 96, y cy - 84 .. cy + 16; its
  // hover rectangle's bottom is cy + 16 - 10 - 10.
  const struct {
    const char* name;
    int32_t ownX, ownY;
    bool seeThrough;
  } cases[] = {
      {"inside", c.X + 10, c.Y - 20, true},
      {"top-left corner", c.X, c.Y - 84, true},
      {"right edge", c.X + 96, c.Y - 20, false},
      {"just above the bottom", c.X + 10, c.Y - 5, true},
      {"on the bottom", c.X + 10, c.Y - 4, false},
      {"far", c.X - 500, c.Y, false},
  };
  for (const auto& k : cases) {
    cache_.Env.OwnX = k.ownX;
    cache_.Env.OwnY = k.ownY;
    sink_.calls.clear();
    cache_.DrawPart(0, 0, 30, 30, 0, 600, 0, 1);  // the rug: a floor part of the same furnishing
    cache_.DrawPart(0, 0, 30, 30, 1, 500, 0, 2);
    cache_.DrawPart(0, 0, 40, 30, 1, 501, 0, 2);  // far from the character, same furnishing
    cache_.DrawPart(0, 0, 30, 30, 0, 600, 0, 2);  // a floor part of it: see-through with it
    cache_.DrawPart(0, 0, 50, 50, 1, 501, 0, 3);  // another furnishing
    cache_.DrawPart(0, 0, 40, 30, 1, 501, 0, 2);  // the wardrobe again, tested again
    ASSERT_EQ(sink_.calls.size(), 6u);
    const std::string see = k.seeThrough ? "checkerHit" : "keyedHit";
    EXPECT_EQ(sink_.calls[0].Routine, "keyedHit") << k.name;
    EXPECT_EQ(sink_.calls[1].Routine, see) << k.name;
    EXPECT_EQ(sink_.calls[2].Routine, see) << k.name;
    EXPECT_EQ(sink_.calls[3].Routine, see) << k.name;
    EXPECT_EQ(sink_.calls[4].Routine, "keyedHit") << k.name;
    EXPECT_EQ(sink_.calls[5].Routine, "keyedHit") << k.name;
  }
}

TEST_F(HomePartCache, AFloorPartIsNeverSeeThrough) {
  Make({{600, Solid(96, 32)}}, {Pic(600, 1)});
  const TPathPoint c = Centre(nullptr, 30, 30);
  cache_.Env.OwnX = c.X + 5;
  cache_.Env.OwnY = c.Y;
  for (int i = 0; i < 3; ++i) cache_.DrawPart(0, 0, 30, 30, 0, 600, 0, 1);
  ASSERT_EQ(sink_.calls.size(), 3u);
  for (const TDrawCall& call : sink_.calls) EXPECT_EQ(call.Routine, "keyedHit");
  EXPECT_FALSE(cache_.SeeThrough());
}

TEST_F(HomePartCache, TheEditorTintsAPartThatCannotBePlacedAndNeverChangesTheHover) {
  Make({{500, Solid(96, 100)}}, {Pic(500, 1)});
  cache_.Env.SceneMode = 9;
  const TPathPoint c = Centre(nullptr, 30, 30);
  cache_.Env.OwnX = c.X + 10;
  cache_.Env.OwnY = c.Y - 20;
  cache_.Env.MouseX = c.X + 10;
  cache_.Env.MouseY = c.Y - 20;
  lastHover = reinterpret_cast<void*>(1);
  cache_.DrawPart(0, 0, 30, 30, 1, 500, 1, 200);  // the cursor
  cache_.DrawPart(0, 0, 30, 30, 1, 500, 0, 5);
  ASSERT_EQ(sink_.calls.size(), 2u);
  EXPECT_EQ(sink_.calls[0].Routine, "tinted");
  EXPECT_EQ(sink_.calls[0].Colour, 0x5000);
  EXPECT_EQ(sink_.calls[1].Routine, "keyed");
  EXPECT_EQ(lastHover, reinterpret_cast<void*>(1));
  EXPECT_FALSE(cache_.SeeThrough());
}

TEST_F(HomePartCache, InTheHomeViewAHoveredFurnishingWithoutAClickTargetMakesNothingHovered) {
  Make({{500, Solid(96, 100)}}, {Pic(500, 1)});
  const TPathPoint c = Centre(nullptr, 30, 30);
  cache_.Env.MouseX = c.X + 10;
  cache_.Env.MouseY = c.Y - 20;
  lastHover = reinterpret_cast<void*>(1);
  cache_.DrawPart(0, 0, 30, 30, 1, 500, 0, 5);
  EXPECT_EQ(lastHover, nullptr);
}

TEST_F(HomePartCache, AnOwnerBeyondTheFurnishingsIsNotDrawnInTheHomeView) {
  Make({{500, Solid(8, 8)}}, {Pic(500, 1)});
  for (int32_t owner : {120, 121, 5000, -1}) cache_.DrawPart(0, 0, 30, 30, 1, 500, 0, owner);
  EXPECT_TRUE(sink_.calls.empty());
  cache_.DrawPart(0, 0, 30, 30, 1, 500, 0, 119);
  EXPECT_EQ(sink_.calls.size(), 1u);
}

// A cell centre as far out as a catalogue's offsets can put it.
TPathPoint FarCentre(const void*, int32_t u, int32_t v) { return {u, v}; }

TEST_F(HomePartCache, APartFarBeyondTheScreenIsNotDrawnAndNothingOverflows) {
  Make({{500, Solid(200, 100)}}, {Pic(500, 0)});
  cache_.Env.CellCentre = FarCentre;
  const struct {
    int32_t cx, cy, viewX, viewY;
    bool drawn;
  } cases[] = {{INT32_MIN, 0, 0, 0, false},         {INT32_MAX, 0, 0, 0, false},
               {0, INT32_MIN, 0, 0, false},         {0, 0, INT32_MAX, INT32_MIN, false},
               {INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, true}, {300, 300, 0, 0, true}};
  for (const auto& k : cases) {
    sink_.calls.clear();
    cache_.Env.OwnX = INT32_MIN;
    cache_.Env.OwnY = INT32_MAX;
    cache_.DrawPart(k.viewX, k.viewY, k.cx, k.cy, 1, 500, 0, 1);
    EXPECT_EQ(sink_.calls.size(), k.drawn ? 1u : 0u) << k.cx << " " << k.cy;
  }
  EXPECT_EQ(sink_.calls[0].X, 300 - 100 - 48);
}

TEST_F(HomePartCache, DrawingOnAPictureLeavesTheCheckerboardOfASeeThroughPart) {
  Make({{500, Solid(96, 100, 0xFFFF)}}, {Pic(500, 1)});
  Tqo_PlainPic target(800, 600);
  ProductionDrawSink().SetTarget(&target);
  TScopedDrawSink production(ProductionDrawSink());
  const TPathPoint c = Centre(nullptr, 30, 30);
  const int32_t vx = c.X - 300, vy = c.Y - 300;  // the cell centre at screen (300, 300)
  cache_.Env.OwnX = c.X + 10;
  cache_.Env.OwnY = c.Y - 20;
  cache_.DrawPart(vx, vy, 30, 30, 1, 500, 0, 1);
  ProductionDrawSink().SetTarget(nullptr);
  // Picture rows 216 .. 316, columns 300 .. 396.
  EXPECT_EQ(target.Pixel(310, 250), 0xFFFF);
  EXPECT_EQ(target.Pixel(311, 250), 0);
  EXPECT_EQ(target.Pixel(311, 251), 0xFFFF);
  EXPECT_EQ(target.Pixel(299, 250), 0);
}

}  // namespace
}  // namespace home_part_cache_test
