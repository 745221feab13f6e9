// The child management window over the loopback: the own child "小宝"
// that the server sends after the world entry has its status read, the
// skills are asked for and shown with the kept resources on the second
// sub-page, two resources are ticked and confirmed, the server's
// confirmation comes back as a notice, and the kept list shows them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoopbackDemo.h"
#include "SessionTestSupport.h"
#include "platform/Input.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "support/ScreenInput.h"
#include "testkit/ChildScript.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/family/TDru_ChildMenu.h"
#include "world/children/TDru_ChildMan.h"
#include "world/children/TDru_ChildManager.h"

namespace child_menu_demo_test {

using ChildMenuDemo = session_test::LoopbackDemo;
using W = TDru_ChildMenu;

constexpr uint16_t kPine = 44151, kFir = 44152;

bool Received(const testkit::TestGameServer& server, const std::string& bytes) {
  for (const testkit::ClientRequest& r : server.Requests)
    if (r.request == bytes) return true;
  return false;
}

TEST_F(ChildMenuDemo, TheStatusTheSkillsAndTwoKeptResources) {
  UseItemRecords(testkit::ChildDemoItemFile() + testkit::ItemFileRecord(kPine, "松木") +
                 testkit::ItemFileRecord(kFir, "杉木"));
  accounts.Accounts["player"] = {"secret1", "侠客"};
  server.MapNumber = 1000;
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] {
    return SceneCtrl && SceneCtrl->MapNumber == 1000 && SceneCtrl->SceneChanging == 0 && Dru_ChildManager &&
           Dru_ChildManager->OwnChild && !MenuHandler->ModalOn;
  })) << world.ErrorLog();

  // The status page of the own child, a girl.
  OpenChildMenu(W::kStatusPage);
  ASSERT_NE(Dru_ChildMenu, nullptr);
  EXPECT_EQ(Dru_ChildMenu->ChildName, "小宝");
  EXPECT_EQ(Dru_ChildMenu->SexText, "女");
  EXPECT_EQ(Dru_ChildMenu->PortraitName, "hgd103");
  // The hoe, the seed and the sample sword (weight 3).
  EXPECT_EQ(Dru_ChildMenu->LoadText, "3/50");
  EXPECT_EQ(Dru_ChildMenu->ItemCountText, "3");
  ASSERT_TRUE(StepUntil([] { return MenuHandler->ModalWindow == Dru_ChildMenu; }));
  Dru_ChildMenu->Close();
  ASSERT_TRUE(StepUntil([] { return Dru_ChildMenu == nullptr && !MenuHandler->ModalOn; }));

  // The skills are asked for (the menu's "技能列表"); the answer opens the
  // skills page.
  MsgSender->SendFamilyA4(W::kSkillsQuerySub, std::string());
  ASSERT_TRUE(StepUntil([] { return Dru_ChildMenu != nullptr; })) << world.ErrorLog();
  W& skills = *Dru_ChildMenu;
  EXPECT_EQ(skills.Kind, W::kSkillsPage);
  EXPECT_EQ(Dru_ChildManager->Skills[1].Level, 3);
  EXPECT_EQ(Dru_ChildManager->Skills[1].Experience, 120u);
  skills.NextSubPage();
  EXPECT_EQ(skills.SubPage, 2);
  EXPECT_TRUE(skills.KeptNames.empty());
  skills.Close();
  ASSERT_TRUE(StepUntil([] { return Dru_ChildMenu == nullptr && !MenuHandler->ModalOn; }));

  // Two resources of the logging tab ticked and confirmed.
  OpenChildMenu(W::kKeepPage);
  ASSERT_NE(Dru_ChildMenu, nullptr);
  W& keep = *Dru_ChildMenu;
  testing_support::ClickIn(keep, 100, 145);
  testing_support::ClickIn(keep, 100, 165);
  EXPECT_EQ(keep.SelectedCount, 2);
  keep.ConfirmKeepList();
  ASSERT_TRUE(StepUntil([] { return session_test::NoticeQueued("设定技能要保留的资源 完成"); })) << world.ErrorLog();
  EXPECT_TRUE(Received(server, std::string("\xA4\x19\x02", 3)));
  std::string list("\xA4\x12", 2);
  list += std::string("\x77\xAC\x78\xAC", 4) + std::string(16, '\0');
  EXPECT_TRUE(Received(server, list));
  EXPECT_EQ(accounts.Children.ManagementRequests.size(), 3u);  // the query, the mode, the list

  // The kept list now shows the two.
  MsgSender->SendFamilyA4(W::kSkillsQuerySub, std::string());
  ASSERT_TRUE(StepUntil([] { return Dru_ChildMenu != nullptr && Dru_ChildMenu->Kind == W::kSkillsPage; }));
  EXPECT_EQ(Dru_ChildMenu->KeptNames, (std::vector<std::string>{"松木", "杉木"}));
  Dru_ChildMenu->Close();
  ASSERT_TRUE(StepUntil([] { return Dru_ChildMenu == nullptr; }));
}

}  // namespace child_menu_demo_test
