// The game master's jail log: one line per jail command of a logging game
// master, in "ROV_GM_Prison.txt" of the program folder, with the server
// name taken from "SERVER.INI".
#include "core/FileLog.h"
#include "core/TextUtils.h"
#include "core/Timers.h"
#include "platform/Files.h"
#include "platform/TcpSocket.h"
#include "session/GameMasterCommands.h"
#include "support/RequestTestSupport.h"

namespace request_test {
namespace {

constexpr int32_t kLoggingGm = 101;

class JailLog : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetExecutableFolder(dir.Path());
    Role->RoleId = kLoggingGm;
    // The primary socket's address is what the server list is searched for.
    Commute->PrimarySocket->Open("127.0.0.1", 9);
  }
  void TearDown() override { platform::SetExecutableFolder(""); }

  std::string Line(const std::string& server, int player, int days) {
    return server + "   ID:" + std::to_string(player) + "    被关时间:" + DateTimeToLocalText(NowDateTime()) +
           "    天数: " + std::to_string(days) + "天\r\n";
  }

  SenderWorld world;
  testing_support::TempDir dir;
};

TEST_F(JailLog, LineWrittenAfterTheRequestIsQueued) {
  dir.Write("Server.ini", "Other,10.0.0.1\r\nSouth Hall,127.0.0.1\r\nLast,127.0.0.1\r\n");
  RequestGmJail(5001, 10, 3);
  EXPECT_EQ(world.TakeQueued().size(), 1u);
  EXPECT_EQ(dir.Read("ROV_GM_Prison.txt"), Line("South Hall", 5001, 3));
  EXPECT_EQ(world.Sender().ServerListCount, 3);

  RequestGmJail(5002, 10, 7);  // appended
  EXPECT_EQ(dir.Read("ROV_GM_Prison.txt"), Line("South Hall", 5001, 3) + Line("South Hall", 5002, 7));
}

TEST_F(JailLog, ServerNameOfALineStartingWithTheAddressIsEmpty) {
  dir.Write("SERVER.INI", "127.0.0.1 main\n");
  RequestGmJail(5001, 10, 3);
  EXPECT_EQ(dir.Read("ROV_GM_Prison.txt"), Line("", 5001, 3));
}

TEST_F(JailLog, NoMatchingServerLeavesTheNameEmpty) {
  dir.Write("SERVER.INI", "Other,10.0.0.1\n");
  RequestGmJail(5001, 10, 3);
  EXPECT_EQ(dir.Read("ROV_GM_Prison.txt"), Line("", 5001, 3));
}

TEST_F(JailLog, OnlyTheLoggingGameMastersWriteIt) {
  dir.Write("SERVER.INI", "South,127.0.0.1\n");
  Role->RoleId = 110;
  RequestGmJail(5001, 10, 3);
  EXPECT_EQ(world.TakeQueued().size(), 1u);
  EXPECT_FALSE(platform::FileExists(dir.File("ROV_GM_Prison.txt")));
}

TEST_F(JailLog, MissingServerListQueuesTheRequestButWritesNoLine) {
  RequestGmJail(5001, 10, 3);
  EXPECT_EQ(world.TakeQueued().size(), 1u);
  EXPECT_EQ(dir.Read("ROV_GM_Prison.txt"), "");  // created empty, no line
}

TEST_F(JailLog, ServerListOfMoreThan10001LinesWritesNoLine) {
  std::string list;
  for (int i = 0; i < 10002; ++i) list += "s" + std::to_string(i) + ",127.0.0.1\n";
  dir.Write("SERVER.INI", list);
  RequestGmJail(5001, 10, 3);
  EXPECT_EQ(world.TakeQueued().size(), 1u);
  EXPECT_EQ(dir.Read("ROV_GM_Prison.txt"), "");

  dir.Write("SERVER.INI", list.substr(0, list.rfind("s10001")));  // exactly 10001 lines
  RequestGmJail(5001, 10, 3);
  EXPECT_EQ(dir.Read("ROV_GM_Prison.txt"), Line("s0", 5001, 3));
}

TEST_F(JailLog, RefusedJailCommandWritesNothing) {
  dir.Write("SERVER.INI", "South,127.0.0.1\n");
  RequestGmJail(5001, 10, 300);  // days beyond a byte
  EXPECT_TRUE(world.TakeQueued().empty());
  EXPECT_FALSE(platform::FileExists(dir.File("ROV_GM_Prison.txt")));
}

}  // namespace
}  // namespace request_test
