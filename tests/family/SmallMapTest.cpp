// The small area map: which maps it knows, the place of a map position on
// its area (fixed or scaled with halves to even), showing it with the own
// mark, the tracked target and the world map's points, scrolling inside the
// area picture, and the marks that blink with the program's random source.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/ScreenInput.h"
#include "commands/CommandTestSupport.h"
#include "core/GameTickMs.h"
#include "core/ProgramRandom.h"
#include "scene/Tqo_SceneCtrl.h"
#include "ui/StageWindows.h"
#include "ui/TFal_AddButton.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/travel/TFal_MapForm.h"
#include "windows/travel/TZil_MapForm.h"
#include "platform/Input.h"
#include "world/characters/Tqo_Man.h"

namespace small_map_test {

using W = TFal_MapForm;

class SmallMap : public command_test::CommandWorld {
 protected:
  ~SmallMap() override { SetProgramRandomHook(nullptr); }
  W& Make() { return *CreateGlobalWindow(Fal_MapForm, "Fal_MapForm", false); }
  void StandOn(uint16_t map, int32_t x, int32_t y) {
    Own().SetMapNo(map);
    Own().PlaceAt(x, y, 4);
  }
  static void Blink(int32_t value) {
    SetProgramRandomHook([value](int32_t) { return value; });
  }
};

TEST_F(SmallMap, KnowsTheMapsOfItsRegions) {
  const struct {
    int32_t map;
    bool on;
  } cases[] = {{8, true},     {7, false},    {108, true},  {1310, true},  {1331, false}, {1356, true},
               {1359, false}, {1368, true},  {1369, false}, {2812, false}, {2822, true},  {2885, false},
               {2893, true},  {2894, false}, {3339, false}, {3346, false}, {3367, true},  {3368, false},
               {8119, false}, {8120, true},  {8199, false}, {8198, true},  {8204, true},  {8206, false},
               {1405, true},  {0, false}};
  for (const auto& c : cases) EXPECT_EQ(W::IsOnSmallMap(c.map), c.on) << c.map;
}

TEST_F(SmallMap, PlacesAreFixedOrScaledFromTheirEntry) {
  const struct {
    int32_t map, x, y;
    int32_t area, px, py;
  } cases[] = {
      {1310, 999, 999, 1, 760, 310},   // suffix 10 -> entry 9, fixed
      {1305, 1000, 800, 1, 162, 168},  // suffix 5, own entry 5, scaled
      {1305, 80, 240, 1, 64, 109},     // 80 x 0.10625 = 8.5 -> 8; 240 x 0.10625 = 25.5 -> 26
      {8120, 0, 0, 4, 335, 281},       // region 81 entry 11
      {8116, 0, 0, 4, 665, 308},       // region 81, unlisted: entry 9
      {8103, 160, 0, 4, 304 + 17, 388},
      {8204, 5, 5, 4, 1239, 206},  // region 82 uses entry 21 of region 81
      {8, 0, 0, 2, 16, 366},       // map 8 uses entry 18 of region 28
      {2877, 0, 0, 2, 24, 402},    // region 28 suffix 77 -> entry 0
      {3364, 0, 0, 3, 762, 419},   // region 33 suffix 64 -> entry 9
      {3330, 0, 0, 0, 0, 0},       // suffix 30: beyond the table of region 33
      {8199, 0, 0, 0, 0, 0},       // suffix 99 has no entry
      {8173, 0, 0, 0, 0, 0},       // suffix 73 has none
      {1405, 0, 0, 0, 0, 0},       // a region without a small map
  };
  for (const auto& c : cases) {
    const W::TPlace place = W::PlaceOf(c.map, c.x, c.y);
    EXPECT_EQ(place.Area, c.area) << c.map;
    EXPECT_EQ(place.At, (TPoint{c.px, c.py})) << c.map;
  }
}

TEST_F(SmallMap, ModeOneMakesTheAreaCurrentAndCentresTheView) {
  W& w = Make();
  const W::TPlace place = w.PlaceOnArea(2, 2890, 0, 0);
  EXPECT_EQ(place.Area, 2);
  EXPECT_EQ(w.Area, 0) << "mode 2 only answers";
  w.PlaceOnArea(1, 1310, 0, 0);
  EXPECT_EQ(w.Area, 1);
  EXPECT_EQ(w.AreaWidth, 1374);
  EXPECT_EQ(w.AreaHeight, 600);
  EXPECT_EQ(w.ViewX, 760 - 400);
  EXPECT_EQ(w.ViewY, 310 - 300);
  w.PlaceOnArea(1, 8199, 0, 0);
  EXPECT_EQ(w.Area, 1) << "a map without a place changes nothing";
}

TEST_F(SmallMap, ScrollStepsAndStaysInsideThePicture) {
  W& w = Make();
  w.PlaceOnArea(1, 2890, 0, 0);  // area 2, 820 x 600
  w.ViewX = 40;
  w.Scroll(1);
  EXPECT_EQ(w.ViewX, 0);
  w.Scroll(2);
  EXPECT_EQ(w.ViewX, 20) << "the right limit of area 2 is 820 - 800";
  w.Scroll(4);
  EXPECT_EQ(w.ViewY, 0);
  w.PlaceOnArea(1, 3310, 0, 0);  // area 3, 1100 x 650
  w.ViewX = 100;
  w.ViewY = 0;
  w.Scroll(4);
  EXPECT_EQ(w.ViewY, 50);
  w.Scroll(3);
  EXPECT_EQ(w.ViewY, 0);
  w.Scroll(2);
  EXPECT_EQ(w.ViewX, 180);
  w.Scroll(0);
  EXPECT_EQ(w.ViewX, 180);
  // The arrows carry their tags.
  w.SetVisible(true);
  testing_support::ClickCentreOf(*w.LeftButton);

  EXPECT_EQ(w.ViewX, 100);
}

TEST_F(SmallMap, ShowingPlacesTheOwnMarkTheTargetAndThePoints) {
  SceneCtrl->Tracking = {GameClockMs() + 1, 1310, 0, 0};
  StandOn(1305, 1000, 800);
  CreateGlobalWindow(Zil_MapForm, "Zil_MapForm", false);
  Zil_MapForm->Marks[0] = {1310, 0, 0};
  Zil_MapForm->Marks[1] = {2890, 0, 0};  // another area
  Zil_MapForm->Marks[2] = {0, 10, 10};   // no map
  Zil_MapForm->MarkCount = 3;
  W& w = Make();
  w.ShowSmallMap();
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(MenuHandler->FocusWidget, &w);
  EXPECT_EQ(w.Area, 1);
  EXPECT_EQ(w.OwnMark, (TPoint{162, 168}));
  EXPECT_TRUE(w.HasTarget);
  EXPECT_EQ(w.TargetMark, (TPoint{760, 310}));
  EXPECT_EQ(w.PointMarks, (std::vector<TPoint>{{760, 310}, {0, 0}, {0, 0}}));
  EXPECT_EQ(w.ViewX, 0) << "clamped after centring";
  EXPECT_EQ(w.ViewY, 0);
  // A target on another area is not marked.
  SceneCtrl->Tracking = {GameClockMs() + 1, 2890, 0, 0};
  w.ShowSmallMap();
  EXPECT_FALSE(w.HasTarget);
}

TEST_F(SmallMap, MarksBlinkAndAPointOfAnotherAreaIsNotDrawn) {
  StandOn(1310, 0, 0);
  CreateGlobalWindow(Zil_MapForm, "Zil_MapForm", false);
  Zil_MapForm->Marks[0] = {2890, 0, 0};
  Zil_MapForm->Marks[1] = {1345, 0, 0};
  Zil_MapForm->MarkCount = 2;
  W& w = Make();
  w.ShowSmallMap();
  Blink(1);
  Frame();
  EXPECT_EQ(w.MarksDrawn, 2) << "the own mark and the point of area 1";
  Blink(0);
  Frame();
  EXPECT_EQ(w.MarksDrawn, 0);
  EXPECT_EQ(MenuHandler->HoveredWidget(), &w) << "the window always takes the hover";
}

}  // namespace small_map_test
