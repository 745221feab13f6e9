// The battle controller and model: entering and leaving a battle, the
// model's own operations, the clocks, the shared random numbers, cell
// presence and marks, the grid geometry and the war-map actions.
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "battle/model/BattleClocks.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "core/ProgramRandom.h"
#include "media/TsoundForm.h"
#include "net/Tqo_Commute.h"
#include "platform/Clock.h"
#include "platform/SystemInfo.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/NpcServiceHooks.h"
#include "scene/TZil_KBuildingNPC.h"
#include "scene/TZil_KDraw.h"
#include "support/ZoneRecords.h"
#include "session/TControlBarState.h"
#include "session/TProgramSettings.h"
#include "support/CharacterWorld.h"
#include "testkit/FakeClock.h"
#include "testkit/WorldTableWriters.h"
#include "world/items/ItemTable.h"

namespace {

constexpr uint64_t kPlenty = 1ull << 32;

class BattleWorld : public character_test::CharacterWorld {
 protected:
  BattleWorld() {
    platform::SetClock(&clock);
    std::string file = testkit::ItemFileHeader();
    for (uint16_t id : {uint16_t{58494}, uint16_t{48038}, uint16_t{48039}}) file += testkit::ItemFileRecord(id, "item", 20);
    dir.Write("Dat\\Item3.dat", file);
    LoadItemTable(0);
    BuildItemIdIndex();
    SetProgramRandomHook([](int32_t) { return 0; });
    character_test::MakeSession();
    CreateGlobal(ProgramLifetime(), MsgSender, "MsgSender");
    CreateGlobal(ProgramLifetime(), SoundForm, "SoundForm", std::vector<std::string>{});
    CreateGlobal(ProgramLifetime(), VH, "VH");
    CreateGlobal(StageLifetime(), ControlBarState, "ControlBarState");
    platform::SetFreeMemoryBytes(kPlenty);
  }
  ~BattleWorld() override {
    platform::SetFreeMemoryBytes(0);
    SetProgramRandomHook(nullptr);
    ServiceWindowHooks.ShowPop5.Clear();
    platform::SetClock(nullptr);
  }
  std::vector<std::string> TakeQueued() {
    std::vector<std::string> out(Commute->PriorityQueue.begin(), Commute->PriorityQueue.end());
    out.insert(out.end(), Commute->NormalQueue.begin(), Commute->NormalQueue.end());
    Commute->PriorityQueue.clear();
    Commute->NormalQueue.clear();
    return out;
  }
  void Enter(uint8_t warKind, int32_t map = 0) {
    VH->warKind = warKind;
    VH->battleMapId = map;
    VH->EnterBattle();
  }
  testkit::FakeClock clock;
};

}  // namespace

TEST_F(BattleWorld, TheBattleMusicFollowsTheWarKindAndLeavingRestoresTheMapsTrack) {
  PlayMusic("Map1101");
  for (auto [kind, track] : {std::pair{32, "Fight3"}, {33, "Fight"}, {40, "Fight"}, {0, "Fight"}, {3, "Fight3"}}) {
    Enter(static_cast<uint8_t>(kind));
    ASSERT_NE(VH_Fight, nullptr);
    EXPECT_EQ(SoundForm->CurrentMusic(), track) << kind;
    VH->LeaveBattle();
    EXPECT_EQ(VH_Fight, nullptr);
    EXPECT_EQ(SoundForm->CurrentMusic(), "Map1101");
  }
  SceneCtrl->MapNumber = 9812;
  Enter(1);
  VH->LeaveBattle();
  EXPECT_EQ(SoundForm->CurrentMusic(), "sea");
}

TEST_F(BattleWorld, AFreshModelHasGaugeTimersForTheOwnFighterAndSideBOnly) {
  Enter(1);
  const TVH_Fight& f = *VH_Fight;
  EXPECT_TRUE(f.sideA[0].gaugeTimer);
  for (int s = 1; s < TVH_Fight::kSideSlots; ++s) ASSERT_FALSE(f.sideA[s].gaugeTimer) << s;
  for (int s = 0; s < TVH_Fight::kSideSlots; ++s) ASSERT_TRUE(f.sideB[s].gaugeTimer) << s;
  for (const TableStructure& b : f.buttons) EXPECT_TRUE(b.hoverTimer);
}

TEST_F(BattleWorld, TheFighterLimitFollowsTheWarKindAndBattleMap) {
  struct Case {
    uint8_t kind;
    int32_t map;
    uint8_t limit;
  } cases[] = {{12, 0, 250}, {1, 0, 50}, {3, 16016, 250}, {3, 21208, 55}, {3, 5602, 250}, {3, 1203, 50}, {28, 0, 250}};
  for (const Case& c : cases) {
    Enter(c.kind, c.map);
    EXPECT_EQ(VH_Fight->fighterLimit, c.limit) << int(c.kind) << " " << c.map;
    VH->LeaveBattle();
  }
}

TEST_F(BattleWorld, EnteringAgainKeepsTheModelAndClearsTheListedFlags) {
  Enter(1);
  TVH_Fight* first = VH_Fight;
  first->autoActive = first->escapeGranted = first->highestCamp = 7;
  first->watchTargetId = 9;
  first->battleEnded = 1;
  VH->torchCount = 3;
  VH->sceneReady = 1;
  Enter(1);
  EXPECT_EQ(VH_Fight, first);
  EXPECT_EQ(first->autoActive, 0);
  EXPECT_EQ(first->escapeGranted, 0);
  EXPECT_EQ(first->highestCamp, 0);
  EXPECT_EQ(first->watchTargetId, 0);
  EXPECT_EQ(first->battleEnded, 0);
  EXPECT_EQ(first->mouseX, 400);
  EXPECT_EQ(VH->torchCount, 0);
  EXPECT_EQ(VH->sceneReady, 0);
  EXPECT_EQ(VH->marksPending, 1);
  EXPECT_EQ(first->sideB[5].ownerSlot, -1);
}

TEST_F(BattleWorld, OnlyARiderIsToldToDismount) {
  Enter(1);
  EXPECT_TRUE(TakeQueued().empty());
  VH->LeaveBattle();
  Own().Riding = 1;
  Enter(1);
  const auto sent = TakeQueued();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(static_cast<uint8_t>(sent[0][0]), 0x9F);
}

TEST_F(BattleWorld, LowMemoryIsNeverTrueInABattleAndShowsItsNoticeOnlyWhenAsked) {
  platform::SetFreeMemoryBytes(3999999);
  EXPECT_TRUE(VH->LowMemory(0));
  EXPECT_TRUE(NoteLog->Notices.empty());
  EXPECT_TRUE(VH->LowMemory(1));
  ASSERT_EQ(NoteLog->Notices.size(), 1u);
  EXPECT_NE(NoteLog->Notices[0].Text.find("所剩记忆体不足"), std::string::npos);
  platform::SetFreeMemoryBytes(4000000);
  EXPECT_FALSE(VH->LowMemory(1));
  platform::SetFreeMemoryBytes(1);
  Enter(1);
  EXPECT_FALSE(VH->LowMemory(1));
  EXPECT_EQ(NoteLog->Notices.size(), 1u);
}

TEST_F(BattleWorld, SideAIndexOfIdSkipsUnusedSlotsAndThoseBeyondTheCount) {
  Enter(1);
  TVH_Fight& f = *VH_Fight;
  f.countA = 4;
  f.sideA[1].fighterId = 77;  // not in use
  f.sideA[2] = Human{};
  f.sideA[2].inUse = 1;
  f.sideA[2].fighterId = 77;
  f.sideA[3].inUse = 1;
  f.sideA[3].fighterId = 77;
  f.sideA[5].inUse = 1;
  f.sideA[5].fighterId = 88;
  EXPECT_EQ(f.SideAIndexOfId(77), 2);
  EXPECT_EQ(f.SideAIndexOfId(88), -1);
  f.NoteCamp(5);
  f.NoteCamp(3);
  EXPECT_EQ(f.highestCamp, 5);
  f.battleMapId = 9602;
  f.warKind = 2;
  EXPECT_TRUE(f.IsLargeWarKind());
  f.battleMapId = 9604;
  EXPECT_FALSE(f.IsLargeWarKind());
}

TEST_F(BattleWorld, TheCombinedListShowsTheLivingAndTheArenaMapsAreKnown) {
  Enter(1);
  TVH_Fight& f = *VH_Fight;
  f.countA = 2;
  f.countB = 2;
  f.sideA[0].characterId = Own().Id;
  f.sideA[0].warByte1 = 1;
  f.sideA[1].warByte1 = 1;  // neither placed nor of another war byte
  f.sideB[0].placement = 2;
  f.sideB[0].warByte1 = 1;
  f.sideB[1].fallen = 1;
  f.BuildCombinedList();
  EXPECT_EQ(f.combined[2].combinedSide, 2);
  EXPECT_TRUE(f.IsListedInCombined(0));
  EXPECT_FALSE(f.IsListedInCombined(1));
  EXPECT_TRUE(f.IsListedInCombined(2));
  EXPECT_FALSE(f.IsListedInCombined(3));
  EXPECT_FALSE(f.IsListedInCombined(500));
  EXPECT_FALSE(f.combined[2].gaugeTimer);  // the side's record keeps its clocks
  EXPECT_TRUE(f.sideB[0].gaugeTimer);
  SceneCtrl->MapNumber = 1751;
  EXPECT_TRUE(f.IsKillArenaScene());
  SceneCtrl->MapNumber = 1752;
  EXPECT_FALSE(f.IsKillArenaScene());
}

TEST_F(BattleWorld, TheFrameAnswersTheEndAndTheClocksFollowTheMapsHeight) {
  Enter(1);
  TVH_Fight& f = *VH_Fight;
  f.mapPixelWidth = 1000;
  f.mapPixelHeight = 800;
  f.StartClocks();
  EXPECT_EQ(f.areaSizeMinus1, 50);
  EXPECT_EQ(f.gridOriginX, 404);
  EXPECT_EQ(f.gridOriginY, -400);
  f.mapPixelHeight = 4095;
  f.StartClocks();
  EXPECT_EQ(f.areaSizeMinus1, 250);
  EXPECT_EQ(f.AutomationFrame(), 0);
  f.battleEnded = 1;
  EXPECT_EQ(f.AutomationFrame(), 1);
  VH->killCount = 3;
  VH->eventScore2 = 9;
  VH->ResetEventCounters();
  EXPECT_EQ(VH->killCount, 0);
  EXPECT_EQ(VH->eventScore2, 0);
}

TEST_F(BattleWorld, ResetMarksAReservedGameMasterOutsideWatchedBattles) {
  GmMode = 1;
  Role->RoleId = 2;
  Own().Id = 2;
  Session->OwnId = 2;
  for (auto [mode, mark] : {std::pair{6, 0}, {5, 1}}) {
    VH->requestMode = static_cast<uint8_t>(mode);
    Enter(1);
    VH_Fight->Reset();
    EXPECT_EQ(VH_Fight->gmMark, mark) << mode;
    VH->LeaveBattle();
  }
  GmMode = 0;
}

TEST_F(BattleWorld, DestroyPutsBackTheTextTheWeatherAndSendsTheReport) {
  Enter(1);
  VH_Fight->returnText = "x";
  SceneCtrl->SceneWeather = 2;
  SceneCtrl->WeatherOn = 1;
  Role->BattleReportValue = 10000;
  ASSERT_TRUE(Role->AddItem(58494, 0, 0, 0));
  TakeQueued();
  VH->LeaveBattle();
  EXPECT_EQ(ControlBarState->PlaceName, "x");
  EXPECT_EQ(SceneCtrl->WeatherOn, 0);
  EXPECT_EQ(SceneCtrl->SceneWeather, 0);
  const auto sent = TakeQueued();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent[0], std::string("\x31\x0F"));
}

TEST_F(BattleWorld, TheClocksRunOnTheWallClock) {
  FTime f;
  clock.Advance(499);
  EXPECT_FALSE(f.Passed(500));
  clock.Advance(1);
  EXPECT_TRUE(f.Passed(500));  // the mark is 0 until Mark runs
  FTime g;
  g.Mark();  // armed at creation: marks 0
  clock.Advance(300);
  g.Mark();  // disarmed: the mark stays 0
  EXPECT_TRUE(g.Passed(300));
  g.Mark();  // re-armed by Passed: marks 300
  EXPECT_FALSE(g.Passed(1));
  clock.Advance(1);
  EXPECT_TRUE(g.Passed(1));
  TGTime t;
  clock.SetWallTime(platform::MsToLocalTime(platform::LocalTimeToMs(clock.Now()) - 5000));
  EXPECT_EQ(t.ElapsedMs(), 1000000u);
  TGTime s;
  for (int i = 0; i < 2999; ++i) s.Tick();
  EXPECT_EQ(s.counter, 2999);
  s.Tick();
  EXPECT_EQ(s.counter, 0);
  TJumpTimeText j;
  j.Start(1, 30);
  EXPECT_TRUE(j.IsShowing());
  EXPECT_EQ(j.Text().substr(0, std::string("模拟比武再过 ").size()), "模拟比武再过 ");
  clock.Advance(1200);
  EXPECT_FALSE(j.IsShowing());
  EXPECT_EQ(j.active, 0);
}

TEST_F(BattleWorld, SharedRandomReadsTheDiagonal) {
  for (int r = 0; r < 256; ++r) VH->randomTable[static_cast<size_t>(r) * 256 + r] = static_cast<uint8_t>(r * 3 + 7);
  Enter(1);
  TVH_Fight& f = *VH_Fight;
  f.battleSeed = 1;
  EXPECT_EQ(f.SharedRandom(255, 10), 7 % 10);
  EXPECT_EQ(f.SharedRandom(4, 100), (5 * 3 + 7) % 100);
  for (int i = 0; i < 256; ++i) ASSERT_EQ(f.SharedRandom(static_cast<uint8_t>(i), 1), 0);
  EXPECT_EQ(f.SharedRandom(4, 0), 0);
}

namespace {

class Presence : public BattleWorld {
 protected:
  Presence() {
    Enter(1);
    for (auto& t : VH_Fight->terrain) t.inPlay = 1;
  }
  std::vector<uint16_t> Snapshot(uint8_t camp) {
    std::vector<uint16_t> v;
    for (int r = -1; r <= 250; ++r)
      for (int c = -1; c <= 250; ++c) v.push_back(VH_Fight->PresenceAt(r, c, camp));
    return v;
  }
};

}  // namespace

TEST_F(Presence, AddingThenRemovingRestoresEveryCounter) {
  TVH_Fight& f = *VH_Fight;
  for (uint8_t shape : {0, 3, 4, 5}) {
    f.AddCellPresence(1, 20, 20, 2, 0);
    const auto before = Snapshot(2);
    f.AddCellPresence(1, 10, 12, 2, shape);
    EXPECT_NE(Snapshot(2), before);
    f.RemoveCellPresence(1, 10, 12, 2, shape);
    EXPECT_EQ(Snapshot(2), before) << int(shape);
  }
  EXPECT_EQ(f.PresenceAt(20, 20, 2), 4 * 99);
  EXPECT_EQ(f.PresenceAt(19, 20, 2), 4);
}

TEST_F(Presence, StartZonesOutsidePlayAndTheGridsEdges) {
  TVH_Fight& f = *VH_Fight;
  f.TerrainAt(5, 5)->startZone = 1;
  f.AddCellPresence(0, 5, 5, 1, 0);
  EXPECT_EQ(f.PresenceAt(5, 5, 1), 0);
  EXPECT_EQ(f.PresenceAt(4, 5, 1), 1);
  f.AddCellPresence(1, 5, 5, 1, 0);
  EXPECT_EQ(f.PresenceAt(5, 5, 1), 99);
  f.TerrainAt(8, 8)->inPlay = 0;
  f.AddCellPresence(1, 8, 8, 1, 0);
  EXPECT_EQ(f.PresenceAt(8, 8, 1), 99);
  f.RemoveCellPresence(1, 8, 8, 1, 0);
  EXPECT_EQ(f.PresenceAt(8, 8, 1), 99);
  f.AddCellPresence(1, 0, 0, 3, 3);
  f.AddCellPresence(1, 250, 250, 3, 0);
  f.AddCellPresence(1, 250, 0, 3, 0);
  for (int c = -1; c <= 250; ++c) EXPECT_EQ(f.PresenceAt(-1, c, 3), 0);
  EXPECT_EQ(f.PresenceAt(0, 0, 3), 99);
  EXPECT_EQ(f.PresenceAt(249, 250, 3), 1);
  f.AddCellPresence(1, 3, 3, 254, 0);
  EXPECT_EQ(f.PresenceAt(3, 3, 254), 99);
  f.AddCellPresence(1, 3, 3, 255, 0);  // no such camp: nothing
  EXPECT_EQ(f.PresenceAt(3, 3, 255), 0);
  f.warKind = 3;
  f.battleMapId = 1203;
  f.AddCellPresence(1, 40, 40, 4, 5);
  EXPECT_EQ(f.PresenceAt(39, 40, 4), 1);  // as shape 0
  EXPECT_EQ(TVH_Fight::GridDistance(3, 4, 6, 0), 7);
}

TEST_F(Presence, CellMarkListsStayPackedAndHoldAHundred) {
  TVH_Fight& f = *VH_Fight;
  f.SetCellMark(1, 1, false, 5, 2);
  f.SetCellMark(2, 2, false, 6, 2);
  f.SetCellMark(3, 3, false, 7, 2);
  f.SetCellMark(1, 1, true, 0, 2);
  EXPECT_EQ(f.CellMarkCount(2), 2);
  EXPECT_EQ(f.CellMarkAt(2, 0)->col, 3);
  EXPECT_EQ(f.FindCellMark(2, 2, 2), 1);
  EXPECT_EQ(f.FindCellMark(4, 2, 2), -1);
  f.SetCellMark(9, 9, true, 0, 2);  // not there: nothing
  EXPECT_EQ(f.CellMarkCount(2), 2);
  for (int i = 0; i < 120; ++i) f.SetCellMark(static_cast<uint8_t>(i), 200, false, 1, 1);
  EXPECT_EQ(f.CellMarkCount(1), 100);
  EXPECT_EQ(f.FindCellMark(1, 110, 200), -1);
  EXPECT_EQ(f.CellMarkAt(1, 100), nullptr);
  EXPECT_EQ(f.CellAt(251, 0), nullptr);
  EXPECT_NE(f.CellAt(-1, -1), nullptr);
  EXPECT_EQ(f.SideA(250), nullptr);
  EXPECT_EQ(f.Combined(500), nullptr);
  EXPECT_EQ(f.Object(1501), nullptr);
}

TEST(BattleGrid, CellsAndPixelsConvertBothWays) {
  for (int r = 0; r <= 250; ++r)
    for (int c = 0; c <= 250; ++c) {
      const TVH::TPoint p = TVH::CellToScreen(r, c, 0, 0, 800, 600);
      ASSERT_EQ(TVH::ScreenToCell(p.x, p.y, 0, 0, 800, 600), (TVH::TCell{r, c})) << r << " " << c;
    }
  EXPECT_EQ(TVH::CellToScreen(0, 0, 0, 0, 800, 600), (TVH::TPoint{352, -284}));
  EXPECT_EQ(TVH::CellToScreen(0, 1, 0, 0, 800, 600), (TVH::TPoint{400, -268}));
  EXPECT_EQ(TVH::CellToScreen(1, 0, 0, 0, 800, 600), (TVH::TPoint{304, -268}));
  // The top corner row of a cell (dy = 0) is not inside it: the pixel
  // just right of cell (5, 5)'s top corner lies in its neighbour (4, 5).
  EXPECT_FALSE(TVH::PointInCell(5, 5, 0, 0, 800, 600, 353, -140));
  EXPECT_TRUE(TVH::PointInCell(4, 5, 0, 0, 800, 600, 353, -140));
  EXPECT_EQ(TVH::ScreenToCell(353, -140, 0, 0, 800, 600), (TVH::TCell{4, 5}));
  // Wherever the first guess misses, the neighbour holding the pixel is
  // found.
  int tried = 0;
  for (int32_t py = 0; py < 400; ++py)
    for (int32_t px = 0; px < 800; ++px) {
      const TVH::TCell got = TVH::ScreenToCell(px, py, 0, 0, 800, 600);
      if (TVH::PointInCell(got.row, got.col, 0, 0, 800, 600, px, py)) continue;
      ++tried;
      for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc)
          ASSERT_FALSE(TVH::PointInCell(got.row + dr, got.col + dc, 0, 0, 800, 600, px, py)) << px << " " << py;
    }
  EXPECT_GT(tried, 0);  // edge pixels belong to no cell
  EXPECT_EQ(TVH::ScreenToCell(-5000, -5000, 0, 0, 800, 600), (TVH::TCell{0, 0}));
  // Points and views at the ends of the 32-bit range find a cell far off
  // the grid without overflowing (the sanitizers would stop here).
  for (const int32_t v : {INT32_MIN, INT32_MAX})
    for (const int32_t o : {INT32_MIN, 0, INT32_MAX}) {
      const TVH::TCell far = TVH::ScreenToCell(v, v, o, o, 800, 600);
      EXPECT_GE(far.row, 0);
      EXPECT_GE(far.col, 0);
      EXPECT_FALSE(TVH::PointInCell(far.row, far.col, o, o, 800, 600, v, -v - 1));
    }
  EXPECT_EQ(TVH::HeightToAreaSize(800), 50);
  EXPECT_EQ(TVH::HeightToAreaSize(4095), 250);
  EXPECT_EQ(TVH::HeightToAreaSize(4016), 250);
  EXPECT_EQ(TVH::HeightToAreaSize(-16), 0);
  EXPECT_TRUE(TVH::IsCellInView(0, 0, 0, 300, 800, 600, 0, 1));
}

TEST_F(BattleWorld, WarMapEntryPointsAndActions) {
  SceneCtrl->MapNumber = 9610;
  uint16_t first = 0, second = 0;
  PickWarMapEntryPoint(0, first, second);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(first, 700 / 20 * 48);
  SceneCtrl->MapNumber = 9603;
  PickWarMapEntryPoint(1, first, second);
  EXPECT_EQ(first, 1200 / 20 * 48);
  EXPECT_EQ(second, (1185 + 350) / 20 * 48);

  TakeQueued();
  VH->EnterWarMapByPass();
  auto sent = TakeQueued();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(VH->requestKind, 1);
  EXPECT_EQ(VH->requestByte4, 2);
  EXPECT_EQ(VH->requestByte3, 1);
  EXPECT_EQ(VH->warKind, 5);
  EXPECT_EQ(VH->requestMode, 5);
  EXPECT_EQ(VH->battleMapId, 9603);
  EXPECT_EQ(SceneCtrl->FightRequestPending, 1);

  std::vector<std::pair<int32_t, int32_t>> popups;
  ServiceWindowHooks.ShowPop5.Set([&](int32_t k, int32_t rows) { popups.emplace_back(k, rows); });
  ASSERT_TRUE(Role->AddItem(48038, 0, 0, 0));
  ASSERT_TRUE(Role->AddItem(48039, 0, 0, 0));
  VH->EnterWarMapByPass();
  EXPECT_TRUE(TakeQueued().empty());
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0], (std::pair<int32_t, int32_t>{11, 3}));

  SceneCtrl->MapNumber = 9614;
  VH->EnterWarMapByPass();
  EXPECT_EQ(popups.size(), 1u);

  platform::SetFreeMemoryBytes(100);
  LeaveWarMap();
  EXPECT_TRUE(TakeQueued().empty());
  platform::SetFreeMemoryBytes(kPlenty);
  LeaveWarMap();
  EXPECT_EQ(TakeQueued().size(), 2u);
  EXPECT_EQ(VH->requestMode, 8);
  EXPECT_EQ(VH->warKind, 7);
  EXPECT_EQ(VH->battleMapId, 611100);
  VH->LeaveWarMapAlt();
  EXPECT_EQ(VH->requestMode, 6);
}

// An object stands on its anchor cell when that cell is in play and
// passable; the surroundings drawn are the cells of 7 x 7 around the anchor
// (held to the area) on which it stands.
TEST_F(BattleWorld, AnObjectsSurroundingsAreItsPassableAnchorCellInTheArea) {
  CreateGlobal(StageLifetime(), Zil_KDraw, "Zil_KDraw");
  Enter(5);
  TVH_Fight& f = *VH_Fight;
  f.areaSizeMinus1 = 50;
  f.viewX = 10;
  f.viewY = 20;
  struct Case {
    int32_t row, col;
    uint8_t inPlay, cost;
    bool stands, drawn;
  } cases[] = {{4, 6, 1, 98, true, true},
               {4, 6, 1, 99, false, false},
               {4, 6, 0, 0, false, false},
               {0, 0, 1, 0, true, true},
               {51, 3, 1, 0, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.row << " " << c.col << " " << int(c.inPlay) << " " << int(c.cost));
    TBattleObject& o = *f.Object(7);
    o.anchorRow = static_cast<uint16_t>(c.row);
    o.anchorCol = static_cast<uint16_t>(c.col);
    if (TTerrainCell* t = f.TerrainAt(c.row, c.col)) {
      t->inPlay = c.inPlay;
      t->obstacle = c.cost;
    }
    EXPECT_EQ(f.IsObjectAtCell(7, c.row, c.col), c.stands);
    EXPECT_FALSE(f.IsObjectAtCell(7, c.row + 1, c.col));
    Zil_KDraw->DrawnCells.clear();
    VH->DrawObjectSurroundings(7);
    const std::vector<std::string> want = c.drawn ? std::vector<std::string>{std::to_string(c.row) + " " +
                                                                              std::to_string(c.col) + " -10 -20"}
                                                   : std::vector<std::string>{};
    EXPECT_EQ(Zil_KDraw->DrawnCells, want);
  }
  EXPECT_FALSE(f.IsObjectAtCell(1501, 0, 0));
  EXPECT_FALSE(f.IsObjectAtCell(-1, 0, 0));
  VH->DrawObjectSurroundings(1501);  // nothing, logged
  VH->LeaveBattle();
}

// A visible headquarters item's animating object is drawn frame by frame;
// past frame 20 it stops, and without hit points it is destroyed with its
// zone item. Only war kinds 5 and 15 animate.
TEST_F(BattleWorld, AnimatingStructuresRunTwentyFramesAndAnEmptyOneIsDestroyed) {
  CreateGlobal(StageLifetime(), Zil_KDraw, "Zil_KDraw");
  struct Case {
    uint8_t warKind;
    int32_t durability;
    bool animates, destroyed;
  } cases[] = {{5, 0, true, true}, {15, 10, true, false}, {11, 0, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.warKind));
    Enter(c.warKind);
    TVH_Fight& f = *VH_Fight;
    testing_support::PutZoneRecords({testing_support::ZoneRecord(0, 1, 3, 2), testing_support::ZoneRecord(0, 4, 6, 5)});
    Zil_KDraw->VisibleItems = {{1, 9}, {0, 8}};
    Zil_KDraw->DrawnItems.clear();
    TBattleObject& o = *f.Object(9);
    o.animState = 2;
    o.frame = 0;
    o.durability = c.durability;
    f.Object(8)->animState = 1;  // not animating
    for (int i = 0; i < 21; ++i) VH->AnimateStructures();
    EXPECT_EQ(Zil_KDraw->DrawnItems.size(), c.animates ? 21u : 0u);
    if (c.animates) {
      EXPECT_EQ(Zil_KDraw->DrawnItems.front(), "0 0 0");
    }
    EXPECT_EQ(o.frame, c.animates ? 21 : 0);
    EXPECT_EQ(Zil_KDraw->FrameByte, c.animates ? 21 : Zil_KDraw->FrameByte);
    EXPECT_EQ(o.animState, c.animates ? 0 : 2);
    EXPECT_EQ(o.state, c.destroyed ? 2 : 0);
    EXPECT_EQ(Zil_KBuildingNPC->Record(TZil_KBuildingNPC::kShown, 1).State, c.destroyed ? 2 : 0);
    EXPECT_EQ(Zil_KBuildingNPC->Record(TZil_KBuildingNPC::kShown, 0).State, 0);
    VH->AnimateStructures();
    EXPECT_EQ(Zil_KDraw->DrawnItems.size(), c.animates ? 21u : 0u) << "a stopped object is not drawn";
    VH->LeaveBattle();
  }
}
