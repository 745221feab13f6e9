// The headquarters grounds over the loopback: "#goto 9601 X Y" enters the
// grounds in scene mode 6, the zone loads scene "1234" with its span, the
// server's layout [B4 08] places the wall run, the towers, the gate, the
// bed and the cabinets, the fixed banners and the beast seat come with it,
// the wall run joins, and a press on the bed asks to rest; yes sends
// [94 06], which the server answers with a notice.
#include <gtest/gtest.h>

#include <string>

#include "BagClickDemo.h"
#include "SessionTestSupport.h"
#include "scene/LBW_SceneHandle.h"
#include "scene/TZil_KBuildingNPC.h"
#include "scene/TZil_KDraw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "support/RecordingSink.h"
#include "testkit/HeadquartersZonePictures.h"
#include "testkit/HeadquartersZoneScript.h"
#include "testkit/SceneMapWriter.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/Tqo_OKCancelForm.h"
#include "world/TMapClick.h"

namespace headquarters_grounds_loopback_test {

using Script = testkit::HeadquartersZoneScript;

struct HeadquartersGroundsLoopback : session_test::BagClickDemo {
  HeadquartersGroundsLoopback() {
    std::string error;
    EXPECT_TRUE(testkit::WriteSampleSceneMap(world.Data().Path(), error)) << error;
    EXPECT_TRUE(testkit::WriteSampleMapNpcs(world.Data().Path()));
    EXPECT_TRUE(testkit::WriteHeadquartersZoneData(world.Data().Path(), error)) << error;
    accounts.Accounts["player"] = {"secret1", "侠客"};
  }
  static int32_t CountOf(int32_t kind) {
    int32_t n = 0;
    for (int32_t i = 0; i < TZil_KBuildingNPC::kRecords; ++i) n += Zil_KBuildingNPC->Record(2, i).Kind == kind;
    return n;
  }
};

TEST_F(HeadquartersGroundsLoopback, TheGroundsShowTheLayoutWithItsJoinedWallAndTheBedAsksToRest) {
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(RoundsUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && Zil_KDraw && Zil_KBuildingNPC; }))
      << world.ErrorLog();
  // Cell (60, 60) of the grounds (span 7000 x 2000) is at map (3452, 936).
  Chat("#goto 9601 3452 936");
  ASSERT_TRUE(RoundsUntil([this] {
    return SceneCtrl->MapNumber == Script::kGrounds && SceneCtrl->SceneChanging == 0 && SceneCtrl->SceneMode == 6 &&
           accounts.HeadquartersZone.LayoutsSent > 0 && CountOf(1) == 8;
  })) << world.ErrorLog();
  TZil_KDraw& zone = *Zil_KDraw;
  EXPECT_EQ(SceneHandle->SceneName, "1234");
  EXPECT_EQ(zone.SpanX, 7000);
  EXPECT_EQ(zone.SpanY, 2000);
  EXPECT_EQ(ShownZoneSlot(), 2);
  EXPECT_EQ(CountOf(12) + CountOf(13), 2) << "the two towers";
  EXPECT_EQ(CountOf(78), 1);
  EXPECT_EQ(CountOf(3), 1);
  EXPECT_EQ(CountOf(72) + CountOf(73), 2);
  EXPECT_EQ(CountOf(42), 8) << "the banners";
  EXPECT_EQ(CountOf(93), 1) << "the beast seat";
  // The wall run along u joins: its pieces and their tops.
  const uint16_t p = zone.CellPicture(40, 56, 1);
  ASSERT_GE(p, 1);
  const auto joined = zone.JoinedWall(p, 40, 56, 1);
  ASSERT_EQ(joined.size(), 2u);
  EXPECT_EQ(joined[1].Picture, p + 7);
  EXPECT_TRUE(zone.IsCellBlocked(44, 56)) << "the wall blocks";
  EXPECT_FALSE(zone.IsCellBlocked(52, 56)) << "the gate's passage";

  character_test::RecordingSink sink;
  {
    TScopedDrawSink installed{sink};
    Round(100);
  }
  EXPECT_FALSE(sink.Of("keyedHit").empty()) << "the zone's standing items are drawn";

  // A press on the bed (the mouse over its picture) asks to rest.
  for (int i = 0; i < 3; ++i) Round(100);
  ASSERT_NE(MenuHandler, nullptr);
  TZil_NPCModule* bed = Zil_KBuildingNPC->ClickTarget(3);
  ASSERT_NE(bed, nullptr);
  ClickAt(bed, 400, 300);
  ASSERT_TRUE(RoundsUntil([] { return OKCancelForm && OKCancelForm->Prompt == "是否要休息？"; })) << world.ErrorLog();
  OKCancelForm->Confirm();
  ASSERT_TRUE(RoundsUntil([this] { return accounts.HeadquartersZone.RestsAnswered > 0; })) << world.ErrorLog();
  EXPECT_EQ(Arrived(std::string("\x94\x06", 2)).size(), 1u);
}

}  // namespace headquarters_grounds_loopback_test
