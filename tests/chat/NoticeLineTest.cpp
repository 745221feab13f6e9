// The notice line: where a notice enters, how the marquee steps, the step
// interval by the queue, the pieces it draws and when it draws nothing.
#include "ChatTestSupport.h"
#include "core/GameTickMs.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "windows/chat/Tqo_NoteForm.h"

using namespace chat_test;

namespace {

// The notice line's pixels: the row of the 31 cells at the window's top.
constexpr int32_t kLineLeft = 20;
constexpr int32_t kLineTop = 64 + 10;
constexpr int32_t kLineWidth = 31 * 8;
constexpr int32_t kLineHeight = 15;

}  // namespace

TEST_F(ChatWorld, ANoticeEntersAtTheRightEndOrBehindThePendingOnes) {
  struct Case {
    int pending;  // bytes of the first notice still to scroll, its lead included
    int lead;     // the second notice's lead
  } cases[] = {{40, 6}, {31, 6}, {30, 6}, {25, 6}, {10, 21}, {1, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pending);
    TNoteLog& notes = Notes();
    notes.Notices.clear();
    notes.AddSystemMessage(std::string(20, 'a'), 0);
    ASSERT_EQ(notes.Notices[0].Lead, 31);  // the first notice into an empty queue
    notes.ScrollPos = 31 + 20 - c.pending;
    notes.AddSystemMessage("b", 1);
    EXPECT_EQ(notes.Notices[1].Lead, c.lead);
    EXPECT_EQ(notes.SystemMessages[1].Colour, 1);
  }
}

TEST_F(ChatWorld, ADoubleByteCharacterMovesOnAfterTwoStepIntervals) {
  Tqo_NoteForm& log = Log();
  TNoteLog& notes = Notes();
  notes.AddSystemMessage("中x", 0);
  notes.ScrollPos = notes.Notices[0].Lead;  // the lead has scrolled out
  notes.LastStepTime = static_cast<uint32_t>(GameTickMs());
  Wait(101);
  log.ScrollNotices(nullptr);
  EXPECT_EQ(notes.ScrollPos, 31);  // one interval: a single byte would have moved
  Wait(100);
  log.ScrollNotices(nullptr);
  EXPECT_EQ(notes.ScrollPos, 33);
  Wait(101);
  log.ScrollNotices(nullptr);  // "x": the last byte scrolls out, the notice leaves
  EXPECT_TRUE(notes.Notices.empty());
  EXPECT_EQ(notes.ScrollPos, 0);
}

TEST_F(ChatWorld, TheStepIntervalFollowsTheNoticesLeft) {
  struct Case {
    int left;
    int interval;
  } cases[] = {{0, 100}, {4, 100}, {5, 50}, {9, 50}, {10, 20}, {14, 20}, {15, 10}, {20, 10}, {21, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left);
    Tqo_NoteForm& log = Log();
    TNoteLog& notes = Notes();
    notes.Notices.clear();
    notes.StepInterval = 7;
    for (int i = 0; i <= c.left; ++i) notes.AddSystemMessage("n", 0);
    notes.ScrollPos = notes.Notices[0].Lead;  // at the last byte
    Wait(1000);
    log.ScrollNotices(nullptr);
    EXPECT_EQ(static_cast<int>(notes.Notices.size()), c.left);
    EXPECT_EQ(notes.StepInterval, c.interval);
  }
}

TEST_F(ChatWorld, PiecesNeverEndInHalfACharacter) {
  struct Case {
    std::string text;
    int n;
    std::string piece;
  } cases[] = {
      {"abc", 5, "abc"},         {"abc", 2, "ab"},       {"abc", 0, ""},          {"abc", -3, ""},
      {"a中b", 2, "a"},          {"a中b", 3, "a中"},     {"中文", 3, "中"},       {"ab\xB0", 3, "ab"},
      {"ab\xB0", 9, "ab"},       {"\xB0", 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + " " + std::to_string(c.n));
    EXPECT_EQ(Tqo_NoteForm::CopyChars(c.text, c.n), c.piece);
  }
}

TEST_F(ChatWorld, TheMarqueeIsDrawnOnlyWhileTheNoticeLineSwitchIsOn) {
  TNoteLog& notes = Notes();
  notes.AddSystemMessage("通知", 0);
  notes.ScrollPos = 25;  // the text stands six cells from the left edge
  for (bool on : {false, true}) {
    SCOPED_TRACE(on);
    GameSet->OptionSwitches[Tqo_GameSet::kNoticeLineSwitch - 1] = on ? 1 : 0;
    Frame();
    EXPECT_EQ(LitPixels(kLineLeft, kLineTop, kLineWidth, kLineHeight) > 0, on);
  }
  // The marquee steps whether it is drawn or not.
  GameSet->OptionSwitches[Tqo_GameSet::kNoticeLineSwitch - 1] = 0;
  notes.LastStepTime = static_cast<uint32_t>(GameTickMs());
  Wait(500);
  Frame();
  EXPECT_EQ(notes.ScrollPos, 26);
}

TEST_F(ChatWorld, AColourIndexOutsideTheTableDrawsAsIndexZero) {
  TNoteLog& notes = Notes();
  uint64_t drawn[2] = {};
  int i = 0;
  for (int colour : {0, 7}) {
    notes.Notices.clear();
    notes.AddSystemMessage("notice", colour);
    notes.ScrollPos = 20;
    Frame();
    drawn[i++] = Hash(kLineLeft, kLineTop, kLineWidth, kLineHeight);
  }
  EXPECT_EQ(drawn[1], drawn[0]);
  EXPECT_EQ(notes.SystemMessages[0].Colour, 7);  // kept as posted
}

TEST_F(ChatWorld, LaterNoticesFollowWithTheirLeadAndTheLineStopsAtItsEnd) {
  TNoteLog& notes = Notes();
  notes.AddSystemMessage("aaaa", 0);    // lead 31
  notes.AddSystemMessage("bbbbbbbb", 0);  // 35 pending: lead 6
  notes.AddSystemMessage("cccc", 0);
  ASSERT_EQ(notes.Notices[1].Lead, 6);
  notes.ScrollPos = 31;  // "aaaa" at the left edge, "bbbbbbbb" 10 cells in
  Frame();
  // The first notice in cells 0-3, the second in cells 10-17, the third
  // from cell 24 up to the line's end.
  EXPECT_GT(LitPixels(kLineLeft, kLineTop, 4 * 8, kLineHeight), 0);
  EXPECT_EQ(LitPixels(kLineLeft + 4 * 8, kLineTop, 6 * 8, kLineHeight), 0);
  EXPECT_GT(LitPixels(kLineLeft + 10 * 8, kLineTop, 8 * 8, kLineHeight), 0);
  EXPECT_EQ(LitPixels(kLineLeft + 18 * 8, kLineTop, 6 * 8, kLineHeight), 0);
  EXPECT_GT(LitPixels(kLineLeft + 24 * 8, kLineTop, 4 * 8, kLineHeight), 0);
  EXPECT_EQ(LitPixels(kLineLeft + 31 * 8, kLineTop, 20, kLineHeight), 0);
}
