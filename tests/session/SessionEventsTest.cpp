// The connection's events as the session sees them: the connect time-out,
// dropped connections, the server's reasons, socket errors, the server
// transfer, and what quitting leaves of the credentials.
#include <gtest/gtest.h>

#include "SessionTestSupport.h"
#include "core/NetCommon.h"
#include "core/TextUtils.h"
#include "net/Tqo_Commute.h"
#include "net/WireTables.h"
#include "platform/IniFile.h"
#include "platform/SystemInfo.h"
#include "platform/TcpSocket.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "session/Tqo_GameSet.h"
#include "shell/TForm1.h"
#include "shell/Tqo_StageCtrl.h"
#include "shell/TransferReconnect.h"
#include "testkit/RequestNotation.h"
#include "testkit/TestGameServer.h"
#include "windows/dialogs/Tqo_MessageForm.h"

using session_test::SessionWorld;
using testing_support::Bytes;
using testing_support::ToHex;

namespace {

constexpr const char* kBrokenText = "server connected broken. type: 12";
constexpr const char* kLostText = "网路传输中断，游戏即将结束";
constexpr const char* kErrorText = "网路传输错误，游戏即将结束";

// A client in the login stage connected to `server` (the login sent and,
// with the server's default script, answered).
void ConnectTo(SessionWorld& world, testkit::TestGameServer& server, const std::string& host = "127.0.0.1") {
  Tqo_StageCtrl& stage = world.Stage();
  if (stage.CurrentStage == Tqo_StageCtrl::kNewsStage) stage.LeaveStage();
  Session->ServerHost = host;
  Session->ServerPort = server.Port();
  stage.ConnectAndLogin("PLAYERONE", "SECRET");
  ASSERT_TRUE(testkit::PollUntil([&] { return Commute->Connected && server.HasClient(); }));
  world.Tick();
  ASSERT_TRUE(testkit::PollUntil([&] { return !server.Requests.empty(); }));
}

// Ticks (and polls the sockets) until `done` holds.
bool TickUntil(SessionWorld& world, const std::function<bool()>& done, int rounds = 40) {
  for (int i = 0; i < rounds && !done(); ++i) {
    testkit::PollUntil([] { return false; }, 2);
    world.TickAfter(200);
  }
  return done();
}

}  // namespace

TEST(SessionEvents, TheLoginStageClosesSilently50001MsAfterTheConnectStarted) {
  SessionWorld world;
  Tqo_StageCtrl& stage = world.Stage();
  stage.LeaveStage();
  // Nothing listens there: the connect fails, which shows nothing.
  platform::TcpServer probe(nullptr);
  int closedPort = probe.Listen("127.0.0.1", 0);
  probe.Close();
  Session->ServerHost = "127.0.0.1";
  Session->ServerPort = closedPort;
  stage.ConnectAndLogin("PLAYERONE", "SECRET");
  testkit::PollUntil([] { return false; }, 20);
  world.TickAfter(50000);
  EXPECT_FALSE(Form1->CloseRequested);
  world.TickAfter(1);
  EXPECT_TRUE(Form1->CloseRequested);
  EXPECT_EQ(MessageForm->ShownCount, 0);
  EXPECT_EQ(stage.Password, "NOPASSWORD");
}

TEST(SessionEvents, AResentLoginTimesOutUnlessTheStageWasLeft) {
  for (bool leave : {false, true}) {
    SCOPED_TRACE(leave);
    SessionWorld world;
    testkit::TestGameServer server;
    server.AutoLogin = false;
    server.Start();
    ASSERT_NO_FATAL_FAILURE(ConnectTo(world, server));
    Tqo_StageCtrl& stage = world.Stage();
    stage.Relogin("PLAYERONE", "AGAIN");
    if (leave) {
      stage.NextStage = Tqo_StageCtrl::kGameStage;
      stage.DispatchMessage(30, session_test::EnterWorldPayload(1, 0, "own", 1001));
    }
    world.TickAfter(50000);
    EXPECT_FALSE(Form1->CloseRequested);
    world.TickAfter(1);
    EXPECT_EQ(Form1->CloseRequested, !leave);
    EXPECT_EQ(MessageForm->ShownCount, 0);
  }
}

TEST(SessionEvents, ADroppedConnectionEndsTheGameWithItsMessage) {
  SessionWorld world;
  testkit::TestGameServer server;
  server.Start();
  ASSERT_NO_FATAL_FAILURE(ConnectTo(world, server));
  server.DropClient();
  ASSERT_TRUE(testkit::PollUntil([&] { return !Commute->Connected; }));
  EXPECT_EQ(MessageForm->Text, kBrokenText);
  EXPECT_TRUE(MessageForm->Visible);
  EXPECT_FALSE(Form1->CloseRequested);  // the session ticks on until OK
  world.TickAfter(20);
  MessageForm->Close();
  EXPECT_TRUE(Form1->CloseRequested);
  EXPECT_EQ(Session->Account, "NOACCOUNTS");
  EXPECT_EQ(world.Stage().Password, "NOPASSWORD");
  EXPECT_EQ(world.Stage().NewPassword, "NONEWPASSW");
}

TEST(SessionEvents, TheServersReasonIsTheMessageShown) {
  struct Case {
    bool inGame;
    std::string payload;
    std::string text;
    int shown;
  } cases[] = {
      // In the game the disconnect shows nothing after the reason.
      {true, Bytes({4}), "密码错误，游戏即将结束", 1},
      {true, Bytes({5, 90, 0}), "帐号被锁，请等待约90分钟再执行游戏", 1},
      {true, Bytes({99}), "server connected broken. type: 99", 1},
      // Before the game the disconnect's own message comes first.
      {false, Bytes({10}), "帐号已有人使用，游戏即将结束", 2},
      {false, Bytes({214}), "在安全区停留过久,请重新进入", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SessionWorld world;
    testkit::TestGameServer server;
    server.AutoLogin = false;
    server.Start();
    ASSERT_NO_FATAL_FAILURE(ConnectTo(world, server));
    Tqo_StageCtrl& stage = world.Stage();
    Session->OwnId = 5000;
    if (c.inGame) {
      stage.NextStage = Tqo_StageCtrl::kGameStage;
      stage.DispatchMessage(30, session_test::EnterWorldPayload(1, 5000, "own", 1001));
      ASSERT_EQ(stage.CurrentStage, Tqo_StageCtrl::kGameStage);
    }
    stage.DispatchMessage(5, Int32ToBytes(5000) + c.payload);
    EXPECT_TRUE(stage.ServerEnded);
    EXPECT_FALSE(Commute->Connected);
    EXPECT_EQ(MessageForm->Text, c.text);
    EXPECT_EQ(MessageForm->ShownCount, c.shown);
    MessageForm->Close();
    EXPECT_TRUE(Form1->CloseRequested);
  }
}

TEST(SessionEvents, AnotherCharactersDepartureOrIdZeroChangesNothingOfTheSession) {
  SessionWorld world;
  world.EnterGame();
  Tqo_StageCtrl& stage = world.Stage();
  stage.DispatchMessage(5, Int32ToBytes(0) + Bytes({4}));
  stage.DispatchMessage(5, Int32ToBytes(4000) + Bytes({4}));
  EXPECT_FALSE(stage.ServerEnded);
  EXPECT_EQ(MessageForm->ShownCount, 0);
}

TEST(SessionEvents, SocketErrorsShowTheirMessageOnceAfterTheFiftieth) {
  SessionWorld world;
  Tqo_StageCtrl& stage = world.Stage();
  for (int i = 0; i < 50; ++i) stage.OnSocketError(eeSend, 10054);
  stage.OnSocketError(eeConnect, 111);
  EXPECT_EQ(MessageForm->ShownCount, 0);
  stage.OnSocketError(eeReceive, 104);
  EXPECT_EQ(MessageForm->Text, kErrorText);
  for (int kind : {eeSend, eeReceive, eeConnect, eeDisconnect}) stage.OnSocketError(kind, 0);
  EXPECT_EQ(MessageForm->ShownCount, 1);
}

TEST(SessionEvents, ADisconnectErrorEndsTheGameAndAConnectErrorShowsNothing) {
  SessionWorld world;
  Tqo_StageCtrl& stage = world.Stage();
  stage.OnSocketError(eeConnect, 111);
  stage.OnSocketError(eeLookup, 0);
  EXPECT_EQ(MessageForm->ShownCount, 0);
  stage.OnSocketError(eeDisconnect, 0);
  EXPECT_EQ(MessageForm->Text, kLostText);
  MessageForm->Close();
  EXPECT_TRUE(Form1->CloseRequested);
}

TEST(SessionEvents, TheQuitMenuSendsTheQuitRequestAndADropStillShowsItsMessage) {
  SessionWorld world;
  testkit::TestGameServer server;
  server.Start();
  ASSERT_NO_FATAL_FAILURE(ConnectTo(world, server));
  Tqo_StageCtrl& stage = world.Stage();
  stage.RequestQuit();
  EXPECT_EQ(ToHex(world.TakeQueued().back()), "05");
  server.DropClient();
  ASSERT_TRUE(testkit::PollUntil([&] { return !Commute->Connected; }));
  EXPECT_EQ(MessageForm->Text, kBrokenText);
}

TEST(SessionEvents, TheServerTransferReconnectsToTheSecondAddressOnce) {
  SessionWorld world;
  testkit::TestGameServer first;
  first.AutoEnterWorld = true;
  ASSERT_GT(first.Start(), 0);
  testkit::TestGameServer second;
  ASSERT_EQ(second.Start(first.Port(), "127.0.0.2"), first.Port());
  ASSERT_NO_FATAL_FAILURE(ConnectTo(world, first));
  Tqo_StageCtrl& stage = world.Stage();
  ASSERT_TRUE(TickUntil(world, [&] { return stage.CurrentStage == Tqo_StageCtrl::kGameStage; }));
  // The connection keeps the session's marker position across the transfer.
  second.StartRow = MarkerRow;
  second.StartColumn = MarkerColumn;

  // Sub-code 67: the ticket, the new address, the primary socket closed. The
  // disconnect asks for the switch; nothing is shown.
  first.SendTransfer(4242, "127.0.0.2");
  ASSERT_TRUE(TickUntil(world, [&] { return second.HasClient(); }));
  EXPECT_EQ(Form1->TransferKey, 4242);
  EXPECT_EQ(Session->ServerHost, "127.0.0.2");
  EXPECT_TRUE(Commute->UseAlternate);
  EXPECT_TRUE(Form1->ReconnectDone);
  EXPECT_EQ(MessageForm->ShownCount, 0);
  EXPECT_EQ(stage.CurrentStage, Tqo_StageCtrl::kGameStage);

  // The transfer login: the own id as the account, the transfer password.
  ASSERT_TRUE(TickUntil(world, [&] { return !second.Requests.empty(); }));
  EXPECT_TRUE(second.Faults.empty());
  testkit::NotationContext context;
  std::string version = RemoveBlanksLower(platform::ExecutableVersionText());
  EXPECT_EQ(ToHex(second.Requests[0].request),
            ToHex(testkit::EncodeRequest(
                "[01 00] + str \"00010001\" + str \"" + TransferLoginPassword() + "\" + str \"" + version + "\"",
                context)));
  EXPECT_EQ(world.ErrorLog().find(TransferLoginPassword()), std::string::npos);

  // The transfer server answers: the transfer is over.
  second.SendSceneReady();
  ASSERT_TRUE(TickUntil(world, [&] { return Commute->AlternateAnswered; }));
  EXPECT_FALSE(stage.TransferPending);
  ASSERT_NE(MsgSender, nullptr);
  EXPECT_EQ(MsgSender->NextSequenceNumber(), 1);

  // A second transfer finds the primary socket closed already; when the
  // transfer server then drops the connection, that is an ordinary drop and
  // there is no second reconnect.
  second.SendTransfer(4343, "127.0.0.3");
  ASSERT_TRUE(TickUntil(world, [&] { return Form1->TransferKey == 4343; }));
  EXPECT_TRUE(Commute->Connected);
  second.DropClient();
  ASSERT_TRUE(TickUntil(world, [&] { return MessageForm->ShownCount > 0; }));
  EXPECT_EQ(MessageForm->Text, kBrokenText);
  for (int i = 0; i < 5; ++i) world.TickAfter(20);
  EXPECT_EQ(first.Connections, 1);
  EXPECT_EQ(second.Connections, 1);
}

TEST(SessionEvents, TheTransferPasswordIsASettingWithTheBuiltInDefault) {
  SessionWorld world;
  std::string builtIn = TransferLoginPassword();
  EXPECT_EQ(builtIn.size(), 6u);
  platform::IniFile ini(world.Data().File("GameSetting.ini"));
  ini.WriteString("Transfer", "Password", "271828");
  EXPECT_EQ(TransferLoginPassword(), "271828");
}
