// The generic list dialog: spacing and offsets of both modes, the line
// geometry shared by drawing and the clicks, disabled lines, the hover
// report, bounds while shown, the checked per-line lists and the whisper
// line handlers.
#include <string>
#include <vector>

#include "ChatTestSupport.h"
#include "platform/Input.h"
#include "ui/TDru_ScrollBar.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/controlbar/Tqo_ControlForm.h"

using namespace chat_test;

namespace {

class ListDialog : public ChatWorld {
 protected:
  TDru_Form& dialog() { return *Dru_Form; }

  void Fill(int lines) {
    dialog().SetBounds(200, 100, 300, 400);
    for (int i = 1; i <= lines; ++i) dialog().AddLine("line " + std::to_string(i));
    dialog().OnLineClick = [this](int32_t line) { clicks.push_back(line); };
    dialog().OnLineRightClick = [this](int32_t line) { rightClicks.push_back(line); };
  }
  // The middle of line `index`'s box.
  void ClickLine(int32_t index, uint8_t button = platform::mbLeft) {
    const TLineBox box = dialog().LineBoxOf(index);
    const int32_t x = box.Left + 4, y = box.Top + 8;
    MoveTo(x, y);
    MenuHandler->MouseDown(button, 0, x, y);
    MenuHandler->MouseUp(button, 0, x, y);
  }

  std::vector<int32_t> clicks, rightClicks;
};

}  // namespace

TEST_F(ListDialog, MessageLinesSpreadOverTheWindowWithSignedWideSpacing) {
  struct Case {
    int32_t height;
    int lines;
    int32_t lineHeight;
  } cases[] = {{400, 0, 0}, {400, 5, 58}, {600, 1, 490}, {100, 2, -5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    dialog().Close();
    dialog().SetBounds(200, 100, 300, c.height);
    for (int i = 0; i < c.lines; ++i) dialog().AddLine("abc");
    dialog().ShowList(1);
    EXPECT_EQ(dialog().LineHeight, c.lineHeight);
    EXPECT_EQ(dialog().TextTop, 80);
  }
  dialog().Close();
  // A title wider than the window gets a negative offset.
  dialog().SetBounds(200, 100, 300, 400);
  dialog().Title = std::string(50, 'x');
  dialog().ShowList(1);
  EXPECT_EQ(dialog().TitleLeft, (300 - 400) / 2);
  EXPECT_EQ(dialog().LineOffsets.size(), 0u);
}

TEST_F(ListDialog, ADisabledLineTakesNoLeftClickButARightClick) {
  Fill(5);
  dialog().DisableLines = true;
  dialog().DisabledLines[2] = true;  // line 3
  dialog().CloseOnClick = false;
  dialog().CloseOnRightClick = false;
  dialog().ShowList(1);
  ClickLine(2);
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(dialog().ClickedLine, -1);
  ClickLine(2, platform::mbRight);
  EXPECT_EQ(rightClicks, std::vector<int32_t>{3});
  ClickLine(3);
  EXPECT_EQ(clicks, std::vector<int32_t>{4});
  // Between the lines: nothing, and ClickedLine -1.
  MenuHandler->MouseDown(platform::mbLeft, 0, 201, 101);
  EXPECT_EQ(dialog().ClickedLine, -1);
  EXPECT_EQ(clicks.size(), 1u);
  // Close clears the marks.
  dialog().Close();
  EXPECT_FALSE(dialog().DisableLines);
  EXPECT_FALSE(dialog().DisabledLines[2]);
}

TEST_F(ListDialog, AClickClosesFirstUnlessTheFeatureKeepsTheDialog) {
  Fill(3);
  dialog().ShowList(1);
  ClickLine(0);
  EXPECT_EQ(clicks, std::vector<int32_t>{1});
  EXPECT_FALSE(dialog().Shown);
  EXPECT_FALSE(dialog().Visible);
}

TEST_F(ListDialog, SetBoundsWhileShownKeepsBoundsHandlersAndLines) {
  Fill(3);
  dialog().ShowList(1);
  dialog().SetBounds(0, 0, 100, 100);
  EXPECT_EQ(dialog().Left, 200);
  EXPECT_EQ(dialog().Width, 300);
  EXPECT_EQ(dialog().Lines.size(), 3u);
  EXPECT_TRUE(dialog().OnLineClick);
  dialog().ShowList(2);  // shown: nothing
  EXPECT_EQ(dialog().Mode, 1);
  dialog().Close();
  dialog().SetBounds(0, 0, 100, 100);
  EXPECT_EQ(dialog().Width, 100);
  EXPECT_TRUE(dialog().Lines.empty());
  EXPECT_FALSE(dialog().OnLineClick);
}

TEST_F(ListDialog, WithoutHoverHighlightNoHoverIsReportedButClicksWork) {
  Fill(3);
  int hovers = 0;
  dialog().OnLineHover = [&hovers](int32_t) { ++hovers; };
  dialog().ShowList(1);
  const TLineBox box = dialog().LineBoxOf(1);
  MoveTo(box.Left + 2, box.Top + 2);
  Frame();
  EXPECT_EQ(hovers, 2);
  EXPECT_EQ(dialog().HoveredLine, 1);
  dialog().HoverHighlight = false;
  Frame();
  EXPECT_EQ(hovers, 2);
  dialog().CloseOnClick = false;
  ClickLine(1);
  EXPECT_EQ(clicks, std::vector<int32_t>{2});
  EXPECT_EQ(hovers, 2);
}

TEST_F(ListDialog, TheListModeScrollsRowsAndKeepsItsTextTop) {
  Fill(40);
  dialog().ShowList(2);
  EXPECT_EQ(dialog().TextTop, 90);
  EXPECT_EQ(dialog().LineHeight, 20);
  dialog().SetTextTop(10);
  EXPECT_EQ(dialog().TextTop, 90);
  TDru_ScrollBar& bar = *dialog().ScrollBar;
  EXPECT_EQ(bar.Count, 40);
  ASSERT_GT(bar.VisibleRows, 0);
  EXPECT_EQ(dialog().FirstShownLine(), 0);
  EXPECT_EQ(dialog().ShownLinesEnd(), bar.VisibleRows);
  bar.SetPosition(5);
  EXPECT_EQ(dialog().LineBoxOf(5).Top, 100 + 90);
  dialog().CloseOnClick = false;
  ClickLine(6);
  EXPECT_EQ(clicks, std::vector<int32_t>{7});
  EXPECT_EQ(dialog().LineAtPoint(dialog().LineBoxOf(5).Left, dialog().LineBoxOf(5).Top - 20), -1);
}

TEST_F(ListDialog, LinesOutsideATagListGiveNothing) {
  Fill(4);
  dialog().Tags1 = {11, 22};
  std::vector<int32_t> tags;
  dialog().OnLineClick = [&](int32_t line) {
    if (const int32_t* tag = TDru_Form::LineEntry(dialog().Tags1, line)) tags.push_back(*tag);
  };
  dialog().CloseOnClick = false;
  dialog().ShowList(1);
  ClickLine(1);
  ClickLine(3);
  EXPECT_EQ(tags, std::vector<int32_t>{22});
  EXPECT_EQ(TDru_Form::LineEntry(dialog().Tags1, 0), nullptr);
  EXPECT_EQ(TDru_Form::LineEntry(dialog().Tags1, -3), nullptr);
}

TEST_F(ListDialog, WhisperLineHandlersFindThePlayerNamedOnTheLine) {
  AddPlayer(61, "Li");
  Fill(0);
  dialog().AddLine("Li");
  dialog().AddLine("Nobody");
  dialog().AddLine("Li  " + std::string(1, '\0') + std::string(11, ' ') + "level 20");
  dialog().PickWhisperTarget(2);
  EXPECT_EQ(ControlForm->WhisperTargetId, 0);
  dialog().PickWhisperTarget(1);
  EXPECT_EQ(ControlForm->WhisperTargetId, 61);
  ControlForm->WhisperTargetId = 0;
  ASSERT_EQ(dialog().Lines.size(), 3u);
  EXPECT_EQ(dialog().Lines[2].substr(16), "level 20");
  dialog().PickWhisperTargetTrimmed(3);
  EXPECT_EQ(ControlForm->WhisperTargetId, 61);
  dialog().PickWhisperTargetTrimmed(9);  // no such line
}
