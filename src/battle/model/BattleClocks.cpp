#include "battle/model/BattleClocks.h"

#include <climits>
#include <cmath>

#include "core/Timers.h"

namespace {
constexpr double kMsPerDay = 86400000.0;
constexpr uint32_t kSetBackMs = 1000000;
constexpr int32_t kCounterWrap = 3000;
constexpr int32_t kShowingMs = 1000;
}  // namespace

double BattleWallClock() { return NowDateTime(); }

int64_t DayCountDiffMs(double from, double to) {
  // nearbyint rounds a half to the even neighbour in the default mode.
  return static_cast<int64_t>(std::nearbyint((to - from) * kMsPerDay));
}

TGTime::TGTime() { Restart(); }

void TGTime::Restart() {
  start = BattleWallClock();
  step = 1;
  counter = 0;
}

uint32_t TGTime::ElapsedMs() const {
  const double now = BattleWallClock();
  if (now < start) return kSetBackMs;
  const int64_t d = DayCountDiffMs(start, now);
  return d > 0xFFFFFFFFLL ? 0xFFFFFFFFu : static_cast<uint32_t>(d);
}

void TGTime::Tick() {
  start = BattleWallClock();
  counter += step;
  if (counter == kCounterWrap) counter = 0;
}

FTime::FTime() : start(BattleWallClock()) {}

int32_t FTime::ElapsedMs() const {
  const int64_t d = DayCountDiffMs(start, BattleWallClock());
  if (d > INT32_MAX) return INT32_MAX;
  if (d < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(d);
}

void FTime::Mark() {
  if (!armed) return;
  mark = ElapsedMs();
  armed = 0;
}

bool FTime::Passed(int32_t ms) {
  if (static_cast<int64_t>(ElapsedMs()) - mark < ms) return false;
  armed = 1;
  return true;
}

void TJumpTimeText::Clear() {
  active = 0;
  kind = 0;
  seconds = 0;
  clock.Restart();
}

void TJumpTimeText::Start(uint8_t k, int32_t s) {
  active = 1;
  kind = k;
  seconds = s;
  clock.Restart();
}

bool TJumpTimeText::IsShowing() {
  if (seconds <= 0 || kind == 0 || active != 1) return false;
  if (clock.ElapsedMs() < static_cast<uint32_t>(kShowingMs)) return true;
  Clear();
  return false;
}

std::string TJumpTimeText::Text() const {
  if (kind != 1) return std::string();
  return "模拟比武再过 " + LbwTime_New::FormatDuration(static_cast<int64_t>(seconds) * 1000) + " 即将结束";
}
