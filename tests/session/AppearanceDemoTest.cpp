// The appearance window over the loopback: 易容师 on the sample map 1000
// is clicked, his service opens the appearance window on the own portrait
// and figure, the player steps to the next figure and the next portrait
// and confirms, and the server recorded the choice without a kind byte;
// the window is gone and the modal state with it.
#include <gtest/gtest.h>

#include "support/ScreenInput.h"
#include "LoopbackDemo.h"
#include "platform/Input.h"
#include "SessionTestSupport.h"
#include "NpcTalkSteps.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/AppearanceScript.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/character/Tux_FaceOffForm.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/npcs/Tqo_NPC.h"
#include "world/npcs/Tqo_NPCManager.h"

namespace appearance_demo_test {

using AppearanceDemo = session_test::LoopbackDemo;
using testkit::kAppearanceNpcNumber;

TEST_F(AppearanceDemo, ANewFigureIsChosenAtTheAppearanceNpc) {
  ASSERT_TRUE(testkit::WriteSampleMapNpcs(world.Data().Path()));
  accounts.Accounts["player"] = {"secret1", "侠客"};
  server.MapNumber = 1000;
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] {
    return SceneCtrl && SceneCtrl->MapNumber == 1000 && SceneCtrl->SceneChanging == 0 && CommandForm && NPCManager &&
           NPCManager->NpcOfNumber(kAppearanceNpcNumber) && !MenuHandler->ModalOn;
  })) << world.ErrorLog();
  world.Advance(1001);
  Tqo_Man* own = OwnMan();
  ASSERT_NE(own, nullptr);
  // A male character of the normal set.
  own->SetPlayerLook(2);
  own->SetPlayerBattleLook(4);

  Tqo_NPC* npc = NPCManager->NpcOfNumber(kAppearanceNpcNumber);
  EXPECT_EQ(npc->Name, "易容师");
  ASSERT_TRUE(session_test::PressNpc(world, *npc));
  ASSERT_TRUE(StepUntil([] { return FaceOffForm && FaceOffForm->Visible; })) << world.ErrorLog();
  Tux_FaceOffForm& w = *FaceOffForm;
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  EXPECT_EQ(w.Kind, kAppearanceByNpc);
  EXPECT_EQ(w.Portrait, 2);
  EXPECT_EQ(w.Figure, 4);

  // The right arrows as the player clicks them: figure 4 goes to 6.
  for (Tqo_Button* arrow : {w.SecondUpButton, w.FirstUpButton}) {
    testing_support::ClickCentreOf(*arrow);
    world.TickAfter(300);
  }
  EXPECT_EQ(w.Figure, 6);
  EXPECT_EQ(w.Portrait, 3);
  const TPoint ok = w.OkButton->ScreenPos();
  testing_support::ClickAt(ok.X + 2, ok.Y + 2);
  ASSERT_TRUE(StepUntil([this] { return !accounts.Appearances.Choices.empty(); })) << world.ErrorLog();
  const testkit::AppearanceScript::Choice& choice = accounts.Appearances.Choices.front();
  EXPECT_EQ(choice.figure, 6);
  EXPECT_EQ(choice.portrait, 3);
  EXPECT_EQ(choice.kind, -1) << "the NPC's choice carries no kind byte";
  EXPECT_TRUE(server.Faults.empty());
  EXPECT_EQ(FaceOffForm, nullptr);
  EXPECT_FALSE(MenuHandler->ModalOn);
}

}  // namespace appearance_demo_test
