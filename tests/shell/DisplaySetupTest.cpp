#include <gtest/gtest.h>

#include "shell/DXComponents.h"
#include "shell/DisplaySetup.h"

namespace {

struct SetupCase {
  uint8_t fullScreen, silentSwitch, osCode;
  int desktopBits;
  bool switchTo16, ask, localized, fullScreenOption, allowReboot;
  int waitMs;
};

}  // namespace

TEST(DisplaySetup, PlansTheColourDepthAndTheFullScreenOptions) {
  const SetupCase cases[] = {
      // Windowed: a desktop that is not 16-bit is switched, after a
      // localised question unless the silent switch is set.
      {0, 0, 0, 16, false, false, false, false, false, 0},
      {0, 0, 0, 32, true, true, true, false, false, 0},
      {0, 1, 0, 32, true, false, false, false, false, 0},
      {0, 0, 15, 24, true, true, true, false, false, 0},
      // Full screen on Windows 8 and 8.1: the same with the question shown
      // as it is, then a pause and the reboot option.
      {1, 0, 15, 32, true, true, false, true, true, 1500},
      {1, 1, 17, 32, true, false, false, true, true, 1500},
      {1, 0, 17, 16, false, false, false, true, true, 1500},
      // Full screen elsewhere: the component takes the mode itself.
      {1, 0, 0, 32, false, false, false, true, false, 0},
      {1, 0, 14, 8, false, false, false, true, false, 0},
      // Any silent-switch value but 1 asks.
      {0, 2, 0, 32, true, true, true, false, false, 0},
  };
  for (const SetupCase& c : cases) {
    TDisplaySetupPlan plan = PlanDisplaySetup(c.fullScreen, c.silentSwitch, c.osCode, c.desktopBits);
    SCOPED_TRACE(testing::Message() << int(c.fullScreen) << " " << int(c.silentSwitch) << " " << int(c.osCode)
                                    << " " << c.desktopBits);
    EXPECT_EQ(plan.switchTo16Bits, c.switchTo16);
    EXPECT_EQ(plan.ask, c.ask);
    if (plan.ask) {
      EXPECT_EQ(plan.localizedQuestion, c.localized);
    }
    EXPECT_EQ(plan.fullScreen, c.fullScreenOption);
    EXPECT_EQ(plan.sizeableBorder, !c.fullScreenOption);
    EXPECT_EQ(plan.allowReboot, c.allowReboot);
    EXPECT_EQ(plan.waitMs, c.waitMs);
  }
}

TEST(DisplaySetup, WindowsEightStartsDrawingAfterASecondAndInFullScreenOnActivation) {
  TDrawingStartPlan now = PlanDrawingStart(0, 1);
  EXPECT_TRUE(now.initializeNow);
  EXPECT_EQ(now.waitMs, 0);
  for (uint8_t code : {15, 17}) {
    EXPECT_TRUE(PlanDrawingStart(code, 0).initializeNow);
    EXPECT_FALSE(PlanDrawingStart(code, 1).initializeNow);
    EXPECT_EQ(PlanDrawingStart(code, 1).waitMs, 1000);
  }
  EXPECT_TRUE(PlanDrawingStart(16, 1).initializeNow);
}

TEST(DisplaySetup, OnlyADepthChangeInAWindowedGameWhileWatchingAsks) {
  EXPECT_TRUE(DisplayChangeNeedsQuestion(32, false, 3, 1));
  EXPECT_TRUE(DisplayChangeNeedsQuestion(8, false, 3, 1));
  EXPECT_FALSE(DisplayChangeNeedsQuestion(16, false, 3, 1));
  EXPECT_FALSE(DisplayChangeNeedsQuestion(32, true, 3, 1));
  EXPECT_FALSE(DisplayChangeNeedsQuestion(32, false, 1, 1));
  EXPECT_FALSE(DisplayChangeNeedsQuestion(32, false, 4, 1));
  EXPECT_FALSE(DisplayChangeNeedsQuestion(32, false, 3, 0));
}

TEST(DXTimer, TicksOncePerIntervalWithoutCatchingUpAndCountsTheRate) {
  TDXTimer timer;
  std::vector<int> lags;
  timer.OnTimer = [&](int lag) { lags.push_back(lag); };
  EXPECT_FALSE(timer.Step(1000));  // disabled
  EXPECT_EQ(timer.MsUntilDue(1000), 20);
  timer.SetEnabled(true, 1000);
  EXPECT_FALSE(timer.Step(1019));
  EXPECT_EQ(timer.MsUntilDue(1019), 1);
  EXPECT_TRUE(timer.Step(1020));
  EXPECT_FALSE(timer.Step(1020));
  // 75 ms late: one tick reporting three missed intervals, then the grid.
  EXPECT_TRUE(timer.Step(1115));
  EXPECT_EQ(lags, (std::vector<int>{0, 3}));
  EXPECT_EQ(timer.MsUntilDue(1115), 5);
  EXPECT_FALSE(timer.Step(1119));
  EXPECT_TRUE(timer.Step(1120));
  for (int64_t t = 1140; t <= 2020; t += 20) timer.Step(t);
  EXPECT_EQ(timer.FrameRate(), 47);  // the first second: 50 ticks less the 3 missed
  EXPECT_EQ(timer.TickCount(), 48);
  timer.SetEnabled(false, 2030);
  EXPECT_FALSE(timer.Step(5000));
}
