// The text boxes: the mail and flower memo's line rule (pieces of 24
// bytes, a double-byte character finishing a piece, hard breaks, half a
// character dropped), its capacity, the joined lines, typing and the
// caret's row while the owner scrolls, and the width-following memo of the
// lantern window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "platform/Input.h"
#include "support/ScreenInput.h"
#include "ui/Tqo_Form.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/TZil_Memo.h"
#include "ui/Tux_AirLightMemo.h"
#include "ui/Tux_GeneralMemo.h"
#include "ui/Tux_Memo.h"

namespace {

std::vector<char> Terminators(const TZil_Memo& memo) { return memo.Terminators; }

struct CutCase {
  const char* name;
  std::string text;
  std::vector<std::string> lines;
  std::vector<char> terminators;
};

class MemoCuts : public ::testing::TestWithParam<CutCase> {};

TEST_P(MemoCuts, SetTextCutsPiecesOf24BytesAndBreaksAtCarriageReturns) {
  const CutCase& c = GetParam();
  TZil_Memo memo;
  memo.SetText(c.text);
  EXPECT_EQ(memo.Lines, c.lines);
  EXPECT_EQ(Terminators(memo), c.terminators);
  EXPECT_EQ(memo.CaretPos(), 0u) << "the caret starts at the text's start";
  EXPECT_EQ(memo.FirstLine, 0);
}

const std::string k23(23, 'a');
const std::string k24(24, 'b');
INSTANTIATE_TEST_SUITE_P(
    Cases, MemoCuts,
    ::testing::Values(
        CutCase{"Empty", "", {""}, {'\r'}},
        CutCase{"Short", "abc", {"abc"}, {'\r'}},
        CutCase{"Exactly24", k24, {k24}, {'\r'}},
        CutCase{"TwentyFiveIsTwoPieces", k24 + "c", {k24, "c"}, {' ', '\r'}},
        CutCase{"ADoubleByteCharacterFinishesAPiece", k23 + "好x", {k23 + "好", "x"}, {' ', '\r'}},
        CutCase{"HardBreaks", "ab\rcd\r\nef\ngh", {"ab", "cd", "ef", "gh"}, {'\r', '\r', '\r', '\r'}},
        CutCase{"AFullLineBeforeABreakAddsNoEmptyLine", k24 + "\rz", {k24, "z"}, {'\r', '\r'}},
        CutCase{"ABreakAtTheEndLeavesAnEmptyLine", "ab\r", {"ab", ""}, {'\r', '\r'}},
        CutCase{"DoubleBytesAfterOneLetterCutAt25", "a" + std::string("好好好好好好好好好好好好好"),
                {"a" + std::string("好好好好好好好好好好好好"), "好"}, {' ', '\r'}},
        CutCase{"AHalfCharacterAtTheEndIsDropped", "ab\xC4", {"ab"}, {'\r'}},
        CutCase{"ALeadByteBeforeABreakIsDroppedAndTheBreakKept", "a\xC4\rb", {"a", "b"}, {'\r', '\r'}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Memo, ItsLinesFollowItsWidth) {
  TZil_Memo mail;
  mail.SetBounds(0, 0, 201, 153);
  EXPECT_EQ(mail.LineBytes, 24) << "the mail windows' memo";
  TZil_Memo flower;
  flower.SetBounds(30, 90, 540, 100);
  EXPECT_EQ(flower.LineBytes, 66);
  flower.SetText(std::string(66, 'a') + "bc");
  EXPECT_EQ(flower.Lines, (std::vector<std::string>{std::string(66, 'a'), "bc"}));
}

TEST(Memo, ScrollingLeavesTheCaretOnItsTextLine) {
  TZil_Memo memo;
  memo.SetVisibleLines(4);
  memo.SetText("1\r2\r3\r4\r5\r6");
  memo.CaretToEnd();
  EXPECT_EQ(memo.CaretLine(), 5);
  EXPECT_EQ(memo.FirstLine, 2) << "the caret's line is brought into view";
  EXPECT_EQ(memo.CaretRow(), 3);
  memo.ScrollTo(1);
  EXPECT_EQ(memo.CaretLine(), 5);
  EXPECT_EQ(memo.CaretRow(), 4) << "scrolled up, the caret's screen row moves down";
  memo.ScrollTo(99);
  EXPECT_EQ(memo.FirstLine, 5);
  memo.ScrollTo(-3);
  EXPECT_EQ(memo.FirstLine, 0);
}

TEST(Memo, TheGeneralMemoCutsItsLinesAtItsWidth) {
  Tux_GeneralMemo memo;
  memo.SetBounds(0, 0, 80, 40);  // 10 bytes a line
  const std::string wish = std::string(25, 'w');
  memo.SetText("ab\r" + wish);
  EXPECT_EQ(memo.Lines, (std::vector<std::string>{"ab", std::string(10, 'w'), std::string(10, 'w'), "wwwww"}));
  memo.CaretToEnd();
  EXPECT_EQ(memo.CaretLine(), 3);
  EXPECT_EQ(memo.CaretColumn(), 5);
  memo.SetText(std::string(400, 'q'));
  EXPECT_EQ(memo.Text().size(), 400u) << "no capacity of its own";
  memo.Clear();
  EXPECT_EQ(memo.Lines, std::vector<std::string>{""});
  EXPECT_EQ(memo.CaretPos(), 0u);
}

// Memos held by a shown window, pressed and typed into through the window
// manager.
class MemoInWindow : public command_test::CommandWorld {
 protected:
  MemoInWindow() {
    window.SetBounds(100, 100, 300, 200);
    MenuHandler->AddWindow(&window);
    MenuHandler->SetWindowVisible(&window, true);
  }
  Tqo_Form window;
};

TEST_F(MemoInWindow, TheOwnersHearOfPressesAndInput) {
  int pressed = 0, input = 0;
  auto* flower = new Tux_Memo(&window);
  flower->SetBounds(10, 10, 100, 40);
  flower->OnPressed = [&](Tqo_GrBasic*) { ++pressed; };
  testing_support::ClickIn(*flower, 5, 5);
  EXPECT_EQ(pressed, 1);
  auto* lantern = new Tux_AirLightMemo(&window);
  lantern->SetBounds(10, 100, 100, 40);
  lantern->OnInput = [&](Tqo_GrBasic*) { ++input; };
  testing_support::ClickIn(*lantern, 5, 5);
  EXPECT_EQ(MenuHandler->FocusWidget, lantern) << "the press focuses the memo";
  MenuHandler->KeyPress("a");
  uint16_t key = platform::VK_LEFT;
  MenuHandler->KeyDown(key, 0);
  EXPECT_EQ(input, 3);
  EXPECT_EQ(lantern->Text(), "a");
  EXPECT_EQ(pressed, 1) << "the flower's memo heard none of the lantern's";
}

// A mail's memo in the window: pressed first, so the keys go to it.
TZil_Memo& FocusedMailMemo(Tqo_Form& window) {
  auto* memo = new TZil_Memo(&window);
  memo->SetBounds(10, 10, 201, 153);
  testing_support::ClickCentreOf(*memo);
  EXPECT_EQ(MenuHandler->FocusWidget, memo) << "the press focuses the memo";
  return *memo;
}

TEST_F(MemoInWindow, TheCapacityHolds225BytesWhateverIsGivenOrTyped) {
  TZil_Memo& memo = FocusedMailMemo(window);
  memo.SetText(std::string(300, 'x'));
  EXPECT_EQ(memo.Text().size(), 225u);
  memo.CaretToEnd();
  EXPECT_FALSE(memo.InsertText("y"));
  MenuHandler->KeyPress("y");
  EXPECT_EQ(memo.Text().size(), 225u);
  memo.SetText(std::string(224, 'x'));
  memo.CaretToEnd();
  MenuHandler->KeyPress("好");
  EXPECT_EQ(memo.Text().size(), 224u) << "a double-byte character past the capacity is refused whole";
  MenuHandler->KeyPress("z");
  EXPECT_EQ(memo.Text().size(), 225u);
}

TEST_F(MemoInWindow, TypingEnterAndBackspaceKeepTheLinesAndTheCaret) {
  TZil_Memo& memo = FocusedMailMemo(window);
  memo.SetVisibleLines(2);
  for (const char* c : {"a", "b"}) MenuHandler->KeyPress(c);
  uint16_t key = platform::VK_RETURN;
  MenuHandler->KeyDown(key, 0);
  MenuHandler->KeyPress("好");
  EXPECT_EQ(memo.Lines, (std::vector<std::string>{"ab", "好"}));
  EXPECT_EQ(memo.CaretLine(), 1);
  EXPECT_EQ(memo.CaretColumn(), 2);
  key = platform::VK_BACK;
  MenuHandler->KeyDown(key, 0);
  EXPECT_EQ(memo.Text(), "ab\r") << "Backspace takes the whole character";
  key = platform::VK_BACK;
  MenuHandler->KeyDown(key, 0);
  EXPECT_EQ(memo.Lines, std::vector<std::string>{"ab"});
  memo.ReadOnly = true;
  MenuHandler->KeyPress("c");
  EXPECT_EQ(memo.Text(), "ab");
}

TEST_F(MemoInWindow, TheJoinedLinesLeaveOutEveryTerminator) {
  TZil_Memo& memo = FocusedMailMemo(window);
  for (const char* c : {"a", "b", "c"}) MenuHandler->KeyPress(c);
  uint16_t key = platform::VK_RETURN;
  MenuHandler->KeyDown(key, 0);
  for (const char* c : {"d", "e", "f"}) MenuHandler->KeyPress(c);
  EXPECT_EQ(memo.Lines, (std::vector<std::string>{"abc", "def"}));
  EXPECT_EQ(memo.JoinedLines(), "abcdef") << "two typed lines of three letters are the six letters";
  memo.SetText(std::string(24, 'x') + "yz");
  EXPECT_EQ(memo.Terminators, (std::vector<char>{' ', '\r'}));
  EXPECT_EQ(memo.JoinedLines(), std::string(24, 'x') + "yz") << "a cut adds no blank to the text";
}

}  // namespace
