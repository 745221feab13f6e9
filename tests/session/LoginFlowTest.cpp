// The client logs in end to end against the loopback game server: from the
// news picture through the login stage into the game.
#include <gtest/gtest.h>

#include "SessionTestSupport.h"
#include "core/NetCommon.h"
#include "core/TextUtils.h"
#include "net/TPing.h"
#include "net/Tqo_Commute.h"
#include "net/WireTables.h"
#include "platform/SystemInfo.h"
#include "platform/TcpSocket.h"
#include "platform/headless/HeadlessHost.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "shell/Tqo_LoginForm.h"
#include "shell/Tqo_StageCtrl.h"
#include "testkit/RequestNotation.h"
#include "testkit/TestGameServer.h"
#include "windows/dialogs/Tqo_MessageForm.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

using session_test::SessionWorld;
using testing_support::ToHex;

namespace {

// The checksum of one file's bytes as the data-file report defines it,
// written here independently of the client.
int32_t ReferenceChecksum(const std::string& bytes, int mode) {
  int64_t sum = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    int p = static_cast<int>(i % 8000) + 1;
    int v = static_cast<uint8_t>(bytes[i]);
    if (mode == 1) sum += p % 2 == 0 ? v : -((2 * v) & 0xFF);
    if (mode == 2) sum += p % 3 == 0 ? (v & 15) : p % 3 == 1 ? -(v & 15) : ((2 * v) & 15);
  }
  return static_cast<int32_t>(sum < 0 ? -sum : sum);
}

std::string ReferenceChecksums(const SessionWorld& world, int mode) {
  std::string out;
  for (const std::string& name : session_test::ChecksumFileNames())
    out += Int32ToBytes(static_cast<uint32_t>(ReferenceChecksum(world.Data().Read(name), mode)));
  return out;
}

std::string Encode(const std::string& notation) {
  testkit::NotationContext context;
  return testkit::EncodeRequest(notation, context);
}

std::vector<std::string> ServerOpcodes(const testkit::TestGameServer& server, size_t from) {
  std::vector<std::string> out;
  for (size_t i = from; i < server.Requests.size(); ++i) out.push_back(ToHex(server.Requests[i].request.substr(0, 2)));
  return out;
}

}  // namespace

TEST(LoginFlow, FromTheNewsPictureIntoTheGame) {
  SessionWorld world;
  testkit::TestGameServer server;
  int port = server.Start();
  ASSERT_GT(port, 0);
  Tqo_StageCtrl& stage = world.Stage();
  ASSERT_EQ(stage.CurrentStage, Tqo_StageCtrl::kNewsStage);
  EXPECT_EQ(MsgSender, nullptr);

  // A key press in the news stage opens the login stage.
  platform::headless().PushKey(platform::VK_SPACE);
  world.PumpInput();
  ASSERT_EQ(stage.CurrentStage, Tqo_StageCtrl::kLoginStage);
  ASSERT_NE(MsgSender, nullptr);
  ASSERT_NE(LoginForm, nullptr);
  EXPECT_TRUE(LoginForm->Visible);

  // The login window's first accepted press connects; the login leaves when
  // the socket reports the connection.
  Session->ServerHost = "127.0.0.1";
  Session->ServerPort = port;
  stage.ConnectAndLogin("PLAYERONE", "SECRET");
  EXPECT_TRUE(stage.Connecting);
  ASSERT_TRUE(testkit::PollUntil([&] { return Commute->Connected && server.HasClient(); }));
  EXPECT_FALSE(stage.Connecting);
  world.Tick();
  ASSERT_TRUE(testkit::PollUntil([&] { return !server.Requests.empty(); }));
  std::string version = RemoveBlanksLower(platform::ExecutableVersionText());
  EXPECT_EQ(ToHex(server.Requests[0].request),
            ToHex(Encode("[01 00] + str \"playerone\" + str \"secret\" + str \"" + version + "\"")));

  // The login result with its seed ends the handshake; the client reports
  // its data files and asks to enter the game with its character.
  ASSERT_TRUE(testkit::PollUntil([&] { return !Commute->ReceivedOpcodes.empty(); }));
  world.Tick();
  EXPECT_FALSE(Commute->HandshakePending);
  EXPECT_TRUE(Ping->Enabled);
  EXPECT_EQ(stage.NextStage, Tqo_StageCtrl::kGameStage);
  EXPECT_EQ(stage.RoleName1, "demo");
  EXPECT_EQ(Session->OwnId, 10001);
  for (int i = 0; i < 10 && server.Requests.size() < 5; ++i) {
    world.TickAfter(400);
    testkit::PollUntil([&] { return false; }, 3);
  }
  ASSERT_EQ(server.Requests.size(), 5u);
  EXPECT_TRUE(server.Faults.empty()) << server.Faults[0];
  EXPECT_EQ(ServerOpcodes(server, 1), (std::vector<std::string>{"74 02", "74 01", "18 4C", "19 01"}));
  EXPECT_EQ(ToHex(server.Requests[1].request), ToHex("\x74\x02" + ReferenceChecksums(world, 2)));
  EXPECT_EQ(ToHex(server.Requests[2].request), ToHex("\x74\x01" + ReferenceChecksums(world, 1)));
  EXPECT_EQ(server.Requests[3].request.size(), 14u);
  EXPECT_EQ(ToHex(server.Requests[4].request), "19 01");
  EXPECT_EQ(stage.CurrentStage, Tqo_StageCtrl::kLoginStage);

  // Message 30 moves the client into the game stage.
  server.SendEnterWorld(36000);
  ASSERT_TRUE(testkit::PollUntil([&] { return !Commute->ReceivedOpcodes.empty(); }));
  world.Tick();
  EXPECT_EQ(stage.CurrentStage, Tqo_StageCtrl::kGameStage);
  EXPECT_EQ(LoginForm, nullptr);
  ASSERT_NE(SceneCtrl, nullptr);
  EXPECT_EQ(ClockSteps, 36000);
  EXPECT_EQ(SceneCtrl->MapNumber, server.MapNumber);
  ASSERT_NE(qo_Mans, nullptr);
  EXPECT_EQ(qo_Mans->MyRole->PlayerName(), "demo");
  EXPECT_EQ(stage.NextStage, Tqo_StageCtrl::kQuitStage);
}

TEST(LoginFlow, ASecondLoginOverTheOpenConnection) {
  SessionWorld world;
  testkit::TestGameServer server;
  server.AutoLogin = false;
  int port = server.Start();
  Tqo_StageCtrl& stage = world.Stage();
  stage.LeaveStage();
  Session->ServerHost = "127.0.0.1";
  Session->ServerPort = port;
  stage.ConnectAndLogin("PLAYERONE", "WRONG");
  ASSERT_TRUE(testkit::PollUntil([&] { return Commute->Connected && server.HasClient(); }));
  world.Tick();
  ASSERT_TRUE(testkit::PollUntil([&] { return server.Requests.size() == 1; }));

  // Refused with code 8: the box, and after its OK the window is ready again.
  LoginForm->Busy = true;
  server.SendLoginRefused(8);
  ASSERT_TRUE(testkit::PollUntil([&] { return !Commute->ReceivedOpcodes.empty(); }));
  world.Tick();
  EXPECT_EQ(MessageForm->Text, "密码错误");
  EXPECT_EQ(LoginForm->LastLoginResult, 8);
  MessageForm->Close();
  EXPECT_FALSE(LoginForm->Busy);

  // Relogin sends the login again on the same connection and waits again.
  stage.Relogin("PLAYERONE", "RIGHTONE");
  EXPECT_TRUE(stage.Connecting);
  world.TickAfter(1000);
  ASSERT_TRUE(testkit::PollUntil([&] { return server.Requests.size() == 2; }));
  EXPECT_EQ(server.Connections, 1);
  EXPECT_EQ(server.Requests[1].Opcode(), 0x01);
  EXPECT_NE(server.Requests[1].request.find("rightone"), std::string::npos);
}
