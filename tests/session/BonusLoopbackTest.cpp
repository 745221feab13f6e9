// The bonus dialog and the three-reel machine over the loopback test
// server: "#introducer" asks for the account, a typed account goes out and
// the server's result is a notice; the amusement host's machine-1 service
// opens the machine with the demo ticket, a lever pull sends the ticket's
// use and the reels spin to the server's prize, which the bags receive; the
// prize-choice item on the shortcut bar opens the prize choice, whose
// confirmed row reaches the server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ScreenInput.h"
#include "LoopbackDemo.h"
#include "scene/Tqo_SceneCtrl.h"
#include "scene/TZil_Effect.h"
#include "session/TNoteLog.h"
#include "support/TextInputSteps.h"
#include "testkit/BonusScript.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/controlbar/ShortcutUse.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/events/TDru_Bonus.h"
#include "windows/rewards/TDru_Laba.h"
#include "world/role/Tqo_Role.h"

namespace bonus_loopback_test {

using BonusLoopback = session_test::LoopbackDemo;
constexpr uint8_t kServiceEffect = 19;
constexpr int32_t kMachine1Service = 101;

bool LogHas(const std::string& text) {
  if (!NoteLog) return false;
  for (size_t i = 0; i < NoteLog->SystemMessages.size(); ++i)
    if (NoteLog->SystemMessages[i].Text == text) return true;
  return false;
}

// A service of the map's objects, as the scene's effect queue runs it.
void RunService(int32_t code) {
  SceneCtrl->ClearEffects();
  TZil_Effect* e = SceneCtrl->AddEffect(nullptr);
  e->EffType = kServiceEffect;
  e->CodeArg = code;
  SceneCtrl->RunEffect();
}

TEST_F(BonusLoopback, TheIntroducerTheSlotMachineAndThePrizeChoice) {
  UseItemRecords(testkit::BonusDemoItemFile());
  ASSERT_TRUE(LogInAtSampleArrival());
  ASSERT_TRUE(StepUntil([] {
    return SceneCtrl && SceneCtrl->SceneChanging == 0 && Role && Role->SlotCountOfItem(testkit::kSlotDemoTicket) > 0;
  })) << world.ErrorLog();

  // The introducer.
  Chat("#introducer");
  ASSERT_TRUE(StepUntil([] { return Dru_Bonus && TextInputForm && TextInputForm->Visible; })) << world.ErrorLog();
  EXPECT_NE(TextInputForm->Prompt.find("请输入介绍人游戏帐号(※请填完整十码)"), std::string::npos);
  testing_support::AnswerTextInput(*TextInputForm, true, "TD12345678");
  ASSERT_TRUE(StepUntil([] { return LogHas("推荐介绍人成功，对方获得回馈红利 1 点"); })) << world.ErrorLog();
  EXPECT_EQ(accounts.Bonus.Introducers, std::vector<uint32_t>{12345678});
  EXPECT_EQ(Dru_Bonus, nullptr);

  // Machine 1 spins to the server's prize.
  RunService(kMachine1Service);
  ASSERT_NE(Dru_Laba, nullptr);
  TDru_Laba& laba = *Dru_Laba;
  EXPECT_EQ(laba.Machine, 1);
  testing_support::ClickAt(laba.Left + TDru_Laba::kWidth + 10, laba.Top + 40);
  ASSERT_TRUE(StepUntil([&laba] { return laba.Spinning; })) << world.ErrorLog();
  ASSERT_TRUE(world.StepUntil([&laba] { return laba.ResultShown; }, 50, [] { MenuHandler->PaintWindows(); }))
      << world.ErrorLog();
  for (const TDru_Laba::TReel& reel : laba.Reels)
    EXPECT_EQ(laba.Symbols[reel.Order[static_cast<size_t>(reel.Position)]].Item, testkit::kSlotDemoPrize);
  EXPECT_TRUE(LogHas("获得欢乐金币"));
  EXPECT_EQ(accounts.Bonus.Spins, 1);
  EXPECT_GE(Role->SlotCountOfItem(testkit::kSlotDemoPrize), 1);
  laba.Close();
  ASSERT_TRUE(StepUntil([] { return Dru_Laba == nullptr; }));

  // The prize choice from the shortcut bar.
  const int32_t slot = Role->FindBagItemIndex(testkit::kPrizeChoiceDemoItem);
  ASSERT_GE(slot, 0);
  Role->PlaceShortcut(0, 3, slot);
  UseShortcutSlot(0);
  ASSERT_NE(Dru_Bonus, nullptr);
  EXPECT_EQ(Dru_Bonus->Mode, 5);
  Dru_Bonus->Row = 4;
  Dru_Bonus->RunRow();
  ASSERT_TRUE(OKCancelForm && OKCancelForm->Visible);
  OKCancelForm->Confirm();
  ASSERT_TRUE(StepUntil([this] { return !accounts.Bonus.Printed.empty(); })) << world.ErrorLog();
  EXPECT_EQ(accounts.Bonus.Printed.back(), "[98 64 04]");
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace bonus_loopback_test
