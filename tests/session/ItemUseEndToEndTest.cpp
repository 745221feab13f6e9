// End to end with the loopback test server: a bag item used by the role
// goes out as [0B], the server answers with [11] and a higher essence
// ([123]), which the role takes; an elixir request [9E 50] is answered
// with the notice that its effect started, a targeted tool use [5F] with a
// notice naming the tool and a token request [98 96] with one naming its
// kind.
#include <gtest/gtest.h>

#include <string>

#include "SessionTestSupport.h"
#include "requests/Tqo_MsgSender.h"
#include "shell/Tqo_StageCtrl.h"
#include "testkit/AccountScript.h"
#include "testkit/GroundScript.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

namespace {

using session_test::SessionWorld;

// The session world logged in at the loopback test server as "player",
// with the startup tables and the item table of `items` (the supplement
// file); LogIn waits for the own role's world entry.
class ItemUseServer : public SessionWorld {
 public:
  explicit ItemUseServer(const std::string& items = {}) : Accounts(Server) {
    testkit::WriteStartupTables(Data().Path());
    if (!items.empty()) Data().Write("Dat\\Item4.dat", items);
    LoadItemTable(0);
    BuildItemIdIndex();
    Accounts.Accounts["player"] = {"secret1", "侠客"};
  }
  void LogIn() {
    const int port = Server.Start();
    ASSERT_GT(port, 0);
    LoginAtLoopback(port);
    ASSERT_TRUE(StepUntil([] { return Role && Role->MaxEssence == 120 && MsgSender; }, 100)) << ErrorLog();
  }
  testkit::TestGameServer Server;
  testkit::AccountScript Accounts;
};

TEST(ItemUseEndToEnd, AUsedItemIsAnsweredWithTheEssenceItGives) {
  ItemUseServer world(testkit::GroundDemoItemFile());
  ASSERT_NO_FATAL_FAILURE(world.LogIn());
  testkit::AccountScript& accounts = world.Accounts;

  // The herb of the demo ground, put into bag 3 and used from there.
  ASSERT_TRUE(Role->AddItem(30900, 1, 0, 200));
  int32_t slot = -1;
  for (int32_t i = 0; i < Role->Bags[3].Length && slot < 0; ++i)
    if (Role->Bags[3].Slots[i].ItemId == 30900) slot = i;
  ASSERT_GE(slot, 0);
  Role->UseBagItem(3, slot, 0);
  // The server raises the essence by 20, to the maximum of 120.
  ASSERT_TRUE(world.StepUntil([&] { return accounts.Role.ItemUses == 1 && Role->Essence == 120; }, 100)) << world.ErrorLog();
  EXPECT_EQ(accounts.Role.Values.essence, 120);
  EXPECT_EQ(Role->Bags[3].Slots[slot].State, 0) << "kind 3 leaves the slot as it was";
}

TEST(ItemUseEndToEnd, AnElixirRequestIsAnsweredWithTheNoticeOfItsKind) {
  ItemUseServer world;
  ASSERT_NO_FATAL_FAILURE(world.LogIn());
  testkit::AccountScript& accounts = world.Accounts;

  // Kind 6, 01, then 28254 with its extra and key.
  MsgSender->SendShortcutAction50(std::string("\x06\x01\x5E\x6E\x01\x00\xC8", 7));
  ASSERT_TRUE(world.StepUntil([&] { return accounts.Role.ElixirUses == 1; }, 100)) << world.ErrorLog();
  ASSERT_TRUE(world.StepUntil([] { return session_test::NoticeQueued("正露丸药效开始"); }, 100)) << world.ErrorLog();
  // A kind outside 1..11 still gets an answer, the first kind's.
  MsgSender->SendShortcutAction50(std::string("\x0C\x01\x5E\x6E\x01\x00\xC8", 7));
  ASSERT_TRUE(world.StepUntil([] { return session_test::NoticeQueued("自修加倍丹药效开始"); }, 100));
  EXPECT_EQ(accounts.Role.ElixirUses, 2);
  EXPECT_EQ(accounts.Role.ItemUses, 0) << "no use request went with it";
  EXPECT_EQ(world.Stage().FailedMessages, 0);
}

TEST(ItemUseEndToEnd, ATargetedToolUseIsAnsweredWithANoticeNamingTheTool) {
  ItemUseServer world;
  ASSERT_NO_FATAL_FAILURE(world.LogIn());
  testkit::AccountScript& accounts = world.Accounts;

  // [5F] + 45003, its second word 0x0102 and its key 100.
  ASSERT_TRUE(MsgSender->SendUseItemOnTarget(45003, 0x0102, 100));
  ASSERT_TRUE(world.StepUntil([&] { return accounts.Role.ToolUses.size() == 1; }, 100)) << world.ErrorLog();
  EXPECT_EQ(accounts.Role.ToolUses[0], std::string("\xCB\xAF\x02\x01\x64", 5));
  ASSERT_TRUE(world.StepUntil([] { return session_test::NoticeQueued("开始使用工具 45003"); }, 100)) << world.ErrorLog();
  EXPECT_EQ(accounts.Role.ItemUses, 0) << "no use request went with it";
  EXPECT_TRUE(accounts.Role.TokenUses.empty());
  EXPECT_EQ(world.Stage().FailedMessages, 0);
}

TEST(ItemUseEndToEnd, ATokenRequestIsAnsweredWithTheNoticeOfItsKindAndACostumeChoiceIsNotAToken) {
  ItemUseServer world;
  ASSERT_NO_FATAL_FAILURE(world.LogIn());
  testkit::AccountScript& accounts = world.Accounts;

  // Kind 0x0D, 00, the key byte 200.
  MsgSender->SendShortcutAction96(std::string("\x0D\x00\xC8", 3));
  ASSERT_TRUE(world.StepUntil([&] { return accounts.Role.TokenUses.size() == 1; }, 100)) << world.ErrorLog();
  EXPECT_EQ(accounts.Role.TokenUses[0], std::string("\x0D\x00\xC8", 3));
  ASSERT_TRUE(world.StepUntil([] { return session_test::NoticeQueued("令牌已兑换(种类 13)"); }, 100)) << world.ErrorLog();
  EXPECT_TRUE(accounts.Stable.Costumes.empty());

  // A costume choice (list 2 + 1, entry 3, key 200) names an entry from 1:
  // the stable answers it, not the token answer.
  MsgSender->SendShortcutAction96(std::string("\x03\x03\xC8", 3));
  ASSERT_TRUE(world.StepUntil([&] { return accounts.Stable.Costumes.size() == 1; }, 100)) << world.ErrorLog();
  EXPECT_EQ(accounts.Role.TokenUses.size(), 1u);
  EXPECT_TRUE(accounts.Role.ToolUses.empty());
  EXPECT_EQ(world.Stage().FailedMessages, 0);
}

}  // namespace
