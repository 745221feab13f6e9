// End to end with the loopback test server: at the midwife's, the nursery's
// first line asks for the children ([A4 06]); the server's list (191/67)
// opens the visit window with its three children, the grown one visited
// as a child, and its visit times (191/84) are shown; the player steps
// through the children, the figure moves and speaks when clicked, and the
// close box ends the visit. Taking a child back while the own child walks
// along is refused.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/ScreenInput.h"
#include "SessionTestSupport.h"
#include "platform/Input.h"
#include "shell/Tqo_StageCtrl.h"
#include "testkit/AccountScript.h"
#include "testkit/ChildScript.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/family/TDru_ViewChild.h"
#include "windows/lists/FillListWindow.h"
#include "world/children/TDru_ChildManager.h"

namespace {

using session_test::SessionWorld;

// A left click on line `line` (1-based) of the list window.
void ClickListLine(int32_t line) {
  const TLineBox box = Dru_Form->LineBoxOf(line - 1);
  testing_support::ClickAt((box.Left + box.Right) / 2, box.Top + 2);
}

TEST(ChildVisitLoopback, TheChildrenAreVisitedAtTheMidwifesNursery) {
  SessionWorld world;
  testkit::WriteStartupTables(world.Data().Path());
  testkit::TestGameServer server;
  testkit::AccountScript accounts(server);
  accounts.Accounts["player"] = {"secret1", "侠客"};
  const int port = server.Start();
  ASSERT_GT(port, 0);
  auto stepUntil = [&](const std::function<bool()>& done) { return world.StepUntil(done, 1000); };
  world.LoginAtLoopback(port);
  ASSERT_TRUE(stepUntil([&] { return Dru_ChildManager && Dru_ChildManager->OwnChild && Dru_Form; }))
      << world.ErrorLog();

  // The midwife's menu, as her service opens it; "育婴中心", then
  // "探视未成年小孩".
  FillListWindow(255, 110, std::string());
  ClickListLine(2);
  ASSERT_TRUE(Dru_Form->Shown);
  ASSERT_EQ(Dru_Form->Title, "育婴中心");
  ClickListLine(1);
  ASSERT_TRUE(stepUntil([&] { return Dru_ViewChild && !Dru_ViewChild->Visits.empty(); })) << world.ErrorLog();
  EXPECT_EQ(accounts.Children.NurseryRequests, 1);

  TDru_ViewChild& w = *Dru_ViewChild;
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  ASSERT_EQ(w.Children.size(), 3u) << "the grown child whose mother holds it at 15 is visited";
  EXPECT_EQ(w.Children[2].Stage, 4);
  EXPECT_EQ(w.Children[0].Name, "小红");
  EXPECT_EQ(w.LookId, 10594) << "a girl of stage 2";
  EXPECT_EQ(w.GuardianText, "小翠");
  EXPECT_EQ(w.FatherVisitText, "没有探视过");
  EXPECT_FALSE(w.PrevButton->Visible);
  EXPECT_TRUE(w.NextButton->Visible);

  testing_support::ClickCentreOf(*w.NextButton);
  world.TickAfter(1000);  // a second click this soon would be a double click
  EXPECT_EQ(w.Children[w.Shown].Name, "小明");
  EXPECT_EQ(w.FatherVisitText, "2023/3/15,12:00");
  EXPECT_EQ(w.MotherVisitText, "没有探视过");
  EXPECT_EQ(w.FatherIntimacyText, "100 %");
  testing_support::ClickCentreOf(*w.NextButton);
  world.TickAfter(1000);  // a second click this soon would be a double click
  EXPECT_EQ(w.Children[w.Shown].Name, "大宝");
  EXPECT_EQ(w.FatherVisitText, "") << "no visit record of the third";
  EXPECT_FALSE(w.NextButton->Visible);
  testing_support::ClickCentreOf(*w.PrevButton);
  world.TickAfter(1000);  // a second click this soon would be a double click
  testing_support::ClickCentreOf(*w.PrevButton);
  world.TickAfter(1000);  // a second click this soon would be a double click
  ASSERT_EQ(w.Shown, 0);

  // The toddler spins its turns (at most three of 6.4 s) and walks; a click
  // on it shows what it says for 3 s.
  // The window's figure moves as it is drawn.
  for (int frame = 0; frame < 200 && w.FigureState == TDru_ViewChild::kSpinning; ++frame) {
    world.TickAfter(100);
    world.Stage().Draw();
    MenuHandler->PaintWindows();
  }
  ASSERT_EQ(w.FigureState, TDru_ViewChild::kWalkingToTarget);
  testing_support::ClickAt(w.Left + w.X, w.Top + w.Y - 40);
  EXPECT_TRUE(w.SpeechShown);
  world.TickAfter(3100);
  world.Stage().Draw();
  MenuHandler->PaintWindows();
  EXPECT_FALSE(w.SpeechShown);

  testing_support::ClickCentreOf(*w.CloseButton);
  world.Tick();
  EXPECT_EQ(Dru_ViewChild, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);

  // Taking a child back while the own child walks along.
  FillListWindow(255, 116, std::string());
  ClickListLine(2);
  world.Tick();
  EXPECT_EQ(accounts.Children.NurseryRequests, 1);
  EXPECT_EQ(Dru_ViewChild, nullptr);
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace
