// The compose window's two pickers: the friend picker (picking and
// unpicking names across openings, RemoveName, Close, the windows that
// refuse it, scrolling) and the archive picker (loading, copying a body,
// drawing only while the archive is shown, Close).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ScreenInput.h"
#include "SocialWorld.h"
#include "session/ChatPermission.h"
#include "session/Tqo_GameSet.h"
#include "ui/TZil_Memo.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_ScrollButton.h"
#include "windows/services/MailArchive.h"
#include "windows/services/TZil_EditMailForm.h"
#include "windows/services/Tmek_FriListForm.h"
#include "windows/services/Tmek_MailListForm.h"

namespace social_test {
namespace {

using F = TZil_EditMailForm;

constexpr const char* kPickerArchive = "prlfile/qv0000005000_mail.lst";

class Pickers : public SocialWorld {
 protected:
  Pickers() {
    GameSet->FriendNames = {"张三丰", "张三", "Ann"};
    PickedRecipients.clear();
  }
  ~Pickers() override { PickedRecipients.clear(); }

  F& Mail() {
    F& form = ComposeWindow(F::kOrdinary);
    if (MenuHandler) MenuHandler->SetFocus(form.RecipientEditor);
    Frame();
    return form;
  }
  // The friend picker opened by the compose window's friend button.
  Tmek_FriListForm& OpenFriends(F& form) {
    Press(form.FriendButton);
    EXPECT_NE(FriendPickerWindow, nullptr);
    return *FriendPickerWindow;
  }
  // A left press on the text of shown row `row`.
  void ClickFriend(int32_t row) {
    Tmek_FriListForm& p = *FriendPickerWindow;
    const int32_t y = p.Top + Tmek_FriListForm::kRowY + Tmek_FriListForm::kRowStep * row + 4;
    testing_support::ClickAt(p.Left + 30, y);
  }
  void ClickArchiveRow(int32_t row) {
    Tmek_MailListForm& p = *ArchivePickerWindow;
    const int32_t y = p.Top + Tmek_MailListForm::kRowY + Tmek_MailListForm::kRowStep * row + 4;
    testing_support::ClickAt(p.Left + 15, y);
  }
  void CloseFriends() {
    Press(FriendPickerWindow->CloseBox);
    EXPECT_EQ(FriendPickerWindow, nullptr);
  }
};

TEST_F(Pickers, RemoveNameTakesOutTheWholeEntryEqualToTheName) {
  struct Case {
    const char* text;
    const char* name;
    const char* out;
  } cases[] = {
      {"张三丰,张三,", "张三", "张三丰,"},
      {"张三,张三丰,", "张三", "张三丰,"},
      {"张三丰,", "张三", "张三丰,"},
      {"Ann,Bo,Ann,", "Ann", "Bo,Ann,"},
      {"Ann,Bo", "Bo", "Ann,Bo"},
      {"", "Ann", ""},
      {"Ann,", "", "Ann,"},
  };
  for (const Case& c : cases) EXPECT_EQ(Tmek_FriListForm::RemoveName(c.text, c.name), c.out) << c.text << " - " << c.name;
}

TEST_F(Pickers, TheFirstOpeningAddsNamesAndAClickAgainTakesOneOut) {
  F& form = Mail();
  Tmek_FriListForm& picker = OpenFriends(form);
  EXPECT_EQ(picker.Names, GameSet->FriendNames);
  EXPECT_EQ(picker.TotalRows, 3);
  EXPECT_EQ(picker.VisibleRows, 3);
  EXPECT_EQ(MenuHandler->ModalWindow, &picker);
  EXPECT_FALSE(form.RecipientEditor->Editable);
  EXPECT_EQ(form.SeveralRecipients, 1);
  EXPECT_EQ(form.PickerToggle, 1);
  ClickFriend(0);
  ClickFriend(1);
  EXPECT_EQ(PickedRecipients, "张三丰,张三,");
  EXPECT_EQ(form.RecipientEditor->Text, "张三丰,张三,");
  ClickFriend(1);
  EXPECT_EQ(PickedRecipients, "张三丰,") << "the longer name that holds it stays";
  EXPECT_EQ(picker.Selected, 1);
  EXPECT_EQ(FriendPickFlags, (std::vector<uint8_t>{1, 0, 0}));
  // A click beside the rows does nothing.
  testing_support::ClickAt(picker.Left + 300, picker.Top + 90);
  testing_support::ClickAt(picker.Left + 30, picker.Top + 80 + 21 * 3 + 4);

  EXPECT_EQ(PickedRecipients, "张三丰,");
  CloseFriends();
  EXPECT_FALSE(form.RecipientEditor->Editable) << "names in the line keep it locked";
  EXPECT_TRUE(FriendPickFlags.empty());
  // The mail goes to the listed names.
  form.TitleEditor->SetText("t");
  form.Send();
  const std::vector<std::string> sent = TakeRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 3), Request("[37 FF] + uint8 1"));
}

TEST_F(Pickers, TheSecondOpeningTakesAListedNameOutAndHighlightsItsRow) {
  F& form = Mail();
  OpenFriends(form);
  ClickFriend(2);
  ClickFriend(0);
  EXPECT_EQ(PickedRecipients, "Ann,张三丰,");
  CloseFriends();
  Tmek_FriListForm& again = OpenFriends(form);
  EXPECT_EQ(form.PickerToggle, 0);
  EXPECT_EQ(FriendPickFlags, (std::vector<uint8_t>{0, 0, 0})) << "no row is highlighted";
  ClickFriend(2);
  EXPECT_EQ(PickedRecipients, "张三丰,");
  EXPECT_EQ(FriendPickFlags[2], 1);
  // Drawn: the picked row lit, the frame paints.
  Frame();
  EXPECT_GT(LitPixels(again.Left + 18, again.Top + 80 + 42, 30, 16), 0);
  ClickFriend(0);
  EXPECT_EQ(PickedRecipients, "");
  CloseFriends();
  EXPECT_TRUE(form.RecipientEditor->Editable) << "an empty line is editable again";
  // Several recipients with none picked: a block of no names.
  form.Send();
  const std::vector<std::string> sent = TakeRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 3), Request("[37 FF] + uint8 0"));
}

TEST_F(Pickers, TheFriendButtonDoesNothingWhileAGroupOrConfessionWindowExists) {
  F& form = Mail();
  for (uint8_t purpose : {F::kOrganisation, F::kSect, F::kConfession}) {
    ComposeWindow(purpose);
    form.PickFriends();
    EXPECT_EQ(FriendPickerWindow, nullptr) << int{purpose};
    EXPECT_EQ(form.SeveralRecipients, 0);
    EXPECT_EQ(form.PickerToggle, 0);
    EXPECT_TRUE(form.RecipientEditor->Editable);
    FreeGlobal(&ComposeWindowGlobal(purpose));
  }
}

TEST_F(Pickers, NoFriendsGiveAnEmptyPickerAndManyFriendsScroll) {
  GameSet->FriendNames.clear();
  F& form = Mail();
  Tmek_FriListForm& empty = OpenFriends(form);
  EXPECT_EQ(empty.VisibleRows, 0);
  ClickFriend(0);
  EXPECT_EQ(PickedRecipients, "");
  CloseFriends();

  for (int i = 0; i < 15; ++i) GameSet->FriendNames.push_back("f" + std::to_string(i));
  Tmek_FriListForm& p = OpenFriends(form);
  EXPECT_EQ(p.VisibleRows, 12);
  EXPECT_EQ(p.Thumb->Position(), Tmek_PickerForm::kThumbMin);
  p.ScrollUp();
  EXPECT_EQ(p.TopRow, 0);
  for (int i = 0; i < 5; ++i) p.ScrollDown();
  EXPECT_EQ(p.TopRow, 3);
  EXPECT_EQ(p.Thumb->Position(), Tmek_PickerForm::kThumbMax);
  ClickFriend(0);
  EXPECT_EQ(p.Selected, 3) << "row 0 shows the first row from the top";
  EXPECT_EQ(FriendPickFlags[3], 1);
  constexpr int32_t kTravel = Tmek_PickerForm::kThumbMax - Tmek_PickerForm::kThumbMin;
  p.Thumb->SetPosition(Tmek_PickerForm::kThumbMin + kTravel / 3 + 1);
  p.ThumbMoved();
  EXPECT_EQ(p.TopRow, 1);
  p.SyncThumb();
  EXPECT_EQ(p.Thumb->Position(), Tmek_PickerForm::kThumbMin + kTravel / 3);
  CloseFriends();
}

TEST_F(Pickers, WithoutAnArchiveFileTheArchivePickerIsEmpty) {
  F& form = Mail();
  Press(form.ArchiveButton);
  ASSERT_NE(ArchivePickerWindow, nullptr);
  EXPECT_EQ(form.ArchiveShown, 1);
  EXPECT_EQ(ArchivePickerWindow->TotalRows, 0);
  EXPECT_EQ(ArchivePickerWindow->HighIndex, -1);
  EXPECT_EQ(ArchivePickerWindow->Mode, F::kOrdinary);
  EXPECT_EQ(MenuHandler->ModalWindow, ArchivePickerWindow);
  ClickArchiveRow(0);
  EXPECT_EQ(form.BodyMemo->Text(), "");
  Press(ArchivePickerWindow->CloseBox);
  EXPECT_EQ(ArchivePickerWindow, nullptr);
  EXPECT_EQ(form.ArchiveShown, 0);
}

TEST_F(Pickers, AnArchiveRowCopiesItsBodyAndThePickerStaysOpen) {
  std::vector<TMailArchiveEntry> entries;
  for (int i = 0; i < 10; ++i) entries.push_back({"title" + std::to_string(i), "body " + std::to_string(i) + " "});
  data_.Write(kPickerArchive, EncodeMailArchive(entries));
  for (int i = 0; i < 15; ++i) GameSet->FriendNames.push_back("f" + std::to_string(i));
  F& form = Mail();
  form.TitleEditor->SetText("mine");
  form.OpenArchive();
  ASSERT_NE(ArchivePickerWindow, nullptr);
  Tmek_MailListForm& p = *ArchivePickerWindow;
  EXPECT_EQ(form.ArchiveCount, 10);
  EXPECT_EQ(form.ArchiveBodies[3], "body 3 ");
  EXPECT_EQ(p.TotalRows, 10);
  EXPECT_EQ(p.HighIndex, 9);
  ClickArchiveRow(9);
  EXPECT_EQ(PickedArchiveBody, "body 9 ");
  EXPECT_EQ(form.BodyMemo->JoinedLines(), "body 9 ");
  EXPECT_EQ(form.TitleEditor->Text, "mine");
  EXPECT_EQ(ArchivePickerWindow, &p);
  // Ten rows all shown; the scroll buttons move nothing.
  p.ScrollDown();
  EXPECT_EQ(p.TopRow, 0);
  Frame();
  EXPECT_GT(LitPixels(p.Left + 10, p.Top + 70 + 20 * 9, 60, 18), 0);
  // While the window does not show its archive the picker draws nothing
  // and answers nothing.
  form.ArchiveShown = 0;
  Frame();
  EXPECT_EQ(LitPixels(p.Left, p.Top, TZil_EditMailForm::kLeft - p.Left, p.Height), 0);
  ClickArchiveRow(0);
  EXPECT_EQ(PickedArchiveBody, "body 9 ");
  form.ArchiveShown = 1;
  ClickArchiveRow(0);
  EXPECT_EQ(form.BodyMemo->JoinedLines(), "body 0 ");
  p.Close();
  EXPECT_EQ(form.ArchiveShown, 0);
  Frame();
  EXPECT_EQ(ArchivePickerWindow, nullptr);
}

TEST_F(Pickers, TheArchivePickerServesTheWindowWhoseButtonWasPressed) {
  data_.Write(kPickerArchive, EncodeMailArchive({{"old", "text "}}));
  F& mail = Mail();
  OpenOrgMassMail();
  F& org = *OrgMailComposeForm;
  org.OpenArchive();
  ASSERT_NE(ArchivePickerWindow, nullptr);
  EXPECT_EQ(ArchivePickerWindow->Mode, F::kOrganisation);
  ClickArchiveRow(0);
  EXPECT_EQ(org.BodyMemo->JoinedLines(), "text ");
  EXPECT_EQ(mail.BodyMemo->JoinedLines(), "");
  EXPECT_EQ(mail.ArchiveCount, 0);
  ArchivePickerWindow->Close();
  Frame();
}

}  // namespace
}  // namespace social_test
