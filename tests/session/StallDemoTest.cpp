// The portable stall over the loopback: the scripted role with trade level
// 10 opens the first edition's stall from the stall item on its shortcut
// bar, puts its three 木剑 in, prices them at 金钱 100, writes a hawking
// phrase and sets the stall up; the window closes and the set-up request
// [A0 18] reaches the server, which printed every stall request. The
// second edition's term and cash box arrived with the world entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/ScreenInput.h"
#include "LoopbackDemo.h"
#include "SessionTestSupport.h"
#include "platform/Input.h"
#include "scene/Tqo_SceneCtrl.h"
#include "shell/Tqo_StageCtrl.h"
#include "support/TextInputSteps.h"
#include "testkit/StallScript.h"
#include "testkit/WorldTableWriters.h"
#include "ui/TDru_Grid.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/trade/TInputPriceForm.h"
#include "windows/trade/TN_StallInOutItemForm.h"
#include "windows/trade/TSetHawkString.h"
#include "windows/trade/TSetItemPriceForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/controlbar/Tqo_ShortCutImage.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/items/ItemTable.h"
#include "world/trade/PortableStall.h"
#include "world/role/Tqo_Role.h"

namespace stall_demo_test {

using session_test::Bag3SlotOf;
using StallDemo = session_test::LoopbackDemo;
using testkit::kStallDemoItem;
using testkit::kStallDemoSword;
using testkit::kSwordKey;

bool Printed(const testkit::StallScript& stalls, const std::string& head) {
  return std::any_of(stalls.Printed.begin(), stalls.Printed.end(),
                     [&](const std::string& line) { return line.rfind(head, 0) == 0; });
}

TEST_F(StallDemo, ThreeSwordsArePutInPricedHawkedAndTheStallIsSetUp) {
  testkit::WriteStartupTables(world.Data().Path());
  UseItemRecords(testkit::StallDemoItemFile());
  ASSERT_NE(ItemIndexOf(kStallDemoSword), 0);
  ASSERT_NE(ItemIndexOf(kStallDemoItem), 0);
  // The sample sword as the stall takes it: tradable, whole at its key.
  TItemRecord& sword = ItemTable[ItemIndexOf(kStallDemoSword)];
  sword.Bytes[TItemRecord::kTransferClass] = 1;
  sword.Bytes[TItemRecord::kMaxDurability] = kSwordKey;
  ClearPendingPrices();
  // A free spot of the sample map for the stall's band.
  server.EnterX = 1100;
  server.EnterY = 1000;
  accounts.Accounts["player"] = {"secret1", "侠客"};
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] {
    return SceneCtrl && SceneCtrl->SceneChanging == 0 && Role && ControlForm &&
           Role->TradeLevel == testkit::StallScript::kTradeLevel &&
           Role->SlotCountOfItemKey(kStallDemoSword, 0, kSwordKey) == 3 && ControlForm->StallCash != 0;
  })) << world.ErrorLog();
  EXPECT_EQ(ControlForm->StallCash, testkit::StallScript::kCashBox);
  EXPECT_EQ(ControlForm->StallTermSeconds, static_cast<int32_t>(testkit::StallScript::kTermDays * 86400));

  // The stall item on shortcut slot 0, pressed: the first edition's window.
  const int32_t slot = Bag3SlotOf(kStallDemoItem);
  ASSERT_GE(slot, 0);
  Role->PlaceShortcut(0, 3, slot);
  ASSERT_EQ(Role->Shortcuts[0].ItemId, kStallDemoItem);
  testing_support::ClickCentreOf(*ControlForm->ShortcutSlots[0], platform::mbRight);
  ASSERT_NE(StallInOutItemForm, nullptr);
  TN_StallInOutItemForm& stall = *StallInOutItemForm;
  EXPECT_EQ(MenuHandler->ModalWindow, &stall);

  // A right click on a sword's cell asks how many; three go in.
  const std::vector<TDru_GridCell>* bag = stall.Grid->Tab(1);
  ASSERT_NE(bag, nullptr);
  const auto cell = std::find_if(bag->begin(), bag->end(),
                                 [](const TDru_GridCell& c) { return c.Holds(kStallDemoSword, 0, kSwordKey); });
  ASSERT_NE(cell, bag->end());
  stall.AskPutCount(*cell, static_cast<int32_t>(cell - bag->begin()), 0);
  ASSERT_NE(TextInputForm, nullptr);
  EXPECT_EQ(TextInputForm->Prompt, "请输入要放入「木剑」的数量(1..3)");
  testing_support::AnswerTextInput(*TextInputForm, true, "3");
  ASSERT_TRUE(StepUntil([] {
    const TStallEntry* place = Role->StallPlace(Role->StallItemIndex(kStallDemoSword, 0));
    return place && place->StallAmount == 3 && Role->SlotCountOfItemKey(kStallDemoSword, 0, kSwordKey) == 0;
  })) << world.ErrorLog();
  EXPECT_TRUE(session_test::NoticeQueued("已将3个木剑放入随身摊"));
  EXPECT_EQ(stall.RowCount(), 1);
  EXPECT_TRUE(Printed(accounts.Stalls, "[A0 14] E9 03 00 00 00 03 00"));

  // Priced at 金钱 100 through the price list and the unit-price input.
  stall.LabelAction(0);
  ASSERT_NE(SetItemPriceForm, nullptr);
  SetItemPriceForm->AskPrice(0);
  TInputPriceForm* input = TInputPriceForm::Instance(TStallEdition::First);
  ASSERT_NE(input, nullptr);
  input->MoneyEditor->SetText("100");
  input->OkClick();
  ASSERT_TRUE(StepUntil([] {
    const TStallEntry* place = Role->StallPlace(Role->StallItemIndex(kStallDemoSword, 0));
    return place && place->TermC == 100;
  })) << world.ErrorLog();
  EXPECT_TRUE(session_test::NoticeQueued("变更价格成功"));
  EXPECT_EQ(FindPendingPrice(TStallEdition::First, kStallDemoSword, 0), nullptr);
  EXPECT_TRUE(Printed(accounts.Stalls, "[A0 16] E9 03 00 00 00 00 00 00 64 00 00 00"));
  TN_SetItemPriceForm::CloseInstance();
  ASSERT_EQ(MenuHandler->ModalWindow, &stall);
  stall.RowHover(0);
  EXPECT_EQ(stall.PriceCaption, "单价=");
  EXPECT_EQ(stall.PriceText, "金钱 100");

  // One hawking phrase.
  stall.LabelAction(1);
  TSetHawkString* hawk = TSetHawkString::Instance(TStallEdition::First);
  ASSERT_NE(hawk, nullptr);
  hawk->Editors[0]->SetText("木剑便宜卖");
  hawk->OkClick();
  ASSERT_TRUE(StepUntil([] { return session_test::NoticeQueued("设定第1句对话成功"); })) << world.ErrorLog();
  EXPECT_TRUE(Printed(accounts.Stalls, "[A0 17] 01"));
  EXPECT_EQ(Role->HawkStrings[0], "木剑便宜卖");

  // Set up: the window closes and the server hears [A0 18].
  ASSERT_EQ(MenuHandler->ModalWindow, &stall);
  EXPECT_EQ(stall.SetUpRefusal(), "");
  stall.LabelAction(2);
  MenuHandler->ProcessDeferred();
  EXPECT_EQ(StallInOutItemForm, nullptr);
  ASSERT_TRUE(StepUntil([&] { return accounts.Stalls.SetUps == 1; })) << world.ErrorLog();
  EXPECT_TRUE(Printed(accounts.Stalls, "[A0 18]"));
  EXPECT_TRUE(server.Faults.empty()) << server.Faults.front();
  EXPECT_EQ(world.Stage().FailedMessages, 0);
  ClearPendingPrices();
}

}  // namespace stall_demo_test
