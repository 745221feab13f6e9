#include <gtest/gtest.h>

#include "battle/screen/SegmentBar.h"

TEST(SegmentBar, TheStepIsTheNearestWholeShareAndTheCountIsCapped) {
  struct Case {
    int32_t maxValue, value, count;
  } cases[] = {{0, 5, 5}, {100, 1000, 35}, {35, 10, 10}, {70, 10, 5}, {87, 10, 5}, {88, 10, 3}, {350, -4, 0}};
  for (const Case& c : cases) EXPECT_EQ(SegmentCount(c.maxValue, c.value), c.count) << c.maxValue << " " << c.value;
}

TEST(SegmentBar, TheBarSitsAboveAndLeftOfThePointGivenYFirst) {
  using P = TSegmentBarPiece;
  EXPECT_EQ(SegmentBarPieces(35, 0, 20, 300, 400), (std::vector<P>{{"Chip2", 382, 184, 3, 20, 11, 799}}));
  EXPECT_EQ(SegmentBarPieces(35, 1, 20, 300, 400), (std::vector<P>{{"Chip2", 382, 188, 3, 20, 15, 799}}));
  EXPECT_EQ(SegmentBarPieces(35, 2, 20, 300, 400),
            (std::vector<P>{{"Bar1", 378, 185, 10, 46, 9, 0}, {"Bar1", 383, 187, 6, 21, 0, 5}}));
}
