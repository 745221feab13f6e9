// The floating number over the sea-zone equipment: its digits sit from the
// units at x + 60 leftwards, the place 10^i starting its bounce i steps in;
// the bounce advances one step per drawn frame and rests at the last, and
// the number is finished two seconds after its first drawing; a new start
// restarts it at once.
#include <gtest/gtest.h>

#include <vector>

#include "core/Lifetime.h"
#include "sea/model/TGYT_HitNumJump.h"
#include "session/Tqo_GameSet.h"
#include "support/RecordingSink.h"
#include "support/TestSupport.h"

namespace hit_num_jump_test {

using character_test::RecordingSink;

class HitNumbers : public ::testing::Test {
 protected:
  // One drawn frame: the keyed digit cells drawn, as (x, y, digit).
  struct TCell {
    int32_t X, Y, Digit;
    bool operator==(const TCell&) const = default;
  };
  std::vector<TCell> Frame(TGYT_HitNumJump& n) {
    sink.calls.clear();
    n.Draw();
    std::vector<TCell> cells;
    for (const auto& c : sink.calls)
      if (c.Routine == "keyed") cells.push_back({c.X, c.Y, c.Source.Top / 15 - 2});
    return cells;
  }
  testing_support::ScopedFakeClock clock;
  RecordingSink sink;
  TScopedDrawSink scoped{sink};
};

TEST_F(HitNumbers, ASingleDigitRestsFiveFramesThenBouncesAndRests) {
  TGYT_HitNumJump n;
  n.Start(7, 1000, 500);
  EXPECT_EQ(n.DigitCount, 1);
  std::vector<int32_t> rise;
  for (int i = 0; i < 24; ++i) {
    const std::vector<TCell> cells = Frame(n);
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0].X, 1060);
    EXPECT_EQ(cells[0].Digit, 7);
    rise.push_back(500 - cells[0].Y);
    clock->Advance(20);
  }
  const std::vector<int32_t> expected = {0,  0,  0,  0,  0,  5,  15, 25, 35, 45, 50, 45,
                                         35, 25, 15, 5,  10, 20, 25, 20, 10, 0,  0,  0};
  EXPECT_EQ(rise, expected) << "one step per drawn frame, resting after the last";
}

TEST_F(HitNumbers, FiveDigitsSitFromXToXPlus60AndStartTheirBouncesInTurn) {
  TGYT_HitNumJump n;
  n.Start(25000, 100, 200);
  EXPECT_EQ(n.DigitCount, 5);
  std::vector<TCell> first = Frame(n);
  // Drawn from the leading digit to the units.
  EXPECT_EQ(first, (std::vector<TCell>{{100, 200, 2}, {115, 200, 5}, {130, 200, 0}, {145, 200, 0}, {160, 200, 0}}));
  // The ten-thousands digit started four steps in: it rises after one frame;
  // the units after five.
  std::vector<TCell> second = Frame(n);
  EXPECT_EQ(second[0].Y, 195);
  EXPECT_EQ(second[4].Y, 200);
  for (int i = 0; i < 3; ++i) Frame(n);
  EXPECT_EQ(Frame(n)[4].Y, 195) << "the units leave after five frames";
}

TEST_F(HitNumbers, ZeroShowsOneDigitAndValuesOutsideSixDigitsAreHeld) {
  TGYT_HitNumJump n;
  n.Start(0, 0, 0);
  EXPECT_EQ(Frame(n), (std::vector<TCell>{{60, 0, 0}}));
  n.Start(1234567, 0, 0);
  EXPECT_EQ(n.Value, 999999);
  EXPECT_EQ(n.DigitCount, 6);
  // The sixth place sits at x - 15 and starts five steps in: 5 px up.
  EXPECT_EQ(Frame(n).front(), (TCell{-15, -5, 9}));
  n.Start(-5, 0, 0);
  EXPECT_EQ(n.Value, 0);
}

TEST_F(HitNumbers, TheNumberFinishesTwoSecondsAfterItsFirstDrawingAndRestartsAtOnce) {
  TGYT_HitNumJump n;
  // A drawing before any start shows nothing and finishes after two seconds.
  EXPECT_TRUE(Frame(n).empty());
  clock->Advance(2001);
  EXPECT_TRUE(Frame(n).empty());
  EXPECT_TRUE(n.Finished);

  n.Start(42, 10, 10);
  EXPECT_FALSE(n.Finished);
  clock->Advance(5000);
  EXPECT_EQ(Frame(n).size(), 2u) << "the clock starts at the first drawing";
  clock->Advance(2000);
  EXPECT_EQ(Frame(n).size(), 2u) << "still within the two seconds";
  clock->Advance(1);
  EXPECT_TRUE(Frame(n).empty());
  EXPECT_TRUE(n.Finished);
  EXPECT_TRUE(Frame(n).empty());

  // A new start while one runs restarts it with the new value.
  n.Start(5, 10, 10);
  Frame(n);
  clock->Advance(1000);
  n.Start(9, 10, 10);
  clock->Advance(1500);
  EXPECT_EQ(Frame(n), (std::vector<TCell>{{70, 10, 9}}));
  clock->Advance(1500);
  EXPECT_EQ(Frame(n).size(), 1u);
}

TEST_F(HitNumbers, TheTextSwitchDrawsTheDigitsAsRedText) {
  CreateGlobal(StageLifetime(), GameSet, "GameSet");
  GameSet->SetDefaults();
  GameSet->OptionSwitches[Tqo_GameSet::kPictureNumbersSwitch - 1] = 0;
  TGYT_HitNumJump n;
  n.Start(31, 200, 300);
  sink.calls.clear();
  n.Draw();
  ASSERT_EQ(sink.calls.size(), 2u);
  EXPECT_EQ(sink.calls[0].Routine, "text");
  EXPECT_EQ(sink.calls[0].Text, "3");
  EXPECT_EQ(sink.calls[0].X, 245);
  EXPECT_EQ(sink.calls[0].Colour, 0xF800);
  EXPECT_EQ(sink.calls[0].LineHeight, 15);
  EXPECT_EQ(sink.calls[1].Text, "1");
  EXPECT_EQ(sink.calls[1].X, 260);
  StageLifetime().End();
}

}  // namespace hit_num_jump_test
