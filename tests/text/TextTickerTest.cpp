// The right-to-left ticker's shared rules: where a text enters, how the
// running text steps, which whole characters fit, and which pieces a line
// of cells shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TextTicker.h"

namespace {

struct TQueued {
  std::string Text;
  int32_t Lead;
};

struct TShown {
  size_t Line;
  std::string Piece;
  int32_t Cell;
  bool operator==(const TShown&) const = default;
};

std::vector<TShown> Shown(const std::vector<TQueued>& queue, int32_t position, int32_t cells) {
  std::vector<TShown> shown;
  LayOutTicker(
      position, cells,
      [&queue](size_t i, std::string_view& text, int32_t& lead) {
        if (i >= queue.size()) return false;
        text = queue[i].Text;
        lead = queue[i].Lead;
        return true;
      },
      [&shown](size_t i, std::string_view piece, int32_t cell) { shown.push_back({i, std::string(piece), cell}); });
  return shown;
}

}  // namespace

TEST(TextTicker, ANewTextFollowsAtLeastSixBlanksBehindAndNeverEntersInsideTheLine) {
  struct Case {
    int64_t queued;
    int32_t position;
    int32_t lead;
  } cases[] = {
      {0, 0, 29},        // an empty queue: enters at the right end
      {39, 34, 24},      // a 10-byte text 5 bytes from its end
      {39, 10, 6},       // far behind: six blanks
      {39, 39, 29},      // the queue just ran out
      {1000, 0, 6},      //
      {0, 500, 255},     // never more than a byte holds
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.queued);
    EXPECT_EQ(TickerLead(c.queued, c.position, 29), c.lead);
  }
}

TEST(TextTicker, ASingleByteCharacterStepsAfterOneIntervalADoubleByteOneAfterTwo) {
  int32_t position = 2;  // past the two blanks: at "a"
  uint32_t last = 1000;
  EXPECT_FALSE(StepTicker("a\xD6\xD0", 2, position, last, 1250, 250));
  EXPECT_EQ(position, 2) << "not more than 250 ms yet";
  EXPECT_FALSE(StepTicker("a\xD6\xD0", 2, position, last, 1251, 250));
  EXPECT_EQ(position, 3);
  EXPECT_EQ(last, 1251u);
  EXPECT_FALSE(StepTicker("a\xD6\xD0", 2, position, last, 1251 + 251, 250));
  EXPECT_EQ(position, 3) << "a double-byte character waits two intervals";
  EXPECT_TRUE(StepTicker("a\xD6\xD0", 2, position, last, 1251 + 501, 250));
  EXPECT_EQ(position, 5) << "it moves on by both its bytes and the text has run out";
  int32_t blank = 0;
  uint32_t blankLast = 0;
  EXPECT_FALSE(StepTicker("\xD6\xD0", 1, blank, blankLast, 101, 100));
  EXPECT_EQ(blank, 1) << "a lead-in blank is a single-byte cell";
}

TEST(TextTicker, ClippingKeepsWholeCharacters) {
  struct Case {
    const char* text;
    int32_t n;
    const char* clipped;
  } cases[] = {
      {"abc", 3, "abc"},           {"abc", 9, "abc"},    {"abc", 0, ""},   {"abc", -4, ""},
      {"a\xD6\xD0z", 2, "a"},      {"a\xD6\xD0z", 3, "a\xD6\xD0"},          {"\xD6\xD0", 1, ""},
      {"ab\xD6", 3, "ab\xD6"},  // a text of at most n bytes is taken whole
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(std::string(ClipTickerText(c.text, c.n)), c.clipped);
  }
}

TEST(TextTicker, TheLineShowsTheFirstTextFromItsBlanksOrItsPositionAndTheNextBehindIt) {
  const std::vector<TQueued> queue = {{"0123456789", 29}, {"abcdefghij", 6}, {"later", 6}};
  // The first text enters at the right end; the second follows six cells
  // behind its end, cut where the line ends.
  EXPECT_EQ(Shown(queue, 0, 29), (std::vector<TShown>{{0, "", 29}}));
  EXPECT_EQ(Shown(queue, 25, 29), (std::vector<TShown>{{0, "0123456789", 4}, {1, "abcdefghi", 20}}));
  // Past its blanks the first text loses what scrolled off; the room left
  // shrinks by the end cell of each text drawn.
  EXPECT_EQ(Shown(queue, 33, 29), (std::vector<TShown>{{0, "456789", 0}, {1, "abcdefghij", 12}, {2, "", 28}}));
  EXPECT_EQ(Shown(queue, 38, 29), (std::vector<TShown>{{0, "9", 0}, {1, "abcdefghij", 7}, {2, "later", 23}}));
}
