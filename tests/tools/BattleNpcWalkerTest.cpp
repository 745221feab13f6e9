// The walking wolf of the test server's demo battle: every step is one
// cell along a row or a column, onto a cell of the sample battle area that
// is in play, free of rocks and of the other fighters' start cells, and the
// loop closes; without a client the walk ends.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <utility>

#include "testkit/BattleFighterList.h"
#include "testkit/BattleMapSamples.h"
#include "testkit/BattleNpcWalker.h"
#include "testkit/TestGameServer.h"

namespace battle_npc_walker_test {

using Cell = testkit::BattleNpcWalker::Cell;

TEST(BattleNpcWalker, TheLoopStepsOneFreeCellAtATimeAndCloses) {
  std::set<std::pair<int, int>> taken;
  for (const testkit::SnapshotFighter& f : testkit::DemoBattleFighters::Fighters(10001))
    if (f.id != testkit::DemoBattleFighters::NpcFighterId(0, testkit::DemoBattleFighters::kWolfKind))
      taken.insert({f.row, f.column});
  constexpr uint8_t kRock = 99;
  Cell at{12, 16};
  Cell firstOnLoop{};
  int loopLength = 0;
  std::set<std::pair<int, int>> visited;
  for (int step = 1; step <= 200; ++step) {
    const Cell next = testkit::BattleNpcWalker::Next(at);
    ASSERT_EQ(std::abs(next.row - at.row) + std::abs(next.column - at.column), 1) << "step " << step;
    const auto cell = testkit::SampleBattleCell(next.row, next.column);
    ASSERT_EQ(cell[0], 1) << "off the area at step " << step;
    ASSERT_NE(cell[3], kRock) << "onto a rock at step " << step;
    ASSERT_EQ(taken.count({next.row, next.column}), 0u) << "onto a fighter's cell at step " << step;
    visited.insert({next.row, next.column});
    at = next;
    if (step == 1) firstOnLoop = at;
    else if (loopLength == 0 && at.row == firstOnLoop.row && at.column == firstOnLoop.column) loopLength = step - 1;
  }
  // Around the area: across at least ten columns and ten rows.
  EXPECT_GT(loopLength, 40);
  EXPECT_EQ(visited.size(), static_cast<size_t>(loopLength));
}

TEST(BattleNpcWalker, StepsAreDueOnceASecondAndOnlyWithAClient) {
  testkit::TestGameServer server;
  testkit::BattleNpcWalker walker;
  walker.Start();
  walker.Step(server, 5000);  // sees the start: the first step is due at 6000
  EXPECT_EQ(walker.StepsSent, 0);
  EXPECT_TRUE(walker.Walking());
  walker.Step(server, 5999);
  EXPECT_TRUE(walker.Walking());
  // Due, but nobody listens: the walk ends without a step.
  walker.Step(server, 6000);
  EXPECT_FALSE(walker.Walking());
  EXPECT_EQ(walker.StepsSent, 0);
  EXPECT_EQ(walker.Position().row, 12);
  EXPECT_EQ(walker.Position().column, 16);
}

}  // namespace battle_npc_walker_test
