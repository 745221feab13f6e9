// The mail compose window: its openers and purposes, the mail text and the
// recipients block, the request of each purpose (also with two windows
// open), the confession rules, Close, the body's scrolling and thumb, and
// the local archive each send keeps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SocialWorld.h"
#include "core/TextUtils.h"
#include "core/Timers.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "session/ChatPermission.h"
#include "session/ConfessionRecords.h"
#include "family/MailBirdSteps.h"
#include "support/ScreenInput.h"
#include "testkit/WorldTableWriters.h"
#include "text/GbBig5Order.h"
#include "ui/TPoint.h"
#include "ui/TZil_Editor.h"
#include "ui/TZil_Memo.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "windows/services/MailArchive.h"
#include "windows/services/TZil_EditMailForm.h"
#include "windows/services/TZil_Mail.h"
#include "windows/controlbar/Tqo_BirdButton.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "world/items/ItemTable.h"

namespace social_test {
namespace {

using F = TZil_EditMailForm;

constexpr const char* kArchive = "prlfile/qv0000005000_mail.lst";
constexpr const char* kOldArchive = "prlfile/qv00000005000_mail.lst";

class Compose : public SocialWorld {
 protected:
  // The drawing surface's first initialisation allows chat and mail; the
  // headless world has none.
  Compose() {
    ChatAllowed = PublicChatAllowed = 1;
    ConfessionRecords = {};
    TakeRequests();
    TakeNotices();
  }
  ~Compose() override {
    ConfessionRecords = {};
    ChatAllowed = PublicChatAllowed = 0;
  }

  Tqo_BirdButton& Bird() { return *ControlForm->MailBird; }
  // The bar's bird button calls the bird in and the frames pass until it
  // has landed (this world has no small log: the bar's small-log button
  // hides its place first).
  void CallBird() {
    if (ControlForm->SmallLogStep == 0) ControlForm->CycleSmallLog();
    Press(ControlForm->MailBirdButton);
    ASSERT_TRUE(mail_bird_steps::LandMailBird(Bird(), [this](int64_t ms) { Wait(ms); }));
  }
  // The window of the purpose opened as the game opens it (an ordinary one
  // new, as the bird and the mail list do; a confession one as the board
  // and the letter's reply do), shown by the focus on its recipient line,
  // with its recipient, title and body.
  F& Write(uint8_t purpose, const std::string& to, const std::string& title, const std::string& body) {
    F& form = purpose == F::kOrdinary ? OpenNewMail() : ComposeWindow(purpose);
    MenuHandler->SetFocus(form.RecipientEditor);
    form.RecipientEditor->SetText(to);
    form.TitleEditor->SetText(title);
    form.BodyMemo->SetText(body);
    Frame();
    return form;
  }
  // The mail text as sent now (the test's character set is the simplified
  // one: the text goes out in BIG5).
  static std::string MailText(const std::string& title, const std::string& body) {
    return GbToBig5Text(PadRight(title, 30) + body + " ", true) + "  " + DateTimeToLocalText(NowDateTime()) + " ";
  }
  static std::string Mail(const std::vector<std::string>& names, const std::string& text) {
    std::string r = Request("[37 FF] + uint8 " + std::to_string(names.size()));
    for (const std::string& n : names) r += static_cast<char>(n.size()) + n;
    return r + text;
  }
  // The Enter key as the platform hands it to the window manager.
  static void Enter() {
    uint16_t key = platform::VK_RETURN;
    MenuHandler->KeyDown(key, 0);
  }
  // The thumb dragged from its centre `dy` pixels up or down the screen.
  static void DragThumbBy(F& form, int32_t dy) {
    const TPoint at = testing_support::CentreOf(*form.Thumb);
    testing_support::DragFromTo(at.X, at.Y, at.X, at.Y + dy);
  }
  void GiveConfessionItem() {
    std::string file = testkit::ItemFileHeader() + testkit::ItemFileRecord(F::kConfessionItem, "item", 20);
    data_.Write("Dat\\Item3.dat", file);
    LoadItemTable(0);
    BuildItemIdIndex();
    ASSERT_TRUE(Role->AddItem(F::kConfessionItem, 0, 0, 0));
  }
};

TEST_F(Compose, TheBirdOpensTheOrdinaryWindowWithTheRecipientFocused) {
  CallBird();
  ASSERT_TRUE(mail_bird_steps::ClickMailBird(Bird()));
  ASSERT_NE(Zil_EditMailForm, nullptr);
  F& form = *Zil_EditMailForm;
  EXPECT_EQ(form.Purpose, F::kOrdinary);
  EXPECT_EQ(Bird().MailWindowState, 3);
  EXPECT_EQ(MenuHandler->FocusWidget, form.RecipientEditor);
  EXPECT_EQ(form.Left, 400);
  EXPECT_EQ(form.Top, 60);
  EXPECT_EQ(form.Width, 274);
  EXPECT_EQ(form.Height, 315);
  EXPECT_EQ(form.RecipientEditor->MaxLength, 16);
  EXPECT_EQ(form.TitleEditor->MaxLength, 30);
  EXPECT_NE(dynamic_cast<TZil_Editor*>(form.RecipientEditor), nullptr);
  EXPECT_NE(dynamic_cast<TZil_Editor*>(form.TitleEditor), nullptr);
  EXPECT_EQ(form.BodyMemo->Capacity, 225);
  EXPECT_EQ(form.BodyMemo->VisibleLines, F::kShownLines);
  // Enter moves on: recipient, title, body.
  EXPECT_TRUE(form.Visible);
  Enter();
  EXPECT_EQ(MenuHandler->FocusWidget, form.TitleEditor);
  Enter();
  EXPECT_EQ(MenuHandler->FocusWidget, form.BodyMemo);
  // While composing the bird does nothing.
  ASSERT_TRUE(mail_bird_steps::ClickMailBird(Bird()));
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(Compose, TheMailEditorsHoldPlainTextOnly) {
  TZil_Editor editor;
  const std::string link = std::string(1, '\0') + "\x01\x02\x03\x04\x05";
  EXPECT_FALSE(editor.InsertText("ab" + link));
  EXPECT_EQ(editor.Text, "");
  editor.SetText("ab" + link + "c");
  EXPECT_EQ(editor.Text, "abc");
  EXPECT_TRUE(editor.ItemLinks.empty());
  // The chat's editor keeps its links.
  Tqo_Editor chat;
  EXPECT_TRUE(chat.InsertText("ab" + link));
  EXPECT_EQ(chat.ItemLinks.size(), 1u);
}

TEST_F(Compose, ABodyOfTwoTypedLinesGoesOutAsItsLettersAfterThePaddedTitle) {
  F& form = Write(F::kOrdinary, "Ann", "Hi", "");
  testing_support::ClickCentreOf(*form.BodyMemo);
  ASSERT_EQ(MenuHandler->FocusWidget, form.BodyMemo) << "a click into the body focuses it";
  for (const char* c : {"a", "b", "c"}) MenuHandler->KeyPress(c);
  Enter();
  for (const char* c : {"d", "e", "f"}) MenuHandler->KeyPress(c);
  ASSERT_EQ(form.BodyMemo->LineCount(), 2);
  Press(form.SendButton);
  const std::string text = MailText("Hi", "abcdef");
  EXPECT_EQ(text.substr(0, 30), "Hi" + std::string(28, ' '));
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Mail({"Ann"}, text)});
  EXPECT_EQ(Zil_EditMailForm, nullptr) << "Send ends with Close";
}

TEST_F(Compose, AnEmptyTitleIsSentAsNoTitle) {
  Write(F::kOrdinary, "Ann", "", "x");
  Zil_EditMailForm->Send();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Mail({"Ann"}, MailText("无标题", "x"))});
}

TEST_F(Compose, SeveralRecipientsAreTheCommaEndedPiecesOfTheLine) {
  struct Case {
    const char* line;
    uint8_t several;
    std::vector<std::string> names;
  } cases[] = {
      {"Ann,Bo,", 1, {"Ann", "Bo"}},
      {"Ann,Bo", 1, {"Ann"}},
      {"", 1, {}},
      {"Ann,Bo,", 0, {"Ann,Bo,"}},
      {"", 0, {""}},
  };
  for (const Case& c : cases) {
    F& form = Write(F::kOrdinary, c.line, "t", "b");
    form.SeveralRecipients = c.several;
    form.PickerToggle = c.several;
    EXPECT_EQ(form.RecipientNames(), c.names) << c.line;
    form.Send();
    EXPECT_EQ(TakeRequests(), std::vector<std::string>{Mail(c.names, MailText("t", "b"))}) << c.line;
    Frame();
  }
}

TEST_F(Compose, TheCustomerServiceMailCarriesNoRecipientsBlock) {
  Wait(1001);  // past the action limiter
  CommandForm->ExecuteCommand(8012);  // command 8019
  ASSERT_NE(Zil_EditMailForm, nullptr);
  F& form = *Zil_EditMailForm;
  EXPECT_EQ(form.RecipientEditor->Text, "客服中心");
  form.TitleEditor->SetText("help");
  form.BodyMemo->SetText("lost");
  form.Send();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[C7 03]") + MailText("help", "lost")});
  EXPECT_FALSE(CommandForm->CustomerServiceMail);
}

TEST_F(Compose, TheOrganisationAndSectWindowsSendTheirOwnRequests) {
  OpenOrgMassMail();
  ASSERT_NE(OrgMailComposeForm, nullptr);
  EXPECT_EQ(OrgMailComposeForm->RecipientEditor->Text, "全组织人员");
  EXPECT_FALSE(OrgMailComposeForm->RecipientEditor->Enabled);
  EXPECT_EQ(Bird().MailWindowState, 3);
  EXPECT_EQ(MenuHandler->FocusWidget, OrgMailComposeForm->TitleEditor);
  OrgMailComposeForm->TitleEditor->SetText("news");
  OrgMailComposeForm->Send();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[55]") + MailText("news", "")});
  EXPECT_EQ(OrgMailComposeForm, nullptr);
  EXPECT_EQ(Bird().MailWindowState, 0);
  EXPECT_EQ(Bird().MailMode, 0);
  Frame();

  OpenSectMassMail();
  ASSERT_NE(SectMailComposeForm, nullptr);
  EXPECT_EQ(SectMailComposeForm->RecipientEditor->Text, "全门派人员");
  SectMailComposeForm->TitleEditor->SetText("call");
  SectMailComposeForm->BodyMemo->SetText("come");
  SectMailComposeForm->Send();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[A1 0E]") + MailText("call", "come")});
  EXPECT_EQ(SectMailComposeForm, nullptr);
}

TEST_F(Compose, WithTwoWindowsOpenEachSendsItsOwnMailAndCancelLeavesTheOther) {
  F& mail = Write(F::kOrdinary, "Ann", "one", "a");
  Bird().MailWindowState = 3;
  OpenOrgMassMail();
  F* org = OrgMailComposeForm;
  ASSERT_NE(org, nullptr);
  ASSERT_NE(org, &mail);
  // The ordinary window's Send is a private mail, not the organisation's.
  mail.Send();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Mail({"Ann"}, MailText("one", "a"))});
  EXPECT_EQ(Zil_EditMailForm, nullptr);
  EXPECT_EQ(OrgMailComposeForm, org) << "the other window keeps its global";
  EXPECT_EQ(Bird().MailWindowState, 3) << "a compose window is still open";
  Frame();
  EXPECT_TRUE(org->Visible);

  // Cancel of a second window leaves the first as it was.
  F& again = Write(F::kOrdinary, "Bo", "two", "b");
  // Both lie in one place: the organisation's mail opened again brings its
  // window in front, where the player reaches its Cancel.
  OpenOrgMassMail();
  ASSERT_EQ(OrgMailComposeForm, org);
  Press(org->CancelButton);
  EXPECT_EQ(OrgMailComposeForm, nullptr);
  ASSERT_EQ(Zil_EditMailForm, &again);
  EXPECT_EQ(again.RecipientEditor->Text, "Bo");
  EXPECT_EQ(again.BodyMemo->JoinedLines(), "b");
  EXPECT_TRUE(TakeRequests().empty());
  again.Send();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Mail({"Bo"}, MailText("two", "b"))});
  EXPECT_EQ(Bird().MailWindowState, 0);
}

TEST_F(Compose, CloseEmptiesTheWindowAndForgetsItsGlobal) {
  F& form = Write(F::kOrdinary, "Ann", "t", "body");
  PickedRecipients = "Ann,";
  CommandForm->CustomerServiceMail = true;
  Bird().MailWindowState = 3;
  ASSERT_TRUE(form.Visible) << "on the screen, as the bird opens it";
  Press(form.CancelButton);

  EXPECT_EQ(Zil_EditMailForm, nullptr);
  EXPECT_EQ(PickedRecipients, "");
  EXPECT_EQ(SavedMailBody, "");
  EXPECT_FALSE(CommandForm->CustomerServiceMail);
  EXPECT_EQ(Bird().MailWindowState, 0);
  EXPECT_TRUE(TakeRequests().empty());
  // Another state than composing stays.
  Write(F::kOrdinary, "Ann", "t", "");
  Bird().MailWindowState = 2;
  Zil_EditMailForm->Close();
  EXPECT_EQ(Bird().MailWindowState, 2);
}

TEST_F(Compose, ANewConfessionNeedsTheItemAndTheMoney) {
  ASSERT_NO_FATAL_FAILURE(GiveConfessionItem());
  struct Case {
    uint32_t money;
    bool sent;
  } cases[] = {{99999, false}, {100000, true}};
  for (const Case& c : cases) {
    Role->Money = c.money;
    F& form = Write(F::kConfession, "Ann", "情人节告白信", "love");
    form.Send();
    EXPECT_EQ(ConfessionComposeForm, nullptr) << "the window closes in every case";
    if (c.sent) {
      EXPECT_TRUE(TakeNotices().empty());
      EXPECT_EQ(TakeRequests(),
                (std::vector<std::string>{Request("[31 AA 02 01]"), Mail({"Ann"}, MailText("情人节告白信", "love"))}));
    } else {
      EXPECT_EQ(TakeNotices(), std::vector<std::string>{"您的条件不符合，请参考月老的刊登告白教学。"});
      EXPECT_TRUE(TakeRequests().empty());
    }
    Frame();
  }
  // Without the item the money does not help.
  ASSERT_TRUE(Role->RemoveItem(F::kConfessionItem, 0, 0, 0));
  Write(F::kConfession, "Ann", "情人节告白信", "love").Send();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"您的条件不符合，请参考月老的刊登告白教学。"});
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(Compose, AReplyToAConfessionPaysUnlessTheBoardHoldsTheAnsweredPost) {
  const std::string title = "Re:情人节告白信";
  Role->Money = 0;  // a reply needs neither item nor money
  Write(F::kConfession, "Ann", title, "yes").Send();
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Request("[31 AA 02 02]"), Mail({"Ann"}, MailText(title, "yes"))}));
  Frame();
  TConfessionRank& post = ConfessionRecords.Ranking[40];
  post.Id = 9;
  post.Confessor = "Ann";
  post.Target = Role->Name();
  post.Reply = "";
  Write(F::kConfession, "Ann", title, "yes").Send();
  EXPECT_EQ(TakeRequests().size(), 2u) << "a post not answered yet still pays";
  Frame();
  post.Reply = "ok";
  Write(F::kConfession, "Ann", title, "yes").Send();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Mail({"Ann"}, MailText(title, "yes"))});
  Frame();
  post.Target = "someone";
  Write(F::kConfession, "Ann", title, "yes").Send();
  EXPECT_EQ(TakeRequests().size(), 2u) << "a post to another player does not count";
}

TEST_F(Compose, TheBodyScrollsByLinesAndTheThumbFollows) {
  F& form = Write(F::kOrdinary, "Ann", "t", std::string(24 * 12, 'a').substr(0, 225));
  const int32_t lines = form.BodyMemo->LineCount();
  ASSERT_GT(lines, F::kShownLines);
  form.SyncThumb();
  EXPECT_EQ(form.Thumb->Position(), F::kThumbMin);
  Press(form.UpButton);
  EXPECT_EQ(form.BodyMemo->FirstLine, 0);
  for (int i = 0; i < 10; ++i) Press(form.DownButton);
  EXPECT_EQ(form.BodyMemo->FirstLine, lines - F::kShownLines) << "not below the last page";
  EXPECT_EQ(form.Thumb->Position(), F::kThumbMax);
  Press(form.UpButton);
  EXPECT_EQ(form.Thumb->Position(),
            F::kThumbMin + (lines - F::kShownLines - 1) * (F::kThumbMax - F::kThumbMin) / (lines - F::kShownLines));
  DragThumbBy(form, -200);
  EXPECT_EQ(form.Thumb->Position(), F::kThumbMin);
  EXPECT_EQ(form.BodyMemo->FirstLine, 0);
  DragThumbBy(form, 200);
  EXPECT_EQ(form.Thumb->Position(), F::kThumbMax);
  EXPECT_EQ(form.BodyMemo->FirstLine, lines - F::kShownLines);
  EXPECT_EQ(form.LineCount, lines);
  // With all lines shown the thumb stays at its minimum.
  form.BodyMemo->SetText("short");
  form.Activated();
  EXPECT_EQ(form.Thumb->Position(), F::kThumbMin);
  DragThumbBy(form, 200);
  EXPECT_EQ(form.BodyMemo->FirstLine, 0);
}

TEST_F(Compose, EachSendKeepsTheMailInTheArchiveAndRemovesTheOldNamedFile) {
  data_.Write(kOldArchive, "old");
  Write(F::kOrdinary, "Ann", "first", "hello").Send();
  EXPECT_FALSE(platform::FileExists(data_.File(kOldArchive)));
  std::vector<TMailArchiveEntry> entries;
  ASSERT_TRUE(DecodeMailArchive(data_.Read(kArchive), entries));
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].Title, PadRight("first", 30));
  EXPECT_EQ(entries[0].Body, "hello ");
  const std::string file = data_.Read(kArchive);
  ASSERT_EQ(file.size(), 2u + 512u);
  EXPECT_EQ(file.substr(0, 2), std::string("\x01\x00", 2));
  EXPECT_EQ(static_cast<uint8_t>(file[2 + 256]), 6) << "the body's length byte";
  EXPECT_NE(file.substr(2 + 257, 6), "hello ") << "the body is scrambled";
  EXPECT_EQ(ScrambleMailBody(file.substr(2 + 257, 6)), "hello ");
}

TEST_F(Compose, TheEleventhMailDropsTheOldest) {
  for (int i = 1; i <= 11; ++i) {
    Write(F::kOrdinary, "Ann", "t" + std::to_string(i), "b" + std::to_string(i)).Send();
    Frame();
  }
  std::vector<TMailArchiveEntry> entries;
  ASSERT_TRUE(DecodeMailArchive(data_.Read(kArchive), entries));
  ASSERT_EQ(entries.size(), 10u);
  EXPECT_EQ(entries.front().Title, PadRight("t2", 30));
  EXPECT_EQ(entries.back().Body, "b11 ");
}

TEST_F(Compose, ADamagedArchiveGivesItsWholeEntriesAndTheNextSendRewritesIt) {
  std::vector<TMailArchiveEntry> three{{"a", "x"}, {"b", "y"}, {"c", "z"}};
  std::string file = EncodeMailArchive(three);
  struct Case {
    std::string bytes;
    size_t kept;
  } cases[] = {
      {std::string("\x0C\x00", 2) + file.substr(2), 3},              // count 12, three entries
      {file.substr(0, 2 + 512 * 2 + 100), 2},                         // the third cut short
      {std::string("\xFF\xFF", 2) + std::string(512 * 12, 'q'), 10},  // at most ten
      {"\x01", 0},
  };
  for (const Case& c : cases) {
    std::vector<TMailArchiveEntry> out;
    EXPECT_FALSE(DecodeMailArchive(c.bytes, out));
    EXPECT_EQ(out.size(), c.kept);
  }
  data_.Write(kArchive, cases[0].bytes);
  Write(F::kOrdinary, "Ann", "d", "w").Send();
  std::vector<TMailArchiveEntry> out;
  ASSERT_TRUE(DecodeMailArchive(data_.Read(kArchive), out));
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[2].Body, "z");
  EXPECT_EQ(out[3].Title, PadRight("d", 30));
}

TEST_F(Compose, LongTextsAreCutOnACharacterBoundaryInTheArchive) {
  std::string chinese;
  for (int i = 0; i < 130; ++i) chinese += "情";
  std::vector<TMailArchiveEntry> out;
  ASSERT_TRUE(DecodeMailArchive(EncodeMailArchive({{chinese, chinese}}), out));
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].Title.size(), 254u) << "255 would end in half a character";
  EXPECT_EQ(out[0].Body, out[0].Title);
  EXPECT_EQ(MailArchiveFileName(5000), "qv0000005000_mail.lst");
  EXPECT_EQ(OldMailArchiveFileName(5000), "qv00000005000_mail.lst");
}

}  // namespace
}  // namespace social_test
