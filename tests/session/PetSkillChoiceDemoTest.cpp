// End to end with the loopback server: a pet bought at the pet keeper, the
// guard's "开发Q宝生活技能" opens the life-skill choice; a press on
// "修复物品技能" sends [97 1B 04] and closes it, the server's pet data
// brings the skill, and choosing it a second time only says the pet has it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SessionTestSupport.h"
#include "NpcTalkSteps.h"
#include "scene/Tqo_SceneCtrl.h"
#include "support/ScreenInput.h"
#include "testkit/AccountScript.h"
#include "testkit/PetScript.h"
#include "testkit/PetTables.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/pets/Tmek_SelSkillForm.h"
#include "windows/chat/Tqo_TalkForm.h"
#include "windows/pets/Tux_PetStoreForm.h"
#include "world/items/ItemTable.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/npcs/Tqo_NPC.h"
#include "world/npcs/Tqo_NPCManager.h"
#include "world/role/Tqo_Role.h"

namespace pet_skill_choice_demo_test {

constexpr int32_t kChoiceLine = 4;  // the guard's fifth service
constexpr int32_t kRepairRow = 3;   // "修复物品技能", skill 4

struct PetSkillChoiceDemo : ::testing::Test {
  session_test::SessionWorld world;
  testkit::TestGameServer server;
  testkit::AccountScript accounts{server};

  bool StepUntil(const std::function<bool()>& done) { return world.StepUntil(done, 100); }
  int DevelopRequests() const {
    int n = 0;
    for (const testkit::ClientRequest& r : server.Requests) n += r.request == std::string("\x97\x1B\x04", 3);
    return n;
  }
  // The guard's talk, its fifth line chosen: the life-skill choice opens.
  void OpenChoice(Tqo_NPC& guard) {
    ASSERT_TRUE(StepUntil([] { return SceneCtrl->EffectCount == 0; }));
    ASSERT_TRUE(session_test::PressNpc(world, guard));
    ASSERT_TRUE(StepUntil([] { return TalkForm && TalkForm->Visible && TalkForm->ChoiceCount == 6; }));
    EXPECT_EQ(TalkForm->ChoiceTexts[kChoiceLine], "开发Q宝生活技能");
    const auto& r = TalkForm->ChoiceRects[kChoiceLine];
    testing_support::ClickAt(r.Left + 1, r.Top + 1);
    ASSERT_TRUE(StepUntil([] { return SelSkillForm && SelSkillForm->Visible; }));
    EXPECT_EQ(MenuHandler->ModalWindow, SelSkillForm);
  }
  static void PressRow(int32_t row) {
    const TRect r = SelSkillForm->RowRect(row);
    testing_support::ClickAt(r.Left + 4, r.Top + 4);
  }
};

TEST_F(PetSkillChoiceDemo, ThePetDevelopsTheChosenLifeSkillOnce) {
  ASSERT_TRUE(testkit::WriteStartupTables(world.Data().Path()));
  ASSERT_TRUE(testkit::WriteSampleMapNpcs(world.Data().Path()));
  world.Data().Write("Dat\\Item4.dat", testkit::PetDemoItemFile());
  LoadItemTable(0);
  BuildItemIdIndex();
  accounts.Accounts["player"] = {"secret1", "侠客"};
  server.MapNumber = 1000;
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] { return SceneCtrl && SceneCtrl->MapNumber == 1000 && SceneCtrl->SceneChanging == 0; }))
      << world.ErrorLog();

  // A pet from the keeper.
  Tqo_NPC* keeper = NPCManager->NpcOfNumber(5);
  ASSERT_NE(keeper, nullptr);
  ASSERT_TRUE(session_test::PressNpc(world, *keeper));
  ASSERT_TRUE(StepUntil([] { return PetStoreForm && PetStoreForm->Visible; }));
  PetStoreForm->SelectSlot(0);
  PetStoreForm->Buy();
  ASSERT_TRUE(StepUntil([] { return Role->CurrentPet == 1 && OwnMan()->Pet && Role->PetSkill7() > 0; }));
  ASSERT_EQ(Role->PetSkill5(), 0);

  Tqo_NPC* guard = NPCManager->NpcOfNumber(2);
  ASSERT_NE(guard, nullptr);
  OpenChoice(*guard);
  PressRow(kRepairRow);
  EXPECT_EQ(SelSkillForm, nullptr);
  ASSERT_TRUE(StepUntil([this] { return DevelopRequests() == 1 && Role->PetSkill5() > 0; }));
  EXPECT_EQ(Role->PetSkill5(), testkit::PetScript::kDevelopedProficiency);
  EXPECT_FALSE(MenuHandler->ModalOn);

  // The second time the pet has it: the notice, nothing sent, the window
  // stays.
  OpenChoice(*guard);
  PressRow(kRepairRow);
  EXPECT_TRUE(session_test::NoticeQueued("你的Q宝已开发过此生活技能"));
  world.Advance(500);
  ASSERT_TRUE(StepUntil([] { return true; }));
  EXPECT_EQ(DevelopRequests(), 1);
  ASSERT_NE(SelSkillForm, nullptr);
  EXPECT_TRUE(SelSkillForm->Visible);
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace pet_skill_choice_demo_test
