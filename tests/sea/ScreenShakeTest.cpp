// The screen shake: a step at most every 100 ms with random offsets, and
// the eleventh step ends it with its offset kept.
#include <gtest/gtest.h>

#include <deque>

#include "core/ProgramRandom.h"
#include "sea/model/ScreenShake.h"

namespace {

struct ScreenShaking : ::testing::Test {
  ScreenShaking() {
    SetProgramRandomHook([this](int32_t range) {
      EXPECT_EQ(range, 100);
      const int32_t v = draws.empty() ? 0 : draws.front();
      if (!draws.empty()) draws.pop_front();
      return v;
    });
  }
  ~ScreenShaking() override { SetProgramRandomHook(nullptr); }
  std::deque<int32_t> draws;
};

TEST_F(ScreenShaking, StepsComeAtMostEvery100Ms) {
  TScreenShake s;
  s.LastStepTime = 1000;
  int32_t dx = 0, dy = 0;
  EXPECT_FALSE(s.Step(2000, dx, dy));  // not started
  s.Start();
  draws = {0, 99};
  EXPECT_TRUE(s.Step(2000, dx, dy));
  EXPECT_EQ(dx, -50);
  EXPECT_EQ(dy, 49);
  EXPECT_FALSE(s.Step(2100, dx, dy));  // exactly 100 ms: not yet
  EXPECT_EQ(dx, 0);
  EXPECT_TRUE(s.Step(2101, dx, dy));
  EXPECT_EQ(s.Steps, 2);
}

TEST_F(ScreenShaking, TheEleventhStepEndsTheShake) {
  TScreenShake s;
  s.Start();
  int32_t dx = 0, dy = 0, x = 0, y = 0;
  for (int32_t i = 1; i <= 11; ++i) {
    draws = {60, 40};
    ASSERT_TRUE(s.Step(static_cast<uint32_t>(200 * i), dx, dy)) << i;
    x += dx;
    y += dy;
    EXPECT_EQ(s.Running, i < 11) << i;
  }
  EXPECT_EQ(x, 110);  // the view keeps the last step's place
  EXPECT_EQ(y, -110);
  EXPECT_EQ(s.Steps, 0);
  EXPECT_FALSE(s.Step(5000, dx, dy));
}

}  // namespace
