// End to end with the loopback server: at the mercenary merchant of the
// sample tile map a mercenary is hired and named, the two left with the
// merchant are listed and the second collected; then the following
// mercenary's window (command 2019) changes its action mode.
#include <gtest/gtest.h>

#include <string>

#include "NpcTalkSteps.h"
#include "SessionTestSupport.h"
#include "scene/Tqo_SceneCtrl.h"
#include "shell/Tqo_StageCtrl.h"
#include "support/ScreenInput.h"
#include "support/TextInputSteps.h"
#include "testkit/AccountScript.h"
#include "testkit/MercenaryScript.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/chat/Tqo_TalkForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/social/Tux_ListForm.h"
#include "windows/social/Tux_MercenaryForm.h"
#include "world/npcs/Tqo_NPC.h"
#include "world/npcs/Tqo_NPCManager.h"
#include "world/role/Tqo_Role.h"

namespace mercenary_demo_test {

using Script = testkit::MercenaryScript;

struct MercenaryDemo : ::testing::Test {
  session_test::SessionWorld world;
  testkit::TestGameServer server;
  testkit::AccountScript accounts{server};

  bool StepUntil(const std::function<bool()>& done) { return world.StepUntil(done, 100); }
  // The merchant's talk, then its choice `n` (0 hire, 1 collect).
  void Talk(int32_t n) {
    ASSERT_TRUE(StepUntil([] { return SceneCtrl->EffectCount == 0; }));
    ASSERT_TRUE(session_test::ClickNpcTalk(world, Script::kMerchantNumber, 2));
    EXPECT_EQ(TalkForm->ChoiceTexts[0], "雇用佣兵");
    EXPECT_EQ(TalkForm->ChoiceTexts[1], "领取佣兵");
    session_test::PressTalkChoice(n);
  }
};

TEST_F(MercenaryDemo, AMercenaryIsHiredNamedCollectedAndGivenAnotherActionMode) {
  ASSERT_TRUE(testkit::WriteSampleMapNpcs(world.Data().Path()));
  accounts.Accounts["player"] = {"secret1", "侠客"};
  server.MapNumber = 1000;
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] { return SceneCtrl && SceneCtrl->MapNumber == 1000 && SceneCtrl->SceneChanging == 0 && CommandForm; }));

  // Hire the second kind and name it.
  Talk(0);
  ASSERT_TRUE(StepUntil([] { return Tux_MercenaryFormWindow && Tux_MercenaryFormWindow->Visible; }));
  Tux_MercenaryForm& form = *Tux_MercenaryFormWindow;
  EXPECT_EQ(form.Mode, Tux_MercenaryForm::kHireMode);
  ASSERT_EQ(form.Entries.size(), 10u);
  form.Next();
  form.Confirm();
  EXPECT_EQ(OKCancelForm->Prompt, "是否花费5000雇用佣兵");
  OKCancelForm->Confirm();
  testing_support::AnswerTextInput(*TextInputForm, true, "阿豹");
  ASSERT_TRUE(StepUntil([&] { return accounts.Mercenaries.Hires.size() == 1 && !form.Visible; }));
  EXPECT_EQ(accounts.Mercenaries.Hires[0], std::string("\x97\x01\x02", 3) + "阿豹");

  // The two left with the merchant; the second is collected.
  Talk(1);
  ASSERT_TRUE(StepUntil([&] { return form.Visible && form.Mode == Tux_MercenaryForm::kCollectMode; }));
  EXPECT_EQ(accounts.Mercenaries.CollectLists, 1);
  ASSERT_EQ(form.Entries.size(), 2u);
  EXPECT_EQ(Role->Mercenaries[2].Name, "铁牛");
  EXPECT_EQ(Role->Mercenaries[2].Kind, 43005);
  form.Next();
  form.Confirm();
  EXPECT_EQ(OKCancelForm->Prompt, "是否领取佣兵-铁牛");
  OKCancelForm->Confirm();
  ASSERT_TRUE(StepUntil([&] { return accounts.Mercenaries.Collects.size() == 1 && !form.Visible; }));
  EXPECT_EQ(accounts.Mercenaries.Collects[0], std::string("\x97\x04\x02", 3));

  // The following mercenary (its number is the store result's, not built:
  // set here): command 2019 shows it and asks for its values, the server's
  // list refreshes it; its action mode is changed in the list.
  Role->CurrentMercenary = 1;
  CommandForm->ExecuteCommand(2019);
  ASSERT_TRUE(StepUntil([&] {
    return accounts.Mercenaries.FollowingRequests == 1 && form.Visible && form.Mode == 0 && form.Shown.Name == "小刀";
  }));
  EXPECT_EQ(form.Shown.State, 2);
  testing_support::ClickIn(form, 350, 355);
  ASSERT_TRUE(form.ListShown());
  Tux_ListForm& list = *form.List;
  EXPECT_EQ(list.Highlighted, 2);
  testing_support::ClickIn(list, 135, 43 + 21 * 2 + 5);
  ASSERT_TRUE(StepUntil([&] { return accounts.Mercenaries.Modes.size() == 1; }));
  // The pressed close box hides the list in the first frame drawn 250 ms on.
  world.Advance(300);
  MenuHandler->PaintWindows();
  ASSERT_TRUE(StepUntil([&] { return !list.Visible; }));
  EXPECT_EQ(accounts.Mercenaries.Modes[0], std::string("\x97\x06\x06", 3));
  EXPECT_EQ(StageCtrl->FailedMessages, 0u);
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace mercenary_demo_test
