// The one walk-leg step every walker of the map shares, with the rules
// each walker's policy picks: long legs, steps back, blocked points and the
// arithmetic.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "world/map/WalkLeg.h"

namespace {

bool BlockedFrom40(int32_t x, int32_t) { return x >= 40; }
bool BlockedFrom40To80(int32_t x, int32_t) { return x >= 40 && x < 80; }

struct Policy {
  const char* name;
  TLegPolicy policy;
};
const Policy kMan{"character", kManLeg}, kNpc{"npc", kNpcLeg}, kChase{"chasing monster", kMonsterChaseLeg},
    kHorse{"horse", kHorseLeg}, kCart{"cart", kCartLeg}, kPet{"pet", kPetLeg}, kChild{"child", kChildLeg};

}  // namespace

TEST(WalkLeg, EveryWalkerByItsPolicy) {
  struct Case {
    const char* what;
    Policy who;
    TWalkLeg leg;
    int32_t x, y, pace;
    uint32_t elapsed;
    TBlockedTest blocked;
    TLegStep::Outcome result;
    int32_t endX, endY;
    bool restart;
  } cases[] = {
      // The target is the start.
      {"zero leg", kMan, {5, 5, 5, 5}, 5, 5, 260, 100, nullptr, TLegStep::ZeroLeg, 5, 5, false},
      {"zero leg", kNpc, {5, 5, 5, 5}, 7, 7, 260, 100, nullptr, TLegStep::ZeroLeg, 7, 7, false},
      // 130 px in 1000 ms at 260, x + y even.
      {"at pace", kMan, {0, 0, 1000, 0}, 0, 0, 260, 1000, nullptr, TLegStep::Moving, 130, 0, false},
      {"at pace", kPet, {0, 0, 1000, 0}, 0, 0, 260, 1000, nullptr, TLegStep::Moving, 130, 0, false},
      {"at pace", kChild, {0, 0, 1000, 0}, 0, 0, 260, 1000, nullptr, TLegStep::Moving, 130, 0, false},
      {"at pace", kHorse, {0, 0, 1000, 0}, 0, 0, 260, 1000, nullptr, TLegStep::Moving, 130, 0, false},
      {"at pace", kNpc, {0, 0, 1000, 0}, 0, 0, 260, 1000, nullptr, TLegStep::Moving, 130, 0, false},
      // 65 is odd with y 0: x + 1.
      {"odd sum", kMan, {0, 0, 100, 0}, 0, 0, 260, 500, nullptr, TLegStep::Moving, 66, 0, false},
      {"odd sum", kNpc, {0, 0, 100, 0}, 0, 0, 260, 500, nullptr, TLegStep::Moving, 66, 0, false},
      {"diagonal", kMan, {100, 100, 400, 500}, 100, 100, 500, 1000, nullptr, TLegStep::Moving, 250, 300, false},
      {"never past the target", kMan, {0, 0, 100, 0}, 0, 0, 260, 2000, nullptr, TLegStep::Arrived, 100, 0, false},
      {"never past the target", kCart, {0, 0, -100, 0}, 0, 0, 260, 2000, nullptr, TLegStep::Arrived, -100, 0, false},
      {"never past the target", kChild, {0, 0, 101, 0}, 0, 0, 260, 800, nullptr, TLegStep::Arrived, 101, 0, false},
      {"child at 400 ms", kChild, {0, 0, 101, 0}, 0, 0, 260, 400, nullptr, TLegStep::Moving, 52, 0, false},
      // Long legs: 3000 right or down, more than 3000 left or up.
      {"dx 3000", kMan, {0, 0, 3000, 0}, 0, 0, 260, 1, nullptr, TLegStep::LongLeg, 3000, 0, false},
      {"dx -3000", kMan, {3000, 0, 0, 0}, 3000, 0, 260, 1000, nullptr, TLegStep::Moving, 2870, 0, false},
      {"dx -3001", kMan, {3001, 0, 0, 0}, 3001, 0, 260, 1, nullptr, TLegStep::LongLeg, 0, 0, false},
      {"dy 3000", kPet, {0, 0, 0, 3000}, 0, 0, 260, 1, nullptr, TLegStep::LongLeg, 0, 3000, false},
      {"dy -3001", kHorse, {0, 3001, 0, 0}, 0, 3001, 260, 1, nullptr, TLegStep::LongLeg, 0, 0, false},
      {"dx 3000", kNpc, {0, 0, 3000, 0}, 40, 0, 260, 1, nullptr, TLegStep::LongLeg, 40, 0, false},
      {"dx 3000", kChase, {0, 0, 3000, 0}, 40, 0, 260, 1, nullptr, TLegStep::LongLeg, 40, 0, false},
      {"dx 3000", kChild, {0, 0, 3000, 0}, 0, 0, 260, 1000, nullptr, TLegStep::Moving, 130, 0, false},
      // A step that would go back from the target.
      {"back step", kMan, {0, 0, 100, 0}, 50, 0, 260, 100, nullptr, TLegStep::Moving, 50, 0, false},
      {"back step", kHorse, {0, 0, 100, 0}, 50, 0, 260, 100, nullptr, TLegStep::Moving, 50, 0, true},
      {"back step", kPet, {0, 0, 100, 0}, 50, 0, 260, 100, nullptr, TLegStep::Moving, 50, 0, true},
      {"back step", kNpc, {0, 0, 100, 0}, 50, 0, 260, 100, nullptr, TLegStep::Moving, 14, 0, false},
      {"back step", kChild, {0, 0, 100, 0}, 50, 0, 260, 100, nullptr, TLegStep::Moving, 14, 0, false},
      // Blocked points.
      {"blocked, target too", kMan, {0, 0, 100, 0}, 0, 0, 260, 500, BlockedFrom40, TLegStep::Blocked, 0, 0, false},
      {"blocked, target open", kMan, {0, 0, 100, 0}, 0, 0, 260, 500, BlockedFrom40To80, TLegStep::Blocked, 100, 0,
       false},
      {"blocked", kNpc, {0, 0, 100, 0}, 0, 0, 260, 500, BlockedFrom40To80, TLegStep::Blocked, 0, 0, false},
      {"blocked ignored", kChase, {0, 0, 100, 0}, 0, 0, 260, 500, BlockedFrom40, TLegStep::Moving, 66, 0, false},
      {"blocked ignored", kChild, {0, 0, 100, 0}, 0, 0, 260, 500, BlockedFrom40, TLegStep::Moving, 66, 0, false},
      {"open point", kMan, {0, 0, 100, 0}, 0, 0, 260, 200, BlockedFrom40, TLegStep::Moving, 26, 0, false},
      // Any clock reading stays on the leg.
      {"a huge elapsed time", kMan, {0, 0, 100, 50}, 0, 0, 260, 0xFFFFFFFFu, nullptr, TLegStep::Arrived, 100, 50,
       false},
      {"a huge elapsed time", kNpc, {0, 0, -100, 50}, 0, 0, 260, 0xFFFFFFFFu, nullptr, TLegStep::Arrived, -100, 50,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.who.name) + ": " + c.what);
    const TLegStep step = StepWalkLeg(c.leg, c.x, c.y, c.pace, c.elapsed, c.who.policy, c.blocked);
    EXPECT_EQ(step.Result, c.result);
    EXPECT_EQ(step.X, c.endX);
    EXPECT_EQ(step.Y, c.endY);
    EXPECT_EQ(step.Restart, c.restart);
  }
}

// (On a leg with no horizontal extent the target clamp takes back the
// raised x, so the sum is even only on legs that move x.)
TEST(WalkLeg, AWalkNeverOvershootsNorStepsBackAndKeepsAnEvenSum) {
  const TWalkLeg legs[] = {{0, 0, 600, 0}, {600, 0, 0, 0}, {0, 40, 600, 40}, {100, 100, 700, 700}, {900, 900, 300, 300}};
  for (const TWalkLeg& leg : legs) {
    int32_t x = leg.StartX, y = leg.StartY;
    for (uint32_t t = 0; t <= 10000; t += 20) {
      const TLegStep step = StepWalkLeg(leg, x, y, 260, t, kManLeg);
      EXPECT_LE(std::abs(leg.TargetX - step.X), std::abs(leg.TargetX - x));
      EXPECT_LE(std::abs(leg.TargetY - step.Y), std::abs(leg.TargetY - y));
      EXPECT_EQ((step.X + step.Y) % 2, 0) << t;
      x = step.X;
      y = step.Y;
      if (step.Result == TLegStep::Arrived) break;
    }
    EXPECT_EQ(x, leg.TargetX);
    EXPECT_EQ(y, leg.TargetY);
  }
}

// The 64-bit product serves the legs walked within their time; a product
// past 64 bits (a long child leg at a far clock reading) is computed wide.
// Both sides of the limit land on the exact point.
TEST(WalkLeg, AProductPastSixtyFourBitsIsComputedWide) {
  const TWalkLeg leg{0, 0, 2000000000, 0};
  // 1000 x 2e9 x 1e6 = 2e18 fits; 1000 x 2e9 x 1e7 = 2e19 does not.
  TLegStep step = StepWalkLeg(leg, 0, 0, 1000, 1000000, kChildLeg);
  EXPECT_EQ(step.Result, TLegStep::Moving);
  EXPECT_EQ(step.X, 500000);
  EXPECT_EQ(step.Y, 0);
  step = StepWalkLeg(leg, 0, 0, 1000, 10000000, kChildLeg);
  EXPECT_EQ(step.Result, TLegStep::Moving);
  EXPECT_EQ(step.X, 5000000);
  EXPECT_EQ(step.Y, 0);
  // A negative offset, past 64 bits: the leg runs back from its start.
  step = StepWalkLeg({0, 0, -2000000000, 0}, 0, 0, 1000, 10000000, kChildLeg);
  EXPECT_EQ(step.X, -5000000);
}
