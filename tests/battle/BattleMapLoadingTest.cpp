// The battle map: the once-per-battle set-up, the scene choice by war kind,
// the column-major copy of the battle area with the war-kind terrain rules,
// the listed maps' "rol" data, the opening reports and the duel talk.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleEndWorld.h"
#include "battle/model/BattleCommands.h"
#include "battle/model/BattleMapLoading.h"
#include "battle/model/SectTable.h"
#include "scene/LBW_SceneHandle.h"
#include "scene/TElmHandle.h"
#include "scene/TZil_KDraw.h"
#include "support/ZoneRecords.h"
#include "testkit/BattleMapSamples.h"
#include "testkit/MrgWriter.h"
#include "testkit/SceneMapWriter.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace battle_map_loading_test {

using Cell = std::array<uint8_t, 4>;

struct TSent {
  uint8_t opcode, sub;
  int32_t value;
  bool operator==(const TSent&) const = default;
};
std::vector<TSent>& Sent() {
  static std::vector<TSent> sent;
  return sent;
}
void Record(uint8_t opcode, uint8_t sub, int32_t value) { Sent().push_back({opcode, sub, value}); }
std::vector<uint8_t> SentOpcodes() {
  std::vector<uint8_t> out;
  for (const TSent& s : Sent()) out.push_back(s.opcode);
  return out;
}

class BattleMapLoading : public battle_end_test::BattleEndWorld {
 protected:
  BattleMapLoading() {
    CreateGlobal(StageLifetime(), SceneHandle, "SceneHandle");
    Sent().clear();
    battle_map::CommandSink = &Record;
  }
  ~BattleMapLoading() override { battle_map::CommandSink = &SendBattleCommand; }

  // Makes `name` the loaded scene with `count` areas, each `side` cells a
  // side, edges (0, 0) .. (700, height - 100), every cell in play with cost
  // 1; `fill` may change cells (column, row) of area `index`.
  TBattleArea& InstallScene(const std::string& name, int32_t count, int32_t side = 21, int32_t height = 324) {
    SceneHandle->SceneName = name;
    SceneHandle->Areas.assign(static_cast<size_t>(count), TBattleArea{});
    SceneHandle->AreaCount = count;
    for (TBattleArea& a : SceneHandle->Areas) {
      a.PointX = 700;
      a.PointY = static_cast<int16_t>(height - 100);
      a.CellsPerSide = side;
      for (int32_t c = 0; c < side; ++c)
        for (int32_t r = 0; r < side; ++r) a.Cells[c][r] = {1, 0, 0, 1};
    }
    return SceneHandle->Areas[0];
  }
  TVH_Fight& Start(uint8_t warKind, int32_t map, uint8_t startLayout = 0) {
    TVH_Fight& f = Enter(warKind, map);
    f.startLayout = startLayout;
    return f;
  }
  void Ready() { VH->sceneReady = VH->rosterReady = 1; }
  static Cell TerrainBytes(const TVH_Fight& f, int32_t r, int32_t c) {
    const TTerrainCell* t = f.TerrainAt(r, c);
    return {t->inPlay, t->startZone, t->exitMark, t->obstacle};
  }
};

// --- Readiness --------------------------------------------------------------------------

TEST_F(BattleMapLoading, RunsOnlyWhenBothFlagsAreSetAndThenOnce) {
  const struct {
    uint8_t scene, roster;
    bool runs;
  } cases[] = {{0, 0, false}, {1, 0, false}, {0, 1, false}, {1, 1, true}};
  for (const auto& c : cases) {
    TVH_Fight& f = Start(2, 0);
    f.isThinker = 1;
    Sent().clear();
    VH->sceneReady = c.scene;
    VH->rosterReady = c.roster;
    VH->SetUpBattleMap();
    EXPECT_EQ(f.sideA[0].inUse, c.runs ? 1 : 0) << int(c.scene) << int(c.roster);
    EXPECT_EQ(VH->sceneReady, c.runs ? 0 : c.scene);
    EXPECT_EQ(VH->rosterReady, c.runs ? 0 : c.roster);
    const size_t sent = Sent().size();
    EXPECT_EQ(sent, c.runs ? 4u : 0u);
    VH->SetUpBattleMap();  // never twice
    EXPECT_EQ(Sent().size(), sent);
    VH->LeaveBattle();
  }
}

TEST_F(BattleMapLoading, WarKind2LoadsNoSceneAndStillPrepares) {
  InstallScene("1203", 1);
  TVH_Fight& f = Start(2, 120301);
  Ready();
  VH->SetUpBattleMap();
  EXPECT_EQ(VH->battleSceneName, "");
  EXPECT_EQ(SceneHandle->SceneName, "1203");
  EXPECT_EQ(f.sideA[0].inUse, 1);
  EXPECT_EQ(f.sideA[0].characterId, character_test::kOwnId);
  // No area was copied: the grid stays empty.
  EXPECT_EQ(TerrainBytes(f, 3, 3), (Cell{0, 0, 0, 0}));
}

// --- Scene choice ------------------------------------------------------------------------

TEST_F(BattleMapLoading, TheWarKindChoosesTheSceneAreaAndDigits) {
  const struct {
    uint8_t warKind;
    int32_t map;
    const char* scene;
    uint8_t area;
    uint8_t thousands;
    int32_t lastTwo, hundreds, sceneNumber;
  } cases[] = {
      {9, 12345, "g12345", 0, 2, 45, 3, 0},  {4, 7215, "g7015", 0, 7, 15, 2, 0},
      {4, 10345, "g11345", 0, 0, 45, 3, 0},  {1, 120305, "1203", 5, 0, 0, 0, 0},
      {15, 960105, "960105", 0, 0, 0, 0, 9601}, {11, 450100, "450100", 0, 0, 0, 0, 4501},
      {13, 450100, "4501", 0, 0, 0, 0, 0},   {13, 9602, "9602", 0, 0, 0, 0, 96},
      {12, 9601, "9601", 0, 0, 0, 0, 96},    {6, 110100, "1101", 0, 0, 0, 0, 0},
      {5, 960801, "960801", 0, 0, 0, 0, 9608}, {28, 777, "", 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.warKind) + " on " + std::to_string(c.map));
    InstallScene(c.scene[0] ? c.scene : "0777", 10);
    TVH_Fight& f = Start(c.warKind, c.map);
    VH->rolAreaIndex = 0;
    VH->LoadBattleScene(c.map);
    EXPECT_EQ(VH->battleSceneName, c.scene);
    EXPECT_EQ(VH->rolAreaIndex, c.area);
    EXPECT_EQ(f.mapDigitThousands, c.thousands);
    EXPECT_EQ(f.mapLastTwoDigits, c.lastTwo);
    EXPECT_EQ(f.mapDigitHundreds, c.hundreds);
    EXPECT_EQ(f.mapSceneNumber, c.sceneNumber);
    // Every case finds its area: the grid holds the area's cells.
    EXPECT_EQ(f.areaSizeMinus1, 20);
    EXPECT_EQ(f.TerrainAt(5, 5)->inPlay, 1);
    VH->LeaveBattle();
  }
}

TEST_F(BattleMapLoading, AreaSizesPositionsAndTheWideArena) {
  const struct {
    uint8_t warKind;
    int32_t map;
    int32_t width, height;
  } cases[] = {{14, 819100, 830, 354}, {14, 819000, 800, 324}, {1, 819100, 800, 324}};
  for (const auto& c : cases) {
    TBattleArea& a = InstallScene(c.warKind == 14 ? std::to_string(c.map / 100) : "8191", 1);
    a.AnchorX = 100;
    a.AnchorY = 40;
    a.PointX = 800;
    a.PointY = 264;
    TVH_Fight& f = Start(c.warKind, c.map);
    VH->LoadBattleScene(c.map - c.map % 100);
    EXPECT_EQ(f.mapPixelWidth, c.width) << c.map;
    EXPECT_EQ(f.mapPixelHeight, c.height);
    EXPECT_EQ(f.sceneOffsetX, -100);
    EXPECT_EQ(f.sceneOffsetY, -40);
    EXPECT_EQ(f.gridOriginX, c.width / 2 - 96);
    EXPECT_EQ(f.gridOriginY, -(c.height / 2));
    EXPECT_EQ(f.areaSizeMinus1, c.height / 16);
    EXPECT_EQ(f.CellAt(3, 7)->screenX, f.gridOriginX + (7 - 3) * 48);
    EXPECT_EQ(f.CellAt(3, 7)->screenY, f.gridOriginY + (3 + 7) * 16);
    VH->LeaveBattle();
  }
}

TEST_F(BattleMapLoading, TheAreaIsCopiedColumnMajor) {
  TBattleArea& a = InstallScene("1101", 1);
  a.Cells[2][7] = {1, 2, 0, 5};  // column 2, row 7
  a.Cells[7][2] = {1, 0, 0, 9};  // column 7, row 2
  TVH_Fight& f = Start(6, 110100);  // no terrain rules
  VH->LoadBattleScene(110100);
  EXPECT_EQ(TerrainBytes(f, 7, 2), (Cell{1, 2, 0, 5}));
  EXPECT_EQ(TerrainBytes(f, 2, 7), (Cell{1, 0, 0, 9}));
}

TEST_F(BattleMapLoading, AMissingAreaLoadsNoTerrainAndIsLogged) {
  InstallScene("1203", 2);
  TVH_Fight& f = Start(1, 120305);
  Ready();
  VH->SetUpBattleMap();
  EXPECT_EQ(VH->rolAreaIndex, 5);
  EXPECT_EQ(TerrainBytes(f, 4, 4), (Cell{0, 0, 0, 0}));
  EXPECT_NE(logs.ErrorText().find("no battle area 5"), std::string::npos);
  EXPECT_EQ(f.sideA[0].inUse, 1);  // the battle still prepares
}

TEST_F(BattleMapLoading, AHugeAreaIsHeldTo250) {
  InstallScene("1101", 1, 251, 30000);
  TVH_Fight& f = Start(1, 110100);
  VH->LoadBattleScene(110100);
  EXPECT_EQ(f.areaSizeMinus1, 250);
  EXPECT_EQ(f.TerrainAt(250, 250)->inPlay, 1);
}

// --- Terrain rules -------------------------------------------------------------------------

struct TRuleCase {
  const char* what;
  uint8_t warKind;
  int32_t map;
  uint8_t layout;
  int32_t row, col;
  Cell before, after;
};

TEST_F(BattleMapLoading, TheWarKindsTerrainRules) {
  const TRuleCase cases[] = {
      // The headquarters kinds play on rows 20 and 93 only: only there do
      // the zones swap.
      {"war kind 11 swaps zone 1 to 2", 11, 450100, 0, 20, 56, {1, 1, 0, 1}, {1, 2, 1, 1}},
      {"war kind 11 swaps zone 2 to 1", 11, 450100, 0, 20, 56, {1, 2, 0, 1}, {1, 1, 1, 1}},
      {"zone 3 becomes 0", 15, 450100, 0, 20, 56, {1, 3, 0, 1}, {1, 0, 1, 1}},
      {"zones above 3 stay", 13, 9601, 0, 20, 56, {1, 7, 0, 1}, {1, 7, 1, 1}},
      {"off rows 20 and 93 no zone swaps", 11, 450100, 0, 30, 30, {1, 1, 0, 1}, {1, 1, 0, 1}},
      {"row 20 left of 54 loses its zone", 5, 450100, 0, 20, 50, {1, 1, 0, 1}, {1, 0, 0, 1}},
      {"row 20 column 60 loses its zone and is an exit", 5, 450100, 0, 20, 60, {1, 1, 0, 1}, {1, 0, 1, 1}},
      {"row 20 column 56 keeps the swapped zone", 5, 450100, 0, 20, 56, {1, 1, 0, 1}, {1, 2, 1, 1}},
      {"row 93 column 80 loses its zone", 11, 450100, 0, 93, 80, {1, 2, 0, 1}, {1, 0, 0, 1}},
      {"row 93 column 70 is an exit", 11, 450100, 0, 93, 70, {1, 2, 0, 1}, {1, 1, 1, 1}},
      {"war kind 7 swaps in-play zones", 7, 450100, 0, 30, 30, {1, 2, 0, 1}, {1, 1, 0, 1}},
      {"war kind 7 leaves cells out of play", 7, 450100, 0, 30, 30, {0, 2, 0, 1}, {0, 2, 0, 1}},
      {"war kind 20 clears exits", 20, 450100, 0, 30, 30, {1, 0, 1, 1}, {1, 0, 0, 1}},
      {"war kind 20 marks row 90", 20, 450100, 0, 90, 75, {1, 0, 0, 1}, {1, 0, 1, 1}},
      {"war kind 8 on 990300 closes row 26", 8, 990300, 0, 26, 50, {1, 0, 0, 1}, {0, 0, 0, 1}},
      {"war kind 8 on 990300 closes low columns below row 42", 8, 990300, 0, 50, 30, {1, 0, 0, 1}, {0, 0, 0, 1}},
      {"war kind 8 on 990300 starts camp 2 at (27, 34)", 8, 990300, 0, 27, 34, {1, 0, 0, 1}, {1, 2, 0, 1}},
      {"war kind 8 elsewhere keeps row 26", 8, 990200, 0, 26, 50, {1, 0, 0, 1}, {1, 0, 0, 1}},
      {"hundreds 2, thousands 0 closes (19, 31)", 9, 10215, 0, 19, 31, {1, 0, 0, 1}, {0, 0, 0, 1}},
      {"hundreds 2, thousands 1 closes (31, 19)", 4, 11215, 0, 31, 19, {1, 0, 0, 1}, {0, 0, 0, 1}},
      {"layout 0 in war kind 4: start cells are exits", 4, 7115, 0, 40, 40, {1, 1, 0, 1}, {1, 1, 1, 1}},
      {"layout 0 in war kind 9: start cells are exits", 9, 7115, 1, 40, 40, {1, 2, 0, 1}, {1, 2, 1, 1}},
      {"layout 0 in war kind 1: nothing", 1, 450100, 0, 40, 40, {1, 2, 0, 1}, {1, 2, 0, 1}},
  };
  for (const TRuleCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Large enough for rows 90 and 93; many exit cells keep the fallback off.
    TBattleArea& a = InstallScene("any", 1, 120, 2000);
    for (int32_t i = 0; i < 6; ++i) a.Cells[100][100 + i] = {1, 0, 1, 1};
    a.Cells[static_cast<size_t>(c.col)][static_cast<size_t>(c.row)] = c.before;
    TVH_Fight& f = Start(c.warKind, c.map, c.layout);
    VH->LoadBattleScene(c.map);
    EXPECT_EQ(TerrainBytes(f, c.row, c.col), c.after);
    VH->LeaveBattle();
  }
}

TEST_F(BattleMapLoading, Layout2DrawsExitsFromTheSharedRandomTable) {
  for (size_t i = 0; i < VH->randomTable.size(); ++i) VH->randomTable[i] = static_cast<uint8_t>(i * 7 + i / 256);
  const struct {
    uint8_t warKind;
    int32_t map;
    int32_t row, col;
    Cell before;
    uint8_t bound;
  } cases[] = {{21, 450100, 40, 100, {1, 0, 1, 1}, 2}, {4, 7115, 40, 110, {1, 2, 0, 1}, 3}};
  for (const auto& c : cases) {
    TBattleArea& a = InstallScene("any", 1, 160, 2400);
    // War kind 4 keeps plain exit cells: enough of them keep the fallback off.
    if (c.warKind == 4)
      for (int32_t i = 0; i < 6; ++i) a.Cells[150][100 + i] = {1, 0, 1, 1};
    a.Cells[static_cast<size_t>(c.col)][static_cast<size_t>(c.row)] = c.before;
    TVH_Fight& f = Start(c.warKind, c.map, 2);
    f.battleSeed = 17;
    VH->LoadBattleScene(c.map);
    // The index c x 2 + r wraps at 256.
    const uint8_t index = static_cast<uint8_t>((c.col * 2 + c.row) % 256);
    uint8_t expected = f.SharedRandom(index, c.bound);
    if (c.bound == 3 && expected == 2) expected = 0;
    EXPECT_EQ(f.TerrainAt(c.row, c.col)->exitMark, expected) << int(c.warKind);
    VH->LeaveBattle();
  }
}

TEST_F(BattleMapLoading, FewExitCellsBringBackTheAreaWithStartCellsAsExits) {
  const struct {
    int32_t exits;
    uint8_t startCellExit;
  } cases[] = {{4, 1}, {5, 0}};
  for (const auto& c : cases) {
    TBattleArea& a = InstallScene("1101", 1);
    for (int32_t i = 0; i < c.exits; ++i) a.Cells[1][2 + i] = {1, 0, 1, 1};
    a.Cells[10][10] = {1, 2, 0, 1};
    TVH_Fight& f = Start(1, 110100);
    VH->LoadBattleScene(110100);
    EXPECT_EQ(f.TerrainAt(10, 10)->exitMark, c.startCellExit) << c.exits;
    VH->LeaveBattle();
  }
}

// --- The set-up's steps --------------------------------------------------------------------

TEST_F(BattleMapLoading, OpeningCommandsByViewModeThinkerAndWarKind) {
  const struct {
    uint8_t warKind;
    uint8_t thinker, viewMode;
    std::vector<uint8_t> opcodes;
  } cases[] = {
      {2, 1, 1, {217, 210, 218, 219}}, {2, 0, 1, {}},    {2, 1, 5, {238}},
      {2, 1, 6, {238}},                {2, 1, 8, {238}}, {2, 1, 14, {}},
      {2, 1, 20, {}},                  {11, 0, 1, {227}}, {15, 1, 6, {238, 227}},
      {29, 1, 0, {217, 210, 218, 219, 227}},
  };
  for (const auto& c : cases) {
    InstallScene("any", 1);
    TVH_Fight& f = Start(c.warKind, 450100);
    f.isThinker = c.thinker;
    f.viewMode = c.viewMode;
    Sent().clear();
    Ready();
    VH->SetUpBattleMap();
    EXPECT_EQ(SentOpcodes(), c.opcodes) << int(c.warKind) << " " << int(c.thinker) << " " << int(c.viewMode);
    for (const TSent& s : Sent()) EXPECT_EQ(s, (TSent{s.opcode, 0, 0}));
    VH->LeaveBattle();
  }
}

TEST_F(BattleMapLoading, ObjectSetUpsByWarKind) {
  const struct {
    uint8_t warKind;
    int32_t map;
    std::vector<std::string> calls;
  } cases[] = {
      {4, 7115, {"SetUpWarKind4Objects"}}, {5, 960801, {}},
      {12, 9602, {}},  {12, 450100, {}},
      {8, 990200, {}}, {7, 450100, {}},
      {13, 450100, {}}, {14, 450100, {}},
      {20, 450100, {}},
  };
  const std::vector<std::string> watched = {"SetUpWarKind4Objects"};
  for (const auto& c : cases) {
    InstallScene("any", 1);
    Start(c.warKind, c.map);
    AiServiceCalls().clear();
    Ready();
    VH->SetUpBattleMap();
    std::vector<std::string> calls;
    for (const TAiServiceCall& call : AiServiceCalls())
      if (std::find(watched.begin(), watched.end(), call.name) != watched.end()) calls.push_back(call.name);
    EXPECT_EQ(calls, c.calls) << int(c.warKind) << " on " << c.map;
    VH->LeaveBattle();
  }
}

TEST_F(BattleMapLoading, TheHeadquartersAndSiegeBattlesPlaceTheirObjectsOverTheCopiedArea) {
  // One headquarters item, a building on cell (5, 6) whose kind has no NPC
  // record: placed, it blocks its cell.
  CreateGlobal(StageLifetime(), Zil_KDraw, "Zil_KDraw");
  testing_support::PutZoneRecords({testing_support::ZoneRecord(45001, 1, 5, 6)});
  const struct {
    uint8_t warKind;
    int32_t map;
    bool places;
  } cases[] = {{5, 960801, true}, {11, 450100, true}, {12, 9602, true}, {13, 450100, true}, {15, 450100, true},
               {12, 450100, false}, {4, 7115, false}, {8, 990200, false}, {14, 450100, false}};
  for (const auto& c : cases) {
    InstallScene("any", 1);
    TVH_Fight& f = Start(c.warKind, c.map);
    f.standingTowerCount = 3;
    Ready();
    VH->SetUpBattleMap();
    EXPECT_EQ(f.objectCount, c.places ? 1 : 0) << int(c.warKind) << " on " << c.map;
    EXPECT_EQ(f.objects[0].inUse, c.places ? 1 : 0) << int(c.warKind) << " on " << c.map;
    EXPECT_EQ(f.standingTowerCount, c.places ? 0 : 3) << int(c.warKind) << " on " << c.map;
    EXPECT_EQ(f.TerrainAt(5, 6)->obstacle, c.places ? 99 : 1) << int(c.warKind) << " on " << c.map;
    EXPECT_EQ(f.TerrainAt(5, 7)->obstacle, 1) << int(c.warKind) << " on " << c.map;
    VH->LeaveBattle();
  }
  FreeGlobal(&Zil_KDraw);
}

// War kind 8 builds the siege structures from the scene's layer-3 elements
// once the area is copied: a single-cell structure blocks its cell; the
// fixed rectangle of a wall past this small area is cut away.
TEST_F(BattleMapLoading, WarKindEightLoadsTheStructuresOfTheScene) {
  for (const uint8_t warKind : {uint8_t{8}, uint8_t{7}}) {
    SCOPED_TRACE(int(warKind));
    InstallScene("9902", 1);
    // The area gives an 800 x 324 map (cells 0..20) at scene offset 0.
    const TVH::TPoint tower = TVH::CellToScreen(10, 12, 0, 0, 800, 324);
    const TVH::TPoint wall = TVH::CellToScreen(5, 5, 0, 0, 800, 324);
    struct Element {
      const char* name;
      TVH::TPoint at;
      uint16_t w, h;
      int32_t pixelX, pixelY;
    } elements[] = {{"201", tower, 40, 50, 20, 27}, {"101", wall, 100, 80, 44, 65}};
    SceneHandle->LayerCount[1] = 2;
    for (size_t i = 0; i < 2; ++i) {
      TElmHandle& e = *SceneHandle->Elements[1][i];
      e.PicName = elements[i].name;
      e.FrameWidth = elements[i].w, e.FrameHeight = elements[i].h;
      e.X = static_cast<uint16_t>(elements[i].at.x - elements[i].pixelX);
      e.Y = static_cast<uint16_t>(elements[i].at.y - elements[i].pixelY);
    }
    TVH_Fight& f = Start(warKind, 990200);
    Ready();
    VH->SetUpBattleMap();
    ASSERT_EQ(f.areaSizeMinus1, 20);
    if (warKind == 8) {
      EXPECT_EQ(f.mapStructureCount, 2);
      EXPECT_EQ(f.mapStructures[0].kind, 50023);
      EXPECT_EQ(f.mapStructures[0].cellRow, 10);
      EXPECT_EQ(f.mapStructures[0].cellCol, 12);
      EXPECT_EQ(f.TerrainAt(10, 12)->obstacle, 99);
      EXPECT_EQ(f.mapStructures[1].kind, 50024);
      EXPECT_EQ(f.mapStructures[1].cellRow, 44) << "the wall's fixed rectangle";
    } else {
      EXPECT_EQ(f.mapStructureCount, 0);
      EXPECT_EQ(f.mapStructures[0].inUse, 0);
      EXPECT_NE(f.TerrainAt(10, 12)->obstacle, 99);
    }
    EXPECT_NE(f.TerrainAt(44, 44)->obstacle, 99) << "nothing past the area";
    EXPECT_NE(f.TerrainAt(43, 42)->obstacle, 99);
    VH->LeaveBattle();
    SceneHandle->LayerCount[1] = 0;
  }
}

TEST_F(BattleMapLoading, TheFixedObstaclesAreWrittenOverTheCopiedArea) {
  // (32, 70) is one of war kind 20's fixed obstacles, (32, 71) is not.
  const struct {
    uint8_t warKind;
    int32_t map;
    uint8_t listed, beside;
  } cases[] = {{20, 450100, 99, 1}, {20, 9601, 99, 1}, {7, 450100, 1, 1}};
  for (const auto& c : cases) {
    InstallScene("any", 1, 160, 2400);
    TVH_Fight& f = Start(c.warKind, c.map);
    Ready();
    VH->SetUpBattleMap();
    EXPECT_EQ(f.TerrainAt(32, 70)->obstacle, c.listed) << int(c.warKind) << " on " << c.map;
    EXPECT_EQ(f.TerrainAt(32, 71)->obstacle, c.beside) << int(c.warKind) << " on " << c.map;
    VH->LeaveBattle();
  }
}

TEST_F(BattleMapLoading, TheWarMapGatesOf9608And9612AreShut) {
  const struct {
    uint8_t warKind;
    int32_t map;
    uint8_t obstacle;
  } cases[] = {{5, 9608, 99}, {5, 9612, 99}, {5, 9609, 1}, {11, 9608, 1}};
  for (const auto& c : cases) {
    InstallScene("any", 1, 160, 2400);
    TVH_Fight& f = Start(c.warKind, c.map);
    Ready();
    VH->SetUpBattleMap();
    EXPECT_EQ(f.TerrainAt(88, 93)->obstacle, c.obstacle) << c.map;
    EXPECT_EQ(f.TerrainAt(119, 93)->obstacle, c.obstacle) << c.map;
    VH->LeaveBattle();
  }
}

// --- Listed maps -----------------------------------------------------------------------------

TEST_F(BattleMapLoading, ListedMapLoadsItsFiveEntries) {
  const testkit::TSampleRolEntries e = testkit::SampleRolEntries();
  const std::string name = std::to_string(testkit::kSampleListedMap);
  const struct {
    const char* path;
    const std::string& data;
  } archives[] = {{"rol\\Rol.mrg", e.placements}, {"rol\\Tlk.mrg", e.talk}, {"rol\\Sce.mrg", e.scene},
                  {"rol\\Beh.mrg", e.aiBlocks},   {"rol\\Lim.mrg", e.limits}};
  for (const auto& a : archives) {
    testkit::MrgWriter w;
    w.Add(name, a.data);
    dir.Write(a.path, w.Build());
  }
  SceneHandle->LoadSceneEntry("1101", testkit::EncodeSceneMap(testkit::SampleSceneMap()));
  TVH_Fight& f = Start(3, testkit::kSampleListedMap);
  Ready();
  VH->SetUpBattleMap();
  EXPECT_EQ(VH->battleSceneName, "1101");
  EXPECT_EQ(VH->rolAreaIndex, testkit::kSampleListedArea);
  EXPECT_EQ(f.sceneNumber, 1101);
  EXPECT_EQ(f.sceneOffsetX, -860);
  EXPECT_EQ(f.sceneBackground, 2);
  EXPECT_EQ(f.endRules[0].loseOnFall, 1);
  EXPECT_EQ(f.endRules[1].killKind, 20002);
  const std::vector<testkit::TSamplePlacement> placements = testkit::SamplePlacements();
  for (size_t i = 0; i < placements.size(); ++i) {
    EXPECT_EQ(f.placementList[i].kind, placements[i].kind) << i;
    if (placements[i].kind != 0) { EXPECT_EQ(f.CellAt(placements[i].row, placements[i].col)->placedKind, placements[i].kind); }
  }
  const auto talk = testkit::SampleRolTalk();
  for (size_t i = 0; i < talk.size(); ++i) {
    EXPECT_EQ(f.talkList[i].kind, talk[i].first) << i;
    EXPECT_EQ(f.talkList[i].text, talk[i].second) << i;
  }
  EXPECT_EQ(f.aiBlocks[0][1], 5);
  EXPECT_EQ(f.aiBlocks[4][1], 0);  // four blocks only
  // The area's sample cells, read column-major: start zones, exits and rocks.
  EXPECT_EQ(TerrainBytes(f, 10, 3), testkit::SampleBattleCell(10, 3));
  EXPECT_EQ(f.TerrainAt(10, 3)->startZone, 1);
  EXPECT_EQ(f.TerrainAt(10, 17)->startZone, 2);
  EXPECT_EQ(f.TerrainAt(10, 19)->exitMark, 1);
  EXPECT_EQ(f.TerrainAt(10, 10)->obstacle, 99);
  EXPECT_EQ(f.TerrainAt(0, 5)->inPlay, 0);
}

TEST_F(BattleMapLoading, TheSpecialSceneFlagLoadsOnlyTheListedScene) {
  const struct {
    int32_t map;
    uint32_t flag;
    uint8_t background;
  } cases[] = {{19002, 1, 0}, {19003, 1, 0}, {19002, 0, 7}, {19004, 1, 7}};
  for (const auto& c : cases) {
    std::string lim(52, '\0');
    lim[17] = 7;
    std::string sce = std::string(1, '\4') + "1101" + std::string(6, '\0') + std::string(1, '\0');
    testkit::MrgWriter limits, scenes;
    limits.Add(std::to_string(c.map), lim);
    scenes.Add(std::to_string(c.map), sce);
    dir.Write("rol\\Lim.mrg", limits.Build());
    dir.Write("rol\\Sce.mrg", scenes.Build());
    InstallScene("1101", 1);
    VH->screenState[124] = static_cast<int32_t>(c.flag | 0x100);
    TVH_Fight& f = Start(3, c.map);
    Ready();
    VH->SetUpBattleMap();
    EXPECT_EQ(VH->battleSceneName, "1101") << c.map;
    EXPECT_EQ(f.sceneBackground, c.background) << c.map << " " << c.flag;
    VH->LeaveBattle();
  }
}

TEST_F(BattleMapLoading, RolEntriesAreHeldToTheirLists) {
  TVH_Fight& f = Start(3, 1);
  auto record = [](uint8_t row, uint8_t col, int16_t kind, uint8_t value) {
    std::string r(8, '\0');
    r[0] = static_cast<char>(row);
    r[1] = static_cast<char>(col);
    r[2] = static_cast<char>(kind & 0xFF);
    r[3] = static_cast<char>((kind >> 8) & 0xFF);
    r[4] = static_cast<char>(value);
    return r;
  };
  // 300 records: 250 are read; one past 150 is stored but marks no cell.
  std::string entry = record(151, 3, 700, 4) + record(150, 150, 701, 5);
  for (int32_t i = 2; i < 300; ++i) entry += record(1, 1, static_cast<int16_t>(1000 + i), 1);
  battle_map::ApplyPlacements(f, entry);
  EXPECT_EQ(f.placementList[0].row, 151);
  EXPECT_EQ(f.placementList[0].kind, 700);
  EXPECT_EQ(f.CellAt(150, 150)->placedKind, 701);
  EXPECT_EQ(f.CellAt(150, 150)->placedValue, 5);
  EXPECT_EQ(f.placementList[249].kind, 1249);
  EXPECT_EQ(f.CellAt(1, 1)->placedKind, 1249);
  // Kind 0 ends the list after it is stored.
  battle_map::ApplyPlacements(f, record(2, 2, 0, 0) + record(3, 3, 55, 1));
  EXPECT_EQ(f.placementList[0].kind, 0);
  EXPECT_EQ(f.placementList[1].kind, 701);
  EXPECT_EQ(f.CellAt(3, 3)->placedKind, 0);
  // A short entry adds nothing.
  battle_map::ApplyPlacements(f, std::string(7, '\x09'));
  EXPECT_EQ(f.placementList[0].row, 2);

  // Talk: at most 64 records; entry 64 keeps the end.
  std::string talk;
  for (int32_t i = 0; i < 65; ++i) talk += std::string("\x01\x00", 2) + std::string(1, static_cast<char>(i)) + std::string(5, '\0');
  f.talkList[64] = {0, 0};
  battle_map::ApplyTalkList(f, talk);
  EXPECT_EQ(f.talkList[63].text, 63);
  EXPECT_EQ(f.talkList[64].kind, 0);
  EXPECT_EQ(f.talkList[64].text, 0);

  // AI blocks: 250 at most; a partial block is not read.
  std::string blocks(32 * 251 + 31, '\x05');
  blocks[32 * 249] = 9;
  battle_map::ApplyAiBlocks(f, blocks);
  EXPECT_EQ(f.aiBlocks[249][0], 9);

  // Limits: a short entry changes nothing.
  f.limitBytes[0][17] = 3;
  EXPECT_FALSE(battle_map::ApplyBattleLimits(f, std::string(51, '\x01')));
  EXPECT_EQ(f.limitBytes[0][17], 3);
  EXPECT_TRUE(battle_map::ApplyBattleLimits(f, std::string(52, '\x01')));
  EXPECT_EQ(f.limitBytes[1][25], 1);
}

TEST_F(BattleMapLoading, ListedScenesHoldTheirSizeAndNameRules) {
  const struct {
    std::string entry;
    bool parsed;
    const char* name;
    uint8_t area;
    int32_t number;
  } cases[] = {
      {std::string("\x05g1101") + std::string(5, '\0') + "\x02", true, "g1101", 2, 1101},
      {std::string("\x0c") + "123456789012", true, "1234567890", '1', 1234567890},
      {std::string("\x04") + "1101", false, "", 0, 0},
  };
  for (const auto& c : cases) {
    std::string name;
    uint8_t area = 0;
    EXPECT_EQ(battle_map::ParseSceneEntry(c.entry, name, area), c.parsed);
    if (!c.parsed) continue;
    EXPECT_EQ(name, c.name);
    EXPECT_EQ(area, c.area);
    EXPECT_EQ(battle_map::SceneNumberOfName(name), c.number);
  }
  EXPECT_EQ(battle_map::SceneNumberOfName("g99999999999"), 2147483647);
  EXPECT_EQ(battle_map::RolEntryName("C:\\data\\rol\\21001.xxx"), "21001");
  EXPECT_EQ(battle_map::RolEntryName("21001"), "21001");
}

TEST_F(BattleMapLoading, AListedAreaOf251CellsIsHeldTo250) {
  const std::string sce = std::string(1, '\4') + "1101" + std::string(6, '\0') + std::string(1, '\0');
  testkit::MrgWriter scenes;
  scenes.Add("21002", sce);
  dir.Write("rol\\Sce.mrg", scenes.Build());
  const struct {
    int32_t side;
    uint8_t last;
  } cases[] = {{251, 250}, {21, 21}, {0, 0}};
  for (const auto& c : cases) {
    InstallScene("1101", 1, c.side);
    TVH_Fight& f = Start(3, 21002);
    VH->LoadListedBattleScene(battle_map::RolPath(21002));
    EXPECT_EQ(f.areaSizeMinus1, c.last) << c.side;
    // The cell past the stored square is a reset cell.
    if (c.side == 21) { EXPECT_EQ(TerrainBytes(f, 21, 3), (Cell{0, 0, 0, 1})); }
    VH->LeaveBattle();
  }
}

TEST_F(BattleMapLoading, AListedAreaIndexNotInTheSceneLoadsNoTerrain) {
  const std::string sce = std::string(1, '\4') + "1101" + std::string(6, '\0') + std::string(1, '\x0c');
  testkit::MrgWriter scenes;
  scenes.Add("21003", sce);
  dir.Write("rol\\Sce.mrg", scenes.Build());
  InstallScene("1101", 2);
  TVH_Fight& f = Start(3, 21003);
  Ready();
  VH->SetUpBattleMap();
  EXPECT_EQ(VH->rolAreaIndex, 12);
  EXPECT_EQ(f.TerrainAt(3, 3)->inPlay, 0);
  EXPECT_NE(logs.ErrorText().find("no battle area 12"), std::string::npos);
  EXPECT_EQ(f.sideA[0].inUse, 1);
}

// --- Talk and sects -------------------------------------------------------------------------

TEST_F(BattleMapLoading, TheSectTable) {
  EXPECT_EQ(SectName(11), "武当派");
  EXPECT_EQ(SectTalkKind(11), 11001);
  EXPECT_EQ(SectTalkText(11, 0), 42212);
  EXPECT_EQ(SectTalkText(11, 1), 42224);
  EXPECT_EQ(SectTalkText(11, 2), 0);
  EXPECT_EQ(SectTalkKind(23), 23005);
  EXPECT_EQ(SectName(55), "江湖武学");
  for (int32_t code : {0, 9, 38, 51, 56, -1}) {
    EXPECT_EQ(SectName(code), "") << code;
    EXPECT_EQ(SectTalkKind(code), 0);
    EXPECT_EQ(SectTalkText(code, 0), 0);
  }
}

TEST_F(BattleMapLoading, TheDuelTalkFollowsTheTwoSects) {
  constexpr int32_t kOther = 7001;
  const struct {
    uint16_t own, other;
    std::vector<std::pair<int16_t, int32_t>> talk;
  } cases[] = {
      {11, 15, {{15001, 42214}, {11001, 42212}, {-1, 42222}, {0, 0}}},
      {11, 11, {{11001, 42224}, {11001, 42224}, {-1, 42234}, {0, 0}}},
      {11, 0, {{11001, 42212}, {-1, 42222}, {0, 0}}},
      {0, 15, {{15001, 42214}, {-1, 42222}, {0, 0}}},
      {0, 0, {{-1, 42234}, {0, 0}}},
  };
  PlayerManager->AddPlayer(character_test::kOwnId);
  PlayerManager->AddPlayer(kOther);
  Own().Player = DirectoryPlayer(character_test::kOwnId);
  Man(kOther).Player = DirectoryPlayer(kOther);
  for (const auto& c : cases) {
    Role->SetProfession(c.own);
    DirectoryPlayer(kOther)->SectId = c.other;
    TVH_Fight& f = Start(6, 110100);
    f.sideA[0].inUse = 1;
    f.sideA[0].characterId = f.sideA[0].fighterId = character_test::kOwnId;
    f.sideA[0].camp = 1;
    f.sideB[0].inUse = 1;
    f.sideB[0].characterId = f.sideB[0].fighterId = kOther;
    f.sideB[0].camp = 2;
    f.countA = f.countB = 1;
    VH->SetUpTalkList();
    EXPECT_EQ(f.selectedTalk, 1) << c.own << " " << c.other;
    for (size_t i = 0; i < c.talk.size(); ++i) {
      EXPECT_EQ(f.talkList[i].kind, c.talk[i].first) << c.own << " " << c.other << " entry " << i;
      EXPECT_EQ(f.talkList[i].text, c.talk[i].second) << c.own << " " << c.other << " entry " << i;
    }
    VH->LeaveBattle();
  }
}

TEST_F(BattleMapLoading, AnNpcOpponentSpeaksForItsNpcTableSect) {
  const uint16_t row = NpcIndexOf(700);
  ASSERT_NE(row, 0);
  NpcTable[row].Bytes[TNpcRecord::kSect] = 15;
  TVH_Fight& f = Start(6, 110100);
  f.sideA[0].inUse = 1;
  f.sideA[0].characterId = character_test::kOwnId;
  f.sideA[0].camp = 1;
  f.sideB[0].inUse = 1;
  f.sideB[0].characterId = 700;
  f.sideB[0].fighterId = 100000005;
  f.sideB[0].npcIndex = row;
  f.sideB[0].camp = 2;
  f.countA = f.countB = 1;
  VH->SetUpTalkList();
  EXPECT_EQ(f.talkList[0].kind, 15001);
  EXPECT_EQ(f.talkList[0].text, 42214);
  EXPECT_EQ(VH->FighterSectName(100000005, row), "华山派");
}

TEST_F(BattleMapLoading, WarKind9TalksThroughLoadBattleScene) {
  InstallScene("g12345", 1);
  TVH_Fight& f = Start(9, 12345);
  VH->LoadBattleScene(12345);
  EXPECT_EQ(f.talkList[0].kind, -1);
  EXPECT_EQ(f.talkList[0].text, 50475);
  EXPECT_EQ(f.talkList[1].kind, static_cast<int16_t>(38520));  // a 16-bit kind
  EXPECT_EQ(f.talkList[1].text, 50476);
  EXPECT_EQ(f.talkList[2].kind, 0);
}

// --- Sample data ------------------------------------------------------------------------------

TEST_F(BattleMapLoading, TheSampleSceneAreasLoadForTheDemoBattle) {
  SceneHandle->LoadSceneEntry("1101", testkit::EncodeSceneMap(testkit::SampleSceneMap()));
  ASSERT_EQ(SceneHandle->AreaCount, 2);
  TVH_Fight& f = Start(1, 110100);
  VH->LoadBattleScene(110100);
  EXPECT_EQ(f.areaSizeMinus1, testkit::kSampleAreaSide - 1);
  int32_t zone1 = 0, zone2 = 0, exits = 0, rocks = 0;
  for (int32_t r = 0; r <= f.areaSizeMinus1; ++r)
    for (int32_t c = 0; c <= f.areaSizeMinus1; ++c) {
      const TTerrainCell& t = *f.TerrainAt(r, c);
      EXPECT_EQ(TerrainBytes(f, r, c), testkit::SampleBattleCell(r, c)) << r << "," << c;
      zone1 += t.startZone == 1;
      zone2 += t.startZone == 2;
      exits += t.exitMark == 1;
      rocks += t.obstacle == 99;
    }
  EXPECT_EQ(zone1, 27);
  EXPECT_EQ(zone2, 27);
  EXPECT_EQ(exits, 6);
  EXPECT_EQ(rocks, 5);
}

}  // namespace battle_map_loading_test
