// The event NPC and the attribute weapons over the loopback: the sample
// map 1000's event NPC 节庆使者 stands hidden on its event spot until
// "#eventnpc" places it there, "#npcnotice" announces it, "#eventnpc off"
// takes it away again, and "#mall R" shows the mall's result notices;
// "#weapon" gives the own character a named attribute weapon with its
// notice.
#include <gtest/gtest.h>

#include <string>

#include "LoopbackDemo.h"
#include "SessionTestSupport.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/AttributeWeapons.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "testkit/EventScript.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"
#include "world/npcs/NpcTable.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/npcs/Tqo_NPCManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace activity_events_loopback_test {

using Script = testkit::EventScript;
using ActivityEventsLoopback = session_test::LoopbackDemo;

bool NoticeShown(const std::string& text) {
  if (!NoteLog) return false;
  for (size_t i = 0; i < NoteLog->SystemMessages.size(); ++i)
    if (NoteLog->SystemMessages[i].Text == text) return true;
  return false;
}

std::string AllNotices() {
  std::string out;
  for (size_t i = 0; NoteLog && i < NoteLog->SystemMessages.size(); ++i) out += NoteLog->SystemMessages[i].Text + "\n";
  return out;
}

const Tqo_NPC* EventNpc() { return NPCManager ? NPCManager->NpcOfNumber(testkit::kEventNpcNumber) : nullptr; }

TEST_F(ActivityEventsLoopback, TheEventNpcAppearsIsAnnouncedAndLeavesAtItsSpot) {
  // The sample map's NPCs and their kinds, as the sample data gives them
  // before the client starts.
  ASSERT_TRUE(testkit::WriteSampleMapNpcs(world.Data().Path()));
  LoadNpcTable(0);
  BuildNpcIdIndex();
  ASSERT_TRUE(LogInAtSampleArrival());
  ASSERT_TRUE(StepUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && Role && OwnMan() && EventNpc(); }))
      << world.ErrorLog();
  ASSERT_EQ(OwnMan()->MapNo, 1000);
  EXPECT_EQ(EventNpc()->Visible, 0) << "hidden until the server places it";

  Chat("#eventnpc");
  ASSERT_TRUE(StepUntil([] { return EventNpc() && EventNpc()->Visible == 1; })) << world.ErrorLog();
  EXPECT_EQ(EventNpc()->HomeX, testkit::kEventNpcX);
  EXPECT_EQ(EventNpc()->HomeY, testkit::kEventNpcY);
  EXPECT_EQ(PlayerManager->PlacedNpcs[0].Kind, Script::kEventNpc);
  EXPECT_EQ(PlayerManager->PlacedNpcs[0].Map, 1000);

  Chat("#npcnotice");
  ASSERT_TRUE(StepUntil([] { return NoticeShown("节庆使者 出现在蝴蝶谷864,768"); })) << world.ErrorLog() << AllNotices();

  Chat("#eventnpc off");
  ASSERT_TRUE(StepUntil([] { return EventNpc() && EventNpc()->Visible == 0; })) << world.ErrorLog();
  EXPECT_EQ(PlayerManager->PlacedNpcs[0].Kind, 0);
  // The clock's visibility pass keeps it hidden.
  NPCManager->RefreshVisibility();
  EXPECT_EQ(EventNpc()->Visible, 0);

  // The mall's results.
  Chat("#mall 3");
  ASSERT_TRUE(StepUntil([] { return NoticeShown("该物品已超过单日购买上限"); })) << world.ErrorLog();
  Chat("#mall 1");
  ASSERT_TRUE(StepUntil([] { return NoticeShown("购买成功"); })) << world.ErrorLog();
  EXPECT_TRUE(server.Faults.empty());
}

TEST_F(ActivityEventsLoopback, TheWeaponCommandGivesANamedAttributeWeapon) {
  ASSERT_TRUE(LogInAtSampleArrival());
  ASSERT_TRUE(StepUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && Role && OwnMan(); }))
      << world.ErrorLog();
  Chat("#weapon");
  ASSERT_TRUE(StepUntil([] { return NoticeShown("获得属性武器"); })) << world.ErrorLog();
  EXPECT_EQ(Session->RaisedWeapons[1].Serial, Script::kWeaponSerial);
  EXPECT_EQ(SpecialWeaponAttributeText(1, 1), "属性:视 +3");
  Chat("#wander 0");
  Chat("#eventnpc now");
  ASSERT_TRUE(StepUntil([&] { return !server.Faults.empty(); })) << world.ErrorLog();
  EXPECT_EQ(server.Faults.size(), 1u) << "only the word after #eventnpc is a fault";
}

}  // namespace activity_events_loopback_test
