// The practice book over the loopback: used with the lumbering record in
// its band it asks the server every 8 s, and each answer's progress and
// result reach the record, the notices and the bags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoopbackDemo.h"
#include "SessionTestSupport.h"
#include "core/GameTickMs.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TCommandPanelState.h"
#include "testkit/AdvancedWorkScript.h"
#include "testkit/PracticeScript.h"
#include "ui/Tqo_Cursor.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/role/Tqo_Role.h"

namespace practice_demo_test {

using session_test::NoticeQueued;
using Script = testkit::PracticeScript;
using PracticeDemo = session_test::LoopbackDemo;

TEST_F(PracticeDemo, ThePracticeBookRepeatsEveryEightSecondsWithItsResult) {
  UseItemRecords(testkit::AdvancedWorkDemoItemFile() + testkit::PracticeDemoItemFile());
  accounts.Accounts["player"] = {"secret1", "侠客"};
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] {
    return SceneCtrl && SceneCtrl->SceneChanging == 0 && Role && mek_HighLevelSkill && CommandPanelState &&
           Tmek_HighLevelSkill::FindAdvancedRecord(1, 1) != nullptr;
  })) << world.ErrorLog();
  ASSERT_GT(Role->SlotCountOfItem(testkit::kPracticeDemoBook), 0);
  const TAdvancedRecord* lumbering = Tmek_HighLevelSkill::FindAdvancedRecord(1, 1);
  Tmek_HighLevelSkill& skill = *mek_HighLevelSkill;

  // The inventory's use of the book: the panel keeps it, the timer starts.
  Role->Essence = 100;
  CommandPanelState->UsedItemNumber = testkit::kPracticeDemoBook;
  skill.WorkStart = GameClockMs();
  skill.PracticeFromBook(testkit::kPracticeDemoBook);
  EXPECT_EQ(Cursor->Kind, Tmek_HighLevelSkill::kPracticeCursor);
  ASSERT_TRUE(StepUntil([&] { return accounts.Practice.Books == 1 && lumbering->Experience != 0; }))
      << world.ErrorLog();
  EXPECT_EQ(lumbering->Experience, Script::kExperiencePerStep);
  EXPECT_TRUE(NoticeQueued("得到 上等木材"));
  EXPECT_GT(Role->SlotCountOfItem(Script::kReward), 0);
  EXPECT_EQ(skill.RaisedSlot, skill.PractisedRecord);
  const uint32_t first = skill.WorkStart;

  // The next request goes out more than 8 s later and is answered too.
  ASSERT_TRUE(StepUntil([&] { return accounts.Practice.Books == 2; })) << world.ErrorLog();
  EXPECT_GT(skill.WorkStart - first, 8000u);
  EXPECT_LE(skill.WorkStart - first, 8200u);
  ASSERT_TRUE(StepUntil([&] { return lumbering->Experience == 2 * Script::kExperiencePerStep; }));
  ASSERT_TRUE(StepUntil([&] { return accounts.Practice.Books == 3; }));
  EXPECT_NE(skill.WorkStart, 0u);
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace practice_demo_test
