// End to end with the loopback test server, the character sheet's demo:
// the character button of the bar opens the sheet filled from the role the
// server sent (the demo role is injured: status 2, 内伤) and the page
// buttons page through it. The advanced work skills come in no message the
// server sends yet, so the two of the demo are put on the role here.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/ScreenInput.h"
#include "SessionTestSupport.h"
#include "platform/Input.h"
#include "shell/Tqo_StageCtrl.h"
#include "testkit/AccountScript.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Label.h"
#include "windows/character/Tqo_InfoForm.h"
#include "windows/controlbar/Tqo_SysButton.h"
#include "world/role/Tqo_Role.h"

namespace character_sheet_demo_test {

using session_test::SessionWorld;

TEST(CharacterSheetDemo, TheCharacterButtonOpensTheSheetAndThePageButtonsPageThroughIt) {
  SessionWorld world;
  testkit::WriteStartupTables(world.Data().Path());
  testkit::TestGameServer server;
  testkit::AccountScript accounts(server);
  accounts.Accounts["player"] = {"secret1", "侠客"};
  const int port = server.Start();
  ASSERT_GT(port, 0);
  world.LoginAtLoopback(port);
  ASSERT_TRUE(world.StepUntil([] { return Role && InfoForm && SysButtonColumn && Role->Condition(2) != 0; }, 100))
      << world.ErrorLog();
  Role->SecondTierSkills[0] = {1, 1, 3, 400};
  Role->SecondTierSkills[1] = {0, 5, 1, 20};

  testing_support::ClickCentreOf(*SysButtonColumn->SysButtons[1]);
  ASSERT_TRUE(world.StepUntil([] { return InfoForm->Visible; }, 100));
  EXPECT_EQ(InfoForm->NameLabel->Caption, "侠客");
  EXPECT_EQ(InfoForm->IdentityValues[0]->Caption, "男");
  EXPECT_EQ(InfoForm->StatusLines[0]->Caption, "内伤");
  EXPECT_EQ(InfoForm->AdvancedMode, 1);
  EXPECT_EQ(InfoForm->AdvancedNames[0]->Caption, "(日)伐木");

  std::vector<int32_t> pages{InfoForm->Page};
  while (InfoForm->NextButton->Visible && pages.size() < 20) {
    testing_support::ClickCentreOf(*InfoForm->NextButton);
    world.TickAfter(1000);  // a second click this soon would be a double click
    world.LoopbackStep(20);
    pages.push_back(InfoForm->Page);
  }
  EXPECT_EQ(pages, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 8, 9}));
  EXPECT_TRUE(InfoForm->StatusLines[0]->Visible) << "page 9 shows the status lines";
  EXPECT_TRUE(server.Faults.empty());
  EXPECT_EQ(world.Stage().FailedMessages, 0);
}

}  // namespace character_sheet_demo_test
