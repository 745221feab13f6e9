// The map's objects end to end: after the login on the sample tile map 1000
// the NPC table holds the NPCs of the map's object file at their cells of 48
// pixels, and the smith says the idle lines of the text archive.
#include <gtest/gtest.h>

#include <string>

#include "SessionTestSupport.h"
#include "NpcTalkSteps.h"
#include "scene/TZil_EventPack.h"
#include "scene/TZil_objArray.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "testkit/AccountScript.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"
#include "world/npcs/Tqo_NPC.h"
#include "world/npcs/Tqo_NPCManager.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

using session_test::SessionWorld;

namespace {

// The sample data, the loopback server and a login that ends on map 1000.
struct MapObjectsLogin : ::testing::Test {
  void LogIn() {
    ASSERT_TRUE(testkit::WriteSampleMapNpcs(world.Data().Path()));
    accounts.Accounts["player"] = {"secret1", "侠客"};
    server.MapNumber = 1000;
    const int port = server.Start();
    ASSERT_GT(port, 0);
    world.LoginAtLoopback(port);
    ASSERT_TRUE(world.StepUntil(
        [] { return SceneCtrl && SceneCtrl->MapNumber == 1000 && SceneCtrl->SceneChanging == 0; }, 20));
  }
  SessionWorld world;
  testkit::TestGameServer server;
  testkit::AccountScript accounts{server};
};

}  // namespace

TEST_F(MapObjectsLogin, TheObjectFilesNpcsStandAtTheirCellsOnMap1000) {
  ASSERT_NO_FATAL_FAILURE(LogIn());
  ASSERT_NE(Zil_objArray, nullptr);
  EXPECT_EQ(Zil_Event->IsSceneMap, 0);
  // Twenty-three NPCs (with the two guards of the headquarters, the jail
  // warden, the mercenary merchant, the appearance NPC, the tournament
  // herald, the escort agency's keeper, the post office's master, the
  // amusement host, the lottery seller, the skills master, the ticket clerk,
  // the timetable keeper, the tournament clerk, the role-play host, the
  // event NPC and the materials merchant), a door, an encounter area, a
  // monster.
  EXPECT_EQ(Zil_objArray->ObjCount, 26);
  EXPECT_EQ(Zil_Event->MonsterCount, 1);
  ASSERT_EQ(NPCManager->Count, 23);
  struct Expected {
    uint16_t number;
    int32_t x, y;
  } expected[] = {{1, 1152, 940 / 48 * 48}, {2, 768, 1110 / 48 * 48}, {3, 1296, 1110 / 48 * 48},
                   {4, 1008, 940 / 48 * 48}, {5, 1008, 1010 / 48 * 48},
                   {6, 1200, 1110 / 48 * 48}, {7, 1344, 1180 / 48 * 48},
                   {8, 1392, 1060 / 48 * 48}, {9, 1440, 1180 / 48 * 48},
                   {23, 1008, 1120 / 48 * 48}, {24, 900 / 48 * 48, 1060 / 48 * 48},
                   {26, 1260 / 48 * 48, 1180 / 48 * 48}, {35, 1150 / 48 * 48, 880 / 48 * 48},
                   {36, 1050 / 48 * 48, 880 / 48 * 48}, {37, 1200, 880 / 48 * 48},
                   {41, 950 / 48 * 48, 880 / 48 * 48}, {44, 1296, 880 / 48 * 48},
                   {50, 1000 / 48 * 48, 1300 / 48 * 48}, {51, 1100 / 48 * 48, 1300 / 48 * 48},
                   {57, 1392, 880 / 48 * 48}, {58, 1550 / 48 * 48, 880 / 48 * 48},
                   {59, 864, 768}};
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.number);
    const Tqo_NPC* npc = NPCManager->NpcOfNumber(e.number);
    ASSERT_NE(npc, nullptr);
    EXPECT_EQ(npc->HomeX, e.x);
    EXPECT_EQ(npc->HomeY, e.y);
  }
  EXPECT_EQ(NPCManager->NpcOfNumber(1)->Chatter, "打铁咯！上好的刀剑！");
  EXPECT_TRUE(server.Faults.empty());
}

// The door of map 1000 leads to the scene map 1001 and its door back; the
// flower girl's greeting is decided by the server, and its notice shows.
TEST_F(MapObjectsLogin, TheDoorsLeadToTheSceneMapAndBackAndTheServersDecisionShows) {
  ASSERT_NO_FATAL_FAILURE(LogIn());
  // Into the door (cells 29, 18 of 48 pixels).
  qo_Mans->MyRole->PlaceAt(29 * 48 + 10, 18 * 48 + 10, 4);
  ASSERT_TRUE(world.StepUntil([] { return SceneCtrl->MapNumber == 1001 && SceneCtrl->SceneChanging == 0; }, 200));
  EXPECT_EQ(SceneCtrl->SceneMode, 1);
  EXPECT_EQ(Zil_Event->IsSceneMap, 1);
  EXPECT_EQ(qo_Mans->MyRole->X(), 55 * 20 + 10);
  // Back through the door of the scene map (cells 70, 45 of 20 pixels).
  qo_Mans->MyRole->PlaceAt(70 * 20 + 5, 45 * 20 + 5, 4);
  ASSERT_TRUE(world.StepUntil([] { return SceneCtrl->MapNumber == 1000 && SceneCtrl->SceneChanging == 0; }, 200));
  EXPECT_EQ(Zil_Event->IsSceneMap, 0);
  // The flower girl.
  Tqo_NPC* girl = NPCManager->NpcOfNumber(3);
  ASSERT_NE(girl, nullptr);
  ASSERT_TRUE(session_test::PressNpc(world, *girl));
  EXPECT_EQ(Zil_Event->WaitDecision, 1);
  ASSERT_TRUE(world.StepUntil(
      [] {
        for (const TNoteNotice& n : NoteLog->Notices)
          if (n.Text == "花儿开得正好，送你一朵。") return true;
        return false;
      },
      200));
  ASSERT_TRUE(world.StepUntil([&] { return !accounts.World.Reports.empty(); }, 100));
  EXPECT_EQ(accounts.World.DecisionsAsked, (std::vector<uint16_t>{5}));
  EXPECT_EQ(accounts.World.Reports[0], (std::pair<uint16_t, uint16_t>{5, 5}));
  EXPECT_TRUE(server.Faults.empty());
}
