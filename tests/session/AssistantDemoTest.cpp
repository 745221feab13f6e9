// End to end with the loopback test server, the play assistant's demo: the
// world entry enables it for "player", F12 shows it, a double click on a
// remembered place moves the character there, and automatic synthesis
// counts the server's successes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/ScreenInput.h"
#include "SessionTestSupport.h"
#include "core/Lifetime.h"
#include "platform/Input.h"
#include "scene/Tqo_SceneCtrl.h"
#include "shell/Tqo_StageCtrl.h"
#include "testkit/AccountScript.h"
#include "testkit/PlugInScript.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"
#include "text/SystemLocale.h"
#include "ui/TN_CheckBox.h"
#include "ui/TN_ComboBox.h"
#include "ui/TN_TreeView.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/assistant/TForm3.h"
#include "world/PlugInEnabled.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace {

using session_test::SessionWorld;

TEST(AssistantDemo, F12ShowsItAPlaceIsReachedAndSynthesisCountsSuccesses) {
  SessionWorld world;
  testkit::WriteStartupTables(world.Data().Path());
  world.Data().Write("Dat\\PlugIn_MoveMap.dat",
                     testkit::MoveMapFile({{1, 0, "城镇", 0, 0, 0},
                                           {0, 0, "长安城", 1000, 1100, 1000},
                                           {0, 0, "洛阳城", 1001, 1100, 1000}}));
  world.Data().Write("Dat\\Cmpnent.Dat", testkit::PlugInDemoRecipeFile());
  // The assistant reads its table when it is made: again, with the file
  // (over the session world's placeholders).
  FreeGlobal(&Form3);
  CreateGlobal(ProgramLifetime(), Form3, "Form3");
  testkit::TestGameServer server;
  server.EnterX = 1500;
  server.EnterY = 1200;
  testkit::AccountScript accounts(server);
  accounts.Accounts["player"] = {"secret1", "侠客"};
  const int port = server.Start();
  ASSERT_GT(port, 0);
  auto stepUntil = [&](const std::function<bool()>& done) { return world.StepUntil(done, 100); };
  world.LoginAtLoopback(port);
  ASSERT_TRUE(stepUntil([] { return Role && qo_Mans && qo_Mans->MyRole && !Form3->FirstUse; })) << world.ErrorLog();
  EXPECT_EQ(PlugInEnabled, 1);
  EXPECT_FALSE(Form3->Visible) << "entering reads the settings, shows nothing";

  // F12 shows it on top.
  uint16_t key = platform::VK_F1 + 11;
  MenuHandler->KeyDown(key, 0);
  ASSERT_TRUE(Form3->Visible);
  EXPECT_EQ(MenuHandler->Windows.IndexOf(Form3), MenuHandler->Windows.Count() - 1);

  // The remembered place: 洛阳城 on map 1001 at (1100, 1000).
  Form3->ShowPage(TForm3::kMoveMapPage);
  ASSERT_EQ(Form3->TreeView1->Count(), 3) << world.ErrorLog();
  const TN_TreeView& places = *Form3->TreeView1;
  const TPoint place = testing_support::ScreenPointIn(places, 5, places.RowOf(2) * TN_TreeView::kRowHeight + 3);
  testing_support::DoubleClickAt(place.X, place.Y);
  ASSERT_TRUE(stepUntil([] {
    const Tqo_Man* own = qo_Mans->MyRole;
    return own && own->X() == 1100 && own->Y() == 1000;
  })) << world.ErrorLog();
  EXPECT_EQ(accounts.PlugIn.Travels, std::vector<int32_t>{2});
  EXPECT_EQ(SceneCtrl->MapNumber, 1001);

  // Automatic synthesis of the demo product, one request a second.
  Form3->ShowPage(TForm3::kSynthesisPage);
  Form3->cbb1->Choose(11);
  Form3->edt1->SetText("1000");
  testing_support::ClickCentreOf(*Form3->chk1);
  ASSERT_TRUE(Form3->chk1->Checked);
  ASSERT_TRUE(stepUntil([] { return Form3->SuccessCount >= 2; })) << world.ErrorLog();
  EXPECT_EQ(Form3->SynthesisItem, testkit::kDemoProduct);
  EXPECT_EQ(Form3->SuccessText,
            LocalizeText("成功：") + LocalizeText(std::to_string(Form3->SuccessCount)));
  EXPECT_GE(accounts.PlugIn.Recipes.size(), 2u);
  EXPECT_EQ(accounts.PlugIn.Recipes[0], 1);

  // F12 again hides it.
  key = platform::VK_F1 + 11;
  MenuHandler->KeyDown(key, 0);
  EXPECT_FALSE(Form3->Visible);
  EXPECT_TRUE(server.Faults.empty());
  EXPECT_EQ(world.Stage().FailedMessages, 0);
}

}  // namespace
