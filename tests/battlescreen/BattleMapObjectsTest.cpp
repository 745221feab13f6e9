// The fixed figures of the war maps, the kill tally line, the serpent
// effect and its counters, the effect pictures the battle controller
// loads, and the grid points the bottom bar's point lists light.
#include <gtest/gtest.h>

#include <climits>
#include <iterator>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BattleScreenWorld.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/screen/BattlePictures.h"
#include "battle/screen/BattleSheetDraw.h"
#include "battle/screen/TMyImage.h"
#include "media/TRect.h"
#include "media/Tqo_Mem8bit.h"
#include "session/TControlBarState.h"
#include "support/RecordingSink.h"
#include "support/StyledTextRecorder.h"
#include "testkit/BattlePictureSamples.h"
#include "world/map/TMapDrawSink.h"
#include "world/role/Tqo_Role.h"

namespace battle_map_objects_test {

using battle_screen_test::TBattlePictureSpec;
using character_test::RecordingSink;
using character_test::TDrawCall;

constexpr int32_t kViewX = 10, kViewY = 20;

class BattleMapObjectsTest : public battle_screen_test::BattleScreenWorld {
 protected:
  BattleMapObjectsTest() : scope(sink) {}
  ~BattleMapObjectsTest() override { FreeBattlePictures(); }

  TVH_Fight& Battle(uint8_t warKind, int32_t map = 0) {
    TVH_Fight& f = Enter(warKind, map);
    f.areaSizeMinus1 = 100;
    f.viewX = kViewX;
    f.viewY = kViewY;
    return f;
  }
  // Puts the cell in play with its base position; its screen position is
  // the base plus the view.
  static void Place(TVH_Fight& f, int32_t row, int32_t col, int32_t ax, int32_t ay) {
    f.TerrainAt(row, col)->inPlay = 1;
    f.CellAt(row, col)->anchorX = ax;
    f.CellAt(row, col)->anchorY = ay;
  }
  std::vector<TDrawCall> Figures(int32_t look) const {
    std::vector<TDrawCall> out;
    for (const TDrawCall& c : sink.Of("figure"))
      if (c.Look == look) out.push_back(c);
    return out;
  }
  // A picture of one colour per entry.
  bool WriteEffects(const std::string& archive, const std::vector<std::pair<std::string, std::pair<int, int>>>& entries,
                    uint16_t colour = 0x07E0) {
    std::vector<TBattlePictureSpec> specs;
    for (const auto& [name, size] : entries) specs.push_back({name, size.first, size.second, colour, {}});
    return WriteBattleArchive(archive, specs);
  }
  // The serpent pictures of these numbers: four frames of 144 x 144 for
  // the first, of 144 x 96 for the others.
  bool WriteSnakes(std::initializer_list<int> numbers) {
    std::vector<std::pair<std::string, std::pair<int, int>>> entries;
    for (int n : numbers) entries.push_back({"Snake" + std::to_string(n), {144, 4 * (n == 1 ? 144 : 96)}});
    return WriteEffects("pic\\twelve2.mrg", entries);
  }

  RecordingSink sink;
  TScopedDrawSink scope;
};

// --- The map-figure table ------------------------------------------------------------------

struct TLookCase {
  int32_t warKind, map, row, col, look;
};

TEST_F(BattleMapObjectsTest, TheMapFigureTableGivesEachListedCellItsLookAndEveryOtherCellNothing) {
  const TLookCase cases[] = {
      // War kind 13 on the headquarters maps 9601..9603.
      {13, 9601, 20, 51, 41133}, {13, 9603, 90, 69, 41133}, {13, 9602, 27, 57, 41128}, {13, 9602, 48, 58, 41128},
      {13, 9601, 75, 82, 41130}, {13, 9603, 77, 84, 41130}, {13, 9604, 20, 51, 0},      {13, 9600, 27, 57, 0},
      // War kind 14 only on battle map 1713400.
      {14, 1713400, 23, 57, 41133}, {14, 1713400, 88, 78, 41133}, {14, 1713400, 27, 49, 41145},
      {14, 1713400, 78, 66, 41145}, {14, 1713400, 27, 61, 41146}, {14, 1713400, 84, 51, 41146},
      {14, 1713300, 23, 57, 0},
      // War kind 19 by the own character's map: the gate columns.
      {19, 17128, 37, 76, 10763}, {19, 17128, 41, 76, 10763}, {19, 17128, 42, 76, 0}, {19, 17128, 70, 73, 0},
      {19, 17129, 70, 73, 10763}, {19, 17129, 74, 73, 10763}, {19, 17129, 69, 73, 0}, {19, 17130, 37, 76, 0},
      // War kind 20 on any map.
      {20, 0, 90, 73, 41131}, {20, 123456, 90, 73, 41131}, {20, INT32_MIN, 90, 73, 41131}, {20, 5, 28, 55, 41133},
      {20, 5, 82, 53, 41133}, {20, 5, 33, 51, 41129}, {20, 5, 79, 60, 41129}, {20, 5, 61, 63, 41130},
      {20, 5, 61, 67, 41130}, {20, 5, 29, 60, 41087}, {20, 5, 77, 55, 41087},
      // Unlisted cells, rows and columns swapped, other war kinds.
      {20, 5, 73, 90, 0}, {20, 5, 90, 74, 0}, {15, 9601, 20, 51, 0}, {1, 0, 90, 73, 0}, {13, 9601, 51, 20, 0},
      {20, 5, -1, -1, 0}, {20, 5, 300, 73, 0},
  };
  for (const TLookCase& c : cases)
    EXPECT_EQ(TVH::MapObjectLook(c.warKind, c.col, c.map, c.row), c.look)
        << "war " << c.warKind << " map " << c.map << " cell " << c.row << "," << c.col;
}

// --- Drawing the figures ------------------------------------------------------------------

TEST_F(BattleMapObjectsTest, InPlayCellsGetTheirScreenPositionAndTheirFigureWhenOnScreen) {
  TVH_Fight& f = Battle(13, 9602);
  Place(f, 20, 51, 100, 200);   // a listed cell on the screen
  Place(f, 27, 57, 2000, 200);  // listed, but off the screen
  Place(f, 30, 30, 300, 300);   // on the screen, nothing listed
  f.CellAt(20, 66)->anchorX = 100;  // listed, but not in play
  VH->DrawMapObjects();
  EXPECT_EQ(f.CellAt(20, 51)->screenX, 100 + kViewX);
  EXPECT_EQ(f.CellAt(20, 51)->screenY, 200 + kViewY);
  EXPECT_EQ(f.CellAt(20, 51)->onScreen, 1);
  EXPECT_EQ(f.CellAt(27, 57)->screenX, 2000 + kViewX);
  EXPECT_EQ(f.CellAt(27, 57)->onScreen, 0);
  EXPECT_EQ(f.CellAt(20, 66)->screenX, 0) << "a cell out of play keeps its position";
  const std::vector<TDrawCall> figures = sink.Of("figure");
  ASSERT_EQ(figures.size(), 1u);
  EXPECT_EQ(figures[0].Look, 41133);
  EXPECT_EQ(figures[0].X, 100 + kViewX + 40);
  EXPECT_EQ(figures[0].Y, 200 + kViewY + 15);
}

TEST_F(BattleMapObjectsTest, WarKindFifteenStandsItsFiguresAlongRow89) {
  TVH_Fight& f = Battle(15);
  for (int32_t col = 40; col <= 90; ++col) Place(f, 89, col, 6 * col, 300);
  Place(f, 88, 46, 100, 100);
  VH->DrawMapObjects();
  const std::vector<TDrawCall> figures = sink.Of("figure");
  ASSERT_EQ(figures.size(), 7u);
  int32_t col = 46;
  for (const TDrawCall& c : figures) {
    EXPECT_EQ(c.Look, 41131);
    EXPECT_EQ(c.X, 6 * col + kViewX + 40) << col;
    EXPECT_EQ(c.Y, 300 + kViewY + 15) << col;
    col += 6;
  }
}

TEST_F(BattleMapObjectsTest, WarKindNineteenDrawsTheGatesOfTheOwnCharactersMapLower) {
  TVH_Fight& f = Battle(19, 1234);
  Place(f, 39, 76, 100, 100);
  Place(f, 72, 73, 300, 100);
  Own().SetMapNo(17128);
  VH->DrawMapObjects();
  std::vector<TDrawCall> figures = sink.Of("figure");
  ASSERT_EQ(figures.size(), 1u);
  EXPECT_EQ(figures[0].Look, 10763);
  EXPECT_EQ(figures[0].X, 100 + kViewX + 40);
  EXPECT_EQ(figures[0].Y, 100 + kViewY + 24);
  sink.Clear();
  Own().SetMapNo(17129);
  VH->DrawMapObjects();
  figures = sink.Of("figure");
  ASSERT_EQ(figures.size(), 1u);
  EXPECT_EQ(figures[0].X, 300 + kViewX + 40);
}

TEST_F(BattleMapObjectsTest, OnlyTheGridIsWalkedAndNothingIsDrawnOutsideABattle) {
  VH->DrawMapObjects();
  EXPECT_TRUE(sink.calls.empty());
  TVH_Fight& f = Battle(20);
  f.areaSizeMinus1 = 255;  // past the grid: the cells beyond 250 do not exist
  Place(f, 90, 73, 100, 100);
  VH->DrawMapObjects();
  EXPECT_EQ(Figures(41131).size(), 1u);
  f.areaSizeMinus1 = 80;  // row 90 lies outside the area
  sink.Clear();
  VH->DrawMapObjects();
  EXPECT_TRUE(sink.Of("figure").empty());
}

// --- The kill tally ------------------------------------------------------------------------------

struct TTallyCase {
  uint8_t warKind;
  int32_t map;
  const char* text;  // nullptr: no tally line
  int32_t y;
};

TEST_F(BattleMapObjectsTest, TheKillTallyLineShowsTheTallyOfTheWarKind) {
  Role->KillCountA = 7;
  Role->KillCountB = 12;
  Role->KillCountC = 65535;
  const TTallyCase cases[] = {
      {13, 9601, "『 累计人斩值 』:7", 40}, {13, 9603, "『 累计人斩值 』:7", 40},
      {13, 9604, nullptr, 0},             {13, 9600, nullptr, 0},
      {15, 0, "『 累计人斩值 』:12", 40},  {26, 9601, "『 累计人斩值 』:65535", 50},
      {14, 9601, nullptr, 0},             {1, 0, nullptr, 0},
  };
  for (const TTallyCase& c : cases) {
    Battle(c.warKind, c.map);
    battle_screen_test::StyledTextRecorder texts;
    VH->DrawMapObjects();
    if (!c.text) {
      EXPECT_TRUE(texts.calls.empty()) << int(c.warKind) << " " << c.map;
      continue;
    }
    ASSERT_EQ(texts.calls.size(), 1u) << int(c.warKind) << " " << c.map;
    const battle_screen_test::TStyledTextCall& t = texts.calls[0];
    EXPECT_EQ(t.text, c.text);
    EXPECT_EQ(t.style, 1);
    EXPECT_EQ(t.x, 60);
    EXPECT_EQ(t.y, c.y);
    EXPECT_EQ(t.lineHeight, 15);
    EXPECT_EQ(t.colour, 0xFFE0);
  }
}

// --- The serpent effect ----------------------------------------------------------------------

// One drawn frame: the map objects (which end with the serpent) and the
// frame's effects tick.
void Frame() {
  VH->DrawMapObjects();
  VH->UpdateBattleEffects();
}

TEST_F(BattleMapObjectsTest, StartingTheSerpentLoadsItsFourPicturesAndTheCountersAdvance) {
  ASSERT_TRUE(WriteSnakes({1, 2, 3, 4}));
  TVH_Fight& f = Battle(1);
  VH->snakeStep = 30;
  VH->snakeFrame = 2;
  VH->StartSnakeEffect();
  EXPECT_EQ(f.SnakeEffectOn, 1);
  EXPECT_EQ(VH->snakeStep, 0);
  EXPECT_EQ(VH->snakeFrame, 0);
  for (size_t n = 0; n < 4; ++n) {
    ASSERT_NE(VH->snakePictures[n], nullptr) << n;
    EXPECT_EQ(VH->snakePictures[n]->Width(), 144);
    EXPECT_EQ(VH->snakePictures[n]->Height(), n == 0 ? 576 : 384);
  }
  // Every frame one step; every 200 ms of the clock one more and the next
  // picture frame, which wraps after 3.
  struct Step {
    int64_t advance;
    int32_t step;
    uint8_t frame;
  } const steps[] = {{0, 1, 0},   {100, 2, 0}, {99, 3, 0}, {1, 5, 1},   {0, 6, 1},
                     {200, 8, 2}, {250, 10, 3}, {199, 11, 3}, {1, 13, 0}};
  for (const Step& s : steps) {
    Advance(s.advance);
    VH->UpdateBattleEffects();
    EXPECT_EQ(VH->snakeStep, s.step) << s.advance;
    EXPECT_EQ(VH->snakeFrame, s.frame) << s.advance;
  }
  // Without the effect the counters stand.
  f.SnakeEffectOn = 0;
  Advance(1000);
  VH->UpdateBattleEffects();
  EXPECT_EQ(VH->snakeStep, 13);
  EXPECT_EQ(VH->snakeFrame, 0);
}

TEST_F(BattleMapObjectsTest, TheSerpentsPicturesAndFigureCrawlDownSevenPixelsAStep) {
  ASSERT_TRUE(WriteSnakes({1, 2, 3, 4}));
  Battle(1);
  VH->StartSnakeEffect();
  VH->snakeStep = 10;
  VH->snakeFrame = 2;
  VH->DrawSnakeEffect();
  const std::vector<TDrawCall> keyed = sink.Of("keyed");
  struct Place {
    int32_t picture, x, y, h;
  } const places[] = {{0, 180, 70, 144},  {0, 550, -20, 144}, {0, 10, -60, 144},  {1, 280, 70, 96},
                      {1, 20, 100, 96},   {1, 610, 60, 96},   {1, 440, -50, 96},  {2, 410, 70, 96},
                      {2, 160, 20, 96},   {2, 680, 20, 96},   {3, 520, 70, 96},   {3, 80, 30, 96}};
  ASSERT_EQ(keyed.size(), std::size(places));
  for (size_t i = 0; i < keyed.size(); ++i) {
    EXPECT_EQ(keyed[i].Sheet, VH->snakePictures[static_cast<size_t>(places[i].picture)].get()) << i;
    EXPECT_EQ(keyed[i].X, places[i].x) << i;
    EXPECT_EQ(keyed[i].Y, places[i].y) << i;
    EXPECT_EQ(keyed[i].Source, StackedFrame(2, 144, places[i].h)) << i;
  }
  const std::vector<TDrawCall> figures = Figures(10614);
  ASSERT_EQ(figures.size(), 1u);
  EXPECT_EQ(figures[0].X, 410);
  EXPECT_EQ(figures[0].Y, 140);
}

TEST_F(BattleMapObjectsTest, AMissingSerpentPictureLeavesItsPlacesEmptyAndTheEffectStillEndsAtStep41) {
  // "Snake2" is missing from the archive.
  ASSERT_TRUE(WriteSnakes({1, 3, 4}));
  TVH_Fight& f = Battle(1);
  VH->StartSnakeEffect();
  EXPECT_EQ(VH->snakePictures[1], nullptr);
  int32_t frames = 0;
  while (f.SnakeEffectOn && frames < 100) {
    sink.Clear();
    const int32_t step = VH->snakeStep;
    Frame();
    ++frames;
    // Pictures 1, 3 and 4 in their eight places, never picture 2's four.
    EXPECT_EQ(sink.Of("keyed").size(), 8u) << step;
    const std::vector<TDrawCall> figures = Figures(10614);
    ASSERT_EQ(figures.size(), 1u) << step;
    EXPECT_EQ(figures[0].Y, 7 * step + 70);
  }
  // Steps 0..41, one a frame (the clock stands), the last drawn.
  EXPECT_EQ(frames, 42);
  EXPECT_EQ(f.SnakeEffectOn, 0);
  EXPECT_EQ(VH->snakeStep, 0);
  for (const auto& picture : VH->snakePictures) EXPECT_EQ(picture, nullptr);
  sink.Clear();
  Frame();
  EXPECT_TRUE(Figures(10614).empty());
  EXPECT_TRUE(sink.Of("keyed").empty());
}

TEST_F(BattleMapObjectsTest, WithoutItsArchiveTheSerpentStillRunsItsFigure) {
  TVH_Fight& f = Battle(1);
  VH->StartSnakeEffect();
  for (const auto& picture : VH->snakePictures) EXPECT_EQ(picture, nullptr);
  VH->snakeStep = 45;  // past the end: the frame still draws, then it ends
  VH->DrawSnakeEffect();
  EXPECT_EQ(Figures(10614).size(), 1u);
  EXPECT_TRUE(sink.Of("keyed").empty());
  EXPECT_EQ(f.SnakeEffectOn, 0);
}

// --- The effect pictures -----------------------------------------------------------------------

TEST_F(BattleMapObjectsTest, TheOverlayPictureIsLoadedOnceAndOnlyFromItsEntry) {
  VH->LoadOverlayPicture();
  EXPECT_EQ(VH->extraPicture, nullptr);
  EXPECT_EQ(VH->overlayLoaded, 0);
  ASSERT_TRUE(WriteEffects("pic\\twelve2.mrg", {{"twelve_8", {250, 390}}}));
  VH->LoadOverlayPicture();
  EXPECT_EQ(VH->extraPicture, nullptr);
  EXPECT_EQ(VH->overlayLoaded, 0);
  ASSERT_TRUE(WriteEffects("pic\\twelve2.mrg", {{"twelve_9", {500, 390}}}));
  VH->LoadOverlayPicture();
  ASSERT_NE(VH->extraPicture, nullptr);
  EXPECT_EQ(VH->extraPicture->Width(), 500);
  EXPECT_EQ(VH->overlayLoaded, 1);
  const Tqo_Mem8bit* first = VH->extraPicture.get();
  ASSERT_TRUE(WriteEffects("pic\\twelve2.mrg", {{"twelve_9", {750, 390}}}));
  VH->LoadOverlayPicture();
  EXPECT_EQ(VH->extraPicture.get(), first);
  EXPECT_EQ(VH->extraPicture->Width(), 500);
}

struct TWarEffectCase {
  uint8_t warKind;
  int32_t map;
  bool loads;
};

TEST_F(BattleMapObjectsTest, TheWarEffectPicturesLoadOnlyOnTheWarMapsAndNeverTwice) {
  ASSERT_TRUE(WriteEffects("pic\\twelve.mrg", {{"twelve31", {10, 11}}, {"twelve62", {10, 12}}}));
  ASSERT_TRUE(WriteEffects("pic\\twelve2.mrg", {{"twelve_5", {194 * 12, 410}}, {"twelve_9", {250, 390}}}));
  ASSERT_TRUE(WriteEffects("pic\\Brisomere.mrg", {{"dotavyn1", {10, 13}}, {"dotavyn4", {10, 14}}}));
  const TWarEffectCase cases[] = {
      {19, 0, true}, {14, 1736603, true}, {14, 1739900, true}, {7, 1739900, true}, {14, 1713300, false}, {18, 0, false},
  };
  for (const TWarEffectCase& c : cases) {
    for (auto& slot : VH->warEffectPictures) slot.reset();
    Battle(c.warKind, c.map);
    VH->LoadWarEffectPictures();
    const Tqo_Mem8bit* twelve5 = VH->WarEffectPicture("twelve_5");
    EXPECT_EQ(twelve5 != nullptr, c.loads) << int(c.warKind) << " " << c.map;
    if (!c.loads) {
      for (const auto& slot : VH->warEffectPictures) EXPECT_EQ(slot, nullptr);
      continue;
    }
    EXPECT_EQ(twelve5, VH->warEffectPictures[36].get());
    EXPECT_EQ(twelve5->Width(), 194 * 12);
    struct Named {
      const char* name;
      size_t slot;
      int32_t height;
    } const named[] = {{"twelve31", 0, 11}, {"twelve62", 31, 12}, {"twelve_9", 40, 390}, {"dotavyn1", 41, 13},
                       {"dotavyn4", 44, 14}};
    for (const Named& n : named) {
      ASSERT_NE(VH->WarEffectPicture(n.name), nullptr) << n.name;
      EXPECT_EQ(VH->WarEffectPicture(n.name), VH->warEffectPictures[n.slot].get()) << n.name;
      EXPECT_EQ(VH->WarEffectPicture(n.name)->Height(), n.height) << n.name;
    }
    // Entries the archives lack leave their slots empty.
    EXPECT_EQ(VH->WarEffectPicture("twelve32"), nullptr);
    EXPECT_EQ(VH->WarEffectPicture("twelve_6"), nullptr);
    EXPECT_EQ(VH->WarEffectPicture("dotavyn2"), nullptr);
  }
  // A loaded slot is never loaded again; an empty one is filled.
  Battle(19);
  auto kept = std::make_shared<Tqo_Mem8bit>();
  VH->warEffectPictures[36] = kept;
  VH->warEffectPictures[0].reset();
  VH->LoadWarEffectPictures();
  EXPECT_EQ(VH->WarEffectPicture("twelve_5"), kept.get());
  ASSERT_NE(VH->WarEffectPicture("twelve31"), nullptr);
  // Names that are not war effect pictures have none.
  for (const char* name : {"twelve30", "twelve63", "twelve_0", "twelve_10", "dotavyn5", "Snake1", ""})
    EXPECT_EQ(VH->WarEffectPicture(name), nullptr) << name;
}

TEST_F(BattleMapObjectsTest, LeavingTheBattleClearsTheEffectSlots) {
  Battle(1);
  for (auto& slot : VH->effectSlots) slot.fill(0xA5);
  VH->LeaveBattle();
  for (const auto& slot : VH->effectSlots)
    for (uint8_t b : slot) EXPECT_EQ(b, 0);
}

TEST_F(BattleMapObjectsTest, TheSamplePicturesHoldTheEffectAndRemainsPictures) {
  std::string error;
  ASSERT_TRUE(testkit::WriteBattlePictures(dir.Path(), error)) << error;
  Battle(19);
  VH->StartSnakeEffect();
  for (size_t n = 0; n < 4; ++n) {
    ASSERT_NE(VH->snakePictures[n], nullptr) << n;
    EXPECT_EQ(VH->snakePictures[n]->Width(), 144);
    EXPECT_EQ(VH->snakePictures[n]->Height(), 4 * (n == 0 ? 144 : 96));
  }
  VH->LoadOverlayPicture();
  ASSERT_NE(VH->extraPicture, nullptr);
  EXPECT_EQ(VH->extraPicture->Height(), 390);
  EXPECT_EQ(VH->extraPicture->Width() % 250, 0);
  VH->LoadWarEffectPictures();
  const struct {
    const char* name;
    int32_t frames;
  } marks[] = {{"twelve_5", 12}, {"twelve_6", 10}, {"twelve_7", 20}};
  for (const auto& m : marks) {
    ASSERT_NE(VH->WarEffectPicture(m.name), nullptr) << m.name;
    EXPECT_EQ(VH->WarEffectPicture(m.name)->Width(), 194 * m.frames) << m.name;
    EXPECT_EQ(VH->WarEffectPicture(m.name)->Height(), 410) << m.name;
  }
  LoadThirteenPictures();
  for (int32_t n = 1; n <= 7; ++n) EXPECT_NE(ThirteenPicture(n), nullptr) << n;
  LoadBattlePictures();
  const struct {
    int32_t slot, width, height;
  } layers[] = {{kSlotBone, 160, 4 * 72}, {kSlotABone, 398, 2 * 68}, {kSlotBk916, 105, 56}, {kSlotT010, 366, 353},
                {kSlotObj0, 600, 850}};
  for (const auto& l : layers) {
    ASSERT_NE(BattlePicture(l.slot), nullptr) << l.slot;
    ASSERT_NE(BattlePicture(l.slot)->picture, nullptr) << BattleSlotName(l.slot);
    EXPECT_EQ(BattlePicture(l.slot)->picture->Width(), l.width) << BattleSlotName(l.slot);
    EXPECT_EQ(BattlePicture(l.slot)->picture->Height(), l.height) << BattleSlotName(l.slot);
  }
}

// --- Lit points ----------------------------------------------------------------------------------

struct TLitCase {
  const char* what;
  int32_t map;
  uint8_t mode, hold;
  int64_t sinceStart;  // ms since the point lists' start
  bool lit;
};

TEST_F(BattleMapObjectsTest, LitPointsComeFromTheMapsPointList) {
  auto& lists = ControlBarState->PointLists;
  // Each list lights the cell (row 10 + list, column 20 + list) in its
  // third entry; the last entry of every list holds cell (5, 6) switched
  // off.
  for (size_t l = 0; l < lists.size(); ++l) {
    lists[l][2] = {static_cast<uint8_t>(20 + l), static_cast<uint8_t>(10 + l), 1};
    lists[l][14] = {6, 5, 0};
  }
  const TLitCase cases[] = {
      {"211200 reads the third list", 211200, 0, 0, 0, true},
      {"1713300 reads the fourth list", 1713300, 0, 0, 0, true},
      {"211400 in mode 0 reads the first list", 211400, 0, 0, 0, true},
      {"211400 in mode 1 reads the second list during its viewing time", 211400, 1, 0, 11999, true},
      {"... which ends after twelve seconds", 211400, 1, 0, 12000, false},
      {"... unless the list is held", 211400, 1, 1, 60000, true},
      {"211400 in another mode lights nothing", 211400, 2, 1, 0, false},
      {"another map lights nothing", 211300, 0, 0, 0, false},
  };
  // The list each case reads (0-based).
  const size_t expectedList[] = {2, 3, 0, 1, 1, 1, 1, 0};
  for (size_t i = 0; i < std::size(cases); ++i) {
    const TLitCase& c = cases[i];
    Battle(14, c.map);
    ControlBarState->PointMode = c.mode;
    ControlBarState->ContestFlag = c.hold;
    ControlBarState->PointListStart = Now();
    Advance(c.sinceStart);
    for (size_t l = 0; l < lists.size(); ++l) {
      const int32_t row = static_cast<int32_t>(10 + l), col = static_cast<int32_t>(20 + l);
      EXPECT_EQ(TVH::IsLitPoint(row, col), c.lit && l == expectedList[i]) << c.what << ": list " << l + 1;
      EXPECT_FALSE(TVH::IsLitPoint(col, row)) << c.what << ": the column and row swapped";
    }
    EXPECT_FALSE(TVH::IsLitPoint(5, 6)) << c.what << ": an entry switched off";
  }
  VH->LeaveBattle();
  EXPECT_FALSE(TVH::IsLitPoint(12, 22)) << "outside a battle";
}

}  // namespace battle_map_objects_test
