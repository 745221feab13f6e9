// The cross-server table and the mall result over the loopback: "#wcg"
// lists two tables, seats the own character at the first (its seat window
// opens with the creator's seat) and the game master's table line shows;
// "#mall R" posts the result's notice, and a command without a number is a
// fault of the run.
#include <gtest/gtest.h>

#include <string>

#include "LoopbackDemo.h"
#include "SessionTestSupport.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "testkit/AccountScript.h"
#include "testkit/EventScript.h"
#include "testkit/TestGameServer.h"
#include "windows/Tqo_CommandForm.h"
#include "windows/Trov_EventWindows.h"
#include "world/Tqo_Man.h"
#include "world/Tqo_ManManager.h"
#include "world/Tqo_Role.h"

namespace cross_server_loopback_test {

using Script = testkit::EventScript;
using CrossServerLoopback = session_test::LoopbackDemo;

bool HasNotice(const std::string& text) {
  for (const auto& n : NoteLog->SystemMessages)
    if (n.Text == text) return true;
  return false;
}

bool HasChatLine(const std::string& text) {
  for (const TChatLine& line : NoteLog->ChatLines)
    if (line.Text == text) return true;
  return false;
}

TEST_F(CrossServerLoopback, TheTableListTheOwnSeatAndTheTableChat) {
  accounts.Accounts["player"] = {"secret1", "侠客"};
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && CommandForm && Role; }))
      << world.ErrorLog();

  Chat("#wcg");
  ASSERT_TRUE(StepUntil([] { return Rov_WCGSelParty && Rov_WCGSelParty->Visible; })) << world.ErrorLog();
  EXPECT_EQ(OwnMan()->CrossTableIndex, 1);
  EXPECT_EQ(Session->CrossServerTables.UsedCount(), Script::kWcgTables);
  const TCrossServerTable& table = Session->CrossServerTables.Table(1);
  EXPECT_EQ(table.Id(), Script::kWcgCreator);
  EXPECT_EQ(table.Title(), "华山论剑");
  EXPECT_EQ(table.SeatId(2), static_cast<int32_t>(server.CharacterId));
  ASSERT_TRUE(StepUntil([] { return HasChatLine(std::string("<桌>GM:: ") + Script::kWcgChat); })) << world.ErrorLog();

  Chat("#mall 3");
  ASSERT_TRUE(StepUntil([] { return HasNotice("该物品已超过单日购买上限"); })) << world.ErrorLog();
  Chat("#mall 1");
  ASSERT_TRUE(StepUntil([] { return HasNotice("购买成功"); })) << world.ErrorLog();
  EXPECT_TRUE(server.Faults.empty());
  Chat("#mall");
  ASSERT_TRUE(StepUntil([&] { return !server.Faults.empty(); })) << world.ErrorLog();
}

}  // namespace cross_server_loopback_test
