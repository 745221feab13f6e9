// Teaching over the loopback: viewing a master's offer, "#master" fills the
// apprentice's page with the three offered arts and the introduction and
// the answer [99 11] reaches the server; as a master, "#master" is the own
// teaching list, whose save ([99 0C], [99 0D]) and an art's learning
// conditions ([99 0E]) the server prints.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoopbackDemo.h"
#include "SessionTestSupport.h"
#include "core/Lifetime.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "support/TextInputSteps.h"
#include "testkit/SkillTables.h"
#include "testkit/TeachScript.h"
#include "ui/StageWindows.h"
#include "ui/TDru_Memo.h"
#include "windows/arts/Tmek_LearnRestriction.h"
#include "windows/arts/Tmek_WuGonTrain.h"
#include "windows/arts/Tmek_WuGonTrainInfo.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/arts/LBW_KFManager.h"
#include "world/role/Tqo_Role.h"

namespace teaching_loopback_test {

using Script = testkit::TeachScript;
using TeachingLoopback = session_test::LoopbackDemo;

constexpr uint32_t kMaster = 0x01020304;

// The skill catalogue with the sample's names (the session's world does not
// read the data folder's tables).
void UseSampleCatalogue() {
  if (!KFManager) CreateGlobal(ProgramLifetime(), KFManager, "KFManager");
  KFManager->LoadNameTable(testkit::EncodeSkillNames(testkit::SampleSkillNames()));
}

TEST_F(TeachingLoopback, MasterFillsTheApprenticesPageAndTheAnswerReachesTheServer) {
  accounts.Accounts["player"] = {"secret1", "侠客"};
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && CommandForm && Role; }))
      << world.ErrorLog();
  UseSampleCatalogue();
  // The apprentice views the offer of the master chosen in the panel.
  CommandForm->MentorViewPending = 1;
  CommandForm->ChosenPlayerId = static_cast<int32_t>(kMaster);
  Session->MentorId = kMaster;
  Role->BasicSkills[0].Level = 12;

  Chat("#master");
  ASSERT_TRUE(StepUntil([] { return mek_WuGonTrainInfo && mek_WuGonTrainInfo->Visible; })) << world.ErrorLog();
  Tmek_WuGonTrainInfo& page = *mek_WuGonTrainInfo;
  EXPECT_EQ(accounts.Teaching.Masters, 1);
  ASSERT_EQ(OfferedCount(), 3);
  for (size_t i = 0; i < Script::kMasterArts.size(); ++i) {
    EXPECT_EQ(KFManager->OfferedList[i].SkillId, Script::kMasterArts[i].first) << i;
    EXPECT_EQ(KFManager->OfferedList[i].Level, Script::kMasterArts[i].second) << i;
  }
  EXPECT_EQ(KFManager->OfferedList[0].Name, "基本刀法");
  EXPECT_EQ(page.Intro, Script::kMasterIntro);
  ASSERT_GE(page.LearnableCount, 2);
  EXPECT_EQ(page.Learnable[0].Name, "基本刀法");
  EXPECT_EQ(page.Learnable[0].Level, 12);
  EXPECT_EQ(page.Learnable[1].Name, "基本内功");
  EXPECT_FALSE(KFManager->TeachingReady) << "the apprentice's own list is untouched";

  // Closing the page answers no.
  page.Close();
  ASSERT_TRUE(StepUntil([this] { return !accounts.Teaching.Printed.empty(); })) << world.ErrorLog();
  EXPECT_EQ(accounts.Teaching.Printed, (std::vector<std::string>{"[99 11] 04 03 02 01 02"}));
  EXPECT_TRUE(server.Faults.empty());
}

TEST_F(TeachingLoopback, AsAMasterTheListIsSavedAndAnArtsConditionsAreSet) {
  accounts.Accounts["player"] = {"secret1", "侠客"};
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && CommandForm && Role; }))
      << world.ErrorLog();
  UseSampleCatalogue();
  Role->SetProfession(10);
  for (TBasicSkill& b : Role->BasicSkills) b = {100, 0};

  Chat("#master");
  ASSERT_TRUE(StepUntil([] { return KFManager->TeachingReady && !KFManager->TeachingIntro.empty(); })) << world.ErrorLog();
  EXPECT_EQ(KFManager->TeachingCount, 3);
  EXPECT_EQ(KFManager->TeachingIntro, Script::kMasterIntro);

  // The master's page: 基本刀法 lowered to 50, a new introduction, saved.
  ASSERT_NE(mek_WuGonTrain, nullptr);
  Tmek_WuGonTrain& w = *mek_WuGonTrain;
  w.Open();
  w.PickRightRow(0);
  ASSERT_TRUE(TextInputForm && TextInputForm->Visible);
  testing_support::AnswerTextInput(*TextInputForm, true, "50");
  w.Memo->SetText("收徒");
  w.Save();
  w.Close();
  ASSERT_TRUE(StepUntil([this] { return accounts.Teaching.Printed.size() >= 3; })) << world.ErrorLog();
  // Opening corrected 华山剑法 (1201) to the own level 30 of the scripted
  // role at once; the save sent the lowered 基本刀法 and the introduction.
  EXPECT_EQ(accounts.Teaching.Printed[0], "[99 0C] B1 04 1E 00");
  EXPECT_EQ(accounts.Teaching.Printed[1], "[99 0C] 41 1F 32 00");
  EXPECT_EQ(accounts.Teaching.Printed[2], "[99 0D] CA D5 CD BD");

  // The conditions of a weak art: all fields 0, sent as 26 pairs.
  CreateGlobalWindow(mek_LearnRestriction, "mek_LearnRestriction", false);
  mek_LearnRestriction->Open(1201, "华山剑法");
  mek_LearnRestriction->Save();
  mek_LearnRestriction->Close();
  ASSERT_TRUE(StepUntil([this] { return accounts.Teaching.Printed.size() >= 4; })) << world.ErrorLog();
  EXPECT_EQ(accounts.Teaching.Printed[3].substr(0, 20), "[99 0E] B1 04 00 00 ");
  EXPECT_EQ(accounts.Teaching.Printed[3].size(), std::string("[99 0E] B1 04 00 00").size() + 26 * 15);
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace teaching_loopback_test
