// The small second-level messages over the loopback test server: "#mercs"
// lists two mercenaries into the role and the mercenary window, "#hire"
// hires a third (the money set, the message box), "#dismiss 1" dismisses
// the first (the others move down), "#service" puts the customer-service
// line into the chat log and "#glow" starts the item glow over the
// scripted character 10003.
#include <gtest/gtest.h>

#include <string>

#include "LoopbackDemo.h"
#include "SessionTestSupport.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "testkit/SecondLevelScript.h"
#include "windows/dialogs/Tqo_MessageForm.h"
#include "windows/social/Tux_MercenaryForm.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace second_level_loopback_test {

using SecondLevelLoopback = session_test::LoopbackDemo;
using Script = testkit::SecondLevelScript;

bool ChatLineShown(const std::string& text) {
  if (!NoteLog) return false;
  for (const TChatLine& line : NoteLog->ChatLines)
    if (line.Text == text) return true;
  return false;
}

TEST_F(SecondLevelLoopback, MercenariesAreListedHiredAndDismissedAndTheServiceLineAndTheGlowShow) {
  ASSERT_TRUE(LogInAtSampleArrival());
  ASSERT_TRUE(StepUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && Role && OwnMan() && MessageForm; }))
      << world.ErrorLog();

  Chat("#mercs");
  ASSERT_TRUE(StepUntil([] { return Tux_MercenaryFormWindow && Role->Mercenaries[2].Used == 1; })) << world.ErrorLog();
  EXPECT_EQ(Role->Mercenaries[1].Name, "阿虎");
  EXPECT_EQ(Role->Mercenaries[2].Name, "铁牛");
  EXPECT_EQ(Role->Mercenaries[2].Kind, 43005);
  ASSERT_EQ(Tux_MercenaryFormWindow->Entries.size(), 2u);
  EXPECT_TRUE(Tux_MercenaryFormWindow->Visible);

  Chat("#hire");
  ASSERT_TRUE(StepUntil([] { return Role->Mercenaries[3].Used == 1; })) << world.ErrorLog();
  EXPECT_EQ(Role->Money, static_cast<uint32_t>(Script::kMoneyAfterHire));
  EXPECT_EQ(MessageForm->Text, "雇用佣兵阿虎成功,欲使用佣兵请至佣兵商人处领取");

  Chat("#dismiss 1");
  ASSERT_TRUE(StepUntil([] { return MessageForm->Text == "解雇佣兵成功"; })) << world.ErrorLog();
  EXPECT_EQ(Role->Mercenaries[1].Name, "铁牛");
  EXPECT_EQ(Role->Mercenaries[3].Used, 0);

  Chat("#service 请问有什么可以帮您");
  ASSERT_TRUE(StepUntil([] { return ChatLineShown("<客>17: 请问有什么可以帮您"); })) << world.ErrorLog();

  ASSERT_TRUE(StepUntil([] { return ManOfId(Script::kGlowCharacter) != nullptr; })) << world.ErrorLog();
  Chat("#glow");
  ASSERT_TRUE(StepUntil([] {
    const Tqo_Man* man = ManOfId(Script::kGlowCharacter);
    return man && man->SkillEffectOn == 1 && man->SkillEffectId == 900001;
  })) << world.ErrorLog();
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace second_level_loopback_test
