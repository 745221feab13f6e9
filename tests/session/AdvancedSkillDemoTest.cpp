// The life skills, the owl, the defence pill, the sect merge and the wish
// lanterns over the loopback, as the demo shows them: "#train" stops the
// training with its notice, "#pill 2" starts the moon pill and its end
// arrives five seconds later, "#owl" marks the two scripted players,
// "#merge" asks the merge question whose yes brings the vote's message box,
// and "#lanterns" hangs three wishes.
#include <gtest/gtest.h>

#include <string>

#include "LoopbackDemo.h"
#include "SessionTestSupport.h"
#include "scene/MapDecorations.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "testkit/AdvancedSkillScript.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_MessageForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace advanced_skill_demo_test {

using AdvancedSkillDemo = session_test::LoopbackDemo;

bool Told(const std::string& text) {
  if (!NoteLog) return false;
  for (const auto& m : NoteLog->SystemMessages)
    if (m.Text == text) return true;
  return false;
}

TEST_F(AdvancedSkillDemo, TrainingPillOwlMergeAndLanternsFollowTheServer) {
  accounts.Accounts["player"] = {"secret1", "侠客"};
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && CommandForm && Role && mek_HighLevelSkill; }))
      << world.ErrorLog();

  Chat("#train");
  ASSERT_TRUE(StepUntil([] { return Told("修练技能等级不符"); })) << world.ErrorLog();
  EXPECT_EQ(Role->WorkSkills[0].Level, 71);
  EXPECT_FALSE(Told("精不足 无法修炼"));

  Chat("#pill 2");
  ASSERT_TRUE(StepUntil([] { return mek_HighLevelSkill->BoostTimers[1] != 0; })) << world.ErrorLog();
  EXPECT_TRUE(Told("月痕丹药效开始 月防加200"));
  accounts.AdvancedSkills.Step(server, 0);
  accounts.AdvancedSkills.Step(server, testkit::AdvancedSkillScript::kPillMs - 1);
  for (int i = 0; i < 5; ++i) world.LoopbackStep(100);
  EXPECT_NE(mek_HighLevelSkill->BoostTimers[1], 0u) << "not yet";
  accounts.AdvancedSkills.Step(server, testkit::AdvancedSkillScript::kPillMs);
  ASSERT_TRUE(StepUntil([] { return mek_HighLevelSkill->BoostTimers[1] == 0; })) << world.ErrorLog();
  EXPECT_TRUE(Told("月痕丹药效结束"));

  Chat("#owl");
  ASSERT_TRUE(StepUntil([] { return Role->OwlEvent == 1; })) << world.ErrorLog();
  for (int32_t id : {10002, 10003})
    if (Tqo_Man* man = ManOfId(id)) EXPECT_EQ(man->OwlMarked, 1) << id;

  GameSet->OptionSwitches[28 - 1] = 1;  // "门派并派"
  Chat("#merge");
  ASSERT_TRUE(StepUntil([] { return OKCancelForm && OKCancelForm->Visible; })) << world.ErrorLog();
  EXPECT_EQ(OKCancelForm->Prompt, "李逍遥邀你合并门派");
  OKCancelForm->Confirm();
  ASSERT_TRUE(StepUntil([] { return Role->MergeState == 1 && MessageForm && MessageForm->Visible; })) << world.ErrorLog();
  EXPECT_EQ(MessageForm->Text, "将并入天音门 请去投票吧");
  EXPECT_EQ(accounts.AdvancedSkills.MergeYes, 1);

  Chat("#lanterns");
  ASSERT_TRUE(StepUntil([] { return mek_WhishLightHandler && mek_WhishLightHandler->Lantern(27)->HasWish; }))
      << world.ErrorLog();
  for (int32_t n : {3, 14, 27}) EXPECT_EQ(mek_WhishLightHandler->Lantern(n)->HasWish, 1) << n;
  EXPECT_EQ(mek_WhishLightHandler->WishedToday, 1);
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace advanced_skill_demo_test
