// The sky-lantern window: reset and show, the subject and wish lists
// (toggle, choice, the modal state), the wish built from the memo, both
// ways of naming the receiver with their refusals, the request with its
// padded subject, the wish chat and the chat lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ScreenInput.h"
#include "SocialWorld.h"
#include "core/TextUtils.h"
#include "session/TNoteLog.h"
#include "support/TextInputSteps.h"
#include "ui/DoubleByteText.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_Label.h"
#include "ui/Tux_AirLightMemo.h"
#include "windows/social/HideSocialWindows.h"
#include "windows/social/SocialTexts.h"
#include "windows/social/Tux_AirLightForm.h"
#include "windows/social/Tux_AirLightList.h"
#include "windows/social/Tux_TextInputForm.h"
#include "world/characters/Tqo_Man.h"

namespace social_test {
namespace {

constexpr uint16_t kLantern = 40498;

class Lanterns : public SocialWorld {
 protected:
  Lanterns() { Open(); }
  void Open() {
    Tux_AirLightForm& form = GlobalWindowOnce(AirLightForm, "AirLightForm");
    form.Reset();
    form.ItemNumber = kLantern;
    form.Show();
    Frame();
  }
  Tux_AirLightForm& Form() { return *AirLightForm; }
  static std::string LanternRequest(int32_t id, const std::string& padded) {
    return Request("[98 01] + uint32 " + std::to_string(id) + " + uint16 " + std::to_string(kLantern) + " + text \"" +
                   padded + "\"");
  }
  static std::string WishChat(int32_t id, const std::string& wish) {
    return Request("[02 0D] + links + uint32 " + std::to_string(id) + " + text \"" + wish + "\"");
  }
  std::string LastChatLine() const { return NoteLog->History.empty() ? std::string() : NoteLog->History.back(); }
  Tqo_Man* Man(int32_t id) { return qo_Mans->ManAt(qo_Mans->IndexOfId(id)); }
  // A press on shown row `row` of a lantern list.
  static void PressRow(Tux_AirLightList& list, int32_t row) {
    testing_support::ClickAt(list.Left + 12, list.Top + 5 + 17 * row + 3);
  }
};

TEST_F(Lanterns, ShowingMakesTheWindowModalWithItsSendButtons) {
  EXPECT_TRUE(Form().Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, &Form());
  EXPECT_GE(Form().Width, 616) << "its close box and wish arrow lie inside it";
  EXPECT_GE(Form().Height, 240);
  EXPECT_EQ(Form().SubjectEditor->MaxLength, 8);
  EXPECT_EQ(Form().WishMemo->VisibleLines, 4);
  EXPECT_EQ(Form().SubjectLabel->Caption, "主题范例");
  EXPECT_EQ(Form().WishLabel->Caption, "点选右边箭头按钮可挑选经典愿望");
}

TEST_F(Lanterns, FourLinesWithLeadingBlanksAreSentAsOneLine) {
  Form().SubjectEditor->SetText("abcdefg");
  Form().WishMemo->SetText("  one\r two\r   three \rfour");
  Press(Form().SendToClickedButton);
  EXPECT_FALSE(Form().Visible);
  EXPECT_EQ(Cursor->Kind, 7);
  ASSERT_TRUE(ClickOnMap(Man(kAnnId)));
  EXPECT_EQ(Form().Wish, "one two three four");
  EXPECT_EQ(TakeRequests(),
            (std::vector<std::string>{WishChat(kAnnId, "one two three four"), LanternRequest(kAnnId, "abcdefg ")}))
      << "a 7-byte subject is padded to 8";
  EXPECT_EQ(LastChatLine(), "<愿>" + Role->Name() + ": " + kAnn + ",one two three four");
  EXPECT_EQ(Cursor->Kind, 0);
}

TEST_F(Lanterns, WithoutAWishTheLineSaysTheLanternWentSilently) {
  Press(Form().SendToClickedButton);
  ASSERT_TRUE(ClickOnMap(&Own()));
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{WishChat(kOwnId, ""), LanternRequest(kOwnId, "        ")}))
      << "an empty subject is eight blanks";
  EXPECT_EQ(LastChatLine(), "<愿>你默然不语地送了一个天灯给自己");
  Open();
  Press(Form().SendToClickedButton);
  ASSERT_TRUE(ClickOnMap(Man(kBoId)));
  EXPECT_EQ(LastChatLine(), std::string("<愿>你默然不语地送了一个天灯给") + kBo);
}

TEST_F(Lanterns, AClickOnNothingIsRefusedAndTheClickStaysArmed) {
  Press(Form().SendToClickedButton);
  ASSERT_TRUE(ClickOnMap(nullptr));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"赠送天灯请点选玩家"});
  EXPECT_TRUE(Cursor->ClickHandlerArmed());
  EXPECT_TRUE(TakeRequests().empty());
  ASSERT_TRUE(ClickOnMap(Man(kBoId)));
  EXPECT_EQ(TakeRequests().size(), 2u);
}

TEST_F(Lanterns, ATypedNameIsLookedUpInTheDirectory) {
  Form().WishMemo->SetText("wish");
  Press(Form().SendByNameButton);
  EXPECT_FALSE(Form().Visible);
  ASSERT_TRUE(Ux_TextInputForm->Visible);
  EXPECT_EQ(Ux_TextInputForm->Prompt, "请输入接收天灯的玩家姓名(可点选下拉按钮使用玩家名单)");
  testing_support::AnswerTextInput(*Ux_TextInputForm, true, "Nobody");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"无此玩家或玩家未上线，所以无法送天灯"});
  EXPECT_TRUE(TakeRequests().empty());
  Wait(300);
  Frame();
  Ux_TextInputForm->AskName("again", 0, [](bool ok, const std::string& name) { AirLightForm->OnTargetName(ok, name); },
                            AirLightForm);
  testing_support::AnswerTextInput(*Ux_TextInputForm, false, kBo);
  EXPECT_TRUE(TakeRequests().empty());
  Form().OnTargetName(true, kBo);
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{WishChat(kBoId, "wish"), LanternRequest(kBoId, "        ")}));
  EXPECT_EQ(Form().ReceiverName, kBo);
}

TEST_F(Lanterns, OpeningTheSubjectListClearsTheModalStateAndAChoiceFillsTheEditor) {
  ASSERT_EQ(MenuHandler->ModalWindow, &Form());
  Press(Form().SubjectArrow);
  ASSERT_NE(Form().SubjectList, nullptr);
  Tux_AirLightList& list = *Form().SubjectList;
  EXPECT_FALSE(MenuHandler->ModalOn);
  EXPECT_TRUE(list.Visible);
  EXPECT_EQ(list.LayoutName, "tnd005");
  EXPECT_EQ(list.Items.size(), LanternSubjects.size());
  EXPECT_EQ(list.RowsToShow, 6);
  EXPECT_EQ(list.ShownRows, 6);
  EXPECT_EQ(list.Left, Form().Left + 123);
  EXPECT_EQ(list.Top, Form().Top + 87);
  list.ScrollDown();
  PressRow(list, 0);
  EXPECT_EQ(Form().SubjectEditor->Text, LanternSubjects[1]);
  EXPECT_EQ(Form().SubjectLabel->Caption, LanternSubjects[1]);
  EXPECT_FALSE(Form().SubjectListOpen);
  EXPECT_EQ(MenuHandler->FocusWidget, Form().SubjectEditor);
  Frame();
  EXPECT_FALSE(list.Visible);
}

TEST_F(Lanterns, ALongPickedSubjectIsSentCutToEightBytes) {
  Press(Form().SubjectArrow);
  Tux_AirLightList& list = *Form().SubjectList;
  for (int i = 0; i < 20; ++i) list.ScrollDown();
  ASSERT_EQ(std::string(LanternSubjects[20]), "Veskar制霸");
  PressRow(list, 0);
  Press(Form().SendToClickedButton);
  ASSERT_TRUE(ClickOnMap(Man(kAnnId)));
  EXPECT_EQ(TakeRequests().back(), LanternRequest(kAnnId, "Veskar制"));
}

TEST_F(Lanterns, AChosenWishShowsAtMost56BytesAndFillsTheMemoWhole) {
  size_t longWish = 0;
  while (std::string(LanternWishes[longWish]).size() <= 56) ++longWish;
  Press(Form().WishArrow);
  ASSERT_NE(Form().WishList, nullptr);
  Tux_AirLightList& list = *Form().WishList;
  EXPECT_EQ(list.LayoutName, "tnd006");
  EXPECT_EQ(list.Top, Form().Top + 112);
  EXPECT_EQ(list.Items[longWish], CutText(LanternWishes[longWish], 56));
  for (size_t i = 0; i < longWish; ++i) list.ScrollDown();
  PressRow(list, 0);
  EXPECT_EQ(Form().WishLabel->Caption, CutText(LanternWishes[longWish], 56));
  EXPECT_LE(Form().WishLabel->Caption.size(), 56u);
  EXPECT_EQ(Form().WishMemo->Text(), std::string(LanternWishes[longWish]) + " ");
  EXPECT_EQ(Form().WishMemo->CaretPos(), Form().WishMemo->Text().size()) << "the caret at the end";
  EXPECT_EQ(MenuHandler->FocusWidget, Form().WishMemo);
  EXPECT_FALSE(Form().WishListOpen);
  Press(Form().SendToClickedButton);
  ASSERT_TRUE(ClickOnMap(Man(kAnnId)));
  // The memo holds the wish in lines of its width, which the wish joins with
  // single blanks.
  const auto& lines = Form().WishMemo->Lines;
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0] + lines[1], std::string(LanternWishes[longWish]) + " ");
  EXPECT_EQ(lines[0].size(), 72u) << "71 bytes a line (570 pixels, 8 a byte), a double-byte character finishing it";
  EXPECT_EQ(Form().Wish, lines[0] + " " + TrimText(lines[1]));
}

TEST_F(Lanterns, TheArrowsToggleAndMemoInputOrAPressOnTheWindowClearBothFlags) {
  Press(Form().SubjectArrow);
  Press(Form().WishArrow);
  EXPECT_TRUE(Form().SubjectListOpen);
  EXPECT_TRUE(Form().WishListOpen);
  Press(Form().WishArrow);
  EXPECT_FALSE(Form().WishList->Visible);
  testing_support::ClickCentreOf(*Form().WishMemo);
  ASSERT_EQ(MenuHandler->FocusWidget, Form().WishMemo);
  MenuHandler->KeyPress("x");
  EXPECT_FALSE(Form().SubjectListOpen);
  Press(Form().SubjectArrow);
  EXPECT_TRUE(Form().SubjectList->Visible) << "opened again after the memo's input";
  testing_support::ClickAt(Form().Left + 2, Form().Top + 2);

  EXPECT_FALSE(Form().SubjectListOpen);
}

TEST_F(Lanterns, TheCloseBoxAndTheSendButtonsFreeTheLists) {
  Press(Form().SubjectArrow);
  Press(Form().WishArrow);
  Press(Form().CloseBox);
  EXPECT_EQ(Form().SubjectList, nullptr);
  EXPECT_EQ(Form().WishList, nullptr);
  EXPECT_FALSE(Form().Visible) << "the close box hides the window";
  EXPECT_FALSE(MenuHandler->ModalOn);
  Open();
  Form().SubjectEditor->SetText("x");
  Form().WishMemo->SetText("y");
  Form().ReceiverName = "z";
  Open();
  EXPECT_EQ(Form().SubjectEditor->Text, "");
  EXPECT_EQ(Form().WishMemo->Text(), "");
  EXPECT_TRUE(Form().ReceiverName.empty());
  EXPECT_EQ(Form().ItemNumber, kLantern);
}

TEST_F(Lanterns, EnteringASceneHidesTheWindowAndFreesItsLists) {
  Press(Form().WishArrow);
  HideSocialWindowsOnSceneEnter();
  EXPECT_FALSE(Form().Visible);
  EXPECT_EQ(Form().WishList, nullptr);
  EXPECT_FALSE(MenuHandler->ModalOn);
}

}  // namespace
}  // namespace social_test
