#include <gtest/gtest.h>

#include "core/Scramble.h"
#include "support/TestSupport.h"
#include "text/DGL_DirtyWord.h"

using testing_support::Hex;
using testing_support::TempDir;

TEST(DirtyWord, LoadsScrambledLinesInOrder) {
  TempDir dir;
  std::string file = ScrambleText("bad") + "\r\n" + ScrambleText("") + "\r\n" + ScrambleText("坏蛋") + "\n" +
                     ScrambleText("Case");
  dir.Write("Dat/DirtyWord.Dat", file);
  DGL_DirtyWord list;
  list.LoadFromFile(dir.File("dat\\dirtyword.dat"));
  ASSERT_EQ(list.Words().size(), 4u);
  EXPECT_EQ(list.Words()[0], "bad");
  EXPECT_EQ(list.Words()[1], "");
  EXPECT_EQ(list.Words()[2], "坏蛋");

  struct Case {
    std::string text;
    bool dirty;
  } cases[] = {
      {"a bad name", true},
      {"BAD", false},           // case-sensitive
      {"case", false},
      {"Case", true},
      {"好人", false},
      {"你是坏蛋吗", true},
      {"", false},              // the empty word never matches
  };
  for (const Case& c : cases) EXPECT_EQ(list.HasDirtyWord(c.text), c.dirty) << c.text;

  DGL_DirtyWord missing;
  missing.LoadFromFile(dir.File("nothing.dat"));
  EXPECT_TRUE(missing.Words().empty());
}

TEST(DirtyWord, MatchesAcrossDoubleByteBoundaries) {
  DGL_DirtyWord list;
  // The second byte of one character and the first byte of the next.
  list.Add(Hex("FA BC"));
  EXPECT_TRUE(list.HasDirtyWord("国家"));  // B9 FA BC D2
  EXPECT_FALSE(list.HasDirtyWord("国"));
}

TEST(Scramble, NeverMakesLineEndsFromText) {
  for (int b = 0x20; b < 0x100; ++b) {
    std::string s = ScrambleText(std::string(1, static_cast<char>(b)));
    EXPECT_NE(s[0], '\n');
    EXPECT_NE(s[0], '\r');
    EXPECT_EQ(UnscrambleText(s), std::string(1, static_cast<char>(b)));
  }
}
