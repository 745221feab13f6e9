// The bank half of the demo over the loopback server: at the guard the
// bank opens ("开启钱庄": the list and the withdrawal prompt), then the
// bank's NPC services as the scene runs them (services 7, 9 and 10 through
// the bank window family's hooks): 100 taels deposited, a bag-3 item
// stored for its fee (the fee question, the deposit, the item gone), and
// one unit taken out of the stored list (the item back, the list asked for
// again).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/ScreenInput.h"
#include "NpcTalkSteps.h"
#include "SessionTestSupport.h"
#include "platform/Input.h"
#include "scene/NpcServiceHooks.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/ChatPermission.h"
#include "session/TNoteLog.h"
#include "shell/Tqo_StageCtrl.h"
#include "support/TextInputSteps.h"
#include "testkit/AccountScript.h"
#include "testkit/ServiceScript.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"
#include "windows/storage/LBW_BankForms.h"
#include "windows/storage/LBW_BankItemImage.h"
#include "windows/storage/LBW_BankListBox.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/chat/Tqo_TalkForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/items/ItemTable.h"
#include "world/role/RoleRequests.h"
#include "world/npcs/Tqo_NPC.h"
#include "world/npcs/Tqo_NPCManager.h"
#include "world/role/Tqo_Role.h"

using session_test::SessionWorld;

namespace bank_loopback_test {

// The shopkeeper's bag-3 herb of the sample items.
constexpr uint16_t kHerb = testkit::ServiceScript::kShopHerb;

struct BankLoopback : ::testing::Test {
  SessionWorld world;
  testkit::TestGameServer server;
  testkit::AccountScript accounts{server};

  void LogIn() {
    ASSERT_TRUE(testkit::WriteStartupTables(world.Data().Path()));
    ASSERT_TRUE(testkit::WriteSampleMapNpcs(world.Data().Path()));
    LoadItemTable(0);
    BuildItemIdIndex();
    accounts.Accounts["player"] = {"secret1", "侠客"};
    server.MapNumber = 1000;
    ASSERT_GT(server.Start(), 0);
    world.LoginAtLoopback(server.Port());
    ASSERT_TRUE(world.StepUntil(
        [] { return SceneCtrl && SceneCtrl->MapNumber == 1000 && SceneCtrl->SceneChanging == 0; }, 20));
  }
  bool Step(const std::function<bool()>& done) { return world.StepUntil(done, 100); }
  static bool Noticed(const std::string& text) {
    for (const TNoteNotice& n : NoteLog->Notices)
      if (n.Text == text) return true;
    return false;
  }
  static bool ChatSaid(const std::string& text) {
    for (const auto& line : NoteLog->ChatLines)
      if (line.Text == text) return true;
    return false;
  }
  static int32_t Held(uint16_t id) {
    int32_t n = 0;
    for (int32_t bag = 1; bag <= Tqo_Role::kBags; ++bag)
      for (int32_t i = 0; i < Role->Bags[bag].Length; ++i) n += Role->Bags[bag].Slots[static_cast<size_t>(i)].ItemId == id;
    return n;
  }
};

TEST_F(BankLoopback, DepositMoneyStoreAnItemForItsFeeAndTakeOneOut) {
  ASSERT_NO_FATAL_FAILURE(LogIn());
  testkit::ServiceScript& bank = accounts.Services;

  // At the guard: "开启钱庄" asks for the list and then the withdrawal.
  Tqo_NPC* guard = NPCManager->NpcOfNumber(2);
  ASSERT_NE(guard, nullptr);
  ASSERT_TRUE(session_test::PressNpc(world, *guard));
  ASSERT_TRUE(Step([] { return TalkForm && TalkForm->ChoiceCount == 6; }));
  const auto& r = TalkForm->ChoiceRects[0];
  testing_support::ClickAt(r.Left + 1, r.Top + 1);
  ASSERT_TRUE(Step([] { return TextInputForm && TextInputForm->Visible; }));
  EXPECT_EQ(TextInputForm->Prompt, "请输入金额 1.." + std::to_string(bank.BankBalance));
  testing_support::AnswerTextInput(*TextInputForm, false, "");
  FreeBankHandle();
  ASSERT_TRUE(Step([] { return SceneCtrl->EffectCount == 0; }));

  // Service 7 through the guard's bank talk ("钱庄存取", then "存入金钱"):
  // deposit 100 taels.
  const uint32_t balance = bank.BankBalance;
  ASSERT_TRUE(session_test::ClickNpcTalk(world, 2, 6));
  session_test::PressTalkChoice(5);
  ASSERT_TRUE(Step([] { return TalkForm && TalkForm->Visible && TalkForm->ChoiceCount == 4; }));
  session_test::PressTalkChoice(0);
  ASSERT_TRUE(Step([] { return TextInputForm && TextInputForm->Visible && TextInputForm->Prompt == "请输入存款金额"; }));
  EXPECT_EQ(TextInputForm->Prompt, "请输入存款金额");
  Role->Money = static_cast<int32_t>(bank.Money);
  testing_support::AnswerTextInput(*TextInputForm, true, "100");
  ASSERT_TRUE(Step([] { return Noticed("您已经成功存入100元"); }));
  EXPECT_EQ(bank.BankBalance, balance + 100);
  EXPECT_EQ(static_cast<uint32_t>(Role->Money), bank.Money);
  EXPECT_EQ(BankHandle, nullptr);

  // Service 9: the herb stored for its fee of 10.
  ASSERT_TRUE(Role->AddItem(kHerb, 0, 0, 1));
  ServiceWindowHooks.OpenBankItems();
  ASSERT_NE(BankItemForm, nullptr);
  BankItemForm->Tag = 3;
  BankItemForm->TabClick();
  auto* cell = static_cast<LBW_BankItemImage*>(BankItemForm->Bag.Cells[static_cast<size_t>(
      session_test::Bag3SlotOf(kHerb))]);
  testing_support::ClickCentreOf(*cell);
  ASSERT_TRUE(Step([] { return OKCancelForm && OKCancelForm->Visible; }));
  EXPECT_EQ(OKCancelForm->Prompt, "止血草 此物品储存的费用共要10元请问您愿意储存吗");
  const uint32_t before = bank.Money;
  OKCancelForm->Confirm();
  ASSERT_TRUE(Step([] { return ChatSaid("钱庄老板:您的止血草已经成功存入钱庄"); }));
  EXPECT_EQ(bank.ItemsStored, 1);
  EXPECT_EQ(bank.Money, before - bank.StorageFee);
  EXPECT_EQ(static_cast<uint32_t>(Role->Money), bank.Money);
  EXPECT_EQ(Held(kHerb), 0);
  CloseBank();

  // Service 10: the stored list, one unit of its first line taken out.
  RequestOpenBank();
  ServiceWindowHooks.SetBankMode(1);
  ASSERT_TRUE(Step([] { return BankReciveObjForm && BankReciveObjForm->Visible; }));
  LBW_BankListBox& list = *BankReciveObjForm->List;
  ASSERT_EQ(list.LineCount(), 2);
  world.Advance(1000);
  const TPoint at = list.ScreenPos();
  const int lists = bank.BankLists;
  const int32_t swords = Held(1001);
  testing_support::ClickAt(at.X + 30, at.Y + 2);
  ASSERT_TRUE(Step([&] { return bank.ItemsTaken == 1 && bank.BankLists == lists + 1; }));
  ASSERT_TRUE(Step([] { return BankReciveObjForm && BankReciveObjForm->List->LineCount() == 2; }));
  EXPECT_EQ(Held(1001), swords + 1) << "the stored sword came back";
  CloseBank();
  EXPECT_EQ(StageCtrl->FailedMessages, 0u);
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace bank_loopback_test
