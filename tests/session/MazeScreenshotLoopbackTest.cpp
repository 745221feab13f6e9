// Three demo steps over the loopback test server: the server's "#maze 1 5
// 9" uncovers three pieces, which the maze map item clicked in the
// inventory then shows (any key puts it away); Print Screen leaves a picture and its 9,472-byte
// information file in "screenshot\"; and the scripted traveller's child
// walks the sample route read from "dat\ChildLine.dat".
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/ScreenInput.h"
#include "LoopbackDemo.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TControlBarState.h"
#include "shell/ROV_PhCamera.h"
#include "shell/ScreenshotKey.h"
#include "support/TestSupport.h"
#include "testkit/ChildScript.h"
#include "testkit/MazeScript.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/items/Tqo_ItemForm.h"
#include "windows/items/Tqo_ItemImage.h"
#include "windows/controlbar/Tqo_SysButton.h"
#include "windows/travel/Trov_ShowMap.h"
#include "world/children/TChild_Route.h"
#include "world/characters/Tqo_ManManager.h"

namespace maze_screenshot_loopback_test {

struct MazeScreenshotLoopback : session_test::LoopbackDemo {
  MazeScreenshotLoopback() {
    testkit::WriteStartupTables(world.Data().Path());
    world.Data().Write("dat\\ChildLine.dat", testkit::ChildScript::RouteFile());
    world.Data().Write("dat\\CityChild.dat", testkit::ChildScript::CityWalkFile());
  }
  bool InWorld() {
    return LogInAtSampleArrival() &&
           StepUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && OwnMan() && rov_ShowMap && ControlBarState; });
  }
  static std::vector<int32_t> Shown() {
    std::vector<int32_t> shown;
    for (int32_t n = 1; n <= Trov_ShowMap::kPieces; ++n)
      if (Trov_ShowMap::PieceShown(n)) shown.push_back(n);
    return shown;
  }
  testing_support::TempDir shots;
};

TEST_F(MazeScreenshotLoopback, TheServersMarksShowOnTheMazeMapUntilAKey) {
  UseItemRecords(testkit::MazeDemoItemFile());
  ASSERT_TRUE(InWorld()) << world.ErrorLog();
  Chat("#maze 1 5 9");
  ASSERT_TRUE(StepUntil([] { return Shown().size() == 3; })) << world.ErrorLog();
  EXPECT_TRUE(accounts.WorldChat.empty()) << "the command is not echoed";
  EXPECT_EQ(Shown(), (std::vector<int32_t>{1, 5, 9}));
  // The maze map item in the inventory's third bag, clicked.
  testing_support::ClickCentreOf(*SysButtonColumn->SysButtons[2]);
  ASSERT_TRUE(StepUntil([] { return ItemForm->Visible; }));
  Tqo_ItemImage* maze = session_test::ShownInventoryCellOf(3, testkit::kMazeDemoItem);
  ASSERT_NE(maze, nullptr);
  testing_support::ClickCentreOf(*maze);
  EXPECT_EQ(MenuHandler->MazeMapOpen, 1);
  EXPECT_TRUE(rov_ShowMap->Visible);
  MenuHandler->ProcessDeferred();
  EXPECT_FALSE(ItemForm->Visible) << "the inventory goes";
  uint16_t key = 'A';
  MenuHandler->KeyDown(key, 0);
  MenuHandler->ProcessDeferred();
  EXPECT_FALSE(rov_ShowMap->Visible);
  EXPECT_EQ(MenuHandler->MazeMapOpen, 0);
  EXPECT_TRUE(server.Faults.empty());
}

TEST_F(MazeScreenshotLoopback, PrintScreenLeavesThePictureAndItsInformationFile) {
  ASSERT_TRUE(InWorld()) << world.ErrorLog();
  testing_support::ScopedCurrentDir cwd(shots.Path());
  uint16_t key = platform::VK_SNAPSHOT;
  MenuHandler->KeyDown(key, 0);
  const std::vector<std::string> names = platform::ListDirectory(shots.File("screenshot"));
  ASSERT_EQ(names.size(), 2u);
  std::string bmp, psf;
  for (const std::string& n : names) (n.size() > 4 && n.substr(n.size() - 4) == ".bmp" ? bmp : psf) = n;
  ASSERT_FALSE(bmp.empty());
  EXPECT_EQ(psf, bmp.substr(0, bmp.size() - 4) + ".psf");
  EXPECT_EQ(platform::FileSize(shots.File("screenshot/" + bmp)), 54 + 800 * 600 * 3);
  EXPECT_EQ(platform::FileSize(shots.File("screenshot/" + psf)), 9472);
  EXPECT_EQ(PhCamera, nullptr);
}

TEST_F(MazeScreenshotLoopback, TheChildRoutesComeFromTheRouteFiles) {
  ASSERT_TRUE(InWorld()) << world.ErrorLog();
  ASSERT_NE(Child_Route, nullptr);
  const TChildRouteRecord route = Child_Route->RouteByCode(testkit::ChildScript::kDemoRoute);
  EXPECT_EQ(route.RouteCity, 1000);
  EXPECT_EQ(route.RoutePoints[1].X, 800);
  int32_t next = -1;
  // The first leg is 600 pixels: past it after five seconds.
  EXPECT_TRUE(Child_Route->LineWalkProgress(testkit::ChildScript::kDemoRoute, 5, next));
  EXPECT_EQ(next, 2);
  EXPECT_TRUE(Child_Route->CityWalkProgress(1, 0, next));
  EXPECT_EQ(next, 1);
}

}  // namespace maze_screenshot_loopback_test
