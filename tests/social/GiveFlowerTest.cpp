// The flower window: its reset, the message built from the memo, the
// phrase pop-up (toggle, pick, scrolling), both ways of naming the
// receiver with their refusals, the requests and the chat line, the
// memo's scrolling and the close box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ScreenInput.h"
#include "SocialWorld.h"
#include "session/TNoteLog.h"
#include "support/TextInputSteps.h"
#include "ui/DoubleByteText.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Label.h"
#include "ui/Tqo_ScrollButton.h"
#include "ui/Tux_Memo.h"
#include "windows/social/HideSocialWindows.h"
#include "windows/social/SocialTexts.h"
#include "windows/social/Tux_GiveFlowerForm.h"
#include "windows/social/Tux_ListBox.h"
#include "windows/social/Tux_ListBoxForm.h"
#include "windows/social/Tux_TextInputForm.h"
#include "world/characters/Tqo_Man.h"

namespace social_test {
namespace {

constexpr uint16_t kRose = 40305;

class Flowers : public SocialWorld {
 protected:
  Flowers() {
    Tux_GiveFlowerForm& form = GlobalWindowOnce(GiveFlowerForm, "GiveFlowerForm");
    form.ItemNumber = kRose;
    form.Reset();
    Frame();
  }
  Tux_GiveFlowerForm& Form() { return *GiveFlowerForm; }
  static std::string FlowerRequest(int32_t id) {
    return Request("[80] + uint16 " + std::to_string(kRose) + " + uint16 0 + uint8 200 + uint32 " + std::to_string(id));
  }
  static std::string LoveChat(int32_t id, const std::string& message) {
    return Request("[02 0B] + links + uint32 " + std::to_string(id) + " + text \"" + message + "\"");
  }
  std::string LastChatLine() const { return NoteLog->History.empty() ? std::string() : NoteLog->History.back(); }
  // The phrase pop-up opened by the arrow and shown by the frame.
  Tux_ListBoxForm& OpenPhrases() {
    Press(Form().ArrowButton);
    EXPECT_NE(Form().PhraseList, nullptr);
    return *Form().PhraseList;
  }
  // A press on the text of shown row `row` of the pop-up.
  void PressPhraseRow(int32_t row) {
    Tux_ListBox& box = *Form().PhraseList->ListBox;
    const TPoint at = box.ScreenPos();
    testing_support::ClickAt(at.X + 25, at.Y + 10 + 18 * row + 5);
  }
};

TEST_F(Flowers, TheResetShowsTheWindowWithAnEmptyFocusedMemo) {
  EXPECT_TRUE(Form().Visible);
  EXPECT_EQ(Form().Left, 100);
  EXPECT_EQ(Form().Top, 160);
  EXPECT_EQ(MenuHandler->FocusWidget, Form().Memo);
  EXPECT_EQ(Form().Memo->VisibleLines, 4);
  EXPECT_EQ(Form().HintLabel->Caption, "点选右边箭头按钮可挑选经典情话");
  EXPECT_EQ(Form().Memo->Text(), "");
}

TEST_F(Flowers, ThreeLinesAreSentTrimmedEachFollowedByOneBlank) {
  Form().Memo->SetText("first\r  second  \rthird");
  Press(Form().ClickButton);
  EXPECT_FALSE(Form().Visible) << "a choice button hides the window";
  EXPECT_EQ(Cursor->Kind, 7);
  ASSERT_TRUE(ClickOnMap(qo_Mans->ManAt(qo_Mans->IndexOfId(kAnnId))));
  EXPECT_EQ(Form().Message, "first second third ");
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{LoveChat(kAnnId, "first second third "), FlowerRequest(kAnnId)}));
  EXPECT_EQ(LastChatLine(), "<情>" + Role->Name() + ": " + kAnn + ",first second third ");
  EXPECT_EQ(Cursor->Kind, 0) << "the cursor is reset";
  EXPECT_FALSE(Cursor->ClickHandlerArmed());
  EXPECT_EQ(PendingFlowerPayload.substr(4), "first second third ");
  EXPECT_EQ(FlowerReceiverName, kAnn);
}

TEST_F(Flowers, AnEmptyMemoStillSendsAndTheLineEndsWithTheComma) {
  Press(Form().ClickButton);
  ASSERT_TRUE(ClickOnMap(&Own()));
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{LoveChat(kOwnId, ""), FlowerRequest(kOwnId)}))
      << "the own character may be given flowers; the chat carries only the id";
  EXPECT_EQ(LastChatLine().back(), ',');
}

TEST_F(Flowers, AClickOnNothingIsRefusedAndTheCursorWaitsOn) {
  Press(Form().ClickButton);
  ASSERT_TRUE(ClickOnMap(nullptr));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"欲送花请点选玩家!"});
  EXPECT_EQ(Cursor->Kind, 7);
  EXPECT_TRUE(Cursor->ClickHandlerArmed());
  EXPECT_TRUE(TakeRequests().empty());
  ASSERT_TRUE(ClickOnMap(qo_Mans->ManAt(qo_Mans->IndexOfId(kBoId))));
  EXPECT_EQ(TakeRequests().size(), 2u);
}

TEST_F(Flowers, ATypedNameIsLookedUpInTheDirectory) {
  Form().Memo->SetText("hi");
  Press(Form().NameButton);
  EXPECT_FALSE(Form().Visible);
  ASSERT_TRUE(Ux_TextInputForm->Visible);
  EXPECT_EQ(Ux_TextInputForm->Prompt, "请输入收花的玩家姓名(可点选下拉按钮使用玩家名单)");
  EXPECT_EQ(Ux_TextInputForm->ListKind, Tux_TextInputForm::kFriendList);
  testing_support::AnswerTextInput(*Ux_TextInputForm, true, "Nobody");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"无此玩家或玩家未上线，所以无法送花"});
  EXPECT_TRUE(TakeRequests().empty());
  Wait(300);
  Frame();
  Form().Reset();
  Form().Memo->SetText("hi");
  Press(Form().NameButton);
  testing_support::AnswerTextInput(*Ux_TextInputForm, false, kBo);
  EXPECT_TRUE(TakeRequests().empty()) << "cancelled";
  EXPECT_TRUE(TakeNotices().empty());
  Wait(300);
  Frame();
  Form().Reset();  // the cancel left the window hidden
  Form().Memo->SetText("hi");
  Press(Form().NameButton);
  testing_support::AnswerTextInput(*Ux_TextInputForm, true, kBo);
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{LoveChat(kBoId, "hi "), FlowerRequest(kBoId)}));

}

TEST_F(Flowers, TheAnswerOfTheOtherPathDoesNothing) {
  Press(Form().NameButton);
  Form().ChooseByClick();
  testing_support::AnswerTextInput(*Ux_TextInputForm, true, kBo);
  EXPECT_TRUE(TakeRequests().empty());
  Form().ChoiceMode = Tux_GiveFlowerForm::kByName;
  ASSERT_TRUE(ClickOnMap(qo_Mans->ManAt(qo_Mans->IndexOfId(kBoId))));
  EXPECT_FALSE(Cursor->ClickHandlerArmed()) << "the press took the waiting click";
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(Flowers, TheArrowOpensAndHidesThePhrasesAndAPressOnTheWindowResetsIt) {
  Tux_ListBoxForm& list = OpenPhrases();
  EXPECT_TRUE(list.Visible);
  EXPECT_EQ(list.ListBox->Lines.size(), LovePhrases.size());
  EXPECT_EQ(list.ListBox->Lines.front(), LovePhrases.front());
  Press(Form().ArrowButton);
  EXPECT_FALSE(list.Visible) << "the second press hides it";
  Press(Form().ArrowButton);
  EXPECT_TRUE(list.Visible);
  testing_support::ClickAt(Form().Left + 5, Form().Top + 5);
  EXPECT_FALSE(Form().PhraseListOpen);
  Press(Form().ArrowButton);
  EXPECT_TRUE(list.Visible) << "after a press on the window the arrow opens it again";
  testing_support::ClickIn(*Form().Memo, 0, 0);
  EXPECT_FALSE(Form().PhraseListOpen) << "and so after a press on the memo";
}

TEST_F(Flowers, APickedPhraseReplacesTheMemo) {
  Form().Memo->SetText("my own words");
  Tux_ListBoxForm& list = OpenPhrases();
  PressPhraseRow(1);
  EXPECT_EQ(Form().Memo->Text(), std::string(LovePhrases[1]) + " ");
  EXPECT_EQ(Form().HintLabel->Caption, LovePhrases[1]);
  EXPECT_FALSE(Form().PhraseListOpen);
  Frame();
  EXPECT_FALSE(list.Visible);
  // The hint holds the first 52 bytes of a longer phrase.
  OpenPhrases();
  for (int i = 0; i < 37; ++i) list.ScrollDown();
  PressPhraseRow(0);
  EXPECT_EQ(std::string(LovePhrases[37]).size(), 58u);
  EXPECT_EQ(Form().HintLabel->Caption, CutText(LovePhrases[37], 52));
  EXPECT_EQ(Form().HintLabel->Caption.size(), 52u);
  EXPECT_EQ(Form().Memo->Text(), std::string(LovePhrases[37]) + " ") << "the memo takes the whole phrase";
}

TEST_F(Flowers, ScrolledDownByTwoTheFirstShownRowIsEntryTwo) {
  Tux_ListBoxForm& list = OpenPhrases();
  list.ScrollDown();
  list.ScrollDown();
  EXPECT_EQ(list.ListBox->TopRow, 2);
  PressPhraseRow(0);
  EXPECT_EQ(list.ListBox->Selected, 2);
  EXPECT_EQ(Form().Memo->Text(), std::string(LovePhrases[2]) + " ");
  // The pick hid the list; opened again, a press beside the rows picks the
  // last phrase again.
  Form().Memo->SetText("x");
  Press(Form().ArrowButton);
  ASSERT_TRUE(list.Visible);
  Tux_ListBox& box = *list.ListBox;

  testing_support::ClickIn(box, 1, 1);
  EXPECT_EQ(Form().Memo->Text(), std::string(LovePhrases[2]) + " ");
}

TEST_F(Flowers, ThePhraseListScrollsFromZeroToCountLessThree) {
  Tux_ListBoxForm& list = OpenPhrases();
  list.ScrollUp();
  EXPECT_EQ(list.ListBox->TopRow, 0);
  EXPECT_EQ(list.Thumb->Position(), 17);
  for (int i = 0; i < 80; ++i) list.ScrollDown();
  EXPECT_EQ(list.ListBox->TopRow, 50);
  EXPECT_EQ(list.Thumb->Position(), 67);
  list.Thumb->SetPosition(42);
  list.ThumbDragged();
  EXPECT_EQ(list.ListBox->TopRow, (42 - 17) * 50 / 50);
  list.ScrollUp();
  EXPECT_EQ(list.Thumb->Position(), 17 + 24 * 50 / 50);
}

TEST_F(Flowers, TheMemoScrollsItsFourLinesWithTheThumb) {
  Tux_Memo& memo = *Form().Memo;
  memo.SetText("1\r2\r3");
  Form().ScrollDown();
  EXPECT_EQ(memo.FirstLine, 0) << "fewer than five lines do not scroll";
  EXPECT_EQ(Form().MemoThumb->Position(), 100);
  memo.SetText("1\r2\r3\r4\r5\r6");
  memo.CaretToEnd();
  memo.ScrollTo(0);
  const int32_t caretLine = memo.CaretLine();
  Form().ScrollDown();
  Form().ScrollDown();
  Form().ScrollDown();
  EXPECT_EQ(memo.FirstLine, 2);
  EXPECT_EQ(Form().LineCount, 6);
  EXPECT_EQ(Form().MemoThumb->Position(), 152);
  EXPECT_EQ(memo.CaretLine(), caretLine);
  EXPECT_EQ(memo.CaretRow(), caretLine - 2);
  Form().ScrollUp();
  EXPECT_EQ(memo.FirstLine, 1);
  EXPECT_EQ(Form().MemoThumb->Position(), 126);
  Form().MemoThumb->SetPosition(100);
  Form().ThumbDragged();
  EXPECT_EQ(memo.FirstLine, 0);
}

TEST_F(Flowers, TheCloseBoxFreesTheWindowWithItsPhraseList) {
  OpenPhrases();
  testing_support::ClickCentreOf(*Form().CloseBox);

  EXPECT_EQ(GiveFlowerForm, nullptr);
  Frame();
  Tux_GiveFlowerForm& again = GlobalWindowOnce(GiveFlowerForm, "GiveFlowerForm");
  EXPECT_EQ(again.PhraseList, nullptr);
}

TEST_F(Flowers, EnteringASceneHidesTheWindowAndItsPhrases) {
  Tux_ListBoxForm& list = OpenPhrases();
  HideSocialWindowsOnSceneEnter();
  EXPECT_FALSE(Form().Visible);
  EXPECT_FALSE(list.Visible);
  EXPECT_FALSE(Form().PhraseListOpen);
  HideSocialWindowsOnSceneEnter();  // nothing left to hide
  EXPECT_FALSE(Form().Visible);
}

}  // namespace
}  // namespace social_test
