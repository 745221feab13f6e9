// A scene map end to end: the test server's "#goto" takes the own
// character onto the sample scene map, whose background, walls and
// elements then make the frame: the character stands behind the tree, the
// view scrolls with it, and walls stop it.
#include <gtest/gtest.h>

#include <functional>

#include "SessionTestSupport.h"
#include "media/SharedPictures.h"
#include "media/Tqo_PlainPic.h"
#include "platform/TcpSocket.h"
#include "scene/LBW_SceneHandle.h"
#include "scene/TElmHandle.h"
#include "scene/Tqo_SceneCtrl.h"
#include "shell/Tqo_StageCtrl.h"
#include "testkit/AccountScript.h"
#include "testkit/SceneMapWriter.h"
#include "testkit/TestGameServer.h"
#include "world/Tqo_Man.h"
#include "world/Tqo_ManManager.h"
#include "world/Tqo_MapCtrl.h"

using session_test::SessionWorld;

namespace {

// Whether an RGB565 pixel is near (r, g, b) of 8 bits.
bool Near(uint16_t c, int r, int g, int b, int tolerance = 28) {
  const int cr = (c >> 11) << 3, cg = ((c >> 5) & 63) << 2, cb = (c & 31) << 3;
  return std::abs(cr - r) <= tolerance && std::abs(cg - g) <= tolerance && std::abs(cb - b) <= tolerance;
}

}  // namespace

TEST(SceneMapFrame, GotoOntoTheSampleSceneMapDrawsItsBackgroundAndElements) {
  SessionWorld world;
  std::string error;
  ASSERT_TRUE(testkit::WriteSampleSceneMap(world.Data().Path(), error)) << error;
  testkit::TestGameServer server;
  testkit::AccountScript accounts(server);
  accounts.Accounts["player"] = {"secret1", "侠客"};
  server.MapNumber = 1303;
  const int port = server.Start();
  ASSERT_GT(port, 0);
  auto step = [&] {
    world.TickAfter(20);
    platform::PollSockets(2);
    platform::PollSockets(2);
    world.Tick();
  };
  auto stepUntil = [&](const std::function<bool()>& done) {
    for (int i = 0; i < 400 && !done(); ++i) step();
    return done();
  };
  Tqo_StageCtrl& stage = world.Stage();
  stage.LeaveStage();
  stage.ServerHost = "127.0.0.1";
  stage.ServerPort = port;
  stage.ConnectAndLogin("player", "secret1");
  ASSERT_TRUE(stepUntil([] { return SceneCtrl && SceneCtrl->MapNumber == 1303 && SceneCtrl->SceneChanging == 0; }));

  stage.SendWorldChat("#goto 1101 290 370");
  ASSERT_TRUE(stepUntil([] { return SceneCtrl->MapNumber == 1101 && SceneCtrl->SceneChanging == 0; }));
  EXPECT_EQ(SceneCtrl->SceneMode, 1);
  EXPECT_EQ(SceneHandle->SceneName, "1101");
  EXPECT_EQ(SceneHandle->WidthPx, 1600);
  EXPECT_EQ(MapCtrl->MapWidth, 1600);
  EXPECT_EQ(MapCtrl->MapHeight, 1200);
  EXPECT_EQ(OwnMan()->X(), 290);  // a free cell: not moved
  EXPECT_EQ(MapCtrl->ViewLeft, 0);
  EXPECT_EQ(MapCtrl->ViewTop, 70);

  stage.Draw();
  const Tqo_PlainPic& frame = *WorkPicture;
  // The sandy path at scene (500, 490), the tree's canopy at scene
  // (340, 270), a wall at scene (700, 250).
  EXPECT_TRUE(Near(frame.Pixel(500, 490 - 70), 182, 160, 112)) << frame.Pixel(500, 420);
  EXPECT_TRUE(Near(frame.Pixel(340, 270 - 70), 44, 104, 44, 4)) << frame.Pixel(340, 200);
  EXPECT_TRUE(Near(frame.Pixel(700, 250 - 70), 84, 80, 88)) << frame.Pixel(700, 180);
  EXPECT_TRUE(SceneCellBlockedAt(700, 250));
  EXPECT_FALSE(SceneCellBlockedAt(290, 370));

  // Onto a wall: the character moves to a free cell nearby.
  stage.SendWorldChat("#goto 1101 650 250");
  ASSERT_TRUE(stepUntil([&] { return accounts.World.SceneEntries == 2 && SceneCtrl->SceneChanging == 0; }));
  EXPECT_NE(OwnMan()->X() * 10000 + OwnMan()->Y(), 650 * 10000 + 250);
  EXPECT_FALSE(SceneCellBlockedAt(OwnMan()->X(), OwnMan()->Y()));
  EXPECT_TRUE(server.Faults.empty());
}
