// The test server's hit show of the challenge: the opponent's stroke [215],
// the hit-point report [216] of a blow the server deals itself (a tenth of
// the maximum, never the last point) and the effect labels [239], byte for
// byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testkit/BattleFighterList.h"
#include "testkit/BattleHitShow.h"
#include "testkit/BattleStrikes.h"
#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"

namespace battle_hit_show_test {

using testkit::Byte;
using testkit::Le32;

constexpr int32_t kOwn = 10001, kMate = 10004, kOpponent = 10002;

TEST(BattleHitShowTest, TheStrokeTheReportAndTheLabelsGoOutByteForByte) {
  testkit::TestGameServer server;
  testkit::BattleStrikes strikes;
  strikes.Start({{kOwn, 1, 12, 10, 2, 280}, {kMate, 1, 10, 8, 2, 460}, {kOpponent, 2, 6, 11, 6, 420}});
  testkit::BattleHitShow show;
  show.Send(server, strikes, {kOwn, kMate, kOpponent, 9, 7});

  // The opponent strikes at the own cell (9, 7) with 华山剑法's first stroke.
  EXPECT_EQ(show.LastAction, Le32(kOpponent) + Byte(3) + Byte(1) + Le32(120101) + Byte(1) + Byte(9) + Byte(7) +
                                 Byte(0) + Byte(0) + Byte(6));
  EXPECT_EQ(show.LastAction.size(), 16u);
  // 280 - 28 and 420 - 42.
  EXPECT_EQ(show.LastReport, Byte(0) + Le32(kOwn) + Le32(252) + Le32(kOpponent) + Le32(378));
  EXPECT_EQ(strikes.HitPoints(kOwn), 252);
  EXPECT_EQ(strikes.HitPoints(kOpponent), 378);
  EXPECT_EQ(strikes.HitPoints(kMate), 460);
  EXPECT_EQ(show.LastLabels,
            Le32(kMate) + Byte(1) + Le32(kOpponent) + Byte(47) + Le32(kOwn) + Byte(48) + Le32(kOwn) + Byte(70));
  EXPECT_EQ(show.Shows, 1);
}

TEST(BattleHitShowTest, AFallenFighterIsLeftOutOfTheReport) {
  testkit::TestGameServer server;
  testkit::BattleStrikes strikes;
  strikes.Start({{kOwn, 1, 12, 10, 2, 280}, {kOpponent, 2, 6, 11, 6, 420}});
  strikes.Fell(kOpponent);
  testkit::BattleHitShow show;
  show.Send(server, strikes, {kOwn, kMate, kOpponent, 12, 10});
  EXPECT_EQ(show.LastReport, Byte(0) + Le32(kOwn) + Le32(252));
  EXPECT_EQ(strikes.HitPoints(kOpponent), 0);
}

TEST(BattleHitShowTest, AGrazeTakesItsShareOfTheMaximumButNeverTheLastPoint) {
  struct Case {
    const char* what;
    int32_t maximum;
    std::vector<int32_t> percents, after;
  } cases[] = {
      {"a tenth of the maximum each time", 280, {10, 10}, {252, 224}},
      {"exactly the rest leaves the last point", 280, {60, 40}, {112, 1}},
      {"more than the rest leaves the last point", 280, {90, 90}, {28, 1}},
      {"the last point stays", 280, {100, 10}, {1, 1}},
      {"a share below one point takes nothing", 5, {10}, {5}},
  };
  for (const Case& c : cases) {
    testkit::BattleStrikes strikes;
    strikes.Start({{kOwn, 1, 0, 0, 0, c.maximum}});
    std::vector<int32_t> after;
    for (const int32_t percent : c.percents) after.push_back(strikes.Graze(kOwn, percent));
    EXPECT_EQ(after, c.after) << c.what;
    EXPECT_EQ(strikes.HitPoints(kOwn), c.after.back()) << c.what;
  }
  testkit::BattleStrikes strikes;
  strikes.Start({{kOwn, 1, 0, 0, 0, 280}});
  EXPECT_EQ(strikes.Graze(kMate, 10), -1) << "not in the battle";
  strikes.Fell(kOwn);
  EXPECT_EQ(strikes.Graze(kOwn, 10), -1) << "fallen";
  EXPECT_EQ(strikes.HitPoints(kOwn), 0);
}

}  // namespace battle_hit_show_test
