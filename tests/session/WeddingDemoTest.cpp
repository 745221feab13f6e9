// The proposal and the wedding calendar over the loopback: the scripted
// player 10003 proposes ("#propose") and the own character accepts; the
// calendar ("#calendar") shows the scripted host's booking with his gifts,
// a slot of tomorrow is booked and sent with OK, and the server's result
// takes the deposit, opens the gift window and brings three invitation
// cards into bag 3.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/ScreenInput.h"
#include "LoopbackDemo.h"
#include "SessionTestSupport.h"
#include "platform/Input.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/WeddingScript.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/FamilyWindows.h"
#include "windows/family/TDru_AskMarry.h"
#include "windows/family/TDru_BookWedding.h"
#include "windows/family/TDru_WedGift.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace wedding_demo_test {

using Script = testkit::WeddingScript;
using WeddingDemo = session_test::LoopbackDemo;

TEST_F(WeddingDemo, AProposalAcceptedAndASlotOfTomorrowBooked) {
  UseItemRecords(testkit::WeddingDemoItemFile());
  accounts.Accounts["player"] = {"secret1", "侠客"};
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] {
    return SceneCtrl && SceneCtrl->SceneChanging == 0 && CommandForm && PlayerManager &&
           PlayerManager->IndexOfId(Script::kProposer) >= 0 && !MenuHandler->ModalOn;
  })) << world.ErrorLog();
  Role->SpouseId = 0;
  Role->SpouseName.clear();
  Role->SetProfession(1);

  // The proposal, accepted.
  Chat(Script::kProposeCommand);
  ASSERT_TRUE(StepUntil([] { return Dru_AskMarry != nullptr && Dru_AskMarry->Visible; })) << world.ErrorLog();
  EXPECT_EQ(Dru_AskMarry->ProposerId, Script::kProposer);
  EXPECT_EQ(Dru_AskMarry->Text, "侠客，你愿意和赵灵儿白头偕老，不离不弃，携手共渡一辈子吗？");
  Dru_AskMarry->Accept();
  EXPECT_EQ(Dru_AskMarry, nullptr);
  ASSERT_TRUE(StepUntil([this] { return !accounts.Weddings.Answers.empty(); })) << world.ErrorLog();
  EXPECT_EQ(accounts.Weddings.Answers, (std::vector<std::pair<int32_t, uint8_t>>{{Script::kProposer, 1}}));

  // The calendar with the host's booking; a slot of tomorrow booked.
  const uint32_t money = Role->Money;
  Chat(Script::kCalendarCommand);
  ASSERT_TRUE(StepUntil([] { return Dru_BookWedding != nullptr && Dru_BookWedding->Visible; })) << world.ErrorLog();
  TDru_BookWedding& calendar = *Dru_BookWedding;
  EXPECT_EQ(calendar.BaseDate, Script::CalendarBase(server));
  EXPECT_EQ(calendar.CellName[2][0], "李逍遥");
  EXPECT_EQ(calendar.CellGifts[2][0], "同心结_鸳鸯枕_合欢扇");
  EXPECT_FALSE(calendar.AlreadyBooked);
  EXPECT_EQ(CommandForm->WeddingBookingFlag, 0);
  testing_support::ClickAt(calendar.Left + TDru_BookWedding::kCellLeft + TDru_BookWedding::kColumnPitch + 10, calendar.Top + TDru_BookWedding::kCellTop + TDru_BookWedding::kRowPitch * 2 + 10);
  ASSERT_TRUE(static_cast<bool>(OKCancelForm->AnswerCallback));
  OKCancelForm->Confirm();
  EXPECT_EQ(calendar.CellName[1][2], "侠客");
  calendar.ConfirmButton();
  EXPECT_EQ(Dru_BookWedding, nullptr);
  ASSERT_TRUE(StepUntil([] { return WindowOpen(Dru_WedGift) && Role->CheckItemCount(Script::kCard, 2, Script::kCards); }))
      << world.ErrorLog();
  EXPECT_EQ(accounts.Weddings.Bookings, std::vector<uint32_t>{Script::CalendarBase(server) + 96 + 48});
  EXPECT_EQ(Dru_WedGift->Kind, 1);
  EXPECT_EQ(Role->Money, money >= 2000 ? money - 2000 : 0);
  EXPECT_TRUE(session_test::NoticeQueued("预约成功"));
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace wedding_demo_test
