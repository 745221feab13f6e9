// The martial-art manual over the loopback: the demo role carries manual
// 33612; once "#online 216000" has brought 4500 online hours with the world
// entry, the right press on it asks whether to read it for its art at 200,
// and after "#online 0" the same press refuses. A counter that is no
// number is a fault of the run.
#include <gtest/gtest.h>

#include <string>

#include "BagClickDemo.h"
#include "SessionTestSupport.h"
#include "scene/Tqo_SceneCtrl.h"
#include "ui/Tqo_Button.h"
#include "session/TGameSession.h"
#include "testkit/ManualScript.h"
#include "windows/items/Tqo_ItemForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/role/Tqo_Role.h"

namespace manual_loopback_test {

using session_test::NoticeQueued;

constexpr int32_t kBookBag = 3;

struct ManualLoopback : session_test::BagClickDemo {
  ManualLoopback() {
    UseItemRecords(testkit::ManualDemoItemFile());
    accounts.Accounts["player"] = {"secret1", "侠客"};
  }
  // The world entered (again) with the counter, the manual in the bag.
  bool EnteredWith(int32_t counter) {
    return RoundsUntil([counter] {
      return SceneCtrl && SceneCtrl->SceneChanging == 0 && Session && Session->OnlineCounter == counter && Role &&
             ItemForm && OKCancelForm && Role->SlotCountOfItem(testkit::kManualDemoBook) == 1;
    });
  }
};

TEST_F(ManualLoopback, TheManualAsksForItsArtAt200WithTheOnlineHoursAndRefusesWithout) {
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(EnteredWith(0)) << world.ErrorLog();

  Chat("#online 216000");
  ASSERT_TRUE(EnteredWith(216000)) << world.ErrorLog();
  UseBagItem(kBookBag, testkit::kManualDemoBook);
  Round(100);
  ASSERT_TRUE(OKCancelForm->Visible);
  EXPECT_EQ(OKCancelForm->Prompt, "「使用秘笈,将可获得大金刚掌武功200级，确定要使用吗？」");
  ClickOn(*OKCancelForm->CancelButton);
  Round(100);
  ASSERT_FALSE(OKCancelForm->AnswerCallback) << "answered";
  EXPECT_TRUE(Arrived(std::string(1, '\x0B')).empty()) << "No leaves the manual unread";

  Chat("#online 0");
  ASSERT_TRUE(EnteredWith(0)) << world.ErrorLog();
  UseBagItem(kBookBag, testkit::kManualDemoBook);
  Round(100);
  EXPECT_TRUE(NoticeQueued("条件不足,无法阅读"));
  EXPECT_FALSE(OKCancelForm->AnswerCallback) << "no question asked";
  EXPECT_EQ(accounts.Manuals.OnlineSets, 2);
  EXPECT_TRUE(server.Faults.empty());

  Chat("#online many");
  ASSERT_TRUE(RoundsUntil([this] { return !server.Faults.empty(); })) << world.ErrorLog();
  EXPECT_EQ(server.Faults.front(), "online counter not a number: #online many");
  EXPECT_EQ(accounts.Manuals.OnlineSets, 2);
}

}  // namespace manual_loopback_test
