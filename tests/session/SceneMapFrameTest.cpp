// A scene map end to end: the test server's "#goto" takes the own
// character onto the sample scene map, whose background, walls and
// elements then make the frame: the character stands behind the tree, the
// view scrolls with it, and walls stop it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "SessionTestSupport.h"
#include "media/SharedPictures.h"
#include "media/Tqo_PlainPic.h"
#include "platform/TcpSocket.h"
#include "scene/LBW_SceneHandle.h"
#include "scene/TElmHandle.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "shell/Tqo_StageCtrl.h"
#include "testkit/AccountScript.h"
#include "testkit/MrgWriter.h"
#include "testkit/SceneMapWriter.h"
#include "testkit/TestGameServer.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"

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
  auto stepUntil = [&](const std::function<bool()>& done) { return world.StepUntil(done, 20); };
  Tqo_StageCtrl& stage = world.Stage();
  world.LoginAtLoopback(port);
  ASSERT_TRUE(stepUntil([] { return SceneCtrl && SceneCtrl->MapNumber == 1303 && SceneCtrl->SceneChanging == 0; }));

  Session->SendWorldChat(ChatLinkBlock(), "#goto 1101 290 370");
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
  Session->SendWorldChat(ChatLinkBlock(), "#goto 1101 650 250");
  ASSERT_TRUE(stepUntil([&] { return accounts.World.SceneEntries == 2 && SceneCtrl->SceneChanging == 0; }));
  EXPECT_NE(OwnMan()->X() * 10000 + OwnMan()->Y(), 650 * 10000 + 250);
  EXPECT_FALSE(SceneCellBlockedAt(OwnMan()->X(), OwnMan()->Y()));
  EXPECT_TRUE(server.Faults.empty());
}

namespace {

// The first two bytes of the queued requests.
std::vector<std::string> QueuedHeads(SessionWorld& world) {
  std::vector<std::string> heads;
  for (const std::string& r : world.TakeQueued()) heads.push_back(r.substr(0, 2));
  return heads;
}

bool Has(const std::vector<std::string>& heads, const std::string& head) {
  return std::find(heads.begin(), heads.end(), head) != heads.end();
}

}  // namespace

TEST(SceneMapFrame, EnteringASceneMapPlacesTheOwnCharacterOffAWallAndAppliesTheHomeStates) {
  SessionWorld world;
  // Map 1001 open; the home plot 21000 and map 9902 walled at column 10.
  testkit::SceneMapEntry open = testkit::SampleSceneMap(), walled = open;
  open.Blocked.assign(open.Blocked.size(), 0);
  open.GroundName = walled.GroundName = "";
  for (int r = 0; r < walled.Rows; ++r) walled.Blocked[static_cast<size_t>(r * walled.Cols + 10)] = 1;
  testkit::MrgWriter maps;
  maps.Add("1001", testkit::EncodeSceneMap(open));
  maps.Add("21000", testkit::EncodeSceneMap(walled));
  maps.Add("9902", testkit::EncodeSceneMap(walled));
  world.Data().Write("dat/WSG.dat", maps.Build());
  world.EnterGame();
  ASSERT_EQ(SceneHandle->SceneName, "1001");
  world.TakeQueued();

  Tqo_Man* own = OwnMan();
  own->PlaceAt(210, 300, 4);
  Session->HomeElementStates = {5, 2};
  SceneCtrl->ChangeScene(21000);
  EXPECT_EQ(SceneHandle->SceneName, "21000");
  EXPECT_EQ(SceneHandle->Element(3, 0)->State, TElmHandle::kSwitchedOff);
  EXPECT_EQ(SceneHandle->Element(3, 1)->State, TElmHandle::kSwitchedOn);
  EXPECT_EQ(OwnMan()->X(), 190);  // the free cell to the left
  EXPECT_EQ(OwnMan()->Y(), 300);
  const std::vector<std::string> heads = QueuedHeads(world);
  EXPECT_TRUE(Has(heads, std::string{0x12, 0x03}));  // team state 3
  EXPECT_TRUE(Has(heads, std::string{0x07, 0x01}));  // the move

  // Maps 9902 and 9903 place the character without telling the server.
  SceneCtrl->EndSceneChange();
  OwnMan()->PlaceAt(215, 300, 4);
  SceneCtrl->ChangeScene(9902);
  EXPECT_EQ(SceneCtrl->SceneMode, 0);
  EXPECT_EQ(SceneHandle->SceneName, "9902");
  EXPECT_EQ(OwnMan()->X(), 195);
  EXPECT_FALSE(Has(QueuedHeads(world), std::string{0x07, 0x01}));
  EXPECT_EQ(MapCtrl->MapWidth, 1600);
}
