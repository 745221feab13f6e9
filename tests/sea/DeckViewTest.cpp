// The deck view's tables: the deck scene of each ship kind, the hot spots
// under the mouse and the places of the deck fires.
#include <gtest/gtest.h>

#include <algorithm>

#include "sea/model/DeckView.h"

namespace {

TEST(DeckView, DeckSceneByKind) {
  const uint16_t expected[] = {0, 9903, 9903, 9902, 9902, 9902, 9902, 9903, 9903, 0};
  for (uint8_t k = 0; k <= 9; ++k) EXPECT_EQ(DeckSceneOfKind(k), expected[k]) << int(k);
}

TEST(DeckView, HotSpotsByKindWithRightAndBottomEdgesOutside) {
  struct TCase {
    uint8_t Kind;
    int32_t X, Y;
    bool Over;
  };
  const TCase cases[] = {
      {1, 423, 818, true},   {2, 571, 889, true},   {7, 572, 850, false}, {1, 500, 890, false},
      {7, 1460, 600, true},  {8, 1460, 600, false}, {1, 1057, 351, false}, {3, 1057, 351, true},
      {6, 1769, 559, true},  {4, 1770, 500, false}, {5, 1400, 250, true},  {0, 423, 818, false},
  };
  for (const TCase& c : cases) EXPECT_EQ(IsOverDeckSpot(c.Kind, c.X, c.Y), c.Over) << int(c.Kind) << " " << c.X << "," << c.Y;
}

TEST(DeckView, DeckFiresOfEachKind) {
  const auto large = DeckFirePlaces(4);
  ASSERT_EQ(large.size(), 28u);
  EXPECT_EQ(std::count_if(large.begin(), large.end(), [](const TDeckFirePlace& f) { return f.Kind == 1; }), 18);
  EXPECT_EQ(large.front(), (TDeckFirePlace{1, 223 - 125, 390 - 195}));
  EXPECT_EQ(large[17], (TDeckFirePlace{1, 787 - 125, 283 - 195}));
  EXPECT_EQ(large[18], (TDeckFirePlace{2, 840 - 115, 530 - 205}));
  EXPECT_EQ(large.back(), (TDeckFirePlace{2, 1107 - 115, 480 - 205}));
  const auto small = DeckFirePlaces(2);
  ASSERT_EQ(small.size(), 14u);
  EXPECT_EQ(small.back(), (TDeckFirePlace{1, 885 - 125, 372 - 195}));
  EXPECT_EQ(DeckFirePlaces(1), small);
  EXPECT_TRUE(DeckFirePlaces(7).empty());
  EXPECT_TRUE(DeckFirePlaces(8).empty());
  EXPECT_TRUE(DeckFirePlaces(0).empty());
}

}  // namespace
