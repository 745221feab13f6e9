// The guise, waist-pack and memorised-point demo over the loopback test
// server on map 1000: "#guise" arms the busy cursor, and the own character
// takes its guise only when the five-second action ends, while 赵灵儿
// takes hers at once; "#waistpack" fills the waist pack; "#remember" asks
// whether to teleport to the memorised point; "#safebox" lists the safe
// box, whose first line withdraws one piece; "#teach" fills the own
// teaching list.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "LoopbackDemo.h"
#include "SessionTestSupport.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TCommandPanelState.h"
#include "session/StageStorage.h"
#include "session/TNoteLog.h"
#include "testkit/ServiceScript.h"
#include "testkit/TeachScript.h"
#include "testkit/WorldObjectScript.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_Editor.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/storage/Tmek_ApplyStrongBox.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "core/Lifetime.h"
#include "world/arts/LBW_KFManager.h"
#include "world/role/Tqo_Role.h"

namespace guise_loopback_test {

using Script = testkit::WorldObjectScript;

struct GuiseLoopback : session_test::LoopbackDemo {
  void LogIn() {
    ASSERT_TRUE(LogInAtSampleArrival());
    ASSERT_TRUE(StepUntil([] {
      return SceneCtrl && SceneCtrl->MapNumber == 1000 && SceneCtrl->SceneChanging == 0 && OwnMan() &&
             qo_Mans->IndexOfId(Script::kFireKeeper) >= 0;
    })) << world.ErrorLog();
  }
};

TEST_F(GuiseLoopback, TheOwnGuiseWaitsForTheCursorActionAndTheOthersDoNot) {
  ASSERT_NO_FATAL_FAILURE(LogIn());
  Chat("#guise");
  ASSERT_TRUE(StepUntil([] {
    const Tqo_Man* keeper = qo_Mans->ManAt(qo_Mans->IndexOfId(Script::kFireKeeper));
    return keeper && keeper->Transformed == 1;
  })) << world.ErrorLog();
  EXPECT_EQ(qo_Mans->ManAt(qo_Mans->IndexOfId(Script::kFireKeeper))->TransformLook, 6);
  EXPECT_EQ(OwnMan()->Transformed, 0) << "the own guise waits for its action";
  EXPECT_TRUE(Cursor->TimedActionArmed());
  // The main form's frame ticks the cursor, which ends the action.
  const int64_t armed = static_cast<int64_t>(world.GameClock());
  ASSERT_TRUE(world.StepUntil([] { return OwnMan()->Transformed == 1; }, 100, [] { Cursor->Tick(); }))
      << world.ErrorLog();
  EXPECT_GE(static_cast<int64_t>(world.GameClock()) - armed, 4900) << "not before the five seconds";
  EXPECT_EQ(OwnMan()->TransformLook, 129);
  EXPECT_EQ(CommandPanelState->OwnGuiseCode, 129);
}

TEST_F(GuiseLoopback, TheWaistPackAndTheMemorisedPoint) {
  ASSERT_NO_FATAL_FAILURE(LogIn());
  Chat("#waistpack");
  ASSERT_TRUE(StepUntil([] { return Role->Storage[1].ItemId != 0; })) << world.ErrorLog();
  EXPECT_EQ(Role->Storage[1].ItemId, Script::kWaistPackItems[0]);
  EXPECT_EQ(Role->Storage[2].ItemId, Script::kWaistPackItems[1]);
  Chat("#remember");
  ASSERT_TRUE(StepUntil([] { return OKCancelForm && OKCancelForm->Visible; })) << world.ErrorLog();
  EXPECT_EQ(OKCancelForm->IntTag, 2);
  EXPECT_NE(OKCancelForm->Prompt.find("确定要传送到"), std::string::npos);
  Chat("#warning");
  ASSERT_TRUE(StepUntil([] {
    for (size_t i = 0; NoteLog && i < NoteLog->SystemMessages.size(); ++i)
      if (NoteLog->SystemMessages[i].Text == "你的师父寄警告函给你  目前你已经收到2封警告函了") return true;
    return false;
  })) << world.ErrorLog();
}

TEST_F(GuiseLoopback, TheSafeBoxListAndAWithdrawal) {
  UseItemRecords(testkit::TreasureDemoItemFile());
  ASSERT_NO_FATAL_FAILURE(LogIn());
  Chat("#safebox");
  ASSERT_TRUE(StepUntil([] { return Dru_Form && Dru_Form->Shown; })) << world.ErrorLog();
  ASSERT_EQ(Dru_Form->Lines.size(), 3u);
  EXPECT_EQ(Dru_Form->Lines[0], "红宝石                  x 3");
  ASSERT_EQ(StageStorage.BankRecords.size(), 3u);
  int32_t carried = 0;
  while (!Role->CheckItemCount(testkit::ServiceScript::kDemoGem, 2, carried)) ++carried;
  Dru_Form->OnLineClick(1);
  ASSERT_NE(ApplyStrongBox, nullptr);
  EXPECT_EQ(ApplyStrongBox->Mode, Tmek_ApplyStrongBox::kWithdrawOne);
  ApplyStrongBox->Editor->SetText("8642");
  ApplyStrongBox->Confirm();
  ASSERT_TRUE(StepUntil([this] { return accounts.Services.SafeBoxWithdrawals == 1; })) << world.ErrorLog();
  ASSERT_TRUE(StepUntil([] { return !Dru_Form || !Dru_Form->Shown; })) << world.ErrorLog();
  EXPECT_EQ(StageStorage.BankRecords[0].Count, 2) << "one piece of the first entry taken";
  EXPECT_TRUE(Role->CheckItemCount(testkit::ServiceScript::kDemoGem, 2, carried + 1));
}

TEST_F(GuiseLoopback, TheTeachingListComesOnTeach) {
  // The session's world does not read the skill catalogue.
  if (!KFManager) CreateGlobal(ProgramLifetime(), KFManager, "KFManager");
  ASSERT_NO_FATAL_FAILURE(LogIn());
  Chat("#teach");
  ASSERT_TRUE(StepUntil([this] { return accounts.Teaching.Teachings == 1; })) << world.ErrorLog();
  // Neither studying nor viewing an offer: the list is the own offer list.
  ASSERT_TRUE(StepUntil([] { return KFManager && KFManager->TeachingReady; })) << world.ErrorLog();
  EXPECT_EQ(KFManager->TeachingCount, testkit::TeachScript::kMasterArts.size());
  EXPECT_EQ(KFManager->TeachingList[0].Current.SkillId, testkit::TeachScript::kMasterArts[0].first);
}

}  // namespace guise_loopback_test
