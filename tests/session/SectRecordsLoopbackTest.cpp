// The sect's feature points and records over the loopback: the feature
// request opens the feature window with the server's points, two are spent
// and sent; the records request opens the records window with the
// server's records, the leader writes a new record and closes, and the
// server keeps it and lists it in its next answer.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SectRecordSteps.h"
#include "SessionTestSupport.h"
#include "platform/Input.h"
#include "requests/Tqo_MsgSender.h"
#include "shell/Tqo_StageCtrl.h"
#include "support/ScreenInput.h"
#include "testkit/StagePictures.h"
#include "testkit/AccountScript.h"
#include "testkit/LittleEndian.h"
#include "testkit/SectRecordsScript.h"
#include "testkit/TestGameServer.h"
#include "ui/TDru_Memo.h"
#include "ui/Tqo_Button.h"
#include "windows/sects/TDru_EditMemo.h"
#include "windows/sects/TDru_MyFactionFeature.h"
#include "windows/sects/TDru_MyFactionRecord.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/social/Tqo_FactionManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace sect_records_loopback_test {

using session_test::SessionWorld;
using Script = testkit::SectRecordsScript;

constexpr uint16_t kSect = 120;

struct SectRecordsLoopback : ::testing::Test {
  SectRecordsLoopback() {
    const auto others = server.OnRequest;
    server.OnRequest = [this, others](testkit::TestGameServer& s, const testkit::ClientRequest& r) {
      return records.Handle(s, r) || (others && others(s, r));
    };
  }
  bool StepUntil(const std::function<bool()>& done) { return world.StepUntil(done, 100, [] {}); }
  static void Press(Tqo_GrBasic* button) { testing_support::ClickIn(*button, 1, 1); }

  SessionWorld world;
  testkit::TestGameServer server;
  testkit::AccountScript accounts{server};
  Script records;
};

TEST_F(SectRecordsLoopback, TwoPointsAreSpentAndARecordIsWritten) {
  accounts.Accounts["player"] = {"secret1", "侠客"};
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] { return CommandForm && Role && FactionManager && OwnMan() && OwnMan()->Player; }))
      << world.ErrorLog();
  // The feature window's raise buttons take the mouse over their picture.
  session_test::UseMenuPictures(world, {testkit::UiPicture("new005", 45, 15, 0x07E0)});
  // The own character leads its sect (as after its founding).
  FactionManager->SetFaction(Role->RoleId, kSect, "逍遥门");
  OwnMan()->Player->SectId = kSect;

  // The feature points.
  world.Advance(1001);
  MsgSender->SendFamilyA1(Script::kAskFeatures, std::string());
  ASSERT_TRUE(StepUntil([] { return Dru_MyFactionFeature != nullptr && Dru_MyFactionFeature->Visible; }))
      << world.ErrorLog();
  EXPECT_EQ(Dru_MyFactionFeature->FreePoints, Script::kFreePoints);
  EXPECT_EQ(Dru_MyFactionFeature->Value(1), -50);
  Press(Dru_MyFactionFeature->RaiseButtons[3]);
  Press(Dru_MyFactionFeature->RaiseButtons[3]);
  Press(Dru_MyFactionFeature->OkButton);
  EXPECT_EQ(Dru_MyFactionFeature, nullptr);
  ASSERT_TRUE(StepUntil([&] { return records.FeatureRequests.size() == 1; })) << world.ErrorLog();
  EXPECT_EQ(records.FreePoints, Script::kFreePoints - 2);
  EXPECT_EQ(records.Features[3], 2);

  // The records: the first one as the server keeps it, a new one written.
  world.Advance(1001);
  MsgSender->SendFamilyA1(Script::kAskRecords, std::string());
  ASSERT_TRUE(StepUntil([] { return Dru_MyFactionRecord != nullptr && Dru_MyFactionRecord->Visible; }))
      << world.ErrorLog();
  TDru_MyFactionRecord& w = *Dru_MyFactionRecord;
  EXPECT_TRUE(w.Editable);
  EXPECT_EQ(w.Titles[0], Script::kFirstRecordTitle);
  EXPECT_EQ(w.Titles[1], TDru_MyFactionRecord::kPlaceholderTitle);
  ASSERT_NO_FATAL_FAILURE(session_test::WriteSecondSectRecord(w, "比武", "月圆之夜比武论剑"));
  EXPECT_EQ(Dru_MyFactionRecord, nullptr);
  ASSERT_TRUE(StepUntil([&] { return records.RecordRequests.size() == 1; })) << world.ErrorLog();
  EXPECT_EQ(records.Records[1], Script::RecordText("比武", "月圆之夜比武论剑"));
  EXPECT_EQ(records.Records[0], Script::RecordText(Script::kFirstRecordTitle, Script::kFirstRecordContent));

  // Asked again, the records window lists it.
  world.Advance(1001);
  MsgSender->SendFamilyA1(Script::kAskRecords, std::string());
  ASSERT_TRUE(StepUntil([] { return Dru_MyFactionRecord != nullptr && Dru_MyFactionRecord->Visible; }))
      << world.ErrorLog();
  EXPECT_EQ(Dru_MyFactionRecord->Titles[1], "比武");
  EXPECT_EQ(Dru_MyFactionRecord->Contents[1], "月圆之夜比武论剑");
  Dru_MyFactionRecord->CloseWindow();
  world.TickAfter(100);
  EXPECT_EQ(records.RecordRequests.size(), 1u);
  EXPECT_EQ(world.Stage().FailedMessages, 0u);
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace sect_records_loopback_test
