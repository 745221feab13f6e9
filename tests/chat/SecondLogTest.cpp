// The second message log: wrapping by kind, the 100-line store, the view
// following the end, the top-edge drag, the notice line's lead-ins and step
// delays driven by whole frames, and the colours of odd kinds.
#include <string>
#include <vector>

#include "ChatTestSupport.h"
#include "core/NetCommon.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/chat/Tqo_NoteForm2.h"

using namespace chat_test;

namespace {

class SecondLog : public ChatWorld {
 protected:
  SecondLog() : log(*CreateGlobalWindow(NoteForm2, "NoteForm2", true)) {}

  std::vector<std::string> Texts() const { return log.LineTexts; }

  Tqo_NoteForm2& log;
};

std::string Digits(size_t n) {
  std::string text;
  for (size_t i = 0; i < n; ++i) text += static_cast<char>('0' + i % 10);
  return text;
}

}  // namespace

TEST_F(SecondLog, StartsAtItsPlaceWithTwentySevenColumnsAndFourRows) {
  EXPECT_EQ(log.Left, 548);
  EXPECT_EQ(log.Top, 492);
  EXPECT_EQ(log.Width, 252);
  EXPECT_EQ(log.Height, 108);
  EXPECT_EQ(log.Columns, 27);
  EXPECT_EQ(log.Rows, 4);
  EXPECT_EQ(log.RowTop(0), 32);
  EXPECT_EQ(log.RowTop(3), 80);
  EXPECT_EQ(log.RowTop(4), -1);
  EXPECT_EQ(log.RowTop(-1), -1);
}

TEST_F(SecondLog, WrapsByKindWithFourBlankContinuations) {
  const std::string text = Digits(60);
  struct Case {
    uint8_t kind;
    std::vector<size_t> contentBytes;  // the text's bytes on each line
  } cases[] = {{2, {27, 23, 10}}, {9, {27, 23, 10}}, {22, {23, 19, 18}}, {10, {23, 19, 18}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    log.ClearLines();
    log.AddLine(text, c.kind, 77);
    ASSERT_EQ(log.LineCount, static_cast<int32_t>(c.contentBytes.size()));
    size_t at = 0;
    for (size_t i = 0; i < c.contentBytes.size(); ++i) {
      const std::string expected = (i == 0 ? "" : "    ") + text.substr(at, c.contentBytes[i]);
      EXPECT_EQ(log.LineTexts[i], expected) << i;
      EXPECT_EQ(log.Lines[i].Kind, c.kind);
      // Only the first line keeps the sender, and a rumour keeps none.
      EXPECT_EQ(log.Lines[i].Sender, i == 0 && c.kind != 9 ? 77 : -1);
      at += c.contentBytes[i];
    }
  }
}

TEST_F(SecondLog, NeverSplitsADoubleByteCharacter) {
  // A double-byte character whose lead byte is the 27th byte goes whole to
  // the next line.
  const std::string ch = "\xD6\xD0";
  log.AddLine(Digits(26) + ch + "abc", 0);
  ASSERT_EQ(log.LineCount, 2);
  EXPECT_EQ(log.LineTexts[0], Digits(26));
  EXPECT_EQ(log.LineTexts[1], "    " + ch + "abc");
  // Ending exactly on the last column keeps the character.
  log.ClearLines();
  log.AddLine(Digits(25) + ch + "x", 0);
  EXPECT_EQ(log.LineTexts[0], Digits(25) + ch);
  EXPECT_EQ(log.LineTexts[1], "    x");
}

TEST_F(SecondLog, BreakLengthNeverLoopsOnTinyWidths) {
  for (int32_t width : {-5, 0, 1, 4, 5}) EXPECT_EQ(Tqo_NoteForm2::BreakLength(Digits(40), width), 0) << width;
  EXPECT_EQ(Tqo_NoteForm2::BreakLength(Digits(27), 27), 0);
  EXPECT_EQ(Tqo_NoteForm2::BreakLength(Digits(28), 27), 27);
  EXPECT_EQ(Tqo_NoteForm2::BreakLength(std::string(30, '\xB0'), 27), 26);
  log.AddLine("", 0);
  EXPECT_EQ(log.LineCount, 0);
}

TEST_F(SecondLog, TheHundredAndFirstLineDropsTheFirst) {
  for (int i = 0; i < 100; ++i) log.AddLine("line " + std::to_string(i), static_cast<uint8_t>(i % 17), i);
  ASSERT_EQ(log.LineCount, 100);
  log.AddLine("last", 5, 1234);
  EXPECT_EQ(log.LineCount, 100);
  EXPECT_EQ(log.LineTexts.size(), 100u);
  EXPECT_EQ(log.LineTexts.front(), "line 1");
  EXPECT_EQ(log.Lines[0].Kind, 1);
  EXPECT_EQ(log.Lines[0].Sender, 1);
  EXPECT_EQ(log.LineTexts.back(), "last");
  EXPECT_EQ(log.Lines[99].Kind, 5);
  EXPECT_EQ(log.Lines[99].Sender, 1234);
  EXPECT_EQ(log.TopLine, 96);
}

TEST_F(SecondLog, TheViewFollowsTheEndOnlyWhileTheEndIsInView) {
  for (int i = 0; i < 10; ++i) log.AddLine("a", 0);
  EXPECT_EQ(log.TopLine, 6);
  EXPECT_EQ(log.Thumb->Top, log.Thumb->MaxPos);
  log.LineUp();
  log.LineUp();
  EXPECT_EQ(log.TopLine, 4);
  log.AddLine("b", 0);
  EXPECT_EQ(log.TopLine, 4);
  log.LineDown();
  log.LineDown();
  log.LineDown();
  log.LineDown();  // stops at the end
  EXPECT_EQ(log.TopLine, 7);
  log.AddLine("c", 0);
  EXPECT_EQ(log.TopLine, 8);
  log.ClearClick();
  EXPECT_EQ(log.LineCount, 0);
  EXPECT_EQ(log.TopLine, 0);
  EXPECT_EQ(log.Thumb->Top, log.Thumb->MinPos);
  ASSERT_EQ(log.Notices.size(), 1u);
  EXPECT_EQ(log.Notices[0].Text, "荧幕对话清除");
}

TEST_F(SecondLog, DraggingTheTopEdgeResizesBetween402And492) {
  MoveTo(600, 495);
  MenuHandler->MouseDown(0, 0, 600, 495);
  ASSERT_EQ(log.Dragging, 1);
  MenuHandler->MouseMove(0, 600, 401);  // above the highest top: ignored
  EXPECT_EQ(log.Top, 492);
  EXPECT_EQ(log.Height, 108);
  MenuHandler->MouseMove(0, 600, 402);
  EXPECT_EQ(log.Top, 402);
  EXPECT_EQ(log.Height, 198);
  EXPECT_EQ(log.Rows, 9);
  EXPECT_EQ(log.DownButton->Top, 198 - 32);
  EXPECT_EQ(log.Thumb->MaxPos, 198 - 46);
  EXPECT_EQ(ControlForm->SmallLogButton->Top, 402 - 657);
  EXPECT_EQ(ControlForm->MailBirdButton->Top, 402 - 652);
  MenuHandler->MouseMove(0, 600, 493);  // below the home top: ignored
  EXPECT_EQ(log.Height, 198);
  MenuHandler->MouseUp(0, 0, 600, 493);
  EXPECT_EQ(log.Dragging, 0);

  // The height goes to the window file and comes back.
  TNetCommon_Write out;
  log.SaveToStream(out);
  TNetCommon_Read in;
  in.SetData(out.GetData());
  log.SetLogHeight(108);
  log.LoadFromStream(in);
  EXPECT_EQ(log.Height, 198);
  EXPECT_EQ(log.Rows, 9);
}

TEST_F(SecondLog, ANoticeEntersAtTheRightEndOrSixCellsBehind) {
  log.AddNotice("abc", 0);
  EXPECT_EQ(log.Notices[0].Lead, 27);
  // A second clear while the first notice scrolls: at least six blanks.
  log.ClearClick();
  EXPECT_EQ(log.Notices[1].Lead, 6);
  log.Notices.clear();
  log.AddNotice(Digits(20), 0);
  log.NoticePos = 27 + 20 - 5;  // five bytes still to scroll
  log.AddNotice("x", 1);
  EXPECT_EQ(log.Notices[1].Lead, 22);
  EXPECT_EQ(log.Notices[1].Colour, 1);
}

TEST_F(SecondLog, SixQueuedNoticesStepEvery50MsUntilFewerThanFiveRemain) {
  for (int i = 0; i < 6; ++i) log.AddNotice("n", 0);
  // Frames without time passing move nothing.
  Frame();
  Frame();
  EXPECT_EQ(log.NoticePos, 0);
  // The first notice steps at the creation delay until it leaves.
  while (log.Notices.size() == 6) {
    Wait(101);
    Frame();
  }
  EXPECT_EQ(log.StepDelay, 50);
  struct Step {
    int64_t wait;
    int32_t pos;
  } steps[] = {{51, 1}, {30, 1}, {21, 2}, {51, 3}};
  for (const Step& s : steps) {
    Wait(s.wait);
    Frame();
    EXPECT_EQ(log.NoticePos, s.pos) << s.wait;
  }
  while (log.Notices.size() == 5) {
    Wait(51);
    Frame();
  }
  EXPECT_EQ(log.Notices.size(), 4u);
  EXPECT_EQ(log.StepDelay, 100);
  Wait(51);
  Frame();
  EXPECT_EQ(log.NoticePos, 0);  // fewer than five: 100 ms again
  Wait(50);
  Frame();
  EXPECT_EQ(log.NoticePos, 1);
}

TEST_F(SecondLog, TheNoticeLineDrawsAndStepsOnlyWhileTheWindowIsShown) {
  Frame();
  const uint64_t empty = Hash(568, 502, 216, 15);
  log.AddNotice("abcdef", 1);
  log.NoticePos = 20;
  Frame();
  EXPECT_NE(Hash(568, 502, 216, 15), empty);
  MenuHandler->SetWindowVisible(&log, false);
  Wait(500);
  Frame();
  EXPECT_EQ(log.NoticePos, 20);
  MenuHandler->SetWindowVisible(&log, true);
  Frame();
  EXPECT_EQ(log.NoticePos, 21);
}

TEST_F(SecondLog, OddKindsDrawLikeKindZero) {
  log.AddLine("abc", 0);
  Frame();
  const uint64_t kindZero = Hash(568, 524, 200, 16);
  log.ClearLines();
  log.AddLine("abc", 200);
  Frame();
  EXPECT_EQ(Hash(568, 524, 200, 16), kindZero);
  log.ClearLines();
  log.AddLine("abc", 17);
  Frame();
  EXPECT_EQ(Hash(568, 524, 200, 16), kindZero);
  log.ClearLines();
  log.AddLine("abc", 21);
  Frame();
  EXPECT_NE(Hash(568, 524, 200, 16), kindZero);
}
