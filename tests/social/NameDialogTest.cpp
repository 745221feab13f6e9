// The name dialog: its ask, the prompt's place, the drop list of friends
// (with their online state, the list editor opened hidden) or of the
// organisations, choosing a row in either character set, OK and Cancel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ScreenInput.h"
#include "SocialWorld.h"
#include "session/ContactFiles.h"
#include "session/Tqo_GameSet.h"
#include "support/TextInputSteps.h"
#include "text/GbBig5Order.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "windows/social/TDru_StopListen.h"
#include "windows/dialogs/TQuestionForm.h"
#include "windows/social/Tux_AirLightList.h"
#include "windows/social/Tux_TextInputForm.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/social/Tqo_PlayerManager.h"

namespace social_test {
namespace {

class NameDialog : public SocialWorld {
 protected:
  NameDialog() {
    const int32_t staff = PlayerManager->AddPlayer(kStaffId);
    SetPlayerName(*PlayerManager->PlayerAt(staff), "Staff");
  }
  Tux_TextInputForm& Dialog() { return *Ux_TextInputForm; }
  void Ask(int32_t kind) {
    Dialog().AskName("请输入名字", kind, [this](bool ok, const std::string& text) { answers.push_back({ok, text}); },
                     this);
  }
  // Opens the drop list and lets the frame show it.
  Tux_AirLightList& OpenList() {
    Press(Dialog().DropButton);
    EXPECT_NE(Dialog().DropList, nullptr);
    return *Dialog().DropList;
  }
  // A press on shown row `row` of the open drop list.
  void PressRow(int32_t row) {
    Tux_AirLightList& list = *Dialog().DropList;
    testing_support::ClickAt(list.Left + 20, list.Top + 15 + 17 * row + 2);
  }
  // The friends file the list editor reads; a name past 16 bytes is stored
  // as such a record has it: its first 16 bytes under its real length byte.
  void SetFriends(const std::vector<std::string>& names) {
    constexpr size_t kCountBytes = 2, kRecordBytes = 45, kLengthAt = 3;
    std::vector<TFriendRecord> records;
    for (const std::string& name : names) records.push_back({"__", name.substr(0, 16), 0, 0});
    std::string file = EncodeFriendFile(records);
    for (size_t i = 0; i < names.size(); ++i)
      file[kCountBytes + kRecordBytes * i + kLengthAt] = static_cast<char>(names[i].size());
    data_.Write("prlfile/" + FriendFileName(command_test::kOwnId), file);
  }
  struct Answer {
    bool ok;
    std::string text;
    bool operator==(const Answer&) const = default;
  };
  std::vector<Answer> answers;
};

TEST_F(NameDialog, IsAStandardDialogAskingModallyWithItsPromptInPlace) {
  ASSERT_NE(Ux_TextInputForm, nullptr) << "made with the standard dialogs";
  Ask(Tux_TextInputForm::kFriendList);
  EXPECT_TRUE(Dialog().Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, &Dialog());
  EXPECT_EQ(MenuHandler->FocusWidget, Dialog().Editor);
  EXPECT_EQ(Dialog().Editor->Left, 12);
  EXPECT_EQ(Dialog().Editor->MaxLength, 16);
  EXPECT_EQ(PromptLeft("123456789012"), 50) << "a prompt of 12 bytes";
  EXPECT_EQ(PromptLeft(std::string(25, 'x')), 18);
  testing_support::AnswerTextInput(Dialog(), true, "Bo");
  EXPECT_EQ(answers, (std::vector<Answer>{{true, "Bo"}}));
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  Ask(Tux_TextInputForm::kFriendList);
  Wait(300);
  Frame();
  testing_support::AnswerTextInput(Dialog(), false, "ignored");
  EXPECT_EQ(answers.back(), (Answer{false, ""}));
}

TEST_F(NameDialog, TheFriendsListShowsWhoIsOnlineAndLeavesOutLongNamesAndReservedIds) {
  const std::string seventeen(17, 'n');
  SetFriends({seventeen, "Staff", "Ghost", kAnn, std::string(16, 'm')});
  Ask(Tux_TextInputForm::kFriendList);
  Tux_AirLightList& list = OpenList();
  EXPECT_EQ(list.Items, (std::vector<std::string>{"Ghost", kAnn, std::string(16, 'm')}));
  EXPECT_EQ(list.SecondItems, (std::vector<std::string>{"", "[上线中]", ""}));
  EXPECT_TRUE(list.ShowSecondColumn);
  EXPECT_EQ(list.Kind, Tux_AirLightList::kNameKind);
  EXPECT_EQ(list.LayoutName, "add007");
  EXPECT_EQ(list.RowsToShow, 16);
  EXPECT_EQ(list.ShownRows, 3);
  EXPECT_EQ(list.Left, Dialog().Left + 200);
  EXPECT_EQ(list.Top, Dialog().Top - 100);
  EXPECT_TRUE(list.Visible);
  EXPECT_FALSE(MenuHandler->ModalOn) << "the list takes input";
  ASSERT_NE(Dru_StopListen, nullptr) << "the list editor keeps the friends";
  EXPECT_EQ(Dru_StopListen->Kind, 2);
  EXPECT_FALSE(Dru_StopListen->Visible) << "opened hidden";
  EXPECT_TRUE(Dialog().ListOpen);
  Press(Dialog().DropButton);
  EXPECT_FALSE(Dialog().ListOpen);
  EXPECT_FALSE(list.Visible) << "the second press hides it";
}

TEST_F(NameDialog, TheOrganisationListHoldsEveryOrganisationOfTheTable) {
  for (uint16_t id : {7, 9, 12}) OrgManager->OrgAt(OrgManager->AddOrg(id))->Name = "org" + std::to_string(id);
  OrgManager->RemoveOrg(9);
  OrgManager->OrgAt(OrgManager->AddOrg(40))->Name = "late";
  Ask(Tux_TextInputForm::kOrganisationList);
  Tux_AirLightList& list = OpenList();
  std::vector<std::string> expected;
  for (int32_t i = 0; i < Tqo_OrgManager::kCapacity; ++i)
    if (const Tqo_Organization* org = OrgManager->OrgAt(i)) expected.push_back(org->Name);
  EXPECT_EQ(list.Items, expected);
  EXPECT_EQ(list.Items.size(), 3u);
  EXPECT_FALSE(list.ShowSecondColumn);
}

TEST_F(NameDialog, InTheSimplifiedSettingAChosenRowAnswersAsItIsStored) {
  ScopedCharacterSet simplified(0);
  const std::string big5 = "\xa4\xfd\xa7\xf5";  // two BIG5 characters
  SetFriends({big5, kBo});
  Ask(Tux_TextInputForm::kFriendList);
  OpenList();
  PressRow(0);
  EXPECT_EQ(Dialog().Editor->Text, Big5ToGbText(big5));
  EXPECT_NE(Dialog().Editor->Text, big5);
  EXPECT_EQ(Dialog().BigFiveChoice, big5);
  EXPECT_FALSE(Dialog().ListOpen);
  Frame();
  EXPECT_FALSE(Dialog().DropList->Visible);
  Dialog().PressOk();
  EXPECT_EQ(answers, (std::vector<Answer>{{true, big5}}));
  EXPECT_TRUE(Dialog().BigFiveChoice.empty());

  // A name typed over the chosen one answers as typed.
  Wait(300);
  Frame();
  Ask(Tux_TextInputForm::kFriendList);
  OpenList();
  PressRow(0);
  testing_support::AnswerTextInput(Dialog(), true, "typed");
  EXPECT_EQ(answers.back(), (Answer{true, "typed"}));
}

TEST_F(NameDialog, InTheTraditionalSettingTheRowGoesIntoTheEditorAsItIs) {
  ScopedCharacterSet traditional(1);
  SetFriends({kAnn, kBo});
  Ask(Tux_TextInputForm::kFriendList);
  OpenList();
  PressRow(1);
  EXPECT_EQ(Dialog().Editor->Text, kBo);
  EXPECT_TRUE(Dialog().BigFiveChoice.empty());
  EXPECT_EQ(Dialog().DropList->ChosenRow, 1);
  Dialog().PressOk();
  EXPECT_EQ(answers, (std::vector<Answer>{{true, kBo}}));
}

TEST_F(NameDialog, ANewAskClosesTheListAndCancelHidesIt) {
  SetFriends({kAnn});
  Ask(Tux_TextInputForm::kFriendList);
  Tux_AirLightList& list = OpenList();
  list.FirstRow = 0;
  testing_support::ClickCentreOf(*Dialog().CancelButton);

  Frame();
  EXPECT_FALSE(list.Visible);
  EXPECT_EQ(answers, (std::vector<Answer>{{false, ""}}));
  Wait(300);
  Frame();
  Ask(Tux_TextInputForm::kOrganisationList);
  EXPECT_FALSE(Dialog().ListOpen);
  EXPECT_EQ(list.ChosenRow, 0);
}

TEST_F(NameDialog, ADroppedQuestionHearsNoAnswer) {
  Ask(Tux_TextInputForm::kFriendList);
  Dialog().DropQuestion();
  testing_support::AnswerTextInput(Dialog(), true, "late");
  EXPECT_TRUE(answers.empty());
}

}  // namespace
}  // namespace social_test
