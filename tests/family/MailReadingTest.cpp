// Reading mail: the header and mail records off a payload, their deletion
// and the archive's body scrambling; the list window's rows, marks, read
// and delete requests, replies and scrolling; the reading window's sender
// marking, body and replies (a confession letter's locked answer); the
// mail bird's fetch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "family/MailBirdSteps.h"
#include "support/ScreenInput.h"
#include "core/Lifetime.h"
#include "net/TPayloadReader.h"
#include "session/ChatPermission.h"
#include "session/ConfessionRecords.h"
#include "testkit/LittleEndian.h"
#include "ui/StageWindows.h"
#include "ui/TZil_ListBox.h"
#include "ui/TZil_Memo.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_Label.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "windows/services/TZil_EditMailForm.h"
#include "windows/services/TZil_ListMailForm.h"
#include "windows/services/TZil_Mail.h"
#include "windows/services/TZil_ReadMailForm.h"
#include "windows/controlbar/Tqo_BirdButton.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"

namespace mail_reading_test {

using testkit::Byte;

// A header record: [m][name][flag][30-byte title, blank-padded].
std::string Header(const std::string& sender, uint8_t flag, const std::string& title) {
  std::string t = title;
  t.resize(30, ' ');
  return Byte(static_cast<int>(sender.size())) + sender + Byte(flag) + t;
}

// A mail record: [m][name][t][30-byte title][body].
std::string MailRecord(const std::string& sender, const std::string& title, const std::string& body) {
  std::string t = title;
  t.resize(30, ' ');
  return Byte(static_cast<int>(sender.size())) + sender + Byte(static_cast<int>(30 + body.size())) + t + body;
}

std::string Padded(const std::string& title) {
  std::string t = title;
  t.resize(30, ' ');
  return t;
}

class MailReading : public command_test::CommandWorld {
 protected:
  ~MailReading() override {
    ConfessionRecords = {};
    if (CommandForm) CommandForm->CustomerServiceMail = false;
  }

  Tqo_BirdButton& Bird() { return *ControlForm->MailBird; }
  // The frames pass until the bird has landed (this world has no small
  // log: the bar's small-log button hides its place first).
  void LandBird() {
    if (ControlForm->SmallLogStep == 0) ControlForm->CycleSmallLog();
    ASSERT_TRUE(mail_bird_steps::LandMailBird(Bird(), [this](int64_t ms) { Wait(ms); }));
  }

  // The mail-list message as its handler takes it.
  void ListArrives(const std::string& payload) {
    if (!MailList) CreateGlobal(StageLifetime(), MailList, "MailList");
    MailList->Clear();
    TPayloadReader r(payload);
    while (r.Position() < r.Size()) MailList->AddHeader(r);
    if (!Zil_ListMailForm) CreateGlobalWindow(Zil_ListMailForm, "Zil_ListMailForm", true);
    Zil_ListMailForm->Fill();
  }

  // The mail-content message as its handler takes it.
  void MailArrives(const std::string& payload) {
    if (!MailLetter) CreateGlobal(StageLifetime(), MailLetter, "MailLetter");
    MailLetter->Clear();
    TPayloadReader r(payload);
    while (r.Position() < r.Size()) MailLetter->AddMail(r);
    if (!Zil_ReadMailForm) CreateGlobalWindow(Zil_ReadMailForm, "Zil_ReadMailForm", true);
    const TMailEntry& m = MailLetter->Entries.front();
    Zil_ReadMailForm->ShowHeader(m.Sender, m.Title);
    Zil_ReadMailForm->SetBody(m.Text);
  }

  // Presses the list box at row `shown` (0 the first row shown): on its
  // box or on its text.
  void PressRow(int32_t shown, bool onBox) {
    TZil_ListBox& box = *Zil_ListMailForm->ListBox;
    const TPoint at = box.ScreenPos();
    testing_support::ClickAt(at.X + (onBox ? 5 : 60), at.Y + shown * box.RowHeight + 3);
  }

  // Ends a test with the windows it opened closed.
  void CloseAll() {
    if (Zil_ListMailForm) Zil_ListMailForm->Close();
    if (Zil_ReadMailForm) Zil_ReadMailForm->Close();
    FreeGlobal(&Zil_EditMailForm);
    FreeGlobal(&ConfessionComposeForm);
    Frame();
  }
};

// --- Records ----------------------------------------------------------------

TEST_F(MailReading, HeadersComeOffThePayloadAndOnlyFlagZeroIsUnread) {
  TZil_Mail list;
  {
    const std::string empty;
    TPayloadReader r(empty);
    while (r.Position() < r.Size()) list.AddHeader(r);
    EXPECT_EQ(list.Count(), 0u) << "an empty list payload leaves the list empty";
  }
  Bird().LetterFlag = 1;
  const std::string payload = Header("Ann", 2, "hello") + Header("Bob", 1, "x");
  TPayloadReader r(payload);
  while (r.Position() < r.Size()) list.AddHeader(r);
  ASSERT_EQ(list.Count(), 2u);
  EXPECT_EQ(list.Entries[0].Sender, "Ann");
  EXPECT_EQ(list.Entries[0].Status, 2);
  EXPECT_EQ(list.Entries[0].Title, Padded("hello"));
  EXPECT_EQ(Bird().LetterFlag, 1) << "a read flag of 2 counts as read";
  const std::string unread = Header("Cy", 0, "t");
  TPayloadReader u(unread);
  list.AddHeader(u);
  EXPECT_EQ(Bird().LetterFlag, 0) << "an unread header clears the all-read flag";
}

TEST_F(MailReading, AHeaderCutShortKeepsWhatWasRead) {
  struct Case {
    const char* name;
    std::string payload;
    std::string sender, title;
  } cases[] = {
      {"InTheTitle", Byte(3) + "Ann" + Byte(1) + "ab", "Ann", "ab"},
      {"BeforeTheFlag", Byte(3) + "Ann", "Ann", ""},
      {"InTheName", Byte(9) + "An", "An", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TZil_Mail list;
    TPayloadReader r(c.payload);
    while (r.Position() < r.Size()) list.AddHeader(r);
    ASSERT_EQ(list.Count(), 1u);
    EXPECT_EQ(list.Entries[0].Sender, c.sender);
    EXPECT_EQ(list.Entries[0].Title, c.title);
    EXPECT_EQ(r.Position(), c.payload.size()) << "nothing is read past the payload";
  }
}

TEST_F(MailReading, AMailRecordWithThirtyBytesHasNoBodyAndACutOneIsAnError) {
  TZil_Mail letter;
  const std::string payload = MailRecord("Ann", "hi", "") + MailRecord("Bob", "yo", "body");
  TPayloadReader r(payload);
  letter.AddMail(r);
  EXPECT_EQ(r.Position(), 3u + 32u) << "t = 30: the record is m + 32 bytes";
  letter.AddMail(r);
  ASSERT_EQ(letter.Count(), 2u);
  EXPECT_EQ(letter.Entries[0].Text, "");
  EXPECT_EQ(letter.Entries[1].Text, "body");
  const std::string cut = Byte(3) + "Ann" + Byte(40) + Padded("t") + "abc";
  TPayloadReader c(cut);
  EXPECT_ANY_THROW(letter.AddMail(c));
  const std::string shortLength = Byte(1) + "A" + Byte(29) + Padded("t");
  TPayloadReader s(shortLength);
  EXPECT_ANY_THROW(letter.AddMail(s));
  EXPECT_EQ(letter.Count(), 2u) << "the entries read before stay";
}

TEST_F(MailReading, DeleteRemovesOnlyEntriesThatExist) {
  TZil_Mail list;
  for (const char* n : {"a", "b", "c"}) list.Entries.push_back({n, n, 1, ""});
  EXPECT_TRUE(list.Delete(1));
  ASSERT_EQ(list.Count(), 2u);
  EXPECT_EQ(list.Entries[1].Sender, "c") << "the later entries move up";
  EXPECT_FALSE(list.Delete(2));
  EXPECT_EQ(list.Count(), 2u);
}

TEST_F(MailReading, ScramblingTwiceGivesTheTextBackWithSmallKeys) {
  EXPECT_EQ(ScrambleMailBody(ScrambleMailBody("abc")), "abc");
  EXPECT_NE(ScrambleMailBody("abc"), "abc");
  const std::string text(300, 'a');
  const std::string scrambled = ScrambleMailBody(text);
  ASSERT_EQ(scrambled.size(), text.size());
  for (size_t i = 0; i < text.size(); ++i)
    EXPECT_LT(static_cast<unsigned char>(scrambled[i]) ^ static_cast<unsigned char>(text[i]), 16) << i;
  EXPECT_EQ(ScrambleMailBody(""), "");
}

// --- The mail list window -----------------------------------------------------

TEST_F(MailReading, AnUnreadRowShowsStatusTitleAndSenderCutOnCharacters) {
  // A title whose 22nd byte is the first half of a character, a sender
  // whose 20th byte is.
  const std::string title = std::string(21, 't') + "好好";
  const std::string sender = std::string(19, 's') + "王";
  ListArrives(Header(sender, 0, title) + Header("Bob", 1, "old"));
  ASSERT_NE(Zil_ListMailForm, nullptr);
  const std::vector<std::string>& lines = Zil_ListMailForm->ListBox->Lines;
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], " 未读 " + std::string(21, 't') + "   " + std::string(19, 's'));
  EXPECT_EQ(lines[1], " 已读 " + Padded("old").substr(0, 22) + "   Bob");
  EXPECT_EQ(Zil_ListMailForm->ListBox->Marks, (std::vector<std::string>{"0", "0"}));
  EXPECT_EQ(Bird().LetterFlag, 0);
  EXPECT_EQ(Zil_ListMailForm->TotalLabel->Caption, "2");
  EXPECT_EQ(Zil_ListMailForm->UnreadLabel->Caption, "1");
  ListArrives(Header("Bob", 1, "old"));
  EXPECT_EQ(Bird().LetterFlag, 1) << "no unread header: all read";
  CloseAll();
}

TEST_F(MailReading, ABoxPressMarksTheRowAndATextPressAsksForTheMail) {
  ListArrives(Header("a", 1, "x") + Header("b", 0, "y") + Header("c", 1, "z"));
  TakeRequests();
  PressRow(1, true);
  EXPECT_EQ(Zil_ListMailForm->ListBox->Marks, (std::vector<std::string>{"0", "1", "0"}));
  EXPECT_EQ(Zil_ListMailForm->ListBox->Selected, 1);
  EXPECT_TRUE(TakeRequests().empty()) << "the box only marks";
  PressRow(1, true);
  EXPECT_EQ(Zil_ListMailForm->ListBox->Marks[1], "0") << "a second press unmarks";
  PressRow(2, false);
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Request("[3A 02]")}));
  EXPECT_EQ(Zil_ListMailForm->ListBox->Selected, 2);
  PressRow(5, false);
  EXPECT_TRUE(TakeRequests().empty()) << "a row past the lines takes no press";
  EXPECT_EQ(Zil_ListMailForm->ListBox->Selected, 2);
  CloseAll();
}

TEST_F(MailReading, DeleteSendsTheMarkedRowsAndRemovesThemAtOnce) {
  ListArrives(Header("a", 1, "x") + Header("b", 0, "y") + Header("c", 1, "z"));
  TakeRequests();
  PressRow(0, true);
  PressRow(2, true);
  Zil_ListMailForm->DeleteChecked();
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Request("[42 00 02]")}));
  ASSERT_EQ(MailList->Count(), 1u);
  EXPECT_EQ(MailList->Entries[0].Sender, "b") << "the former row 1 is row 0";
  EXPECT_EQ(Zil_ListMailForm->ListBox->LineCount(), 1);
  EXPECT_EQ(Zil_ListMailForm->TotalLabel->Caption, "1");
  Zil_ListMailForm->DeleteChecked();
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Request("[42]")})) << "no row marked: the single byte";
  EXPECT_EQ(MailList->Count(), 1u);
  CloseAll();
}

TEST_F(MailReading, RowsTheRebuiltListNoLongerHoldsRemoveNothingAndAreNotAnswered) {
  ListArrives(Header("a", 1, "x") + Header("b", 0, "y") + Header("c", 1, "z"));
  PressRow(2, true);
  PressRow(2, false);
  // A later list of one header while the rows stay (mail state 2).
  MailList->Clear();
  const std::string one = Header("a", 1, "x");
  TPayloadReader r(one);
  MailList->AddHeader(r);
  TakeRequests();
  Zil_ListMailForm->Reply();
  EXPECT_EQ(Zil_EditMailForm, nullptr) << "Reply on a row past the list does nothing";
  Zil_ListMailForm->DeleteChecked();
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Request("[42 02]")}));
  EXPECT_EQ(MailList->Count(), 1u);
  CloseAll();
}

TEST_F(MailReading, ReplyNeedsASelectedRowAndAnswersWithRePlusTwentySevenBytes) {
  const std::string title = std::string(26, 'q') + "好x";
  ListArrives(Header("Ann", 0, title) + Header("客服中心 GM7", 1, "help"));
  Zil_ListMailForm->Reply();
  EXPECT_EQ(Zil_EditMailForm, nullptr) << "no row selected: nothing happens";
  PressRow(0, true);
  Zil_ListMailForm->Reply();
  ASSERT_NE(Zil_EditMailForm, nullptr);
  EXPECT_EQ(Zil_EditMailForm->RecipientEditor->Text, "Ann");
  EXPECT_EQ(Zil_EditMailForm->TitleEditor->Text, "Re:" + std::string(26, 'q'))
      << "27 bytes would split the character: 26";
  EXPECT_FALSE(CommandForm->CustomerServiceMail);
  EXPECT_EQ(MenuHandler->FocusWidget, Zil_EditMailForm->RecipientEditor);
  EXPECT_NE(Zil_ListMailForm, nullptr) << "the list stays open";
  Zil_EditMailForm->BodyMemo->SetText("draft");
  PressRow(1, true);
  Zil_ListMailForm->Reply();
  EXPECT_TRUE(CommandForm->CustomerServiceMail) << "a sender holding 客服中心";
  EXPECT_EQ(Zil_EditMailForm->TitleEditor->Text, "Re:" + Padded("help").substr(0, 27));
  EXPECT_EQ(Zil_EditMailForm->BodyMemo->Text(), "") << "the body is cleared";
  Zil_ListMailForm->NewMail();
  EXPECT_EQ(Zil_EditMailForm->RecipientEditor->Text, "");
  EXPECT_EQ(Zil_EditMailForm->TitleEditor->Text, "");
  CloseAll();
}

TEST_F(MailReading, TheArrowsAndTheThumbMoveTheFirstRowWithinTheRows) {
  std::string payload;
  for (int i = 0; i < 10; ++i) payload += Header("p" + std::to_string(i), 1, "t");
  ListArrives(payload);
  TZil_ListMailForm& w = *Zil_ListMailForm;
  const int32_t min = w.Thumb->MinPos, max = w.Thumb->MaxPos;
  w.ScrollUp();
  EXPECT_EQ(w.ListBox->FirstRow, 0);
  for (int i = 0; i < 5; ++i) w.ScrollDown();
  EXPECT_EQ(w.ListBox->FirstRow, 2) << "10 rows, 8 shown";
  EXPECT_EQ(w.Thumb->Position(), max);
  w.ScrollUp();
  EXPECT_EQ(w.Thumb->Position(), min + (max - min) / 2);
  w.Thumb->SetPosition(min);
  w.ThumbMoved();
  EXPECT_EQ(w.ListBox->FirstRow, 0);
  // The rows shown start at the first row: a press on the first shown row
  // is row FirstRow.
  w.ScrollDown();
  TakeRequests();
  PressRow(0, false);
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Request("[3A 01]")}));
  CloseAll();
}

TEST_F(MailReading, TheCloseBoxFreesTheListAndPutsTheBirdBackToIdle) {
  ListArrives(Header("a", 0, "x"));
  Bird().MailWindowState = 1;
  Zil_ListMailForm->Close();
  EXPECT_EQ(Zil_ListMailForm, nullptr);
  EXPECT_EQ(MailList, nullptr);
  EXPECT_EQ(Bird().MailWindowState, 0);
  Frame();
}

// --- The reading window ---------------------------------------------------------

TEST_F(MailReading, TheSendersBlankLookingEndsAreMarked) {
  const std::string wideBlank = "\xA1\x40";  // one of the blank-looking codes
  const std::string marked = "\xA1\xB7";
  struct Case {
    const char* name;
    std::string in, out;
  } cases[] = {
      {"LeadingBlank", " Ann", "\nAnn"},
      {"TrailingBlank", "Ann ", "Ann\n"},
      {"MiddleBlankStays", "An n", "An n"},
      {"LeadingWideBlank", wideBlank + "王", marked + "王"},
      {"TrailingWideBlank", "王" + wideBlank, "王" + marked},
      {"MiddleWideBlankStays", "王" + wideBlank + "李", "王" + wideBlank + "李"},
      {"OneLeadByte", "\xC4", ""},
      {"HalfACharacterAtTheEnd", "ab\xC4", "ab"},
      {"Plain", "林月如", "林月如"},
      {"Empty", "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(TZil_ReadMailForm::MarkBlankEnds(c.in), c.out) << c.name;
  EXPECT_TRUE(TZil_ReadMailForm::IsBlankChar(1, ' ', 0));
  EXPECT_TRUE(TZil_ReadMailForm::IsBlankChar(1, 0, 0));
  EXPECT_FALSE(TZil_ReadMailForm::IsBlankChar(1, 'a', 0));
  EXPECT_TRUE(TZil_ReadMailForm::IsBlankChar(2, 0xA1, 0x40));
  EXPECT_FALSE(TZil_ReadMailForm::IsBlankChar(2, 0xC4, 0xE3));
}

TEST_F(MailReading, ASecondMailWhileTheWindowIsOpenReplacesSenderTitleAndBody) {
  MailArrives(MailRecord(" Ann", "first", std::string(30, 'a') + "tail"));
  ASSERT_NE(Zil_ReadMailForm, nullptr);
  TZil_ReadMailForm& w = *Zil_ReadMailForm;
  EXPECT_EQ(w.SenderLabel->Caption, "\nAnn");
  EXPECT_EQ(w.TitleLabel->Caption, Padded("first"));
  EXPECT_EQ(w.BodyMemo->Lines, (std::vector<std::string>{std::string(24, 'a'), std::string(6, 'a') + "tail"}));
  EXPECT_TRUE(w.BodyMemo->ReadOnly);
  // The record alone already shows the new header while the window is open.
  const std::string second = MailRecord("Bob", "second", "hi");
  TPayloadReader r(second);
  MailLetter->Clear();
  MailLetter->AddMail(r);
  EXPECT_EQ(w.SenderLabel->Caption, "Bob");
  EXPECT_EQ(w.TitleLabel->Caption, Padded("second"));
  MailArrives(second);
  EXPECT_EQ(Zil_ReadMailForm, &w);
  EXPECT_EQ(w.BodyMemo->Lines, std::vector<std::string>{"hi"}) << "nothing of the first mail stays";
  CloseAll();
}

TEST_F(MailReading, ReplyingToAMailOpensTheComposeWindowAndClosesTheReadingOne) {
  Bird().MailWindowState = 2;
  MailArrives(MailRecord("客服中心", "问题", "body"));
  TakeRequests();
  Zil_ReadMailForm->Reply();
  EXPECT_EQ(Zil_ReadMailForm, nullptr);
  EXPECT_EQ(MailLetter, nullptr);
  ASSERT_NE(Zil_EditMailForm, nullptr);
  EXPECT_EQ(Zil_EditMailForm->RecipientEditor->Text, "客服中心");
  EXPECT_TRUE(Zil_EditMailForm->RecipientEditor->Editable);
  EXPECT_EQ(Zil_EditMailForm->TitleEditor->Text, "Re:" + Padded("问题").substr(0, 27));
  EXPECT_TRUE(CommandForm->CustomerServiceMail);
  EXPECT_EQ(MenuHandler->FocusWidget, Zil_EditMailForm->BodyMemo);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(Bird().MailWindowState, 2) << "closing the reading window leaves the state";
  CloseAll();
}

TEST_F(MailReading, AConfessionLetterIsAnsweredWithBothLinesLocked) {
  struct Case {
    const char* name;
    std::string title;
    bool confession;
  } cases[] = {
      {"Confession", "情人节告白信给你", true},
      {"TheTextStartsLater", "Re情人节告白信", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ConfessionRecords.RankingCount = 5;
    ConfessionRecords.Ranking[0].Id = 9;
    MailArrives(MailRecord("Ann", c.title, "love"));
    TakeRequests();
    Zil_ReadMailForm->Reply();
    // A confession letter is answered in the confession window, any other
    // mail in the ordinary one.
    TZil_EditMailForm* compose = c.confession ? ConfessionComposeForm : Zil_EditMailForm;
    ASSERT_NE(compose, nullptr);
    EXPECT_EQ(c.confession ? Zil_EditMailForm : ConfessionComposeForm, nullptr);
    EXPECT_EQ(compose->Purpose, c.confession ? TZil_EditMailForm::kConfession : TZil_EditMailForm::kOrdinary);
    EXPECT_EQ(Zil_ReadMailForm, nullptr);
    EXPECT_EQ(compose->RecipientEditor->Text, "Ann");
    EXPECT_EQ(compose->TitleEditor->Text, "Re:" + Padded(c.title).substr(0, 27));
    EXPECT_EQ(compose->RecipientEditor->Editable, !c.confession);
    EXPECT_EQ(compose->TitleEditor->Editable, !c.confession);
    if (c.confession) {
      EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Request("[31 AA 01]")}));
      EXPECT_EQ(ConfessionRecords.RankingCount, 0);
      EXPECT_EQ(ConfessionRecords.Ranking[0].Id, 0);
    } else {
      EXPECT_TRUE(TakeRequests().empty());
      EXPECT_EQ(ConfessionRecords.RankingCount, 5);
    }
    CloseAll();
  }
}

TEST_F(MailReading, TheBodyScrollsWithinItsLines) {
  std::string body;
  for (int i = 0; i < 12; ++i) body += std::string(3, static_cast<char>('a' + i)) + "\r";
  body.pop_back();
  MailArrives(MailRecord("Ann", "long", body));
  TZil_ReadMailForm& w = *Zil_ReadMailForm;
  ASSERT_EQ(w.BodyMemo->LineCount(), 12);
  EXPECT_EQ(w.LineCount, 12);
  for (int i = 0; i < 5; ++i) w.ScrollDown();
  EXPECT_EQ(w.BodyMemo->FirstLine, 3) << "12 lines, 9 shown";
  EXPECT_EQ(w.Thumb->Position(), w.Thumb->MaxPos);
  w.Thumb->SetPosition(w.Thumb->MinPos);
  w.ThumbMoved();
  EXPECT_EQ(w.BodyMemo->FirstLine, 0);
  w.ScrollUp();
  EXPECT_EQ(w.BodyMemo->FirstLine, 0);
  CloseAll();
}

// --- The mail bird --------------------------------------------------------------

TEST_F(MailReading, TheBirdAsksForTheMailListWithThirtyEight) {
  const uint8_t chat = ChatAllowed, publicChat = PublicChatAllowed;
  ChatAllowed = 1;
  PublicChatAllowed = 1;
  Bird().SetMailWaiting(true);
  Bird().MailWindowState = 0;
  LandBird();
  TakeRequests();
  ASSERT_TRUE(mail_bird_steps::ClickMailBird(Bird()));
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Request("[38]")}));
  Bird().SetMailWaiting(false);
  ASSERT_TRUE(mail_bird_steps::ClickMailBird(Bird()));
  ASSERT_NE(Zil_EditMailForm, nullptr) << "no mail waiting: a new mail";
  EXPECT_EQ(Bird().MailWindowState, 3);
  Bird().MailWindowState = 0;
  ChatAllowed = chat;
  PublicChatAllowed = publicChat;
  CloseAll();
}

}  // namespace mail_reading_test
