#include "world/map/WalkLeg.h"

#include <cmath>

namespace {

// A coordinate computed from an arbitrary clock reading may lie anywhere;
// it is bounded before it becomes an integer (the target clamp follows).
int64_t Truncate(double v) {
  constexpr double kBound = 4.0e9;
  if (!(v > -kBound)) return static_cast<int64_t>(-kBound);
  if (v > kBound) return static_cast<int64_t>(kBound);
  return static_cast<int64_t>(v);
}

int64_t Advance(int32_t start, int64_t offset, float length, int32_t pace, uint32_t elapsed, TLegArithmetic a) {
  switch (a) {
    case TLegArithmetic::Product64: {
      const double divisor = static_cast<double>(length) * 2000.0;
      // The product fits 64 bits for every leg walked within its time; the
      // wide product (whose conversion to double is a library call) is left
      // for the far clock readings. The same integer either way, so the same
      // double.
      int64_t paced = 0, product = 0;
      if (!__builtin_mul_overflow(static_cast<int64_t>(pace), offset, &paced) &&
          !__builtin_mul_overflow(paced, static_cast<int64_t>(elapsed), &product))
        return Truncate(start + static_cast<double>(product) / divisor);
      const auto wide = static_cast<__int128>(pace) * offset * elapsed;
      return Truncate(start + static_cast<double>(wide) / divisor);
    }
    case TLegArithmetic::SingleProduct: {
      const float v = static_cast<float>(start) + static_cast<float>(offset) * static_cast<float>(pace) *
                                                      static_cast<float>(elapsed) / (2000.0f * length);
      return Truncate(v);
    }
    case TLegArithmetic::SingleDivideFirst: {
      const float v = static_cast<float>(start) + static_cast<float>(offset) / 2000.0f * static_cast<float>(pace) *
                                                      static_cast<float>(elapsed) / length;
      return Truncate(v);
    }
  }
  return start;
}

// Never past the target, in the leg's direction.
int64_t ClampToTarget(int64_t v, int32_t start, int32_t target) {
  if (target >= start) return v > target ? target : v;
  return v < target ? target : v;
}

int64_t Distance(int64_t a, int64_t b) { return a > b ? a - b : b - a; }

}  // namespace

TLegStep StepWalkLeg(const TWalkLeg& leg, int32_t x, int32_t y, int32_t pace, uint32_t elapsed,
                     const TLegPolicy& policy, TBlockedTest blocked) {
  TLegStep step;
  step.X = x;
  step.Y = y;
  const int64_t dx = static_cast<int64_t>(leg.TargetX) - leg.StartX;
  const int64_t dy = static_cast<int64_t>(leg.TargetY) - leg.StartY;
  if (dx == 0 && dy == 0) {
    step.Result = TLegStep::ZeroLeg;
    return step;
  }
  if (policy.LongLeg != TLongLegRule::Walk && OutsideLegSquare(dx, dy)) {
    step.Result = TLegStep::LongLeg;
    if (policy.LongLeg == TLongLegRule::JumpToTarget) {
      step.X = leg.TargetX;
      step.Y = leg.TargetY;
    }
    return step;
  }
  const float length = static_cast<float>(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));
  int64_t nx = Advance(leg.StartX, dx, length, pace, elapsed, policy.Arithmetic);
  const int64_t ny = Advance(leg.StartY, dy, length, pace, elapsed, policy.Arithmetic);
  if ((nx + ny) % 2 != 0) ++nx;
  nx = ClampToTarget(nx, leg.StartX, leg.TargetX);
  const int64_t cy = ClampToTarget(ny, leg.StartY, leg.TargetY);

  int64_t px = nx, py = cy;
  if (policy.BackStep != TBackStepRule::Take) {
    const bool backX = Distance(nx, leg.TargetX) > Distance(x, leg.TargetX);
    const bool backY = Distance(cy, leg.TargetY) > Distance(y, leg.TargetY);
    if (backX) px = x;
    if (backY) py = y;
    step.Restart = policy.BackStep == TBackStepRule::HoldAndRestart && (backX || backY);
  }
  step.X = static_cast<int32_t>(px);
  step.Y = static_cast<int32_t>(py);

  if (blocked && policy.Blocked != TBlockedRule::None && blocked(step.X, step.Y)) {
    step.Result = TLegStep::Blocked;
    if (policy.Blocked == TBlockedRule::StopInPlace || blocked(leg.TargetX, leg.TargetY)) {
      step.X = x;
      step.Y = y;
    } else {
      step.X = leg.TargetX;
      step.Y = leg.TargetY;
    }
    step.Restart = false;
    return step;
  }
  if (step.X == leg.TargetX && step.Y == leg.TargetY) step.Result = TLegStep::Arrived;
  return step;
}
