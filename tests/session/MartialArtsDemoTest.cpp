// End to end with the loopback test server, the martial-arts window's demo:
// the demo role enters with two sword arts, a blade art and an inner-power
// art, 华山剑法 active in the sword slot. The bar's martial-arts button opens
// the window, the sword card shows the sword arts with the marker on
// 华山剑法, a click on 太极剑法 sends [61 02 B2 04] and the server's answer
// [110] makes it the active art, the marker staying on its row.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/ScreenInput.h"
#include "SessionTestSupport.h"
#include "core/Lifetime.h"
#include "platform/Input.h"
#include "shell/Tqo_StageCtrl.h"
#include "testkit/AccountScript.h"
#include "testkit/MartialArtsDemo.h"
#include "testkit/SkillTables.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"
#include "windows/dialogs/Tqo_CardButton.h"
#include "windows/controlbar/Tqo_SysButton.h"
#include "windows/arts/Tqo_WugonForm.h"
#include "windows/arts/Tqo_WugonLabel.h"
#include "world/arts/LBW_KFManager.h"
#include "world/role/Tqo_Role.h"

namespace martial_arts_demo_test {

using session_test::SessionWorld;

std::vector<bool> Chosen() {
  std::vector<bool> out;
  for (const Tqo_WugonLabel* row : WugonForm->Rows) out.push_back(row->Visible && row->Selected != 0);
  return out;
}

TEST(MartialArtsDemo, TheWindowChoosesAnotherSwordArtAndTheServerConfirmsIt) {
  SessionWorld world;
  testkit::WriteStartupTables(world.Data().Path());
  std::string error;
  ASSERT_TRUE(testkit::WriteSampleSkillTables(world.Data().Path(), error)) << error;
  CreateGlobal(ProgramLifetime(), KFManager, "KFManager");
  KFManager->Create();

  testkit::TestGameServer server;
  testkit::AccountScript accounts(server);
  accounts.Accounts["player"] = {"secret1", "侠客"};
  const int port = server.Start();
  ASSERT_GT(port, 0);
  auto stepUntil = [&](const std::function<bool()>& done) { return world.StepUntil(done, 100); };
  world.LoginAtLoopback(port);
  const size_t arts = testkit::DemoRoleArts().size();
  ASSERT_TRUE(stepUntil([&] { return Role && WugonForm && SysButtonColumn && Role->ArtCount == arts; }))
      << world.ErrorLog();
  ASSERT_EQ(Role->EquippedArts[2], 1201);

  // The bar's martial-arts button opens the window on the role's three
  // categories: blade, sword, inner power.
  testing_support::ClickCentreOf(*SysButtonColumn->SysButtons[0]);
  ASSERT_TRUE(stepUntil([] { return WugonForm->Visible; }));
  ASSERT_EQ(WugonForm->PresentCount, 3);
  EXPECT_EQ(WugonForm->PresentLists[1], 2);
  EXPECT_TRUE(WugonForm->Cards[2]->Visible);
  EXPECT_FALSE(WugonForm->Cards[3]->Visible);

  // The sword card: 华山剑法 at 30 with the marker, 太极剑法 at 12.
  testing_support::ClickIn(*WugonForm->Cards[1], 5, 5);
  ASSERT_EQ(WugonForm->ChosenList(), 2);
  EXPECT_EQ(WugonForm->Rows[0]->Caption, KFManager->SkillName(1201) + " 30级");
  EXPECT_EQ(WugonForm->Rows[1]->Caption, KFManager->SkillName(1202) + " 12级");
  EXPECT_EQ(Chosen(), (std::vector<bool>{true, false, false, false, false}));

  // A click on 太极剑法: the request goes out, the server answers with [110]
  // and the role's sword slot holds the new art; the refresh keeps the
  // marker on its row.
  testing_support::ClickCentreOf(*WugonForm->Rows[1]);
  const testkit::MartialArtsScript& script = accounts.Role.Arts;
  ASSERT_TRUE(stepUntil([&] { return !script.Choices.empty() && Role->EquippedArts[2] == 1202; })) << world.ErrorLog();
  EXPECT_EQ(script.Choices, (std::vector<std::pair<uint8_t, uint16_t>>{{2, 1202}}));
  EXPECT_EQ(Chosen(), (std::vector<bool>{false, true, false, false, false}));
  EXPECT_EQ(WugonForm->SelectedRows[1], 2);
  EXPECT_TRUE(server.Faults.empty());
  EXPECT_EQ(world.Stage().FailedMessages, 0u);
}

}  // namespace martial_arts_demo_test
