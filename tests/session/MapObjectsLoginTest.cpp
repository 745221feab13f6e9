// The map's objects end to end: after the login on the sample tile map 1000
// the NPC table holds the NPCs of the map's object file at their cells of 48
// pixels, and the smith says the idle lines of the text archive.
#include <gtest/gtest.h>

#include <string>

#include "SessionTestSupport.h"
#include "scene/TZil_EventPack.h"
#include "scene/TZil_objArray.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/AccountScript.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"
#include "world/Tqo_NPC.h"
#include "world/Tqo_NPCManager.h"

using session_test::SessionWorld;

TEST(MapObjectsLogin, TheObjectFilesNpcsStandAtTheirCellsOnMap1000) {
  SessionWorld world;
  ASSERT_TRUE(testkit::WriteSampleMapNpcs(world.Data().Path()));
  testkit::TestGameServer server;
  testkit::AccountScript accounts(server);
  accounts.Accounts["player"] = {"secret1", "侠客"};
  server.MapNumber = 1000;
  const int port = server.Start();
  ASSERT_GT(port, 0);
  world.LoginAtLoopback(port);
  ASSERT_TRUE(world.StepUntil(
      [] { return SceneCtrl && SceneCtrl->MapNumber == 1000 && SceneCtrl->SceneChanging == 0; }, 20));
  ASSERT_NE(Zil_objArray, nullptr);
  EXPECT_EQ(Zil_Event->IsSceneMap, 0);
  EXPECT_EQ(Zil_objArray->ObjCount, 6);  // three NPCs, a door, an encounter area, a monster
  EXPECT_EQ(Zil_Event->MonsterCount, 1);
  ASSERT_EQ(NPCManager->Count, 3);
  struct Expected {
    uint16_t number;
    int32_t x, y;
  } expected[] = {{1, 1200 / 48 * 48, 940 / 48 * 48}, {2, 960 / 48 * 48, 1100 / 48 * 48}, {3, 1240 / 48 * 48, 1060 / 48 * 48}};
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
