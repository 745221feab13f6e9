// The advanced work over the loopback: after the world entry the records of
// the role's tools arrive; a start at a zone is answered with a work result
// at every step, whose item reaches the bags and whose record rises, until
// too little 精 stops the work.
#include <gtest/gtest.h>

#include <string>

#include "LoopbackDemo.h"
#include "SessionTestSupport.h"
#include "core/GameTickMs.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/AdvancedWorkScript.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_Cursor.h"
#include "world/items/ItemTable.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/role/Tqo_Role.h"

namespace advanced_work_demo_test {

using session_test::NoticeQueued;
using Script = testkit::AdvancedWorkScript;
using AdvancedWorkDemo = session_test::LoopbackDemo;

constexpr uint8_t kLumberingZone = 1;
constexpr uint16_t kZone = 0x0222;

TEST_F(AdvancedWorkDemo, TheWorkIsAnsweredEveryStepUntilTheEnergyRunsOut) {
  UseItemRecords(testkit::AdvancedWorkDemoItemFile());
  accounts.Accounts["player"] = {"secret1", "侠客"};
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] {
    return SceneCtrl && SceneCtrl->SceneChanging == 0 && Role && mek_HighLevelSkill &&
           Tmek_HighLevelSkill::FindAdvancedRecord(1, 1) != nullptr;
  })) << world.ErrorLog();
  const TAdvancedRecord* lumbering = Tmek_HighLevelSkill::FindAdvancedRecord(1, 1);
  EXPECT_EQ(lumbering->Level, Script::kLevel);
  EXPECT_NE(Tmek_HighLevelSkill::FindAdvancedRecord(6, 1), nullptr);
  EXPECT_NE(Tmek_HighLevelSkill::FindAdvancedRecord(8, 1), nullptr);

  // The axe taken in hand and a lumbering zone clicked.
  uint16_t word = 0;
  uint8_t byte = 0;
  ASSERT_TRUE(Tmek_HighLevelSkill::SelectBagTool(testkit::kAdvancedDemoAxe, word, byte));
  Tmek_HighLevelSkill& work = *mek_HighLevelSkill;
  work.SetState(Tmek_HighLevelSkill::kWorking);
  Cursor->SetKind(Tqo_SceneCtrl::kAdvancedWorkCursor);
  Cursor->ToolClick = 1;
  SceneCtrl->ActionStartTime = GameClockMs();
  SceneCtrl->ActionRunning = 1;
  Role->Essence = 100;
  work.StartWork(kLumberingZone, kZone, testkit::kAdvancedDemoAxe, word, byte);
  ASSERT_TRUE(StepUntil([&] { return accounts.AdvancedWork.Starts == 1 && work.RaisedSlot != 0; }))
      << world.ErrorLog();
  EXPECT_EQ(lumbering->Experience, Script::kExperiencePerStep);

  // Eight seconds on, the next step goes out and is answered too.
  ASSERT_TRUE(StepUntil([&] { return accounts.AdvancedWork.Continues == 1; })) << world.ErrorLog();
  ASSERT_TRUE(StepUntil([&] { return lumbering->Experience == 2 * Script::kExperiencePerStep; }));
  EXPECT_EQ(accounts.AdvancedWork.Stops, 0);

  // Too little 精: the following step stops the work.
  Role->Essence = 0;
  ASSERT_TRUE(StepUntil([&] { return accounts.AdvancedWork.Stops == 1; })) << world.ErrorLog();
  EXPECT_TRUE(NoticeQueued("(精力不足)好..累..喔...."));
  EXPECT_EQ(work.State, Tmek_HighLevelSkill::kIdle);
  EXPECT_EQ(SceneCtrl->ActionRunning, 0);
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace advanced_work_demo_test
