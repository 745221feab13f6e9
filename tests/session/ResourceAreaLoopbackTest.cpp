// The resource-area family over the loopback test server: "#prospect"
// opens the radar and the later value reaches it, "#champions" names the
// vacant champion, "#confess" has player 10002 confess (asked or declined
// by the online time), "#ownstall" fills and opens the own stall and
// "#playerstall" places 10002's stall at its place.
#include <gtest/gtest.h>

#include <string>

#include "LoopbackDemo.h"
#include "SessionTestSupport.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "testkit/ResourceScript.h"
#include "windows/lifeskills/Tmek_Radar.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/objects/TDru_ItemNpcManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace resource_area_loopback_test {

using ResourceAreaLoopback = session_test::LoopbackDemo;
using Script = testkit::ResourceScript;

bool NoticeShown(const std::string& text) {
  if (!NoteLog) return false;
  for (const TSystemMessage& m : NoteLog->SystemMessages)
    if (m.Text == text) return true;
  return false;
}

TEST_F(ResourceAreaLoopback, TheRadarChampionsConfessionAndStallsArrive) {
  ASSERT_TRUE(LogInAtSampleArrival());
  ASSERT_TRUE(StepUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && Role && OwnMan() && Session; }))
      << world.ErrorLog();

  Chat("#prospect");
  ASSERT_TRUE(StepUntil([] { return mek_Radar && mek_Radar->Level == Script::kRadarValueLater; })) << world.ErrorLog();
  EXPECT_EQ(mek_Radar->ZoneId, Script::kRadarZone);

  Chat("#champions");
  ASSERT_TRUE(StepUntil([] { return Session->Champions[1].Name == "从缺"; })) << world.ErrorLog();
  EXPECT_EQ(Session->Champions[0].Name, "李逍遥");
  EXPECT_EQ(Session->Champions[2].Look, 2);

  ASSERT_TRUE(StepUntil([] { return ManOfId(Script::kConfessor) != nullptr; })) << world.ErrorLog();
  Chat("#confess");
  if (Session->OnlineSeconds >= 1200) {
    ASSERT_TRUE(StepUntil([] { return OKCancelForm && OKCancelForm->Visible; })) << world.ErrorLog();
    EXPECT_EQ(OKCancelForm->IntTag, Script::kConfessor);
  } else {
    ASSERT_TRUE(StepUntil([] { return NoticeShown("上线时数不足"); })) << world.ErrorLog();
  }

  Chat("#ownstall");
  ASSERT_TRUE(StepUntil([] { return ControlForm && ControlForm->StallTermExpired == 1; })) << world.ErrorLog();
  const int32_t place = Role->StallItemIndex(Script::kOwnStallItem, 0);
  ASSERT_GE(place, 0);
  EXPECT_EQ(Role->StallPlace(place)->StallAmount, Script::kOwnStallCount);

  Chat("#playerstall");
  ASSERT_TRUE(StepUntil([] {
    const Tqo_Man* man = ManOfId(Script::kConfessor);
    return man && man->StallLook == Script::kPlayerStallKind;
  })) << world.ErrorLog();
  const Tqo_Man* owner = ManOfId(Script::kConfessor);
  EXPECT_EQ(owner->SignX, owner->X());
  EXPECT_EQ(owner->TitleLines[0], Script::kStallLine);
  EXPECT_NE(Dru_ItemNpcManager, nullptr);
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace resource_area_loopback_test
