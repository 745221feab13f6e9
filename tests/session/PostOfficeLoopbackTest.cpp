// The post office over the loopback test server: the NPC's post-office
// choice asks for the jobs, the chosen job's acceptance brings the job item,
// and its hand-in the reward that ends the visit.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SessionTestSupport.h"
#include "platform/Input.h"
#include "scene/TZil_Effect.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "testkit/AccountScript.h"
#include "testkit/ServiceScript.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"
#include "windows/LBW_PostOfficeHandle.h"
#include "windows/LBW_PostOfficeListBox.h"
#include "windows/LBW_PostOfficeWorkForm.h"
#include "world/ItemTable.h"
#include "world/Tqo_Role.h"

using session_test::SessionWorld;

namespace post_office_loopback_test {

constexpr uint8_t kServiceEffect = 19;

struct PostOfficeLoopback : ::testing::Test {
  SessionWorld world;
  testkit::TestGameServer server;
  testkit::AccountScript accounts{server};

  void LogIn() {
    ASSERT_TRUE(testkit::WriteStartupTables(world.Data().Path()));
    // The post office's job item beside the sample items (bag 3).
    world.Data().Write("Dat\\Item4.dat", testkit::ItemFileHeader() +
                                              testkit::ItemFileRecord(testkit::ServiceScript::kPostJobItem, "驿站包裹", 20, 0, 0));
    LoadItemTable(0);
    BuildItemIdIndex();
    accounts.Accounts["player"] = {"secret1", "侠客"};
    ASSERT_GT(server.Start(), 0);
    world.LoginAtLoopback(server.Port());
    ASSERT_TRUE(world.StepUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0; }, 20));
  }
  bool Step(const std::function<bool()>& done) { return world.StepUntil(done, 100); }
  static void RunService(int32_t code) {
    SceneCtrl->ClearEffects();
    TZil_Effect* e = SceneCtrl->AddEffect(nullptr);
    e->EffType = kServiceEffect;
    e->CodeArg = code;
    SceneCtrl->RunEffect();
  }
  static bool Carries(uint16_t id) {
    const Tqo_Role::TBag& bag = Role->Bags[3];
    for (int32_t i = 0; i < bag.Length; ++i)
      if (bag.Slots[static_cast<size_t>(i)].ItemId == id) return true;
    return false;
  }
};

TEST_F(PostOfficeLoopback, TakeAParcelJobAndHandItIn) {
  LogIn();
  testkit::ServiceScript& post = accounts.Services;
  RunService(3);
  ASSERT_TRUE(Step([] { return PostOfficeJobWindow && PostOfficeJobWindow->Visible; }));
  EXPECT_EQ(post.PostJobLists, 1);
  LBW_PostOfficeListBox& list = *PostOfficeJobWindow->List;
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list.Lines[1], "报酬2500 元的工作");
  const TPoint at = list.ScreenPos();
  list.MouseDown(platform::mbLeft, 0, at.X + 24, at.Y + 10 + 15 + 7);
  EXPECT_EQ(PostOfficeHandle, nullptr);
  ASSERT_TRUE(Step([&] { return post.PostJobsAccepted == 1; })) << (server.Faults.empty() ? "" : server.Faults.front());
  ASSERT_TRUE(Step([&] { return Carries(testkit::ServiceScript::kPostJobItem); }));
  RunService(12);
  ASSERT_TRUE(Step([&] { return post.PostJobsHandedIn == 1 && !PostOfficeHandle; }));
  EXPECT_FALSE(Carries(testkit::ServiceScript::kPostJobItem));
  EXPECT_TRUE(server.Faults.empty()) << server.Faults.front();
}

}  // namespace post_office_loopback_test
