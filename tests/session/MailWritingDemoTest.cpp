// The mail writing demo over the loopback: from the mail list a new mail
// is composed, two friends of the sample friend list are picked in the
// friend picker, the body is taken from the local archive, and the mail
// reaches the server with both names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "family/MailBirdSteps.h"
#include "support/ScreenInput.h"
#include "MailDemoWorld.h"
#include "core/TextUtils.h"
#include "platform/Input.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/ChatPermission.h"
#include "session/ContactFiles.h"
#include "session/Tqo_GameSet.h"
#include "shell/Tqo_StageCtrl.h"
#include "testkit/AccountScript.h"
#include "testkit/ListWindowDemo.h"
#include "testkit/ServerWire.h"
#include "testkit/ServiceScript.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"
#include "text/GbBig5Order.h"
#include "ui/TZil_Memo.h"
#include "ui/Tqo_Editor.h"
#include "windows/services/MailArchive.h"
#include "windows/services/TZil_EditMailForm.h"
#include "windows/services/TZil_ListMailForm.h"
#include "windows/services/Tmek_FriListForm.h"
#include "windows/services/Tmek_MailListForm.h"
#include "windows/controlbar/Tqo_BirdButton.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "world/items/ItemTable.h"

namespace mail_writing_demo {

constexpr const char* kArchivedTitle = "上回的信";
constexpr const char* kArchivedBody = "诸位好友：今晚城东酒楼一聚。";

struct MailWritingDemo : mail_demo::MailDemoWorld {
  // The sample friend list and an archive of one earlier mail, then the
  // log-in.
  void Prepare() {
    const auto id = static_cast<int32_t>(server.CharacterId);
    world.Data().Write("prlfile/" + FriendFileName(id), testkit::ListDemoFriendFile());
    world.Data().Write("prlfile/" + MailArchiveFileName(id),
                       EncodeMailArchive({{PadRight(kArchivedTitle, 30), std::string(kArchivedBody) + " "}}));
    LogIn();
  }
  // A left press on the shown row `row` of the friend picker or the
  // archive picker.
  static void PressFriend(int32_t row) {
    Tmek_FriListForm& p = *FriendPickerWindow;
    testing_support::ClickAt(p.Left + 30, p.Top + Tmek_FriListForm::kRowY + Tmek_FriListForm::kRowStep * row + 4);
  }
  static void PressArchived(int32_t row) {
    Tmek_MailListForm& p = *ArchivePickerWindow;
    testing_support::ClickAt(p.Left + 15, p.Top + Tmek_MailListForm::kRowY + Tmek_MailListForm::kRowStep * row + 4);
  }
};

TEST_F(MailWritingDemo, AMailToTwoPickedFriendsWithAnArchivedBodyReachesTheServer) {
  ASSERT_NO_FATAL_FAILURE(Prepare());
  const std::vector<std::string> friends = testkit::ListDemoFriendNames();
  ASSERT_GE(friends.size(), 3u);
  ASSERT_EQ(GameSet->FriendNames, friends);
  ASSERT_TRUE(world.StepUntil([] { return ControlForm && ControlForm->MailBird->MailWaiting == 1; }, 20));

  // The mailbox, then New.
  ASSERT_TRUE(mail_bird_steps::LandMailBird(*ControlForm->MailBird, [this](int64_t ms) { world.Advance(ms); }));
  ASSERT_TRUE(mail_bird_steps::ClickMailBird(*ControlForm->MailBird));
  ASSERT_TRUE(world.StepUntil([] { return Zil_ListMailForm != nullptr; }, 20));
  Zil_ListMailForm->NewMail();
  ASSERT_NE(Zil_EditMailForm, nullptr);
  TZil_EditMailForm& form = *Zil_EditMailForm;

  // Two friends picked: the second and the third of the list.
  form.PickFriends();
  ASSERT_NE(FriendPickerWindow, nullptr);
  PressFriend(1);
  PressFriend(2);
  EXPECT_EQ(form.RecipientEditor->Text, friends[1] + "," + friends[2] + ",");
  FriendPickerWindow->Close();
  world.Tick();
  EXPECT_EQ(FriendPickerWindow, nullptr);
  EXPECT_FALSE(form.RecipientEditor->Editable);

  // The archived body.
  form.OpenArchive();
  ASSERT_NE(ArchivePickerWindow, nullptr);
  ASSERT_EQ(form.ArchiveCount, 1);
  EXPECT_EQ(form.ArchiveTitles[0], PadRight(kArchivedTitle, 30));
  PressArchived(0);
  EXPECT_EQ(form.BodyMemo->JoinedLines(), std::string(kArchivedBody) + " ");
  ArchivePickerWindow->Close();
  world.Tick();
  EXPECT_EQ(ArchivePickerWindow, nullptr);

  form.TitleEditor->SetText("聚会");
  form.Send();
  world.Tick();
  EXPECT_EQ(Zil_EditMailForm, nullptr);
  ASSERT_TRUE(world.StepUntil([this] { return !accounts.Services.SentMails.empty(); }, 20));
  const testkit::ServiceScript::SentMail& sent = accounts.Services.SentMails.front();
  EXPECT_FALSE(sent.ToService);
  EXPECT_EQ(sent.Recipients, (std::vector<std::string>{GbToBig5Text(friends[1], true), GbToBig5Text(friends[2], true)}));
  EXPECT_EQ(sent.Title, GbToBig5Text(PadRight("聚会", 30), true));
  const std::string body = GbToBig5Text(std::string(kArchivedBody) + "  ", true);
  EXPECT_EQ(sent.Rest.substr(0, body.size()), body);
  EXPECT_EQ(accounts.Services.SentMailLines.size(), 1u);

  // The archive now holds both mails, the new one last.
  std::vector<TMailArchiveEntry> archive;
  ASSERT_TRUE(LoadMailArchive(archive));
  ASSERT_EQ(archive.size(), 2u);
  EXPECT_EQ(archive[1].Title, PadRight("聚会", 30));
  Zil_ListMailForm->Close();
  world.Tick();
  EXPECT_EQ(StageCtrl->FailedMessages, 0u);
  EXPECT_TRUE(server.Faults.empty());
}

TEST(MailWritingScript, TheServiceMailAndACutBlockAreKeptOrRefused) {
  testkit::TestGameServer server;
  testkit::ServiceScript script;
  ASSERT_TRUE(script.Handle(server, testkit::ReadRequestOf(std::string("\xC7\x03", 2) + std::string(30, 't') + "body")));
  ASSERT_EQ(script.SentMails.size(), 1u);
  EXPECT_TRUE(script.SentMails[0].ToService);
  EXPECT_EQ(script.SentMails[0].Rest, "body");
  EXPECT_EQ(script.SentMailLines[0], "mail to 客服中心: " + std::string(30, 't'));
  EXPECT_FALSE(script.Handle(server, testkit::ReadRequestOf(std::string("\x37\xFF\x02\x03" "Ann", 7))));
  EXPECT_EQ(script.SentMails.size(), 1u);
}

}  // namespace mail_writing_demo
