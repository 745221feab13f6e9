// The skills master's services and the expel window over the loopback
// server: at the skills master (NPC 44 of map 1000) the skill removal
// lowers mining by 20 levels through the password confirmation (the server
// prints [6A] without the credentials and answers with the removal
// message, "删除成功"); the offline study picks 华山剑法 ([31 A8] printed);
// command 5014 expels a known member of the own gang by name ([50] + the
// member's id printed).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "LoopbackDemo.h"
#include "NpcTalkSteps.h"
#include "SessionTestSupport.h"
#include "core/Lifetime.h"
#include "platform/Input.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "support/ScreenInput.h"
#include "testkit/SkillTables.h"
#include "testkit/TeachScript.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/lifeskills/LBW_DelSKillForm.h"
#include "windows/lifeskills/LBW_DelSkillListBox.h"
#include "windows/arts/TFal_LogoutStudy.h"
#include "windows/organisations/TRov_ExpelGang.h"
#include "windows/lifeskills/Tmek_PickSkillPtForm.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_DeleteRoleForm.h"
#include "world/items/ItemTable.h"
#include "world/arts/LBW_KFManager.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace skill_services_loopback_test {

using SkillServicesLoopback = session_test::LoopbackDemo;

constexpr size_t kMining = 5;
constexpr uint16_t kHuashanSword = 1201;
constexpr uint16_t kGang = 21;
constexpr int32_t kMemberId = 7100;

bool Noticed(const std::string& text) {
  return std::any_of(NoteLog->Notices.begin(), NoteLog->Notices.end(),
                     [&text](const TNoteNotice& n) { return n.Text == text; });
}

bool Printed(const testkit::TeachScript& script, const std::string& line) {
  return std::find(script.Printed.begin(), script.Printed.end(), line) != script.Printed.end();
}

TEST_F(SkillServicesLoopback, RemoveMiningLevelsChooseAnOfflineArtAndExpelAMember) {
  ASSERT_TRUE(testkit::WriteStartupTables(world.Data().Path()));
  ASSERT_TRUE(testkit::WriteSampleMapNpcs(world.Data().Path()));
  std::string error;
  ASSERT_TRUE(testkit::WriteSampleSkillTables(world.Data().Path(), error)) << error;
  CreateGlobal(ProgramLifetime(), KFManager, "KFManager");
  KFManager->Create();
  LoadItemTable(0);
  BuildItemIdIndex();
  accounts.Accounts["player"] = {"secret1", "侠客"};
  testkit::TeachScript& script = accounts.Teaching;
  script.LifeSkillLevels[kMining] = 60;
  server.MapNumber = 1000;
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] { return SceneCtrl && SceneCtrl->MapNumber == 1000 && SceneCtrl->SceneChanging == 0 && Role; }))
      << world.ErrorLog();
  Role->WorkSkills[kMining].Level = 60;

  // The skill removal: mining ticked, 20 levels chosen, removed and
  // confirmed with the password.
  ASSERT_TRUE(session_test::ClickNpcTalk(world, testkit::kSkillMasterNumber, 2)) << world.ErrorLog();
  session_test::PressTalkChoice(0);
  ASSERT_TRUE(StepUntil([] { return DelSKillForm && DelSKillForm->Visible; }));
  LBW_DelSKillForm& removal = *DelSKillForm;
  EXPECT_EQ(MenuHandler->ModalWindow, &removal);
  const TPoint list = removal.List->ScreenPos();
  testing_support::ClickAt(list.X + 40, list.Y + 10 + 15 * static_cast<int32_t>(kMining) + 5);
  ASSERT_NE(PickSkillPtForm, nullptr);
  PickSkillPtForm->Choose(1);  // "20个等级"
  EXPECT_EQ(removal.Mode, LBW_DelSKillForm::kLifeSkillMode);
  testing_support::ClickCentreOf(*removal.RemoveButton);
  ASSERT_NE(DeleteRoleForm, nullptr);
  DeleteRoleForm->Editors[0]->SetText("secret1");
  DeleteRoleForm->Editors[1]->SetText("1234");
  DeleteRoleForm->Apply();
  ASSERT_TRUE(StepUntil([] { return Noticed("删除成功"); })) << world.ErrorLog();
  EXPECT_TRUE(Printed(script, "[6A] 03 05 00 14"));
  EXPECT_EQ(Role->WorkSkills[kMining].Level, 40);
  EXPECT_EQ(script.LifeSkillLevels[kMining], 40);
  EXPECT_EQ(DelSKillForm, nullptr);
  for (const std::string& line : script.Printed) {
    EXPECT_EQ(line.find("SECRET1"), std::string::npos) << line;
    EXPECT_EQ(line.find("53 45 43"), std::string::npos) << line;
  }

  // The offline study: 华山剑法 chosen and confirmed.
  ASSERT_TRUE(StepUntil([] { return SceneCtrl->EffectCount == 0; }));
  Role->BasicSkills[2].Level = 100;
  Role->CombatExp = 1000000;
  ASSERT_TRUE(session_test::ClickNpcTalk(world, testkit::kSkillMasterNumber, 2));
  session_test::PressTalkChoice(1);
  ASSERT_TRUE(StepUntil([] { return LogoutStudy && LogoutStudy->Visible; }));
  TFal_LogoutStudy& study = *LogoutStudy;
  const auto at = std::find(study.SkillIds.begin(), study.SkillIds.end(), kHuashanSword);
  ASSERT_NE(at, study.SkillIds.end());
  const auto row = static_cast<int32_t>(at - study.SkillIds.begin());
  ASSERT_LT(row, TFal_LogoutStudy::kRows);
  testing_support::ClickIn(study, 40, TFal_LogoutStudy::kRowTop + TFal_LogoutStudy::kRowPitch * row + 5);
  ASSERT_EQ(study.Selected, row) << "refused";
  testing_support::ClickCentreOf(*study.ConfirmButton);
  ASSERT_TRUE(StepUntil([&script] { return !script.OfflineStudies.empty(); }));
  EXPECT_EQ(script.OfflineStudies, std::vector<uint16_t>{kHuashanSword});
  EXPECT_TRUE(Printed(script, "[31 A8] B1 04"));
  EXPECT_EQ(LogoutStudy, nullptr);

  // Expelling: an officer of the gang types a known member's name.
  OrgManager->AddOrg(kGang);
  OrgManager->OrgOfId(kGang)->Places[3] = {Role->RoleId, 3};
  Role->SetOrgId(kGang);
  const int32_t index = PlayerManager->AddPlayer(kMemberId);
  SetPlayerName(*PlayerManager->PlayerAt(index), "小二");
  PlayerManager->PlayerAt(index)->OrgId = kGang;
  world.Advance(1001);
  CommandForm->ExecuteCommand(5014);
  ASSERT_NE(Rov_ExpelGang, nullptr);
  Rov_ExpelGang->NameEditor->SetText("小二");
  testing_support::ClickCentreOf(*Rov_ExpelGang->OkButton);
  ASSERT_TRUE(StepUntil([&script] { return Printed(script, "[50] BC 1B 00 00"); }))
      << testing::PrintToString(script.Printed) << world.ErrorLog();
  EXPECT_EQ(Rov_ExpelGang, nullptr);
}

}  // namespace skill_services_loopback_test
