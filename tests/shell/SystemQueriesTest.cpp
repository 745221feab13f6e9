#include <gtest/gtest.h>

#include "core/MachineClass.h"
#include "platform/headless/HeadlessHost.h"
#include "session/TProgramSettings.h"
#include "shell/SystemQueries.h"
#include "shell/TForm1.h"
#include "support/TestSupport.h"

TEST(SystemQueries, OsVersionCodeTable) {
  struct Case {
    uint32_t major, minor;
    uint8_t productType;
    uint16_t suite, architecture;
    bool r2;
    uint8_t code;
  } cases[] = {
      {4, 0, 1, 0, 0, false, 1},     {4, 1, 1, 0, 0, false, 2},     {4, 9, 1, 0, 0, false, 3},
      {4, 5, 1, 0, 0, false, 0},     {5, 0, 1, 0, 0, false, 4},     {5, 0, 3, 0, 0, false, 5},
      {5, 1, 3, 0, 0, false, 6},     {5, 2, 1, 0, 9, false, 7},     {5, 2, 3, 0, 9, false, 8},
      {5, 2, 3, 0x8000, 0, true, 9}, {5, 2, 3, 0x8001, 0, true, 10}, {5, 2, 1, 0, 0, false, 8},
      {5, 3, 1, 0, 0, false, 0},     {6, 0, 1, 0, 0, false, 11},    {6, 0, 2, 0, 0, false, 12},
      {6, 1, 1, 0, 0, false, 14},    {6, 1, 3, 0, 0, false, 13},    {6, 2, 1, 0, 0, false, 15},
      {6, 2, 3, 0, 0, false, 16},    {6, 3, 1, 0, 0, false, 17},    {6, 3, 3, 0, 0, false, 0},
      {6, 4, 1, 0, 0, false, 0},     {10, 0, 1, 0, 0, false, 0},    {3, 51, 1, 0, 0, false, 0},
  };
  for (const Case& c : cases) {
    platform::OsVersionRecord r;
    r.valid = true;
    r.major = c.major;
    r.minor = c.minor;
    r.productType = c.productType;
    r.suiteMask = c.suite;
    r.processorArchitecture = c.architecture;
    r.serverR2 = c.r2;
    EXPECT_EQ(OSVersionCodeOf(r), c.code) << c.major << "." << c.minor << " type " << int(c.productType);
  }
  platform::OsVersionRecord unreadable;
  unreadable.major = 6;
  unreadable.minor = 2;
  unreadable.productType = 1;
  EXPECT_EQ(OSVersionCodeOf(unreadable), 0);
  EXPECT_EQ(GetOSVersionCode(), 0);  // this platform reports no Windows version
}

TEST(SystemQueries, InputMethodName) {
  testing_support::ResetHeadlessHost();
  TForm1 form;
  form.UpdateImeName(0);
  EXPECT_EQ(ProgramSettings->ImeName, "英数");
  platform::headless().SetInputMethodDescription("微软拼音输入法");
  form.UpdateImeName(0);
  EXPECT_EQ(ProgramSettings->ImeName, "微软");  // the first four bytes
  platform::headless().SetInputMethodDescription("ab");
  form.UpdateImeName(0);
  EXPECT_EQ(ProgramSettings->ImeName, "ab");
}

TEST(MachineClass, ClassLimitsAreExclusive) {
  struct Case {
    uint64_t kib;
    uint8_t memory, video;
  } cases[] = {
      {0, 0, 0},          {2400, 0, 0},       {2401, 0, 1},      {6300, 0, 1},      {6301, 0, 2},
      {50000, 0, 2},      {50001, 1, 2},      {80000, 1, 2},     {80001, 2, 2},     {150000, 2, 2},
      {150001, 3, 2},     {UINT64_MAX, 3, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MemoryClassOfKiB(c.kib), c.memory) << c.kib;
    EXPECT_EQ(VideoClassOfKiB(c.kib), c.video) << c.kib;
  }
  // A machine that runs the tests has far more than 150,000 KiB; the video
  // memory is the platform's fixed ample amount.
  EXPECT_EQ(MachineMemoryClass(), 3);
  EXPECT_EQ(MachineVideoClass(), 2);
}

TEST(MachineClass, BudgetsGrowWithTheClassAndClampAtTheTop) {
  for (uint8_t c = 1; c <= 3; ++c) {
    EXPECT_GE(MemoryBudgetsOf(c).skillEffectCacheBytes, MemoryBudgetsOf(c - 1).skillEffectCacheBytes);
    EXPECT_GE(MemoryBudgetsOf(c).uiPicturePixels, MemoryBudgetsOf(c - 1).uiPicturePixels);
  }
  EXPECT_EQ(MemoryBudgetsOf(0).bodyLayerCacheBytes, 4u * kMiB);
  EXPECT_EQ(MemoryBudgetsOf(3).skillEffectCacheBytes, 30u * kMiB);
  EXPECT_EQ(&MemoryBudgetsOf(9), &MemoryBudgetsOf(3));
  EXPECT_TRUE(VideoSettingsOf(0).drawFromMemoryOverBudget);
  EXPECT_FALSE(VideoSettingsOf(1).drawFromMemoryOverBudget);
  EXPECT_EQ(VideoSettingsOf(2).glyphCacheEntries[3], 240);
  EXPECT_EQ(VideoSettingsOf(2).glyphSurfaceHeight[2], 680);
  EXPECT_EQ(VideoSettingsOf(0).uiSurfaceBudgetBytes, 430080u);
  EXPECT_EQ(&VideoSettingsOf(7), &VideoSettingsOf(2));
}
