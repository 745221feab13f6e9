// The master, disciple and sect rules guide: its file read bounded, the
// page layout, turning pages and going back, the example pop-up's
// sections, the final answer's message and the choice it leads on to, the
// panel's guide commands and the help viewer's guide page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ScreenInput.h"
#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "platform/Input.h"
#include "testkit/GuideFile.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/sects/TDru_MessageForm.h"
#include "windows/sects/TDru_MyFactionForm.h"
#include "windows/sects/TDru_Simulate.h"
#include "windows/sects/TDru_SimulatePop.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_NewInfoForm.h"
#include "world/CommandTables.h"

namespace sect_guide_test {

using G = TDru_Simulate;
using testkit::GuidePageSpec;

class SectGuide : public command_test::CommandWorld {
 protected:
  void WriteGuide(const std::vector<GuidePageSpec>& pages, int64_t count = -1) {
    data_.Write("dat\\Simulate.dat", testkit::EncodeGuideFile(pages, count));
  }
  void WriteSampleGuide() { WriteGuide(testkit::SampleGuidePages()); }
  // A press on choice n (1-based) of the open guide, inside its area.
  void PressChoice(int32_t n) {
    ASSERT_NE(Dru_Simulate, nullptr);
    ASSERT_TRUE(Dru_Simulate->ChoicePresent[static_cast<size_t>(n - 1)]) << n;
    testing_support::ClickAt(Dru_Simulate->Left + 100,
                             Dru_Simulate->Top + Dru_Simulate->ChoiceTops[static_cast<size_t>(n - 1)] + 5);
  }
  void PressBack() { testing_support::ClickAt(Dru_Simulate->Left + 210, Dru_Simulate->Top + 440); }
  int32_t Page() const { return Dru_Simulate ? Dru_Simulate->CurrentPage + 1 : 0; }
};

GuidePageSpec PageOf(const std::string& text, std::vector<std::pair<std::string, uint8_t>> choices,
                     const std::string& example = {}) {
  GuidePageSpec p;
  p.text = text;
  for (size_t i = 0; i < choices.size() && i < 5; ++i) {
    p.choices[i] = choices[i].first;
    p.targets[i] = choices[i].second;
  }
  p.example = example;
  return p;
}

TEST(GuideFile, TheCountIsCheckedAgainstTheWholePagesPresent) {
  const std::vector<GuidePageSpec> three = {PageOf("a", {}), PageOf("b", {}), PageOf("c", {})};
  const struct {
    int64_t count;
    size_t cut;  // bytes cut off the end
    size_t pages;
  } cases[] = {{3, 0, 3}, {9, 0, 3}, {2, 0, 2}, {0, 0, 0}, {-1 & 0xFFFFFFFF, 0, 3}, {0x80000000, 0, 3}, {3, 1, 2},
               {3, G::kPageBytes * 3, 0}};
  for (const auto& c : cases) {
    std::string file = testkit::EncodeGuideFile(three, c.count);
    file.resize(file.size() - c.cut);
    const std::vector<G::TGuidePage> pages = G::ReadPages(file);
    ASSERT_EQ(pages.size(), c.pages) << c.count << " " << c.cut;
    if (!pages.empty()) EXPECT_EQ(pages.back().Text, std::string(1, static_cast<char>('a' + c.pages - 1)));
  }
  EXPECT_TRUE(G::ReadPages("").empty());
  EXPECT_TRUE(G::ReadPages(std::string("\x01\x00\x00", 3)).empty());
}

TEST(GuideFile, FieldsAreReadInPlaceAndHeldToTheirRoom) {
  GuidePageSpec p = PageOf("text", {{"one", 0}, {"two", 3}, {"", 0}, {"four", 1}}, "ex@ample");
  std::string file = testkit::EncodeGuideFile({p});
  const std::vector<G::TGuidePage> pages = G::ReadPages(file);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].Text, "text");
  EXPECT_EQ(pages[0].Choices[0], "one");
  EXPECT_EQ(pages[0].Choices[1], "two");
  EXPECT_EQ(pages[0].Choices[3], "four");
  EXPECT_EQ(pages[0].Targets[1], 3);
  EXPECT_EQ(pages[0].Targets[3], 1);
  EXPECT_EQ(pages[0].Example, "ex@ample");
  // A length byte of 255 in the page text's field reads its 255 bytes.
  file[4 + 1] = static_cast<char>(0xFF);
  EXPECT_EQ(G::ReadPages(file)[0].Text.size(), 255u);
}

TEST_F(SectGuide, TheFirstChoiceFollowsThePageTextsLines) {
  const struct {
    size_t textBytes;
    int32_t firstTop;
  } cases[] = {{0, 50}, {1, 70}, {54, 70}, {55, 90}, {108, 90}, {109, 110}};
  for (const auto& c : cases) {
    WriteGuide({PageOf(std::string(c.textBytes, 'x'), {{std::string(60, 'y'), 1}, {"z", 1}})});
    ASSERT_TRUE(OpenGuide());
    EXPECT_EQ(Dru_Simulate->ChoiceTops[0], c.firstTop) << c.textBytes;
    EXPECT_EQ(Dru_Simulate->ChoiceLines[0], 2);
    EXPECT_EQ(Dru_Simulate->ChoiceTops[1], c.firstTop + 40);
    EXPECT_FALSE(Dru_Simulate->ChoicePresent[2]);
    EXPECT_EQ(Dru_Simulate->ChoiceAt(17, c.firstTop), 1);
    EXPECT_EQ(Dru_Simulate->ChoiceAt(450, c.firstTop + 39), 1);
    EXPECT_EQ(Dru_Simulate->ChoiceAt(16, c.firstTop), 0);
    EXPECT_EQ(Dru_Simulate->ChoiceAt(100, c.firstTop + 60), 0);
    Dru_Simulate->CloseWindow();
    RunDeferredFrees();
  }
}

TEST_F(SectGuide, PagesTurnAndTheBackButtonWalksTheHistory) {
  WriteSampleGuide();
  ASSERT_TRUE(OpenGuide());
  EXPECT_TRUE(MenuHandler->ModalWindow == Dru_Simulate);
  EXPECT_EQ(Page(), 1);
  PressChoice(2);  // page 3
  EXPECT_EQ(Page(), 3);
  PressChoice(2);  // page 5
  EXPECT_EQ(Page(), 5);
  EXPECT_EQ(Dru_Simulate->History, (std::vector<int32_t>{0, 2, 4}));
  PressBack();
  EXPECT_EQ(Page(), 3);
  PressBack();
  EXPECT_EQ(Page(), 1);
  PressBack();
  EXPECT_EQ(Page(), 1);
  EXPECT_EQ(Dru_Simulate->History, (std::vector<int32_t>{0}));
  // Target 1 does nothing; the guide stays.
  PressChoice(3);
  EXPECT_EQ(Page(), 1);
  ASSERT_NE(Dru_Simulate, nullptr);
  Dru_Simulate->CloseWindow();
}

TEST_F(SectGuide, ATargetBeyondThePagesDoesNothing) {
  WriteGuide({PageOf("p1", {{"far", 3}, {"near", 2}}), PageOf("p2", {{"end", 0}})});
  ASSERT_TRUE(OpenGuide());
  PressChoice(1);
  EXPECT_EQ(Page(), 1);
  EXPECT_EQ(Dru_Simulate->History.size(), 1u);
  PressChoice(2);
  EXPECT_EQ(Page(), 2);
  Dru_Simulate->CloseWindow();
}

TEST_F(SectGuide, AFinalAnswerShowsItsTextAndOkOpensTheOwnSectWindowAfterCommand3017) {
  WriteSampleGuide();
  CommandForm->ExecuteCommand(3017);
  ASSERT_NE(Dru_Simulate, nullptr);
  EXPECT_EQ(CommandForm->MentorChoice, 3);
  PressChoice(2);
  PressChoice(2);
  ASSERT_EQ(Page(), 5);
  PressChoice(1);  // "我已明白门派规范", a final answer
  EXPECT_EQ(Dru_Simulate, nullptr);
  ASSERT_NE(Dru_MessageForm, nullptr);
  EXPECT_EQ(Dru_MessageForm->Text, "我已明白门派规范");
  EXPECT_TRUE(MenuHandler->ModalWindow == Dru_MessageForm);
  EXPECT_EQ(Dru_MyFactionForm, nullptr);
  Frame();  // the guide and its pop-up are freed after the press
  CommandForm->SectWindowMode = 3;
  testing_support::ClickCentreOf(*Dru_MessageForm->OkButton);
  EXPECT_EQ(Dru_MessageForm, nullptr);
  ASSERT_NE(Dru_MyFactionForm, nullptr);
  EXPECT_TRUE(Dru_MyFactionForm->Visible);
  EXPECT_EQ(Dru_MyFactionForm->Tab, 3);
  EXPECT_TRUE(MenuHandler->ModalWindow == Dru_MyFactionForm);
  EXPECT_TRUE(TakeRequests().empty());
  Dru_MyFactionForm->CloseWindow();
}

TEST_F(SectGuide, TheOtherGuideCommandsRecordTheirChoice) {
  WriteSampleGuide();
  for (int32_t command : {3012, 3014}) {
    CommandForm->ExecuteCommand(command);
    ASSERT_NE(Dru_Simulate, nullptr) << command;
    PressChoice(1);  // page 2
    PressChoice(1);  // "我明白了"
    ASSERT_NE(Dru_MessageForm, nullptr);
    Dru_MessageForm->Confirm();
    EXPECT_EQ(CommandForm->MentorOptionShown, command == 3012 ? 1 : 2);
    EXPECT_EQ(Dru_MyFactionForm, nullptr);
    Frame();
  }
}

TEST_F(SectGuide, WithoutPagesTheGuideIsNotOpenedAndTheFileIsLogged) {
  EXPECT_FALSE(OpenGuide());
  EXPECT_EQ(Dru_Simulate, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  EXPECT_NE(logs_.ErrorText().find("Simulate.dat"), std::string::npos);
  WriteGuide({}, 0);
  EXPECT_FALSE(OpenGuide());
  EXPECT_EQ(Dru_Simulate, nullptr);
  Frame();
}

TEST_F(SectGuide, TheExampleSplitsAtTheMarksAndOpensThePopUp) {
  const struct {
    const char* example;
    std::vector<std::string> headings, bodies;
    std::vector<int32_t> tops;
  } cases[] = {
      {"no marks at all in this one", {"", "", "", "no marks a"}, {"", "", "", "t all in this one"}, {15, 15, 15, 15}},
      {"first part@rest of it", {"first ", "", "", "rest of it"}, {"part", "", "", ""}, {15, 35, 35, 35}},
      {"aaaaaa0123456789012345678901@b@c@dddddddddd", {"aaaaaa", "b", "c", "dddddddddd"},
       {"0123456789012345678901", "", "", ""}, {15, 35, 35, 35}},
      {"abcdef01234567890123456789012345678901234567@x@y@z", {"abcdef", "x", "y", "z"},
       {"01234567890123456789012345678901234567", "", "", ""}, {15, 55, 55, 55}},
  };
  for (const auto& c : cases) {
    WriteGuide({PageOf("p", {{"x", 1}}, c.example)});
    ASSERT_TRUE(OpenGuide());
    testing_support::ClickAt(Dru_Simulate->Left + 300, Dru_Simulate->Top + 440);

    Frame();  // the window manager opens the pop-up at the frame's end
    TDru_SimulatePop& pop = *Dru_Simulate->Pop;
    EXPECT_TRUE(pop.IsOpen()) << c.example;
    EXPECT_TRUE(pop.Visible);
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(pop.Headings[i], c.headings[i]) << c.example << " " << i;
      EXPECT_EQ(pop.Bodies[i], c.bodies[i]) << c.example << " " << i;
      EXPECT_EQ(pop.Tops[i], c.tops[i]) << c.example << " " << i;
    }
    EXPECT_EQ(Page(), 1);
    Dru_Simulate->CloseWindow();
    Frame();
  }
}

TEST_F(SectGuide, TheProbationerNoteShowsWhileThePointerIsOnItsButton) {
  WriteSampleGuide();
  ASSERT_TRUE(OpenGuide());
  const int32_t left = Dru_Simulate->Left, top = Dru_Simulate->Top;
  MoveTo(left + 100, top + 460);
  const int before = LitPixels(left + 20, top + 290, 450, 120);
  MoveTo(left + 400, top + 440);
  EXPECT_GT(LitPixels(left + 20, top + 290, 450, 120), before);
  Dru_Simulate->CloseWindow();
}

TEST_F(SectGuide, ThePanelOffersTheGuideCommandsInItsCultivationTab) {
  const struct {
    int32_t position;
    int32_t code;
  } cases[] = {{12, 3012}, {13, -1}, {14, 3014}, {15, -1}, {16, -1}, {17, 3017}, {18, -1}};
  for (const auto& c : cases) {
    EXPECT_EQ(ButtonCodeAt(3, c.position), c.code) << c.position;
    if (c.code > 0) {
      EXPECT_EQ(CommandNumberOf(c.code), c.code);
      EXPECT_FALSE(CommandName(3, c.position).empty());
    }
  }
  EXPECT_EQ(ButtonCodeAt(3, 11), 3021);
}

TEST_F(SectGuide, TheHelpViewersGuidePageOpensTheGuideWithoutAChoice) {
  WriteSampleGuide();
  CreateGlobalWindow(NewInfoForm, "NewInfoForm", true);
  CommandForm->MentorChoice = 0;
  NewInfoForm->SelectedTopic = Tqo_NewInfoForm::kGuideKind;
  NewInfoForm->ShowTopic();
  EXPECT_FALSE(NewInfoForm->Visible);
  EXPECT_EQ(NewInfoForm->ShowingPage, 0);
  ASSERT_NE(Dru_Simulate, nullptr);
  EXPECT_EQ(CommandForm->MentorChoice, 0);
  // The organisation topic keeps its page.
  NewInfoForm->SelectedTopic = 12;
  NewInfoForm->ShowTopic();
  EXPECT_EQ(NewInfoForm->ShowingPage, 1);
  Dru_Simulate->CloseWindow();
}

}  // namespace sect_guide_test
