// The post office over the loopback test server, as the demo player meets
// it on map 1000: a click on the post office's master 驿站老板 and his
// "找份差事" ask for the jobs, the chosen job's acceptance brings the job
// item, and his "交付包裹" hands it in for the reward that ends the visit.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/ScreenInput.h"
#include "NpcTalkSteps.h"
#include "SessionTestSupport.h"
#include "platform/Input.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "testkit/AccountScript.h"
#include "testkit/ServiceScript.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"
#include "windows/services/LBW_PostOfficeHandle.h"
#include "windows/services/LBW_PostOfficeListBox.h"
#include "windows/services/LBW_PostOfficeWorkForm.h"
#include "windows/chat/Tqo_TalkForm.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

using session_test::SessionWorld;

namespace post_office_loopback_test {

constexpr int32_t kTalkChoices = 2, kAskForJobs = 0, kHandIn = 1;

struct PostOfficeLoopback : ::testing::Test {
  SessionWorld world;
  testkit::TestGameServer server;
  testkit::AccountScript accounts{server};

  void LogIn() {
    ASSERT_TRUE(testkit::WriteStartupTables(world.Data().Path()));
    ASSERT_TRUE(testkit::WriteSampleMapNpcs(world.Data().Path()));
    // The post office's job item beside the sample items (bag 3).
    world.Data().Write("Dat\\Item4.dat", testkit::ItemFileHeader() +
                                              testkit::ItemFileRecord(testkit::ServiceScript::kPostJobItem, "驿站包裹", 20, 0, 0));
    LoadItemTable(0);
    BuildItemIdIndex();
    accounts.Accounts["player"] = {"secret1", "侠客"};
    server.MapNumber = 1000;
    ASSERT_GT(server.Start(), 0);
    world.LoginAtLoopback(server.Port());
    ASSERT_TRUE(world.StepUntil(
        [] { return SceneCtrl && SceneCtrl->MapNumber == 1000 && SceneCtrl->SceneChanging == 0; }, 20));
  }
  // The master's talk opened and one of its choices pressed.
  void Choose(int32_t choice) {
    ASSERT_TRUE(session_test::ClickNpcTalk(world, testkit::kPostMasterNumber, kTalkChoices));
    EXPECT_EQ(TalkForm->ChoiceTexts[static_cast<size_t>(kAskForJobs)], "找份差事");
    EXPECT_EQ(TalkForm->ChoiceTexts[static_cast<size_t>(kHandIn)], "交付包裹");
    session_test::PressTalkChoice(choice);
  }
  bool Step(const std::function<bool()>& done) { return world.StepUntil(done, 100); }
  static bool Carries(uint16_t id) {
    const Tqo_Role::TBag& bag = Role->Bags[3];
    for (int32_t i = 0; i < bag.Length; ++i)
      if (bag.Slots[static_cast<size_t>(i)].ItemId == id) return true;
    return false;
  }
};

TEST_F(PostOfficeLoopback, TakeAParcelJobAndHandItIn) {
  ASSERT_NO_FATAL_FAILURE(LogIn());
  testkit::ServiceScript& post = accounts.Services;
  ASSERT_NO_FATAL_FAILURE(Choose(kAskForJobs));
  ASSERT_TRUE(Step([] { return PostOfficeJobWindow && PostOfficeJobWindow->Visible; }));
  EXPECT_FALSE(TalkForm->Visible) << "the jobs take the talk's place";
  EXPECT_EQ(post.PostJobLists, 1);
  LBW_PostOfficeListBox& list = *PostOfficeJobWindow->List;
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list.Lines[1], "报酬2500 元的工作");
  const TPoint at = list.ScreenPos();
  testing_support::ClickAt(at.X + 24, at.Y + 10 + 15 + 7);
  EXPECT_EQ(PostOfficeHandle, nullptr);
  ASSERT_TRUE(Step([&] { return post.PostJobsAccepted == 1; })) << (server.Faults.empty() ? "" : server.Faults.front());
  ASSERT_TRUE(Step([&] { return Carries(testkit::ServiceScript::kPostJobItem); }));
  ASSERT_TRUE(Step([] { return SceneCtrl->EffectCount == 0; }));
  ASSERT_NO_FATAL_FAILURE(Choose(kHandIn));
  ASSERT_TRUE(Step([&] { return post.PostJobsHandedIn == 1 && !PostOfficeHandle; }));
  EXPECT_FALSE(Carries(testkit::ServiceScript::kPostJobItem));
  EXPECT_TRUE(server.Faults.empty()) << server.Faults.front();
}

}  // namespace post_office_loopback_test
