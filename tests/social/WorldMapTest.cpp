// The world map window: opening with Ctrl+M (the farm refusal, nothing in
// a battle), closing by a key or a press on the map, the arrows and their
// page rules, the page following the own map, the background of a page,
// the blinking own, marked and located markers with the odd-clock rule and
// the located result's expiry, and the small map in place of the world map.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/ScreenInput.h"
#include "battle/model/TVH_Fight.h"
#include "commands/CommandTestSupport.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "platform/Input.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "testkit/WorldMapPictures.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/travel/TFal_MapForm.h"
#include "windows/travel/TZil_MapForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "world/characters/Tqo_Man.h"

namespace world_map_test {

constexpr uint16_t kOwnColour = 0xF81F, kMarkColour = 0x07FF, kArrowColour = 0x4208;

// A marker strip: the left 12 x 12 frame `left`, the right one `right`.
std::string MarkerStrip(uint16_t left, uint16_t right) {
  std::vector<uint16_t> pixels(24 * 12);
  for (int32_t y = 0; y < 12; ++y)
    for (int32_t x = 0; x < 24; ++x) pixels[static_cast<size_t>(y * 24 + x)] = x < 12 ? left : right;
  return testkit::EncodePlainPic(24, 12, pixels);
}

const testkit::MrgWriter& WorldMapArchive() {
  static const testkit::MrgWriter archive = [] {
    testkit::MrgWriter a;
    for (const testkit::UiPicture& p : testkit::WorldMapPictures())
      EXPECT_TRUE(a.Add(p.Name, testkit::EncodePlainPic(p.Width, p.Height, p.Pixels)));
    EXPECT_TRUE(a.Add("inf005", MarkerStrip(0x1111, kOwnColour)));
    EXPECT_TRUE(a.Add("inf006", MarkerStrip(0x2222, kMarkColour)));
    for (const char* arrow : {"map011", "map012"})
      EXPECT_TRUE(a.Add(arrow, testkit::EncodePlainPic(75, 25, std::vector<uint16_t>(75 * 25, kArrowColour))));
    return a;
  }();
  return archive;
}

class WorldMap : public command_test::CommandWorld {
 protected:
  WorldMap() {
    EXPECT_TRUE(WorldMapArchive().Write(data_.File("pic/menu2.mrg")));
    CreateGlobal(SurfaceLifetime(), CachePicDB, "CachePicDB", "pic\\menu.mrg");
    MenuHandler->SetWindowVisible(ControlForm, false);
    MenuHandler->SetWindowVisible(NoteForm, false);
    CreateGlobalWindow(Zil_MapForm, "Zil_MapForm", false);
    SceneCtrl->SceneMode = 0;
    StandOn(1000, 1000, 2000);
    MenuHandler->SetMousePos(400, 150);
    EvenClock();
  }

  void StandOn(int32_t map, int32_t x, int32_t y) {
    Own().SetMapNo(map);
    Own().PlaceAt(x, y, 4);
  }
  void EvenClock() {
    if (GameClockMs() % 2 != 0) Wait(1);
  }
  void Key(uint16_t key, uint8_t shift = 0) { MenuHandler->KeyDown(key, shift); }
  void CtrlM() { Key(TZil_MapForm::kKeyM, platform::ssCtrl); }
  // Ctrl+M and one frame; the requests and notices of the opening taken.
  void Open() {
    CtrlM();
    Frame();
    TakeRequests();
  }
  // A press on a button as the player makes it: the mouse over it, the
  // press through the window manager, the press's 250 ms, one frame.
  void Click(Tqo_Button* button) {
    const TPoint at = button->ScreenPos();
    testing_support::ClickAt(at.X + 3, at.Y + 3);
    Wait(300);
    EvenClock();
    Frame();
  }
  void Page(int32_t column, int32_t row) {
    Zil_MapForm->Column = column;
    Zil_MapForm->Row = row;
    Zil_MapForm->PageFixed = 1;
  }
  // One frame on which the markers are drawn (or, `markers` false, not).
  void MarkerFrame(bool markers = true) {
    Zil_MapForm->BlinkPhase = markers ? 0 : 1;
    Frame();
  }
  bool Shows(uint16_t colour, int32_t x, int32_t y) const { return frame_.Pixel(x + 2, y + 2) == colour; }
  std::vector<uint16_t> Pixels() const {
    std::vector<uint16_t> out;
    for (int32_t y = 0; y < 600; ++y)
      for (int32_t x = 0; x < 800; ++x) out.push_back(frame_.Pixel(x, y));
    return out;
  }
};

TEST_F(WorldMap, CtrlMOpensClearsTheMarksAndAsksForNewOnes) {
  Zil_MapForm->MarkCount = 3;
  CtrlM();
  EXPECT_EQ(MenuHandler->WorldMapOpen, 1);
  EXPECT_TRUE(Zil_MapForm->Visible);
  EXPECT_EQ(Zil_MapForm->MarkCount, 0);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[7A]")});
  Frame();
  EXPECT_EQ(Zil_MapForm->Column, 1) << "map 1000 chooses column 1, the row kept";
  EXPECT_EQ(Zil_MapForm->Row, 0);
}

TEST_F(WorldMap, FarmMapsRefuseAndABattleIgnoresTheKey) {
  StandOn(9501, 0, 0);
  CtrlM();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"农场内无法使用地图"});
  EXPECT_FALSE(Zil_MapForm->Visible);
  EXPECT_EQ(MenuHandler->WorldMapOpen, 0);
  EXPECT_TRUE(TakeRequests().empty());

  StandOn(1000, 0, 0);
  CreateGlobal(StageLifetime(), VH_Fight, "VH_Fight");
  CtrlM();
  Frame();
  EXPECT_FALSE(Zil_MapForm->Visible);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_TRUE(TakeNotices().empty());
  FreeGlobal(&VH_Fight);
  Key(TZil_MapForm::kKeyM);  // M alone opens nothing
  EXPECT_FALSE(Zil_MapForm->Visible);
}

TEST_F(WorldMap, AnyKeyOrAPressOnTheMapClosesAtTheEndOfTheFrame) {
  Open();
  Key('A');
  EXPECT_EQ(MenuHandler->WorldMapOpen, 0);
  EXPECT_TRUE(Zil_MapForm->Visible) << "hidden at the end of the frame";
  Frame();
  EXPECT_FALSE(Zil_MapForm->Visible);

  Open();
  Click(Zil_MapForm->RightButton);
  EXPECT_TRUE(Zil_MapForm->Visible) << "the arrows scroll";
  EXPECT_EQ(Zil_MapForm->Column, 2);
  testing_support::PressAt(400, 150);

  EXPECT_EQ(MenuHandler->WorldMapOpen, 0);
  Frame();
  EXPECT_FALSE(Zil_MapForm->Visible);
  EXPECT_EQ(Zil_MapForm->PageFixed, 0) << "the page follows the map again at the next opening";
}

TEST_F(WorldMap, ArrowsFollowThePageRules) {
  Open();
  Page(0, 0);
  for (int i = 0; i < 3; ++i) Click(Zil_MapForm->RightButton);
  EXPECT_EQ(Zil_MapForm->Column, 3);
  EXPECT_EQ(Zil_MapForm->Row, 0);
  Click(Zil_MapForm->RightButton);
  EXPECT_EQ(Zil_MapForm->Column, 3) << "a fourth press stays on column 3";

  struct Case {
    int32_t column, row;
    Tqo_Button* TZil_MapForm::*button;
    int32_t toColumn, toRow;
  } const cases[] = {
      {2, 1, &TZil_MapForm::LeftButton, 2, 1},    {2, -2, &TZil_MapForm::LeftButton, 2, -2},
      {2, 0, &TZil_MapForm::LeftButton, 1, 0},    {0, -1, &TZil_MapForm::LeftButton, -1, -1},
      {-1, -1, &TZil_MapForm::RightButton, 0, -1}, {-1, 0, &TZil_MapForm::LeftButton, -1, 0},
      {2, 1, &TZil_MapForm::RightButton, 3, 1},   {2, 0, &TZil_MapForm::RightButton, 3, 0},
      {0, 1, &TZil_MapForm::RightButton, 0, 1},   {2, -1, &TZil_MapForm::RightButton, 2, -1},
      {1, 0, &TZil_MapForm::RightButton, 2, 0},   {2, -2, &TZil_MapForm::UpButton, 2, -2},
      {2, 0, &TZil_MapForm::UpButton, 2, -1},     {0, -1, &TZil_MapForm::UpButton, 0, -1},
      {3, 0, &TZil_MapForm::UpButton, 3, 0},      {3, 1, &TZil_MapForm::UpButton, 3, 0},
      {0, 1, &TZil_MapForm::DownButton, 0, 1},    {2, -2, &TZil_MapForm::DownButton, 2, -1},
  };
  for (const Case& c : cases) {
    Page(c.column, c.row);
    Frame();
    Click(Zil_MapForm->*c.button);
    EXPECT_EQ(Zil_MapForm->Column, c.toColumn) << c.column << "," << c.row;
    EXPECT_EQ(Zil_MapForm->Row, c.toRow) << c.column << "," << c.row;
    EXPECT_TRUE(Zil_MapForm->Visible);
  }
  // In column 1 the up and down arrows are disabled and take no press.
  Page(1, 0);
  Frame();
  EXPECT_FALSE(Zil_MapForm->UpButton->Enabled);
  EXPECT_FALSE(Zil_MapForm->DownButton->Enabled);
  Click(Zil_MapForm->DownButton);
  EXPECT_EQ(Zil_MapForm->Row, 0);
  Page(2, 0);
  Frame();
  EXPECT_TRUE(Zil_MapForm->UpButton->Enabled);
}

TEST_F(WorldMap, PagesAndTheirBackground) {
  Open();
  Page(0, 0);
  MarkerFrame(false);
  const testkit::UiPicture centre = testkit::WorldMapPictures()[31 - 24];
  EXPECT_EQ(frame_.Pixel(798, 2), centre.At(798, 2));
  // Column -1 is one page in any row.
  Page(-1, 0);
  MarkerFrame(false);
  const std::vector<uint16_t> west = Pixels();
  Page(-1, -1);
  MarkerFrame(false);
  EXPECT_TRUE(Pixels() == west) << "(-1, -1) is drawn like (-1, 0)";
  EXPECT_EQ(frame_.Pixel(2, 598), testkit::WorldMapPictures()[27 - 24].At(2, 598));
  // A stale row reaches (3, -1) through the page rows of two maps.
  SceneCtrl->SceneMode = 1;
  Zil_MapForm->PageFixed = 0;
  StandOn(24601, 0, 0);
  MarkerFrame(false);
  EXPECT_EQ(Zil_MapForm->Column, 2);
  EXPECT_EQ(Zil_MapForm->Row, -1);
  StandOn(2800, 0, 0);
  MarkerFrame(false);
  EXPECT_EQ(Zil_MapForm->Column, 3);
  EXPECT_EQ(Zil_MapForm->Row, -1);
  EXPECT_LT(LitPixels(0, 0, 800, 600), 800 * 600 / 20) << "no background tiles, only labels and arrows";
  EXPECT_EQ(frame_.Pixel(400, 500), 0);
}

TEST_F(WorldMap, LabelsAndHeadquartersPicturesStandAtTheirPointsLessTheScroll) {
  Open();
  StandOn(9140, 0, 0);  // the own marker hidden
  auto inks = [&](int32_t x, int32_t y, uint16_t colour) {
    int n = 0;
    for (int32_t dy = 0; dy < 15; ++dy)
      for (int32_t dx = 0; dx < 60; ++dx) n += frame_.Pixel(x + dx, y + dy) == colour;
    return n;
  };
  Page(0, 0);
  MarkerFrame(false);
  EXPECT_GT(inks(618, 86, 0xFFFF), 0) << "village 0 (百花村)";
  EXPECT_GT(inks(506, 253, 0xFFE0), 0) << "cave 0, our name";
  EXPECT_EQ(inks(300, 400, 0xFFFF), 0) << "no label there";
  EXPECT_EQ(frame_.Pixel(438 + 10, 240 + 10), testkit::kWorldMapHeadquartersColour);
  EXPECT_EQ(frame_.Pixel(557 + 10, 342 + 10), testkit::kWorldMapHeadquartersColour);
  // Page (2, -1) is scrolled by (800, -300): village 15 at (1380, -190) in
  // dark blue, the headquarters of 9602 at (1033, 231) off the page.
  Page(2, -1);
  MarkerFrame(false);
  EXPECT_GT(inks(580, 110, 0x001F), 0);
  EXPECT_EQ(inks(618, 86, 0xFFFF), 0);
}

TEST_F(WorldMap, OwnMarkerBlinksOnEverySecondFrame) {
  // Map 1000 at (1000, 2000): the world-map point (426, 56), page (1, 0).
  Open();
  TPoint at;
  ASSERT_TRUE(Zil_MapForm->OwnMarkerAt(at));
  EXPECT_EQ(at, (TPoint{26, 56}));
  std::vector<bool> shown;
  for (int i = 0; i < 4; ++i) {
    Frame();
    shown.push_back(Shows(kOwnColour, at.X, at.Y));
  }
  EXPECT_NE(shown[0], shown[1]);
  EXPECT_EQ(shown[0], shown[2]);
  EXPECT_EQ(shown[1], shown[3]);

  struct Case {
    int32_t map;
    uint8_t sceneMode;
    int32_t column, row;  // the page the map chooses
    TPoint at;
  } const cases[] = {
      {9000, 0, 0, -1, {395, -6}},  {9350, 0, 2, -2, {397, -20}}, {9601, 1, 1, -2, {38, 240}},  // the row of 9350 kept
      {1368, 1, 0, 0, {215, 86}},    {16090, 1, -1, 0, {150, 110}}, {30001, 1, -1, 0, {0, 0}},  // no row: the page stays
  };
  for (const Case& c : cases) {
    SceneCtrl->SceneMode = c.sceneMode;
    StandOn(c.map, 0, 0);
    MarkerFrame();
    EXPECT_EQ(Zil_MapForm->Column, c.column) << c.map;
    EXPECT_EQ(Zil_MapForm->Row, c.row) << c.map;
    ASSERT_TRUE(Zil_MapForm->OwnMarkerAt(at)) << c.map;
    EXPECT_EQ(at, c.at) << c.map;
    if (at.X >= 0 && at.Y >= 0) EXPECT_TRUE(Shows(kOwnColour, at.X, at.Y)) << c.map;
  }
  SceneCtrl->SceneMode = 0;
  StandOn(9140, 0, 0);
  EXPECT_FALSE(Zil_MapForm->OwnMarkerAt(at)) << "hidden";
}

TEST_F(WorldMap, MarkedPositionsOnKnownAndUnknownMaps) {
  Open();
  Page(1, 0);
  Zil_MapForm->Marks[0] = {1000, 1000, 2000};  // (426, 56)
  Zil_MapForm->Marks[1] = {9601, 0, 0};        // (438, 240)
  Zil_MapForm->Marks[2] = {30001, 0, 0};       // no entry: the top left
  Zil_MapForm->MarkCount = 3;
  StandOn(9140, 0, 0);                         // the own marker hidden
  MarkerFrame();
  const TPoint expected[] = {{26, 56}, {38, 240}, {0, 0}};
  for (int32_t i = 0; i < 3; ++i) {
    TPoint at;
    ASSERT_TRUE(Zil_MapForm->MarkAt(i, at));
    EXPECT_EQ(at, expected[i]) << i;
    EXPECT_TRUE(Shows(kMarkColour, at.X, at.Y)) << i;
  }
  TPoint at;
  EXPECT_FALSE(Zil_MapForm->MarkAt(3, at)) << "beyond the count";
  EXPECT_FALSE(Zil_MapForm->MarkAt(-1, at));
  MarkerFrame(false);
  EXPECT_FALSE(Shows(kMarkColour, 26, 56));
}

TEST_F(WorldMap, LocatedPlayerShowsOnEvenClocksForSixtySeconds) {
  Open();
  Page(1, 0);
  StandOn(9140, 0, 0);
  // Map 2000 at (1000, 2000): (827, 56), on page (1, 0) at (427, 56) + (5, 5).
  SceneCtrl->Tracking = {GameClockMs(), 2000, 1000, 2000};
  TPoint at;
  ASSERT_TRUE(Zil_MapForm->LocatedAt(at));
  EXPECT_EQ(at, (TPoint{432, 61}));
  MarkerFrame();
  EXPECT_TRUE(Shows(testkit::kWorldMapLocatedColour, at.X + 2, at.Y));
  Wait(1);  // odd clock
  MarkerFrame();
  EXPECT_FALSE(Shows(testkit::kWorldMapLocatedColour, at.X + 2, at.Y));
  Wait(59997);  // 59,998 ms old
  MarkerFrame();
  EXPECT_TRUE(Shows(testkit::kWorldMapLocatedColour, at.X + 2, at.Y));
  Wait(2);  // 60,000 ms old
  EXPECT_FALSE(Zil_MapForm->LocatedAt(at));
  EXPECT_NE(SceneCtrl->Tracking.Time, 0u) << "cleared when a marker frame finds it";
  MarkerFrame();
  EXPECT_EQ(SceneCtrl->Tracking.Time, 0u);
  // Unknown maps put it at (5, 5); hidden rows draw nothing.
  SceneCtrl->Tracking = {GameClockMs(), 30001, 0, 0};
  ASSERT_TRUE(Zil_MapForm->LocatedAt(at));
  EXPECT_EQ(at, (TPoint{5, 5}));
  SceneCtrl->Tracking = {GameClockMs(), 9510, 0, 0};
  EXPECT_FALSE(Zil_MapForm->LocatedAt(at));
}

TEST_F(WorldMap, BattleScenesDrawNothingAndForgetTheFixedPage) {
  Open();
  Page(3, 1);
  SceneCtrl->SceneMode = 2;
  Frame();
  EXPECT_EQ(LitPixels(0, 0, 800, 600), 0);
  EXPECT_EQ(Zil_MapForm->PageFixed, 0);
}

TEST_F(WorldMap, TheSmallMapReplacesTheWorldMapOnItsMaps) {
  SceneCtrl->SceneMode = 1;
  StandOn(1305, 40, 50);
  Open();
  EXPECT_EQ(Zil_MapForm->ViewState, 2);
  ASSERT_NE(Fal_MapForm, nullptr) << "the world map makes the small map";
  EXPECT_TRUE(Fal_MapForm->Visible);
  EXPECT_EQ(Fal_MapForm->Area, 1);
  // Entry 5 of region 13 is scaled: (56 + 40 x 0.10625, 83 + 50 x 0.10625).
  EXPECT_EQ(Fal_MapForm->OwnMark, (TPoint{60, 88}));
  Key('X');
  Frame();
  EXPECT_FALSE(Zil_MapForm->Visible);
  EXPECT_EQ(Zil_MapForm->ViewState, 0) << "decided again at the next opening";
  Frame();
  EXPECT_FALSE(Fal_MapForm->Visible) << "closing the world map hides the small map too";
}

}  // namespace world_map_test
