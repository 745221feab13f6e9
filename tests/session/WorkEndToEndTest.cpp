// End to end with the loopback test server on the sample tile map 1000: the
// spot states arrive after the entry; the axe pointed at a tree of tree spot
// 4 finds the spot, work starts, the work steps follow every 8 seconds, and
// after the server's third result the spot is used up and the tree is drawn
// as a stump. A later scene entry brings the spot states again.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SessionTestSupport.h"
#include "media/SharedPictures.h"
#include "media/Tqo_PlainPic.h"
#include "scene/TZil_Draw.h"
#include "scene/TZil_Work.h"
#include "scene/Tqo_SceneCtrl.h"
#include "shell/Tqo_StageCtrl.h"
#include "testkit/AccountScript.h"
#include "testkit/TestGameServer.h"
#include "testkit/TileMapWriter.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/role/Tqo_Role.h"

namespace {

using session_test::SessionWorld;

constexpr int32_t kAxe = 45010;
constexpr int32_t kTreeSpot = 4;

TEST(WorkEndToEnd, ThreeWorkStepsUseUpTheTreeSpotAndTheTreeBecomesAStump) {
  SessionWorld world;
  testkit::WriteStartupTables(world.Data().Path());
  std::string error;
  ASSERT_TRUE(testkit::WriteTileMapData(world.Data().Path(), error)) << error;
  testkit::TestGameServer server;
  server.MapNumber = 1000;
  server.EnterX = 5500;  // south-east of the trees, on open grass
  server.EnterY = 2000;
  testkit::AccountScript accounts(server);
  accounts.Accounts["player"] = {"secret1", "侠客"};
  const int port = server.Start();
  ASSERT_GT(port, 0);
  auto stepUntil = [&](const std::function<bool()>& done) { return world.StepUntil(done, 1000); };
  world.LoginAtLoopback(port);
  ASSERT_TRUE(stepUntil([] { return Zil_Work && Zil_Work->SpotState(1, kTreeSpot) == 1 && SceneCtrl && MapCtrl; }))
      << world.ErrorLog();
  ASSERT_EQ(SceneCtrl->SceneMode, 0);

  // The tree at column 106, row 36: its trunk's tile, where the stump goes.
  const testkit::TileListEntry tree = testkit::kSampleTrees[1];
  const int32_t mapX = tree.Column * 48 + 24, mapY = tree.Row * 48 + 30;
  auto screenPixel = [&] {
    world.Stage().Draw();
    return WorkPicture->Pixel(mapX - MapCtrl->ViewLeft, mapY - MapCtrl->ViewTop);
  };
  EXPECT_EQ(screenPixel(), testkit::kSampleTrunkColour);

  // The axe's targeting finds the tree under the mouse, pointed at its
  // crown (the trunk's foot lies below the spot's rectangle).
  const int32_t crownY = tree.Row * 48 - 74;
  Zil_Draw->WorkTargeting = true;
  MenuHandler->MouseX = mapX - MapCtrl->ViewLeft;
  MenuHandler->MouseY = crownY - MapCtrl->ViewTop;
  world.Stage().Draw();
  ASSERT_EQ(Zil_Draw->HoveredWorkKind, 1);
  Role->Essence = 100;
  ASSERT_TRUE(Zil_Work->StartWork(mapX, crownY, kAxe, 7, 2));
  EXPECT_EQ(Zil_Work->Spot, kTreeSpot);
  // Working, as the tool action leaves it: the working cursor, work state 5.
  Cursor->SetKind(TZil_Work::kWorkingCursor);
  Role->WorkActivity = 5;
  Role->AdvancedToolId = kAxe;
  ASSERT_TRUE(stepUntil([] { return Zil_Work->SpotState(1, kTreeSpot) == 0; }));
  EXPECT_EQ(accounts.Work.Starts, 1);
  EXPECT_EQ(accounts.Work.LastSpot, kTreeSpot);
  EXPECT_TRUE(stepUntil([&] { return accounts.Work.Stops == 1; })) << "the used-up spot ends the work";
  EXPECT_EQ(accounts.Work.Steps, 0) << "three steps, then the count starts again";
  EXPECT_EQ(Zil_Work->WorkKind, 0);
  EXPECT_EQ(Role->WorkActivity, 0);
  EXPECT_EQ(screenPixel(), testkit::kSampleStumpColour);

  // A later scene entry sends the spot states again: the used-up spot stays
  // used up, the others come back.
  Zil_Work->SetSpotState(1, kTreeSpot + 1, 0);
  ASSERT_TRUE(world.StepUntil([] { return Zil_Work->SpotState(1, kTreeSpot + 1) == 1; }, 100,
                              [&, entered = false]() mutable {
                                if (!entered) accounts.World.EnterScene(server, 1000, 5500, 2000, 4);
                                entered = true;
                              }));
  EXPECT_EQ(Zil_Work->SpotState(1, kTreeSpot), 0);

  // The own sowing reported by the server sets the plot and goes on with the
  // automatic loop: without the tool in the bags the loop ends.
  Role->AutoSkillMode = 2;
  Role->AutoSkillD = 12345;
  const int32_t own = OwnMan()->Id;
  std::string sown = {static_cast<char>(own & 0xFF), static_cast<char>((own >> 8) & 0xFF),
                      static_cast<char>((own >> 16) & 0xFF), static_cast<char>((own >> 24) & 0xFF)};
  sown += std::string{3, static_cast<char>(0x9B), static_cast<char>(0xAC), 1};  // plot 3, seed 44187, sown
  world.Stage().DispatchMessage(102, sown);
  EXPECT_EQ(Zil_Work->Plot(3)->Seed, 44187);
  EXPECT_EQ(Role->AutoSkillMode, 0);
  EXPECT_EQ(world.Stage().FailedMessages, 0);
}

}  // namespace
