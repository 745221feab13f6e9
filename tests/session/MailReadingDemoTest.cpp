// The mail reading demo over the loopback: the bird asks for the mailbox,
// the unread letter is read from its row, another mail is deleted, and the
// list is closed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "family/MailBirdSteps.h"
#include "support/ScreenInput.h"
#include "MailDemoWorld.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/ChatPermission.h"
#include "shell/Tqo_StageCtrl.h"
#include "testkit/AccountScript.h"
#include "testkit/ServiceScript.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"
#include "ui/TZil_ListBox.h"
#include "ui/TZil_Memo.h"
#include "ui/Tqo_Label.h"
#include "windows/services/TZil_ListMailForm.h"
#include "windows/services/TZil_Mail.h"
#include "windows/services/TZil_ReadMailForm.h"
#include "windows/controlbar/Tqo_BirdButton.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "world/items/ItemTable.h"

namespace mail_reading_demo {

using Script = testkit::ServiceScript;

struct MailReadingDemo : mail_demo::MailDemoWorld {
  // A left press on the list box's row `row` (shown from the first row):
  // on its mark box or on its text.
  static void PressRow(int32_t row, bool onBox) {
    TZil_ListBox& box = *Zil_ListMailForm->ListBox;
    const TPoint at = box.ScreenPos();
    testing_support::ClickAt(at.X + (onBox ? 5 : 80), at.Y + (row - box.FirstRow) * box.RowHeight + 2);
  }
};

TEST_F(MailReadingDemo, TheBirdListsTheMailboxTheUnreadLetterIsReadAndAnotherDeleted) {
  ASSERT_NO_FATAL_FAILURE(LogIn());
  ASSERT_TRUE(world.StepUntil([] { return ControlForm && ControlForm->MailBird->MailWaiting == 1; }, 20));
  Tqo_BirdButton& bird = *ControlForm->MailBird;

  // The bird asks for the list [38]: three headers, the first unread.
  ASSERT_TRUE(mail_bird_steps::LandMailBird(bird, [this](int64_t ms) { world.Advance(ms); }));
  ASSERT_TRUE(mail_bird_steps::ClickMailBird(bird));
  ASSERT_TRUE(world.StepUntil([] { return Zil_ListMailForm != nullptr; }, 20));
  EXPECT_EQ(accounts.MailRequests, 1);
  ASSERT_NE(MailList, nullptr);
  ASSERT_EQ(MailList->Count(), 3u);
  const std::vector<std::string>& rows = Zil_ListMailForm->ListBox->Lines;
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], std::string(" 未读 ") + Script::kLetterTitle + "   " + Script::kLetterSender);
  EXPECT_EQ(rows[1].substr(0, 6), " 已读 ");
  EXPECT_EQ(Zil_ListMailForm->UnreadLabel->Caption, "1");
  EXPECT_EQ(bird.LetterFlag, 0);
  EXPECT_EQ(bird.MailWindowState, 1);

  // The unread letter's row: [3A 00], answered with the letter.
  PressRow(0, false);
  ASSERT_TRUE(world.StepUntil([] { return Zil_ReadMailForm != nullptr; }, 20));
  EXPECT_EQ(accounts.Services.MailReads, 1);
  EXPECT_EQ(Zil_ReadMailForm->SenderLabel->Caption, Script::kLetterSender);
  EXPECT_EQ(Zil_ReadMailForm->BodyMemo->Lines, (std::vector<std::string>{"少侠：", "明日午时，城门外见。"}));
  EXPECT_EQ(bird.MailWindowState, 2);
  Zil_ReadMailForm->Close();
  world.Tick();
  EXPECT_EQ(Zil_ReadMailForm, nullptr);

  // Another mail deleted: [42 01]; its row goes at once.
  PressRow(1, true);
  Zil_ListMailForm->DeleteChecked();
  ASSERT_EQ(MailList->Count(), 2u);
  EXPECT_EQ(MailList->Entries[1].Sender, Script::kMailHeaders[2].Sender);
  EXPECT_EQ(Zil_ListMailForm->ListBox->LineCount(), 2);
  ASSERT_TRUE(world.StepUntil([this] { return !accounts.Services.DeletedMailRows.empty(); }, 20));
  EXPECT_EQ(accounts.Services.DeletedMailRows, std::vector<std::string>{std::string(1, '\x01')});

  Zil_ListMailForm->Close();
  world.Tick();
  EXPECT_EQ(Zil_ListMailForm, nullptr);
  EXPECT_EQ(MailList, nullptr);
  EXPECT_EQ(bird.MailWindowState, 0);
  EXPECT_EQ(StageCtrl->FailedMessages, 0u);
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace mail_reading_demo
