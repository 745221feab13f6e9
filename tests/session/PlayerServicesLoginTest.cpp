// The player services end to end against the loopback server, as the demo
// shows them: a safe trade that a scripted character accepts, a purchase
// at the shopkeeper, the waiting letter read, the bank list, a refused
// character deletion and the reward bag opened and an entry taken.
#include <gtest/gtest.h>

#include <string>

#include "NpcTalkSteps.h"
#include "family/MailBirdSteps.h"
#include "support/ScreenInput.h"
#include "SessionTestSupport.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/ChatPermission.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "shell/Tqo_StageCtrl.h"
#include "support/TextInputSteps.h"
#include "testkit/AccountScript.h"
#include "testkit/ServiceScript.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"
#include "platform/Input.h"
#include "ui/TZil_ListBox.h"
#include "ui/TZil_Memo.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_Label.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollBar.h"
#include "windows/storage/LBW_BackFormReciveObj.h"
#include "windows/storage/LBW_BackHandle.h"
#include "windows/trade/LBW_PlayerTradeHandle.h"
#include "windows/trade/LBW_PlayerTradeItemForm.h"
#include "windows/trade/LBW_PlayerTradeItemImage.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/services/TZil_ListMailForm.h"
#include "windows/services/TZil_Mail.h"
#include "windows/services/TZil_ReadMailForm.h"
#include "windows/shops/TZil_ItemImage.h"
#include "windows/shops/TZil_Store_Form.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/controlbar/Tqo_BirdButton.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/controlbar/Tqo_DeleteRoleForm.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/CommandTables.h"
#include "world/items/ItemTable.h"
#include "world/items/ItemTransferRules.h"
#include "world/role/RoleRequests.h"
#include "world/trade/TZil_Store.h"
#include "world/npcs/Tqo_NPC.h"
#include "world/npcs/Tqo_NPCManager.h"
#include "world/role/Tqo_Role.h"

using session_test::SessionWorld;

namespace {

struct PlayerServicesLogin : ::testing::Test {
  // The drawing surface's first initialisation allows chat and mail; the
  // headless world has none.
  PlayerServicesLogin() { ChatAllowed = PublicChatAllowed = 1; }
  ~PlayerServicesLogin() override { ChatAllowed = PublicChatAllowed = 0; }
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
  static int32_t Held(uint16_t id) {
    int32_t n = 0;
    for (int32_t bag = 1; bag <= Tqo_Role::kBags; ++bag)
      for (int32_t i = 0; i < Role->Bags[bag].Length; ++i)
        if (Role->Bags[bag].Slots[i].ItemId == id) ++n;
    return n;
  }
  static bool Noticed(const std::string& text) {
    for (const TNoteNotice& n : NoteLog->Notices)
      if (n.Text == text) return true;
    return false;
  }
};

}  // namespace

TEST_F(PlayerServicesLogin, TradeBuyAndReadTheLetter) {
  ASSERT_NO_FATAL_FAILURE(LogIn());
  GameSet->OptionSwitches[7] = 1;  // the safe-trade switch

  // The trade: the scripted party member accepts, offers a robe and 100
  // and confirms; the player's confirmation brings the final question, and
  // the player's yes completes it.
  const uint32_t money = Role->Money;
  const int32_t robes = Held(testkit::ServiceScript::kTradedItem);
  MsgSender->SendTradeRequest(testkit::AccountScript::kPartyMemberId, OwnRoleId());
  ASSERT_TRUE(world.StepUntil([] { return PlayerTradeHandle && PlayerTradeHandle->PartnerConfirmed == 1; }, 20));
  ASSERT_NE(PlayerTradeItemForm, nullptr);
  PlayerTradeItemForm->ConfirmClick();
  ASSERT_TRUE(world.StepUntil(
      [] { return PlayerTradeHandle && OKCancelForm->IntTag == LBW_PlayerTradeHandle::kConfirmTag &&
               OKCancelForm->AnswerCallback != nullptr; },
      20));
  EXPECT_EQ(PlayerTradeHandle->PartnerOfferMoney, 100u);
  EXPECT_EQ(PlayerTradeHandle->PartnerConfirmed, 1);
  OKCancelForm->Confirm();
  ASSERT_TRUE(world.StepUntil([] { return PlayerTradeHandle == nullptr; }, 20));
  EXPECT_TRUE(Noticed("交易完成"));
  EXPECT_EQ(Held(testkit::ServiceScript::kTradedItem), robes + 1);
  EXPECT_EQ(Role->Money, money + 100);
  EXPECT_EQ(accounts.Services.TradesDone, 1);

  // The shopkeeper's shop: its goods fill the stock and the window opens;
  // a click on the sword's cell puts one into the buy list, the trade
  // button buys it, and the money is what the shop counts.
  Dru_Form->Close();  // the trade's lines
  Tqo_NPC* keeper = NPCManager->NpcOfNumber(4);
  ASSERT_NE(keeper, nullptr);
  ASSERT_TRUE(session_test::PressNpc(world, *keeper));
  ASSERT_TRUE(world.StepUntil([] { return Zil_Store && Zil_Store->GoodsCount == testkit::ServiceScript::kShopGoodsCount && Zil_Store_Form; }, 50));
  Zil_Store_Form->CellPressed(*Zil_Store_Form->Cells[TZil_Store_Form::kPaneCells]);
  ASSERT_EQ(Zil_Store->BuyCount, 1);
  world.Advance(TZil_Store::kTradeGapMs);
  Zil_Store_Form->Trade();
  ASSERT_TRUE(world.StepUntil([] { return Held(1001) > 0 && Zil_Store->Ready && Zil_Store->PricesCurrent; }, 20));
  EXPECT_EQ(accounts.Services.Buys, 1);
  EXPECT_EQ(Role->Money, accounts.Services.Money);
  EXPECT_EQ(Zil_Store->BuyCount, 0);
  Zil_Store_Form->CloseShop();
  ASSERT_TRUE(world.StepUntil([] { return Zil_Store_Form == nullptr; }, 5));
  EXPECT_EQ(Zil_Store, nullptr);

  // The letter: the bird fetches the mailbox, and the unread letter is read.
  ASSERT_TRUE(world.StepUntil([] { return ControlForm && ControlForm->MailBird->MailWaiting == 1; }, 20));
  Dru_Form->Close();
  ASSERT_TRUE(mail_bird_steps::LandMailBird(*ControlForm->MailBird, [this](int64_t ms) { world.Advance(ms); }));
  ASSERT_TRUE(mail_bird_steps::ClickMailBird(*ControlForm->MailBird));
  ASSERT_TRUE(world.StepUntil([] { return Zil_ListMailForm != nullptr; }, 20));
  ASSERT_NE(MailList, nullptr);
  ASSERT_EQ(MailList->Entries.size(), 3u);
  EXPECT_EQ(MailList->Entries[0].Title, "江湖来信");
  Zil_ListMailForm->ListBox->OnReadRow(0);
  ASSERT_TRUE(world.StepUntil([] { return Zil_ReadMailForm != nullptr; }, 20));
  EXPECT_EQ(Zil_ReadMailForm->SenderLabel->Caption, "林月如");
  EXPECT_EQ(Zil_ReadMailForm->BodyMemo->Lines, (std::vector<std::string>{"少侠：", "明日午时，城门外见。"}));
  EXPECT_EQ(ControlForm->MailBird->MailWindowState, 2);
  EXPECT_EQ(StageCtrl->FailedMessages, 0u);
  EXPECT_TRUE(server.Faults.empty());
}

// The demo's trade with 林月如: an own item dragged from the bag grid into
// the own offer, her robe and money in hers; the own confirmation brings
// her second confirmation and the final question, and yes completes it.
TEST_F(PlayerServicesLogin, TradeWithLinYueruByDraggingAnItemIntoTheOwnOffer) {
  ASSERT_NO_FATAL_FAILURE(LogIn());
  GameSet->OptionSwitches[7] = 1;  // the safe-trade switch
  MsgSender->SendTradeRequest(testkit::AccountScript::kPartyMemberId, OwnRoleId());
  ASSERT_TRUE(world.StepUntil([] { return PlayerTradeHandle && PlayerTradeHandle->PartnerConfirmed == 1; }, 20));
  LBW_PlayerTradeItemForm& form = *PlayerTradeItemForm;
  EXPECT_EQ(PlayerTradeHandle->PartnerName, "林月如");
  EXPECT_EQ(MenuHandler->ModalWindow, &form);

  // The first item of the bags the trade may take.
  int32_t bag = 0, slot = -1;
  for (int32_t b = 1; b <= 4 && slot < 0; ++b)
    for (int32_t i = 0; i < Role->Bags[b].Length && slot < 0; ++i) {
      const TBagSlot& s = Role->Bags[b].Slots[i];
      if (s.ItemId != 0 && Role->SlotUsable(b, i) && IsItemTransferable(s.ItemId, 0) &&
          ItemActivationValue(s.ItemId, static_cast<uint16_t>(s.Extra), s.Key) < 0 && s.ItemId != 40943 &&
          s.ItemId != 58276 && s.ItemId != 37148) {
        bag = b;
        slot = i;
      }
    }
  ASSERT_GE(slot, 0) << "the demo role carries an item to trade";
  const TBagSlot offered = Role->Bags[bag].Slots[slot];
  const int32_t before = Held(offered.ItemId);
  form.Tag = bag;
  form.TabClick();
  form.Bag.Bar->SetPosition(slot / 5);
  const int32_t row = slot / 5 - form.Bag.FirstRow[static_cast<size_t>(bag)];
  ASSERT_GE(row, 0);
  ASSERT_LT(row, 4);
  Tqo_GrBasic& from = *form.Bag.Cells[static_cast<size_t>(row * 5 + slot % 5)];
  Tqo_GrBasic& to = *form.OwnCells[0];
  const auto paint = [this] {
    world.LoopbackStep(50);
    MenuHandler->PaintWindows();
  };
  const TPoint a = from.ScreenPos(), b = to.ScreenPos();
  // The frame's paint finds the cell under the mouse.
  MenuHandler->MouseMove(0, a.X + 10, a.Y + 10);
  paint();
  ASSERT_EQ(MenuHandler->HoverObject, &from);
  MenuHandler->MouseDown(platform::mbLeft, 0, a.X + 10, a.Y + 10);
  MenuHandler->MouseMove(0, b.X + 10, b.Y + 10);
  paint();
  ASSERT_EQ(MenuHandler->HoverObject, &to);
  MenuHandler->MouseUp(platform::mbLeft, 0, b.X + 10, b.Y + 10);

  // The server's report moves the item into the own offer.
  ASSERT_TRUE(world.StepUntil([] { return PlayerTradeHandle && PlayerTradeHandle->OwnCount == 1; }, 20));
  EXPECT_EQ(PlayerTradeHandle->OwnSlots[0].ItemId, offered.ItemId);
  EXPECT_EQ(Held(offered.ItemId), before - 1);
  EXPECT_EQ(PlayerTradeHandle->PartnerSlots[0].ItemId, testkit::ServiceScript::kTradedItem);

  form.ConfirmClick();
  ASSERT_TRUE(world.StepUntil(
      [] { return PlayerTradeHandle && OKCancelForm->IntTag == LBW_PlayerTradeHandle::kConfirmTag &&
               OKCancelForm->AnswerCallback != nullptr; },
      20));
  EXPECT_EQ(PlayerTradeHandle->Status, "对方已经再度确认了");
  const int32_t robes = Held(testkit::ServiceScript::kTradedItem);
  OKCancelForm->Confirm();
  ASSERT_TRUE(world.StepUntil([] { return PlayerTradeHandle == nullptr; }, 20));
  EXPECT_EQ(PlayerTradeItemForm, nullptr);
  EXPECT_TRUE(Noticed("交易完成"));
  EXPECT_EQ(Held(offered.ItemId), before - 1) << "the own offer went to her";
  EXPECT_EQ(Held(testkit::ServiceScript::kTradedItem), robes + 1);
  EXPECT_EQ(accounts.Services.OwnConfirmations, 1);
  EXPECT_EQ(accounts.Services.TradesDone, 1);
  EXPECT_EQ(StageCtrl->FailedMessages, 0u);
  EXPECT_TRUE(server.Faults.empty());
}

// The shop demo: two 木剑 through the buy list, one sold through the
// right-button prompt.
TEST_F(PlayerServicesLogin, TheShopBuysTwoSwordsAndSellsOneThroughThePrompt) {
  ASSERT_NO_FATAL_FAILURE(LogIn());
  Tqo_NPC* keeper = NPCManager->NpcOfNumber(4);
  ASSERT_NE(keeper, nullptr);
  ASSERT_TRUE(session_test::PressNpc(world, *keeper));
  ASSERT_TRUE(world.StepUntil(
      [] { return Zil_Store && Zil_Store->GoodsCount == testkit::ServiceScript::kShopGoodsCount && Zil_Store_Form; },
      50));
  TZil_Store_Form& w = *Zil_Store_Form;
  EXPECT_EQ(Zil_Store->BagKind, 0);
  EXPECT_EQ(w.GoodsRows, 8);  // 22 goods: a second page
  const int32_t swords = Held(1001);
  TZil_ItemImage& sword = *w.Cells[TZil_Store_Form::kPaneCells];
  w.CellPressed(sword);
  w.CellPressed(sword);
  ASSERT_EQ(Zil_Store->BuyCount, 2);
  EXPECT_EQ(Zil_Store->BuyTotal, 60);
  world.Advance(TZil_Store::kTradeGapMs);
  w.Trade();
  ASSERT_TRUE(world.StepUntil([&] { return Held(1001) == swords + 2 && Zil_Store->PricesCurrent == 1; }, 20));
  EXPECT_EQ(accounts.Services.Buys, 2);
  EXPECT_EQ(Zil_Store->BuyCount, 0);
  EXPECT_EQ(Role->Money, accounts.Services.Money);

  // Sell mode: the right button on a priced sword asks the quantity.
  w.SelectSellMode();
  int32_t slot = -1;
  for (int32_t i = 0; i < TZil_Store_Form::kPaneCells && slot < 0; ++i)
    if (w.CellItem(*w.Cells[static_cast<size_t>(i)]).ItemId == 1001) slot = i;
  ASSERT_GE(slot, 0);
  w.CellRightPressed(*w.Cells[static_cast<size_t>(slot)]);
  ASSERT_TRUE(TextInputForm->Visible);
  testing_support::AnswerTextInput(*TextInputForm, true, "1");
  ASSERT_TRUE(OKCancelForm->Visible);
  EXPECT_EQ(OKCancelForm->Prompt, "本次交易金额共12两，确定吗？");
  OKCancelForm->Confirm();
  const uint32_t money = accounts.Services.Money;
  // The sale's result sends the (empty) buy list; its result asks for a
  // refresh, whose prices make the close box work again.
  ASSERT_TRUE(world.StepUntil(
      [&] { return accounts.Services.Sales == 1 && Held(1001) == swords + 1 && Zil_Store->PricesCurrent == 1; }, 20));
  EXPECT_EQ(accounts.Services.Money, money + 12);
  EXPECT_EQ(Role->Money, accounts.Services.Money);

  w.CloseShop();
  ASSERT_TRUE(world.StepUntil([] { return Zil_Store_Form == nullptr && Zil_Store == nullptr; }, 5));
  EXPECT_EQ(StageCtrl->FailedMessages, 0u);
  EXPECT_TRUE(server.Faults.empty());
}

TEST_F(PlayerServicesLogin, TheBankListsAndADeletionIsRefused) {
  ASSERT_NO_FATAL_FAILURE(LogIn());
  RequestOpenBank();
  ASSERT_TRUE(world.StepUntil([this] { return accounts.Services.BankLists == 1; }, 20));

  // Command 8003 asks for the password and PIN; the server refuses.
  CommandForm->ExecuteCommand(8003);
  ASSERT_NE(DeleteRoleForm, nullptr);
  DeleteRoleForm->Editors[0]->SetText("secret1");
  DeleteRoleForm->Editors[1]->SetText("1234");
  DeleteRoleForm->Apply();
  ASSERT_TRUE(world.StepUntil([] { return Noticed("删除角色失败"); }, 20));
  EXPECT_EQ(accounts.Services.DeletionsRefused, 1);
  // The request reached the server upper-cased.
  bool seen = false;
  for (const testkit::ClientRequest& r : server.Requests)
    if (r.request.rfind("\x33\x01", 0) == 0) seen = r.request.find("SECRET1") != std::string::npos;
  EXPECT_TRUE(seen);
  EXPECT_TRUE(testkit::ServiceScript::CarriesPassword("\x33\x01"));
  EXPECT_EQ(StageCtrl->FailedMessages, 0u);
  EXPECT_TRUE(server.Faults.empty());
}

TEST(ServiceScript, RequestsCarryingPasswordsAreKnownBySubCode) {
  struct Case {
    std::string request;
    bool secret;
  } cases[] = {
      {"\x01\x00", true},  {"\x14", true},      {"\x58", true},      {"\x33\x01", true}, {"\x33\x02", false},
      {"\x67", true},      {"\x98\x0D", true},  {"\x98\x0E", false}, {"\x99\x13", true}, {"\xA3\x10", true},
      {"\xA4\x05", true},  {"\xA4\x06", false}, {"\x31\x49", true},  {"\x31\x48", false}, {"\x6A", true},
      {"\xA0\x05", true},  {"\x23", false},     {"", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(testkit::ServiceScript::CarriesPassword(c.request), c.secret) << testing::PrintToString(c.request);
}

// The reward half of the demo: command 8035 opens the reward bag, whose
// first opening asks for a refresh; the server's list fills it; a press on
// a line takes that entry, and the server's answer removes it with its
// notice; shown again it only lists, and a battle start hides it.
TEST_F(PlayerServicesLogin, OpenTheRewardBagByCommandAndTakeAnEntry) {
  ASSERT_NO_FATAL_FAILURE(LogIn());
  ASSERT_NE(BackHandle, nullptr) << "made with the game windows";
  ASSERT_NE(BackFormReciveObj, nullptr);
  EXPECT_FALSE(BackFormReciveObj->Visible);

  int32_t code = -1;
  for (int32_t c = 0; c < 10000 && code < 0; ++c)
    if (CommandNumberOf(c) == 8035) code = c;
  ASSERT_GE(code, 0);
  world.Advance(1001);  // past the action limiter
  ASSERT_NE(CommandForm, nullptr);
  if (MenuHandler->ModalWindow) MenuHandler->SetModal(false, MenuHandler->ModalWindow);
  CommandForm->ExecuteCommand(code);
  EXPECT_TRUE(BackFormReciveObj->Visible);
  ASSERT_TRUE(world.StepUntil([] { return BackHandle->Count == 3; }, 20));
  EXPECT_EQ(accounts.Services.RewardRefreshes, 1);
  EXPECT_EQ(accounts.Services.RewardFreePlaces, 50);
  ASSERT_EQ(BackFormReciveObj->ListBox->LineCount(), 3);

  // A press on the second line takes the robe.
  LBW_ListBoxBack& list = *BackFormReciveObj->ListBox;
  const TPoint at = list.ScreenPos();
  testing_support::ClickAt(at.X + 40, at.Y + list.LineHeight() + 2);
  ASSERT_TRUE(world.StepUntil([] { return BackHandle->Count == 2; }, 20));
  EXPECT_EQ(accounts.Services.RewardsTaken, 1);
  EXPECT_TRUE(Noticed("恭喜您领取了布衣*1"));
  EXPECT_EQ(BackHandle->Entry(1).Serial, 71);
  EXPECT_EQ(BackHandle->Entry(2).Serial, 73);
  EXPECT_EQ(list.LineCount(), 2);

  // The close box hides it; the bag stays.
  BackFormReciveObj->HideBag();
  world.LoopbackStep(50);
  EXPECT_FALSE(BackFormReciveObj->Visible);

  // Shown again it lists what it holds without asking; a battle start
  // hides it.
  BackHandle->Show();
  EXPECT_TRUE(BackFormReciveObj->Visible);
  EXPECT_EQ(list.LineCount(), 2);
  StageCtrl->CloseWindowsForSceneSwitch();
  world.LoopbackStep(50);
  EXPECT_FALSE(BackFormReciveObj->Visible);
  EXPECT_NE(MenuHandler->ModalWindow, BackFormReciveObj);
  ASSERT_NE(BackHandle, nullptr);
  EXPECT_EQ(BackHandle->Count, 2);
  EXPECT_EQ(accounts.Services.RewardRefreshes, 1);
  EXPECT_EQ(StageCtrl->FailedMessages, 0u);
  EXPECT_TRUE(server.Faults.empty());
}
