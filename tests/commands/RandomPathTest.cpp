// The wandering figure: its graph, its legs on the game clock, its random
// choices and the frame flip.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "core/GameTickMs.h"
#include "core/ProgramRandom.h"
#include "support/TestSupport.h"
#include "windows/assistant/Tqo_RandomPath.h"

namespace {

using Position = std::pair<int32_t, int32_t>;

class RandomPath : public ::testing::Test {
 protected:
  ~RandomPath() override { SetProgramRandomHook(nullptr); }
  // The next draws of the random source, in order.
  void Draws(std::vector<int32_t> values) {
    SetProgramRandomHook([values, i = size_t{0}](int32_t range) mutable {
      int32_t v = i < values.size() ? values[i++] : 0;
      EXPECT_LT(v, range);
      return v;
    });
  }
  // The walker on the leg from `from` to `to`, begun now.
  void OnLeg(int32_t from, int32_t to) {
    walker.From = from;
    walker.Target = to;
    walker.SegmentStart = walker.LastFlip = GameClockMs();
    walker.X = walker.Nodes[from].NodeX;
    walker.Y = walker.Nodes[from].NodeY;
  }
  Position NodeAt(int32_t n) const { return {walker.Nodes[n].NodeX, walker.Nodes[n].NodeY}; }

  testing_support::ScopedFakeClock clock_;
  Tqo_RandomPath walker;
};

}  // namespace

TEST_F(RandomPath, TheGraphIsSymmetricAndOnlyNodeZeroIsADeadEnd) {
  ASSERT_EQ(walker.NodeCount, 16);
  for (int32_t n = 0; n < 16; ++n) {
    const auto& node = walker.Nodes[n];
    EXPECT_EQ(node.NeighbourCount == 1, n == 0) << n;
    for (int32_t i = 0; i < 4; ++i) {
      const int32_t m = node.Neighbours[i];
      if (i >= node.NeighbourCount) {
        EXPECT_EQ(m, 0) << n;
        continue;
      }
      const auto& back = walker.Nodes[m];
      int32_t found = 0;
      for (int32_t j = 0; j < back.NeighbourCount; ++j) found += back.Neighbours[j] == n;
      EXPECT_EQ(found, 1) << n << " -> " << m;
    }
  }
  EXPECT_EQ(NodeAt(9), Position(28, 64));
  EXPECT_EQ(walker.Speed, 0.0f);
  EXPECT_EQ(walker.Frame, 0);
}

TEST_F(RandomPath, StartStandsOnARandomNodeHeadingToOneOfItsNeighbours) {
  Draws({9, 2});
  walker.Start();
  EXPECT_EQ(walker.From, 9);
  EXPECT_EQ(walker.Target, 11);
  EXPECT_EQ(walker.GetPosition(), NodeAt(9));
  EXPECT_EQ(walker.SegmentStart, GameClockMs());
  EXPECT_EQ(walker.LastFlip, GameClockMs());
}

TEST_F(RandomPath, AVerticalLegAtTheHostsSpeedIsTwoFifthsDoneAfterTwoSeconds) {
  Draws({0, 0});
  walker.Start();
  ASSERT_EQ(walker.Target, 1);
  walker.Speed = 0.004f;
  clock_->Advance(2000);
  walker.Step();
  EXPECT_EQ(walker.GetPosition(), Position(43, 23));
  EXPECT_EQ(walker.Target, 1);  // still under way: dx is 0, only y decides
  clock_->Advance(2499);
  walker.Step();
  EXPECT_EQ(walker.GetPosition(), Position(43, 33));
  EXPECT_EQ(walker.From, 0);  // 17.996 pixels: on the node's pixel, not yet arrived
  clock_->Advance(1);
  walker.Step();
  EXPECT_EQ(walker.From, 1);
  EXPECT_NE(walker.Target, 0);
}

TEST_F(RandomPath, OffsetsRoundHalvesToEven) {
  // Leg 1 -> 0 goes 18 pixels up; at half a pixel per ms the offset after t
  // ms is exactly -t / 2.
  const std::pair<int32_t, int32_t> cases[] = {{1, 33}, {3, 31}, {5, 31}, {7, 29}, {8, 29}};
  for (auto [ms, y] : cases) {
    OnLeg(1, 0);
    walker.Speed = 0.5f;
    clock_->Advance(ms);
    walker.Step();
    EXPECT_EQ(walker.GetPosition(), Position(43, y)) << ms << " ms";
  }
}

TEST_F(RandomPath, NodeZeroAlwaysSendsTheWalkerBackToNodeOne) {
  for (int32_t r = 0; r < 3; ++r) {
    Draws({r, r});
    OnLeg(1, 0);
    walker.ChooseNext();
    EXPECT_EQ(walker.From, 0);
    EXPECT_EQ(walker.Target, 1);
  }
}

TEST_F(RandomPath, ACrossingNeverTurnsBackAndOffersEveryOtherWay) {
  struct Case {
    int32_t from, at;
    std::set<int32_t> ways;
  };
  const Case cases[] = {
      {6, 9, {7, 11, 12}},  // four neighbours
      {3, 7, {9, 10}},      // three
      {2, 6, {5, 9}},
      {6, 2, {1}},          // two: straight on
      {14, 11, {9}},
  };
  for (const Case& c : cases) {
    std::set<int32_t> seen;
    for (int32_t r = 0; r < 6; ++r) {
      Draws({r % (walker.Nodes[c.at].NeighbourCount - 1)});
      OnLeg(c.from, c.at);
      walker.ChooseNext();
      EXPECT_EQ(walker.From, c.at);
      seen.insert(walker.Target);
    }
    EXPECT_EQ(seen, c.ways) << c.from << " -> " << c.at;
  }
}

TEST_F(RandomPath, AStepLongAfterTheLastLandsOnTheTargetAndStartsTheNextLegThen) {
  walker.Speed = 0.004f;
  OnLeg(6, 9);
  clock_->Advance(600000);
  Draws({1});
  walker.Step();
  EXPECT_EQ(walker.GetPosition(), NodeAt(9));
  EXPECT_EQ(walker.From, 9);
  EXPECT_EQ(walker.Target, 11);
  EXPECT_EQ(walker.SegmentStart, GameClockMs());
  // The next leg (9 -> 11: 12 left, 9 down, 15 long) runs from that moment.
  clock_->Advance(1250);  // 5 pixels: (-4, 3)
  walker.Step();
  EXPECT_EQ(walker.GetPosition(), Position(24, 67));
}

TEST_F(RandomPath, TheFrameFlipsOnlyAfterMoreThanAQuarterSecond) {
  OnLeg(6, 9);
  clock_->Advance(250);
  walker.Step();
  EXPECT_EQ(walker.Frame, 0);
  clock_->Advance(1);
  walker.Step();
  EXPECT_EQ(walker.Frame, 1);
  EXPECT_EQ(walker.LastFlip, GameClockMs());
  clock_->Advance(251);
  walker.Step();
  EXPECT_EQ(walker.Frame, 0);
}

TEST_F(RandomPath, AWalkerWithoutSpeedStaysOnItsNode) {
  OnLeg(3, 7);
  clock_->Advance(100000);
  walker.Step();
  EXPECT_EQ(walker.GetPosition(), NodeAt(3));
  EXPECT_EQ(walker.Target, 7);
}
