// The battle grid on the work picture: "Chip2" is written with one colour
// per column (and the grid-line look in its own colour), "Chip2g" and the
// six "nBArt" tile layers with one colour per layer and frame, so every
// mark the grid draws is recognised by the colour it leaves at the cell.
// Cells are placed far apart so no two overlap.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BattleScreenWorld.h"
#include "battle/model/BattleMapCells.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/model/WarModeHeroState.h"
#include "battle/screen/BattlePictures.h"
#include "battle/screen/TMyImage.h"
#include "media/SharedPictures.h"
#include "media/Tqo_Mem8bit.h"
#include "media/Tqo_PlainPic.h"
#include "session/TControlBarState.h"
#include "testkit/PictureEncoders.h"
#include "world/role/Tqo_Role.h"

namespace battle_grid_test {

constexpr int32_t kW = 96, kH = 33;
constexpr uint16_t kGridLine = 0x2222;
constexpr uint16_t kChip2g = 0x4444;
constexpr uint16_t kStructure = 0x6666;
constexpr uint16_t kWhite = 0xFFFF;
// "Chip2" column c of row 0.
constexpr uint16_t Column(int32_t c) { return static_cast<uint16_t>(0x1000 + c); }
// Frame f of nBArt k.
constexpr uint16_t Art(int32_t k, int32_t f) { return static_cast<uint16_t>(0x5000 + k * 0x10 + f); }

class BattleGridTest : public battle_screen_test::BattleScreenWorld {
 protected:
  BattleGridTest() {
    std::vector<battle_screen_test::TBattlePictureSpec> pictures;
    // "Chip2": ten columns; rows 0..32 the marks, 49..81 the grid-line look.
    const int32_t chipW = 10 * kW, chipH = 49 + kH;
    std::vector<uint16_t> chip(static_cast<size_t>(chipW * chipH), 0x3333);
    for (int32_t y = 0; y < chipH; ++y)
      for (int32_t x = 0; x < chipW; ++x)
        if (y < kH) chip[static_cast<size_t>(y * chipW + x)] = Column(x / kW);
        else if (y >= 49) chip[static_cast<size_t>(y * chipW + x)] = kGridLine;
    pictures.push_back({"Chip2", chipW, chipH, 0, chip});
    pictures.push_back({"Chip2g", kW, kH, kChip2g, {}});
    for (int32_t k = 1; k <= 6; ++k) {
      std::vector<uint16_t> art(static_cast<size_t>(6 * kW * kH));
      for (int32_t y = 0; y < kH; ++y)
        for (int32_t x = 0; x < 6 * kW; ++x) art[static_cast<size_t>(y * 6 * kW + x)] = Art(k, x / kW);
      pictures.push_back({"nBArt" + std::to_string(k), 6 * kW, kH, 0, art});
    }
    EXPECT_TRUE(WriteBattleArchive("FightPic\\FightPic.mrg", pictures));
    LoadBattlePictures();
    chip2 = BattlePicture(kSlotChip2);
    EXPECT_NE(chip2, nullptr);
  }
  ~BattleGridTest() override { FreeBattlePictures(); }

  TVH_Fight& Battle(uint8_t warKind, int32_t map = 0, uint8_t area = 130) {
    TVH_Fight& f = Enter(warKind, map);
    f.areaSizeMinus1 = area;
    f.viewX = f.viewY = 0;
    return f;
  }
  // Puts cell (row, col) in play with its screen point at (x, y).
  TBattleCell& Place(int32_t row, int32_t col, int32_t x, int32_t y) {
    VH_Fight->TerrainAt(row, col)->inPlay = 1;
    TBattleCell& cell = *VH_Fight->CellAt(row, col);
    cell.anchorX = x;
    cell.anchorY = y;
    return cell;
  }
  void Draw() {
    WorkPicture->Fill(0);
    chip2->DrawGrid();
  }
  uint16_t At(int32_t x, int32_t y) const { return WorkPicture->Pixel(x, y); }
  // What covers the cell at (x, y): the pixel in its middle.
  uint16_t Middle(int32_t x, int32_t y) const { return At(x + 48, y + 16); }
  int32_t WhiteIn(int32_t x, int32_t y, int32_t w, int32_t h) const { return CountOnWork(x, y, x + w, y + h, kWhite); }

  TMyImage* chip2 = nullptr;
};

TEST_F(BattleGridTest, TheControlKeyGivesEveryOnScreenCellTheGridLineLook) {
  TVH_Fight& f = Battle(1);
  const std::vector<std::pair<int32_t, int32_t>> points = {{100, 100}, {300, 200}, {500, 400}, {650, 520}};
  for (size_t k = 0; k < points.size(); ++k) Place(10 + static_cast<int32_t>(k), 20, points[k].first, points[k].second);
  Draw();
  for (const auto& p : points) EXPECT_EQ(Middle(p.first, p.second), 0) << p.first;
  f.gmViewFlag = 1;
  Draw();
  for (const auto& p : points) EXPECT_EQ(Middle(p.first, p.second), kGridLine) << p.first;
}

TEST_F(BattleGridTest, TheCommandsRangeMarks) {
  struct TCase {
    const char* what;
    uint8_t pending, actionState, fallen, continuous, aim, area;
    uint16_t weapon;
    uint8_t gunAim;
    int32_t expected;  // -1 none, 4 mark 4 at X, 7 mark 7 at X - 1
  };
  const std::vector<TCase> cases = {
      {"attack range", 17, 0, 0, 0, 0, 1, 0, 0, 7},
      {"move command on an attack cell", 1, 0, 0, 0, 0, 1, 0, 0, 4},
      {"aim mark", 1, 0, 0, 0, 1, 0, 0, 0, 4},
      {"attack command on an aim-only cell", 3, 0, 0, 0, 1, 0, 0, 0, 4},
      {"walking", 17, 1, 0, 0, 1, 1, 0, 0, -1},
      {"walking, move command", 1, 1, 0, 0, 1, 0, 0, 0, -1},
      {"fallen", 1, 0, 1, 0, 1, 1, 0, 0, -1},
      {"continuous action", 1, 0, 0, 1, 1, 0, 0, 0, -1},
      {"aimed firearm", 17, 0, 0, 0, 1, 1, 14905, 1, -1},
      {"aim flag without a firearm 14902..14910", 17, 0, 0, 0, 0, 1, 14901, 1, 7},
      {"no mark", 17, 0, 0, 0, 0, 0, 0, 0, -1},
  };
  for (const TCase& c : cases) {
    TVH_Fight& f = Battle(1);
    TBattleCell& cell = Place(40, 40, 300, 300);
    f.commandUi.pendingCommand = c.pending;
    Human& own = f.sideA[0];
    own.actionState = c.actionState;
    own.fallen = c.fallen;
    own.weaponItem = c.weapon;
    own.gunAim = c.gunAim;
    f.continuousOn = c.continuous;
    cell.aimMark = c.aim;
    cell.areaMark = c.area;
    Draw();
    const uint16_t left = At(299, 316), right = At(395, 316);
    switch (c.expected) {
      case 7:
        EXPECT_EQ(left, Column(7)) << c.what;
        EXPECT_EQ(right, 0) << c.what;
        break;
      case 4:
        EXPECT_EQ(left, 0) << c.what;
        EXPECT_EQ(right, Column(4)) << c.what;
        break;
      default:
        EXPECT_EQ(left, 0) << c.what;
        EXPECT_EQ(right, 0) << c.what;
    }
    if (!(c.weapon >= 14902 && c.weapon <= 14910)) EXPECT_EQ(own.gunAim, 0) << c.what;
    else EXPECT_EQ(own.gunAim, c.gunAim) << c.what;
    VH->LeaveBattle();
  }
}

TEST_F(BattleGridTest, CellsOnTheScreenEdgesAndTheirPositions) {
  struct TCase {
    int32_t x, y;
    uint8_t onScreen;
  };
  const std::vector<TCase> cases = {{-96, 100, 1}, {-97, 100, 0}, {899, 100, 1}, {900, 100, 0},
                                    {100, -32, 1}, {100, -33, 0}, {100, 699, 1}, {100, 700, 0}};
  TVH_Fight& f = Battle(1);
  f.viewX = 7;
  f.viewY = -5;
  for (size_t k = 0; k < cases.size(); ++k) {
    TBattleCell& cell = Place(5, static_cast<int32_t>(k), cases[k].x - 7, cases[k].y + 5);
    cell.onScreen = 1 - cases[k].onScreen;
  }
  TBattleCell& outside = *f.CellAt(6, 0);  // not in play: untouched
  outside.screenX = 12345;
  outside.onScreen = 1;
  Draw();
  for (size_t k = 0; k < cases.size(); ++k) {
    const TBattleCell& cell = *f.CellAt(5, static_cast<int32_t>(k));
    EXPECT_EQ(cell.screenX, cases[k].x) << k;
    EXPECT_EQ(cell.screenY, cases[k].y) << k;
    EXPECT_EQ(cell.onScreen, cases[k].onScreen) << k;
  }
  EXPECT_EQ(outside.screenX, 12345);
  EXPECT_EQ(outside.onScreen, 1);
}

TEST_F(BattleGridTest, OnlyTheBattleAreaIsVisited) {
  TVH_Fight& f = Battle(1, 0, 10);
  TBattleCell& inside = Place(10, 10, 100, 100);
  TBattleCell& beyond = Place(11, 3, 300, 300);
  Draw();
  EXPECT_EQ(inside.onScreen, 1);
  EXPECT_EQ(beyond.onScreen, 0);
  EXPECT_EQ(beyond.screenX, 0);
  // The largest area (a byte) ends at row and column 250.
  f.areaSizeMinus1 = 250;
  TBattleCell& last = Place(250, 250, 200, 200);
  Draw();
  EXPECT_EQ(last.onScreen, 1);
  EXPECT_EQ(beyond.onScreen, 1);
}

TEST_F(BattleGridTest, WarKind11DrawsItsEndPoints) {
  Battle(11);
  Place(26, 66, 100, 100);
  Place(83, 66, 400, 100);
  Place(25, 65, 100, 300);  // the end point's surrounding: mark 4, no label
  Place(30, 30, 400, 300);  // no map mark
  Draw();
  for (int32_t x : {100, 400}) {
    EXPECT_EQ(At(x - 1, 116), Column(7)) << x;
    EXPECT_GT(WhiteIn(x + 30, 110, 32, 16), 0) << x;
  }
  EXPECT_EQ(At(99, 316), Column(4));
  EXPECT_EQ(WhiteIn(100, 300, 96, 33), 0);
  EXPECT_EQ(Middle(400, 300), 0);
}

TEST_F(BattleGridTest, TheKillArenaScenesShowTheirSupplyPoints) {
  const std::vector<std::pair<int32_t, int32_t>> cells = {{38, 67}, {70, 54}, {117, 113}};
  for (uint16_t scene : {1750, 1751, 1752}) {
    Battle(1);
    Own().MapNo = scene;
    for (size_t k = 0; k < cells.size(); ++k) Place(cells[k].first, cells[k].second, 100 + 250 * static_cast<int32_t>(k), 200);
    Draw();
    const bool arena = scene != 1752;
    for (size_t k = 0; k < cells.size(); ++k) {
      const int32_t x = 100 + 250 * static_cast<int32_t>(k);
      EXPECT_EQ(At(x - 1, 216), arena ? Column(7) : 0) << scene << " " << k;
      EXPECT_EQ(WhiteIn(x + 20, 210, 48, 16) > 0, arena) << scene << " " << k;
    }
    VH->LeaveBattle();
  }
}

TEST_F(BattleGridTest, InWarKind28NoHighlightOfColumn9IsDrawn) {
  for (uint8_t warKind : {1, 28}) {
    TVH_Fight& f = Battle(warKind);
    Place(40, 50, 300, 300);
    f.TerrainAt(40, 50)->exitMark = 1;
    f.sideA[0].cellY = 40;
    f.sideA[0].cellX = 50;
    Draw();
    EXPECT_EQ(Middle(300, 300), warKind == 28 ? 0 : Column(9)) << int{warKind};
    VH->LeaveBattle();
  }
}

TEST_F(BattleGridTest, ExitCellsWithinTheMoveRangeWhileTheControlKeyIsHeld) {
  struct TCase {
    uint8_t warKind;
    int16_t cost;
    bool highlighted;
  };
  for (const TCase& c : std::vector<TCase>{{1, 2, true}, {1, 3, false}, {1, -1, false}, {19, 2, false}}) {
    TVH_Fight& f = Battle(c.warKind);
    f.gmViewFlag = 1;
    f.sideA[0].moveRange = 3;
    f.sideA[0].actionState = 1;  // not the own-cell rule
    TBattleCell& cell = Place(40, 50, 300, 300);
    cell.totalPresence = static_cast<uint16_t>(c.cost);
    f.TerrainAt(40, 50)->exitMark = 1;
    Draw();
    EXPECT_EQ(Middle(300, 300), c.highlighted ? Column(9) : kGridLine) << int{c.warKind} << " " << c.cost;
    VH->LeaveBattle();
  }
}

TEST_F(BattleGridTest, TheCellMarkerOfMarkedCells) {
  struct TCase {
    const char* what;
    uint8_t warKind;
    uint8_t battleFlag, sendToken, warModeState;
    bool marker;
  };
  const std::vector<TCase> cases = {
      {"battle flag off", 1, 0, 0, 0, true},
      {"battle flag on, no token", 1, 1, 0, 0, false},
      {"battle flag on, token", 1, 1, 1, 0, true},
      {"war kind 11 ignores the flag", 11, 1, 0, 0, true},
      {"war kind 19, token, war mode busy", 19, 1, 1, 1, false},
      {"war kind 19, token, war mode idle", 19, 1, 1, 0, true},
  };
  for (const TCase& c : cases) {
    TVH_Fight& f = Battle(c.warKind);
    Role->BattleFlag = c.battleFlag;
    f.sideA[0].sendToken = c.sendToken;
    WarModeHeroState().Mode = c.warModeState;
    Place(40, 41, 300, 300).moveMark = 1;
    Draw();
    // The marker lies one pixel lower than the cell: its last row is alone.
    EXPECT_EQ(At(310, 333), c.marker ? kChip2g : 0) << c.what;
    VH->LeaveBattle();
  }
  WarModeHeroState().Mode = 0;
  Role->BattleFlag = 0;
}

TEST_F(BattleGridTest, MarkedCellsAreLeftToTheAttackRangeAndToTheFallen) {
  TVH_Fight& f = Battle(1);
  TBattleCell& cell = Place(40, 41, 300, 300);
  cell.moveMark = 1;
  cell.areaMark = 1;
  f.commandUi.pendingCommand = 17;
  Draw();
  EXPECT_EQ(At(310, 333), 0);
  f.commandUi.pendingCommand = 0;
  f.sideA[0].fallen = 1;
  Draw();
  EXPECT_EQ(At(310, 333), 0);
}

TEST_F(BattleGridTest, WarMapAreasKeepNeitherRangeMarksNorMarkers) {
  TVH_Fight& f = Battle(5, 9606);
  f.commandUi.pendingCommand = 1;
  TBattleCell& inArea = Place(82, 100, 100, 100);
  TBattleCell& outside = Place(82, 101, 400, 100);  // the area's hole
  for (TBattleCell* c : {&inArea, &outside}) c->aimMark = c->moveMark = 1;
  Draw();
  // The mark's first row lies above the marker, the marker's last below it.
  EXPECT_EQ(At(150, 100), 0);
  EXPECT_EQ(At(110, 133), 0);
  EXPECT_EQ(At(450, 100), Column(4));
  EXPECT_EQ(At(410, 133), kChip2g);
}

TEST_F(BattleGridTest, FlashingCellsShowTheFirstFrame) {
  Battle(1);
  Place(40, 41, 300, 300).flashing = 1;
  Draw();
  // Nothing advances "Chip2"'s own frame counter.
  EXPECT_EQ(chip2->frameCounter, 0);
  EXPECT_EQ(Middle(300, 300), Column(1));
}

TEST_F(BattleGridTest, TheCellMarkCounters) {
  struct TCase {
    std::array<int32_t, 4> counts;
    uint16_t expected;
  };
  BattlePicture(kSlotArt1)->frameCounter = 2;
  const std::vector<TCase> cases = {
      {{0, 1, 0, 0}, Art(2, 2)},  // one mark of kind 2: its own tile
      {{1, 0, 0, 1}, Art(1, 2)},  // kinds 4 then 1: the last drawn shows
      {{0, 0, 0, 2}, Art(5, 2)},  // two marks of one kind: nBArt5, then stop
      {{1, 0, 2, 0}, Art(5, 2)},
      {{0, 0, 0, 0}, 0},
  };
  for (const TCase& c : cases) {
    Battle(1);
    TBattleCell& cell = Place(40, 41, 300, 300);
    for (size_t k = 0; k < 4; ++k) cell.markCount[k] = c.counts[k];
    Draw();
    EXPECT_EQ(Middle(300, 300), c.expected) << c.counts[0] << c.counts[1] << c.counts[2] << c.counts[3];
    VH->LeaveBattle();
  }
  BattlePicture(kSlotArt1)->frameCounter = 0;
}

TEST_F(BattleGridTest, WarKind14MarksTheControlBarsCellsAndTheMarkLists) {
  TVH_Fight& f = Battle(14);
  Place(40, 41, 100, 100);
  ControlBarState->MarkedCells = {{40, 41}};
  for (const auto& [mode, expected] : std::vector<std::pair<uint8_t, uint16_t>>{{0, Art(1, 0)}, {1, Art(1, 0)},
                                                                                   {2, Art(5, 0)}, {3, 0}}) {
    ControlBarState->MarkMode = mode;
    Draw();
    EXPECT_EQ(Middle(100, 100), expected) << int{mode};
  }
  ControlBarState->MarkedCells.clear();
  // Battle map 1739700: list 2's picture number names the tile.
  f.battleMapId = 1739700;
  f.SetCellMark(41, 40, false, 3, 2);
  Draw();
  EXPECT_EQ(Middle(100, 100), Art(3, 1));
  f.SetCellMarkPicture(2, f.FindCellMark(2, 41, 40), 7);
  Draw();
  EXPECT_EQ(Middle(100, 100), 0);
  // Battle map 1736603: list 1 with nBArt5, and the structure pictures are
  // asked for while none is loaded.
  f.battleMapId = 1736603;
  f.SetCellMark(41, 40, false, 1, 1);
  Draw();
  EXPECT_EQ(Middle(100, 100), Art(5, 1));
  EXPECT_EQ(VH->structurePictures.loadCalls, 1);
}

TEST_F(BattleGridTest, TheStructuresOfTheWarMaps) {
  // Structure picture 2 (frames 12..21): frame 13 is its second cell.
  const int32_t w = 3 * 194, h = 410;
  std::vector<uint16_t> pixels(static_cast<size_t>(w * h), 0x0101);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 194; x < 2 * 194; ++x) pixels[static_cast<size_t>(y * w + x)] = kStructure;
  const std::string bytes = testkit::EncodeMem8bit(w, h, 0, 0, pixels);
  auto picture = std::make_unique<Tqo_Mem8bit>();
  size_t used = 0;
  ASSERT_TRUE(picture->Decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), used));
  VH->structurePictures.pictures[1] = std::move(picture);
  struct TCase {
    int32_t kind, row, col, half, frame;
    bool drawn;
  };
  const std::vector<TCase> cases = {
      {60267, 40, 50, 1, 13, true},   {60267, 40, 50, 0, 13, false},  // the cell lies one row off
      {60267, 40, 50, 1, 42, false},  {60267, 40, 50, 1, 5, false},   // picture 1 is not loaded
      {60268, 40, 50, 1, 13, false},  {60267, 0, 50, 1, 13, false},
  };
  for (const TCase& c : cases) {
    Battle(1);
    VH->screenState[91] = c.kind;
    VH->screenState[94] = c.col;
    VH->screenState[95] = c.row;
    VH->screenState[96] = c.half;
    VH->screenState[69] = c.frame;
    Place(41, 50, 300, 500);
    Draw();
    EXPECT_EQ(At(260, 130), c.drawn ? kStructure : 0) << c.kind << " " << c.half << " " << c.frame;
    VH->LeaveBattle();
  }
  VH->screenState = {};
  VH->structurePictures.pictures[1].reset();
}

TEST_F(BattleGridTest, WarMode17340sGateTeleportNeedsTheFreeSlots) {
  for (int32_t slot : {-1, 0}) {
    Battle(19);
    Own().MapNo = 17340;
    VH->screenState[89] = -1;
    VH->screenState[90] = slot;
    Place(33, 54, 100, 100);
    Place(108, 60, 400, 100);
    Draw();
    EXPECT_EQ(At(99, 116), slot == -1 ? Column(4) : 0);
    EXPECT_EQ(At(399, 116), Column(4));
    EXPECT_GT(WhiteIn(430, 110, 32, 16), 0);
    VH->LeaveBattle();
  }
}

TEST_F(BattleGridTest, WarKind26MarksItsListsAfterTheArea) {
  TVH_Fight& f = Battle(26);
  Own().MapNo = 17335;
  VH->counter300 = 4;
  f.war26CellsA[2] = {40, 50};
  f.war26CellsB[7] = {45, 60};
  Place(40, 50, 100, 100);  // inside the area: nBArt6 frame 3, then list A's nBArt4
  Place(45, 60, 400, 100);  // inside the area too, then list B's nBArt3
  Place(37, 57, 100, 300);  // the lit rows: nBArt5 over nBArt6
  Place(50, 80, 400, 300);  // outside everything
  Draw();
  EXPECT_EQ(Middle(100, 100), Art(4, 4));
  EXPECT_EQ(Middle(400, 100), Art(3, 4));
  EXPECT_EQ(Middle(100, 300), Art(5, 4));
  EXPECT_EQ(Middle(400, 300), 0);
}

TEST_F(BattleGridTest, TheDebugCharacterSeesTheCoordinates) {
  for (int32_t id : {4, 5}) {
    TVH_Fight& f = Battle(1);
    f.sideA[0].fighterId = id;
    Place(40, 41, 300, 300);
    Draw();
    EXPECT_EQ(WhiteIn(320, 310, 40, 16) > 0, id == 4) << id;
    VH->LeaveBattle();
  }
}

// --- The cell tables of the special battle maps --------------------------------------

class BattleMapCellsTest : public battle_screen_test::BattleScreenWorld {};

TEST_F(BattleMapCellsTest, TheTablesOfTheSpecialMaps) {
  EXPECT_FALSE(IsExitCell(38, 16, 28, 1)) << "outside a battle";
  EXPECT_FALSE(IsArenaMarkCell(50, 38)) << "outside a battle";
  enum TTest { kWarMap, kArena, kExit, kTeleport, kTeleport25, kTeleport19 };
  struct TCase {
    TTest test;
    int32_t map;  // battle map (own map for kTeleport19)
    int32_t row, col;
    int32_t warKind, type;
    bool expected;
  };
  const std::vector<TCase> cases = {
      {kWarMap, 9606, 82, 101, 0, 0, false},  {kWarMap, 9606, 82, 100, 0, 0, true},
      {kWarMap, 9606, 81, 101, 0, 0, true},   {kWarMap, 9606, 89, 101, 0, 0, false},
      {kWarMap, 9608, 88, 93, 0, 0, true},    {kWarMap, 9612, 119, 93, 0, 0, true},
      {kWarMap, 9608, 87, 105, 0, 0, false},  {kWarMap, 9613, 88, 99, 0, 0, true},
      {kWarMap, 9605, 84, 103, 0, 0, false},  {kArena, 1711100, 50, 38, 0, 0, true},
      {kArena, 1711100, 50, 42, 0, 0, false}, {kArena, 1711100, 51, 72, 0, 0, true},
      {kArena, 1711400, 46, 33, 0, 0, true},  {kArena, 1711700, 38, 60, 0, 0, true},
      {kArena, 1711700, 38, 36, 0, 0, false}, {kArena, 1711200, 50, 38, 0, 0, false},
      {kExit, 1739000, 38, 16, 28, 1, true},  {kExit, 1739000, 34, 0, 28, 1, false},
      {kExit, 1739000, -34, 0, 28, 1, false}, {kExit, 1739000, 38, 16, 27, 1, false},
      {kExit, 1739000, 38, 16, 29, 1, true},  {kExit, 1739000, 38, 16, 28, 2, false},
      {kExit, 1739000, 6, 32, 29, 2, true},   {kExit, 1739600, 28, 28, 28, 1, true},
      {kExit, 1595100, 18, 34, 28, 2, false}, {kExit, 1739100, 34, 42, 28, 3, false},
      {kTeleport, 1711600, 35, 45, 0, 0, true},  {kTeleport, 1711600, 35, 46, 0, 0, false},
      {kTeleport, 1712200, 30, 41, 0, 0, true},  {kTeleport, 1712200, 31, 41, 0, 0, false},
      {kTeleport, 1712200, 31, 22, 0, 0, true},  {kTeleport, 1712700, 46, 35, 0, 0, true},
      {kTeleport25, 1736300, 45, 53, 0, 0, true}, {kTeleport25, 1736300, 41, 52, 0, 0, false},
      {kTeleport25, 1733700, 24, 17, 0, 0, true}, {kTeleport25, 1711600, 35, 45, 0, 0, false},
      {kTeleport19, 17166, 43, 39, 0, 0, true},  {kTeleport19, 17128, 63, 19, 0, 0, true},
      {kTeleport19, 17171, 32, 42, 0, 0, true},  {kTeleport19, 17171, 33, 41, 0, 0, false},
      {kTeleport19, 17000, 63, 19, 0, 0, false},
  };
  for (const TCase& c : cases) {
    TVH_Fight& f = Enter(1, c.test == kTeleport19 ? 0 : c.map);
    Own().MapNo = static_cast<uint16_t>(c.test == kTeleport19 ? c.map : 0);
    bool got = false;
    switch (c.test) {
      case kWarMap: got = InWarMapArea(c.row, c.col); break;
      case kArena: got = IsArenaMarkCell(c.row, c.col); break;
      case kExit: got = IsExitCell(c.row, c.col, c.warKind, c.type); break;
      case kTeleport: got = IsTeleportMarkCell(c.row, c.col); break;
      case kTeleport25: got = IsTeleportMarkCell25(c.row, c.col); break;
      case kTeleport19: got = IsTeleportMarkCell19(c.row, c.col); break;
    }
    EXPECT_EQ(got, c.expected) << c.test << " map " << c.map << " (" << c.row << ", " << c.col << ")";
    (void)f;
    VH->LeaveBattle();
  }
}

}  // namespace battle_grid_test
