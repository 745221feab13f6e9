// The demo house over the loopback: "#goto 21000" brings the street list
// (the own house of style 1 on plot 1, its upper floor closed), "#goto
// 23001 X Y" enters it: the home view loads its room scene "23001" with the
// home's area, draws the staircase of the closed upper floor and the
// furnishings of the layout the house sends among the characters, and a click walks
// the own character along the diamond cells around a blocked cell.
#include <gtest/gtest.h>

#include <string>

#include "BagClickDemo.h"
#include "SessionTestSupport.h"
#include "scene/LBW_SceneHandle.h"
#include "scene/TROV_KBuildingNPC.h"
#include "scene/TROV_KDraw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "support/RecordingSink.h"
#include "testkit/HomePictures.h"
#include "testkit/HousingScript.h"
#include "testkit/SceneMapWriter.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/housing/Tmek_homeHandle.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/role/Tqo_Role.h"

namespace home_interior_loopback_test {

using Script = testkit::HousingScript;

struct HomeInteriorLoopback : session_test::BagClickDemo {
  HomeInteriorLoopback() {
    std::string error;
    EXPECT_TRUE(testkit::WriteSampleSceneMap(world.Data().Path(), error)) << error;
    EXPECT_TRUE(testkit::WriteSampleMapNpcs(world.Data().Path()));
    EXPECT_TRUE(testkit::WriteHomePictures(world.Data().Path(), error)) << error;
    EXPECT_TRUE(testkit::WriteHomeCatalogues(world.Data().Path(), error)) << error;
    accounts.Accounts["player"] = {"secret1", "侠客"};
  }
  static TDiamondCell OwnCell() {
    const Tqo_Man* own = OwnMan();
    return ROV_KDraw->PointToCell(own->X() , own->Y());
  }
};

TEST_F(HomeInteriorLoopback, TheDemoHouseIsDrawnWithItsStaircaseAndAClickWalksAroundABlockedCell) {
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(RoundsUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && Role && ROV_KDraw; }))
      << world.ErrorLog();
  Chat("#goto 21000 1300 400");
  ASSERT_TRUE(RoundsUntil([this] {
    return SceneCtrl->MapNumber == Script::kStreet && SceneCtrl->SceneChanging == 0 &&
           accounts.Housing.StreetListsSent > 0 && mek_homeHandle && mek_homeHandle->FloorInfo(Script::kDemoHouse) == 2;
  })) << world.ErrorLog();

  // The layout the house sends on entry: among others a wardrobe (extents
  // 2 x 1) at (20, 22) and a rug, which never blocks, at (22, 20).
  ASSERT_NE(ROV_KBuildingNPC, nullptr);

  // The room is 1200 x 800: SpanX 1152, SpanY 800; cell (20, 20) is at
  // map (528, 256).
  Chat("#goto 23001 528 256");
  ASSERT_TRUE(RoundsUntil([] {
    return SceneCtrl->MapNumber == Script::kDemoHouse && SceneCtrl->SceneChanging == 0 &&
           SceneCtrl->SceneMode == 8;
  })) << world.ErrorLog();
  TROV_KDraw& view = *ROV_KDraw;
  EXPECT_EQ(SceneHandle->SceneName, "23001");
  EXPECT_EQ(view.SpanX, 1152);
  EXPECT_EQ(view.SpanY, 800);
  EXPECT_EQ(view.DoorState, 2);
  EXPECT_EQ(view.SizeClass, 1);
  ASSERT_TRUE(RoundsUntil([] { return ROV_KBuildingNPC->CountListed() == 5; })) << world.ErrorLog();
  EXPECT_EQ(view.Count(1), 5) << "the wardrobe's two parts, the bed, the chest and the Go board";
  EXPECT_EQ(view.Count(0), 1) << "the rug";
  EXPECT_TRUE(view.IsCellBlocked(20, 22));
  EXPECT_TRUE(view.IsCellBlocked(19, 22));
  EXPECT_FALSE(view.IsCellBlocked(22, 20)) << "a floor part never blocks";
  EXPECT_FALSE(view.IsCellBlocked(24, 22)) << "the fixed rule opens the door cell";
  EXPECT_TRUE(view.IsCellBlocked(16, 24)) << "with the upper floor closed, its cell stays blocked";

  character_test::RecordingSink sink;
  {
    TScopedDrawSink installed{sink};
    Round(100);
  }
  ASSERT_NE(view.StaircaseDrawn, nullptr) << world.ErrorLog();
  EXPECT_STREQ(view.StaircaseDrawn, "210902");

  // A click on cell (20, 24), once map presses are taken again after the
  // scene change: the straight way crosses the wardrobe.
  for (int i = 0; i < 3; ++i) Round(100);
  EXPECT_EQ(OwnCell(), (TDiamondCell{20, 20}));
  const TPathPoint target = view.CellToPoint(20, 24);
  ClickAt(nullptr, target.X - MapCtrl->ViewLeft, target.Y - MapCtrl->ViewTop);
  bool crossed = false;
  ASSERT_TRUE(RoundsUntil([&] {
    const TDiamondCell c = OwnCell();
    if (view.IsCellBlocked(c.Row, c.Column)) crossed = true;
    return c == TDiamondCell{20, 24};
  })) << "at " << OwnMan()->X() << "," << OwnMan()->Y() << " cell " << OwnCell().Row << "," << OwnCell().Column
      << " view " << MapCtrl->ViewLeft << "," << MapCtrl->ViewTop << "\n"
      << world.ErrorLog();
  EXPECT_FALSE(crossed) << "the walk went around the blocked cells";
}

}  // namespace home_interior_loopback_test
