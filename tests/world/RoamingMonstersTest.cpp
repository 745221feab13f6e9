// Roaming monsters on the injected clock with a fixed random source: the
// leash square, the encounter repeat, lost chases, the other chasers, a
// chased character that leaves, the chase's straight legs, the orders and
// the slot table's bounds.
#include <gtest/gtest.h>

#include <vector>

#include "core/ProgramRandom.h"
#include "net/Tqo_Commute.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/TZil_Draw.h"
#include "scene/TZil_EventPack.h"
#include "scene/TZil_objArray.h"
#include "support/CharacterWorld.h"
#include "support/TestSupport.h"
#include "world/map/Tqo_FindPath.h"
#include "world/npcs/Tqo_HunterManager.h"

using character_test::CharacterWorld;
using testing_support::ToHex;

namespace {

struct Monsters : CharacterWorld {
  Monsters() {
    character_test::MakeSession();
    CreateGlobal(ProgramLifetime(), MsgSender, "MsgSender");
    CreateGlobal(StageLifetime(), PathFinders, "PathFinders");
    CreateGlobal(StageLifetime(), Zil_Draw, "Zil_Draw");
    CreateGlobal(StageLifetime(), Zil_Event, "Zil_Event");
    // The monsters' map objects, without requirements.
    CreateGlobal(StageLifetime(), Zil_objArray, "Zil_objArray");
    CreateGlobal(StageLifetime(), HunterManager, "HunterManager");
    Zil_Draw->SetWalkGrid(300, 300, std::vector<uint8_t>(300 * 300, 0));
    SetProgramRandomHook([](int32_t range) { return range / 2; });
  }
  ~Monsters() override { SetProgramRandomHook(nullptr); }
  std::vector<std::string> Sent() {
    std::vector<std::string> out;
    for (const std::string& r : Commute->PriorityQueue) out.push_back(ToHex(r));
    for (const std::string& r : Commute->NormalQueue) out.push_back(ToHex(r));
    Commute->PriorityQueue.clear();
    Commute->NormalQueue.clear();
    return out;
  }
  // A monster of number `number` at home (x, y).
  Tqo_Hunter& Add(uint16_t number, int32_t x, int32_t y) {
    Tqo_Hunter& h = *HunterManager->HunterAt(HunterManager->AddHunter(number, 7, 50001));
    h.X = h.HomeX = h.TargetX = h.LegStartX = x;
    h.Y = h.HomeY = h.TargetY = h.LegStartY = y;
    h.ShowFrom[3] = 255;
    return h;
  }
  void Run(int64_t ms) {
    for (int64_t t = 0; t < ms; t += 20) {
      Advance(20);
      HunterManager->UpdateAll();
    }
  }
};

}  // namespace

TEST_F(Monsters, OutsideTheLeashSquareNoEncounterStarts) {
  Tqo_Hunter& h = Add(3, 1000, 1000);
  h.HomeX = 1400;  // the leash square reaches to x 950..1849
  Own().PlaceAt(940, 1000, 4);  // 60 px from the monster, outside the square
  Run(20000);
  EXPECT_TRUE(Sent().empty());
  EXPECT_NE(h.State, Tqo_Hunter::kEncounter);
}

TEST_F(Monsters, AnEncounterIsReportedAndRepeatsOnlyAfterTwoSeconds) {
  Tqo_Hunter& h = Add(3, 1000, 1000);
  Own().PlaceAt(1100, 1000, 4);
  EXPECT_FALSE(h.EncounterTest());  // the cool-down of the creation
  Advance(7001);
  ASSERT_TRUE(h.EncounterTest());
  EXPECT_EQ(h.State, Tqo_Hunter::kEncounter);
  EXPECT_EQ(Sent(), std::vector<std::string>{"82 03 00"});
  h.State = Tqo_Hunter::kIdle;
  Advance(2000);
  EXPECT_FALSE(h.EncounterTest());
  Advance(1);
  EXPECT_TRUE(h.EncounterTest());
  // A battle body reports nothing, though the state changes.
  h.State = Tqo_Hunter::kIdle;
  Own().SetPlayerBattleLook(12);
  Advance(2001);
  EXPECT_TRUE(h.EncounterTest());
  EXPECT_EQ(Sent(), std::vector<std::string>{"82 03 00"});
}

TEST_F(Monsters, ALostChaseIsReportedAtOnceAndEveryFourSeconds) {
  Tqo_Hunter& h = Add(5, 1000, 1000);
  Own().PlaceAt(1100, 1000, 4);
  HunterManager->SetHunterState(5, 1, character_test::kOwnId);
  ASSERT_EQ(h.State, Tqo_Hunter::kChasing);
  EXPECT_EQ(h.FrameInterval, 90);
  Own().PlaceAt(1000 + 900, 1000, 4);
  Run(20);
  EXPECT_EQ(h.State, Tqo_Hunter::kLost);
  EXPECT_EQ(Sent(), std::vector<std::string>{"83 05 00"});
  Run(4000);
  EXPECT_TRUE(Sent().empty());
  Run(20);
  EXPECT_EQ(Sent(), std::vector<std::string>{"83 05 00"});
  HunterManager->SetTarget(5, 3, 0);
  EXPECT_EQ(h.State, Tqo_Hunter::kIdle);
  EXPECT_EQ(h.ChaseId, 0);
  Run(8000);
  for (const std::string& s : Sent()) EXPECT_NE(s.substr(0, 2), "83");
}

TEST_F(Monsters, StopOtherChasersPutsThemHomeAtOnce) {
  Tqo_Hunter& a = Add(1, 1000, 1000);
  Tqo_Hunter& b = Add(2, 1200, 1000);
  Own().PlaceAt(1100, 1100, 4);
  HunterManager->SetHunterState(1, 1, character_test::kOwnId);
  HunterManager->SetHunterState(2, 1, character_test::kOwnId);
  b.X = 1150;
  b.Y = 1080;
  a.X = 1050;
  Sent();
  HunterManager->StopOtherChasers(1);
  EXPECT_EQ(std::make_tuple(b.X, b.Y, b.TargetX, b.State), std::make_tuple(1200, 1000, 1200, Tqo_Hunter::kLost));
  EXPECT_EQ(std::make_pair(a.X, a.State), std::make_pair(1050, Tqo_Hunter::kChasing));
  EXPECT_EQ(Sent(), std::vector<std::string>{"83 02 00"});
}

TEST_F(Monsters, AChasedCharacterThatLeavesLeavesNothingBehind) {
  Tqo_Hunter& h = Add(4, 1000, 1000);
  Man(700).PlaceAt(1200, 1000, 4);
  HunterManager->SetHunterState(4, 1, 700);
  ASSERT_EQ(h.State, Tqo_Hunter::kChasing);
  Run(200);
  const int32_t x = h.X;
  Sent();
  qo_Mans->RemoveMan(700);
  Run(5000);
  EXPECT_EQ(h.X, x);
  EXPECT_EQ(h.State, Tqo_Hunter::kChasing);
  EXPECT_TRUE(Sent().empty());
  // An order for a character not on the map is ignored.
  HunterManager->SetHunterState(4, 3, 0);
  HunterManager->SetHunterState(4, 1, 700);
  EXPECT_EQ(h.State, Tqo_Hunter::kIdle);
}

TEST_F(Monsters, TheChaseWalksStraightThroughBlockedCells) {
  Tqo_Hunter& h = Add(6, 1000, 1000);
  Own().PlaceAt(1400, 1000, 4);
  HunterManager->SetHunterState(6, 1, character_test::kOwnId);
  ASSERT_EQ(std::make_pair(h.TargetX, h.TargetY), std::make_pair(1400, 1000));
  // A wall across the straight leg, after the path was found.
  for (int32_t y = 900; y < 1100; y += 16) Zil_Draw->SetWalkCell(1200, y, true);
  ASSERT_TRUE(Zil_Draw->IsCellBlocked(1200 / 16, 1000 / 16));
  Run(1600);
  EXPECT_GT(h.X, 1216);
  EXPECT_EQ(h.Y, 1000);
  EXPECT_EQ(h.State, Tqo_Hunter::kChasing);
}

TEST_F(Monsters, PathsAroundWallsAndOutsideTheWindow) {
  // A wall with a gap: the next turning point leads to the gap.
  for (int32_t cy = 40; cy < 90; ++cy)
    if (cy != 80) Zil_Draw->SetWalkCell(70 * 16, cy * 16, true);
  TPathPoint goal{1300, 1000};
  HunterManager->FindTilePath(1000, 1000, 50001, goal);
  EXPECT_NE(std::make_pair(goal.X, goal.Y), std::make_pair(1300, 1000));
  EXPECT_NE(goal.X, -1);
  // A goal beyond the window: no path.
  TPathPoint far{1000 + 49 * 16, 1000};
  HunterManager->FindTilePath(1000, 1000, 50001, far);
  EXPECT_EQ(std::make_pair(far.X, far.Y), std::make_pair(-1, -1));
  // The same cell: the goal itself.
  TPathPoint near{1005, 1003};
  HunterManager->FindTilePath(1000, 1000, 50001, near);
  EXPECT_EQ(std::make_pair(near.X, near.Y), std::make_pair(1005, 1003));
}

TEST_F(Monsters, SlotsOrdersAndTheTimeWindow) {
  for (int32_t i = 0; i < Tqo_HunterManager::kSlots; ++i) ASSERT_EQ(HunterManager->AddHunter(1, 0, 50001), i);
  EXPECT_EQ(HunterManager->AddHunter(1, 0, 50001), -1);
  EXPECT_EQ(HunterManager->Top, Tqo_HunterManager::kSlots);
  EXPECT_EQ(HunterManager->HunterAt(Tqo_HunterManager::kSlots), nullptr);
  EXPECT_EQ(HunterManager->HunterAt(-1), nullptr);
  EXPECT_NE(HunterManager->HunterAt(Tqo_HunterManager::kSlots - 1), nullptr);
  HunterManager->Clear();
  EXPECT_EQ(HunterManager->HunterAt(0), nullptr);

  Tqo_Hunter& h = Add(9, 1000, 1000);
  HunterManager->SetHunterState(9, 0, 0);
  EXPECT_EQ(std::make_pair(h.State, h.Visible), std::make_pair(Tqo_Hunter::kGone, uint8_t{0}));
  h.X = 1300;
  HunterManager->ResetAll();
  EXPECT_EQ(std::make_tuple(h.X, h.State, h.Visible), std::make_tuple(1000, Tqo_Hunter::kIdle, uint8_t{1}));
  HunterManager->SetHunterState(9, 2, 0);
  HunterManager->ResetAll();
  EXPECT_EQ(h.State, Tqo_Hunter::kFighting);
  HunterManager->SetHunterState(77, 0, 0);  // no such monster: nothing

  struct Case {
    uint8_t from, until, now;
    uint8_t visible;
  } cases[] = {{255, 0, 5, 1}, {4, 4, 4, 1}, {4, 4, 5, 0}, {2, 6, 6, 1}, {2, 6, 7, 0}, {10, 1, 11, 1}, {10, 1, 1, 1},
               {10, 1, 5, 0}};
  for (const Case& c : cases) {
    h.ShowFrom[3] = c.from;
    h.ShowUntil[3] = c.until;
    SceneCtrl->Shichen = c.now;
    h.ApplyTimeWindow();
    EXPECT_EQ(h.Visible, c.visible) << int(c.from) << "-" << int(c.until) << " at " << int(c.now);
  }
}

TEST_F(Monsters, MapPlacementsBecomeMonsters) {
  MonsterEntry p;
  p.ObjID = 12;
  p.PicId = 50001;
  p.ObjName = "野狼";
  p.CellX = 20;
  p.CellY = 30;
  p.Facing = 2;
  p.Bytes5A[3] = 255;
  Zil_Event->MonsterDirectory.Writable(0) = Zil_Event->MonsterDirectory.Writable(1) = p;
  Zil_Event->MonsterCount = 2;
  HunterManager->Refresh(1001);
  ASSERT_EQ(HunterManager->Top, 2);
  const Tqo_Hunter& h = *HunterManager->HunterAt(1);
  EXPECT_EQ(std::make_tuple(h.Number, h.EventNumber, h.Name, h.X, h.Y, h.HomeX, h.Direction),
            std::make_tuple(uint16_t{1}, uint16_t{12}, std::string("野狼"), 960, 1440, 960, uint8_t{2}));
}
