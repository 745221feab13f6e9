// End to end with the loopback test server, the skill catalogue's demo: the
// catalogue reads the sample tables, the world entry brings the role's arts
// and the server's two self-made arts (182 sub-code 3), and the play
// assistant's self-study list (F12) shows the arts by name; the learn check
// answers for the scripted role.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "SessionTestSupport.h"
#include "core/Lifetime.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "shell/Tqo_StageCtrl.h"
#include "testkit/AccountScript.h"
#include "testkit/SkillTables.h"
#include "testkit/StringTableWriter.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"
#include "text/StringTables.h"
#include "text/SystemLocale.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/assistant/TForm3.h"
#include "world/arts/LBW_KFManager.h"
#include "world/PlugInEnabled.h"
#include "world/role/Tqo_Role.h"

namespace {

using session_test::SessionWorld;

bool Lists(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), LocalizeText(name)) != list.end();
}

TEST(SkillCatalogueDemo, TheSelfStudyListNamesTheArtsAndTheServerSendsItsSelfMadeArts) {
  SessionWorld world;
  testkit::WriteStartupTables(world.Data().Path());
  std::string error;
  ASSERT_TRUE(testkit::WriteSampleSkillTables(world.Data().Path(), error)) << error;
  ASSERT_TRUE(testkit::WriteSampleStringTables(world.Data().Path()));
  CreateGlobal(ProgramLifetime(), StringTables, "StringTables");
  ASSERT_TRUE(StringTables->Load(platform::JoinPath(world.Data().Path(), "dat/StringTables.dat")));
  CreateGlobal(ProgramLifetime(), KFManager, "KFManager");
  KFManager->Create();

  testkit::TestGameServer server;
  testkit::AccountScript accounts(server);
  accounts.Accounts["player"] = {"secret1", "侠客"};
  const int port = server.Start();
  ASSERT_GT(port, 0);
  world.LoginAtLoopback(port);
  ASSERT_TRUE(world.StepUntil(
      [] { return Role && Role->Arts[1].SkillId != 0 && KFManager->SelfMadeCount == 2 && !Form3->FirstUse; }, 100))
      << world.ErrorLog();

  // The server's self-made arts, under their fields.
  EXPECT_EQ(KFManager->SkillName(12345), "逍遥游龙掌");
  EXPECT_EQ(KFManager->SkillName(1234602), "踏雪无痕") << "a move code of the second art";
  EXPECT_EQ(KFManager->ServerSkillSlot(12346), 2);
  EXPECT_EQ(KFManager->SelfMadeArts[1].Sound, 12);
  EXPECT_EQ(KFManager->SelfMadeArts[1].Lights[3], 114);

  // F12 shows the assistant with the learned arts by name.
  ASSERT_EQ(PlugInEnabled, 1);
  uint16_t key = platform::VK_F1 + 11;
  MenuHandler->KeyDown(key, 0);
  ASSERT_TRUE(Form3->Visible);
  EXPECT_TRUE(Lists(Form3->SelfStudyList, "华山剑法"));
  EXPECT_TRUE(Lists(Form3->SelfStudyList, "太极剑法"));

  // The learn check for the scripted role: 华山剑法 at 30 opens 太极剑法;
  // a comprehension of 23 is short of 九阴真经's 30.
  EXPECT_EQ(KFManager->CheckSkillLearnable(1202), "");
  EXPECT_EQ(KFManager->CheckSkillLearnable(1022), "悟性等级需要30级");
  EXPECT_EQ(KFManager->OwnSkillStage(1201), 1);
  EXPECT_TRUE(server.Faults.empty());
  EXPECT_EQ(world.Stage().FailedMessages, 0);
}

}  // namespace
