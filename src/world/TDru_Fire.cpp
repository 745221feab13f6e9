#include "world/TDru_Fire.h"

#include <cmath>

#include "core/GameTickMs.h"
#include "core/ProgramRandom.h"
#include "media/Tqo_CachePicDB.h"
#include "world/TMapDrawSink.h"

namespace {

constexpr const char* kPictures[6] = {"", "fre012", "fre013", "fre015", "fre014", "fre011"};
constexpr int16_t kKindOffsets[6] = {0, 0, 12, 24, 36, 48};
constexpr int16_t kKindSpeeds[6] = {0, 40, 36, 44, 30, 48};
constexpr int32_t kFlightSteps = 40;
constexpr int32_t kHalfSpark = 4;

}  // namespace

TDru_Fire::TDru_Fire(int32_t kind, int32_t style, int32_t x, int32_t y)
    : Kind(kind), Style(style), OriginX(x), OriginY(y), X(x), Y(y) {
  const size_t k = kind >= 1 && kind <= 5 ? static_cast<size_t>(kind) : 0;
  RandomStart = static_cast<uint32_t>(ProgramRandom(360));
  KindOffset = kKindOffsets[k];
  KindSpeed = kKindSpeeds[k];
  MotionKind = static_cast<uint8_t>(ProgramRandom(3));
  StepClock = GameClockMs();
  if (k != 0 && CachePicDB) PictureId = CachePicDB->FindPicture(kPictures[k]);
}

void TDru_Fire::Step(int32_t age) {
  const uint32_t now = GameClockMs();
  if (now - StepClock < static_cast<uint32_t>(kStepMs)) return;
  StepClock = now;
  if (Steps < kFlightSteps) ++Steps;
  const double angle = (RandomStart % 360) * M_PI / 180.0 + (MotionKind == 2 ? Steps * 0.05 : 0.0);
  const double radius = static_cast<double>(KindSpeed) * Steps * (2.0 * kFlightSteps - Steps) / (20.0 * kFlightSteps);
  const double fall = MotionKind == 1 ? age * age / 60.0 : 0.0;
  X = OriginX + static_cast<int32_t>(radius * std::cos(angle));
  Y = OriginY + static_cast<int32_t>(radius * std::sin(angle) * 0.8 + fall);
}

void TDru_Fire::Draw(int32_t viewLeft, int32_t viewTop) const {
  if (PictureId < 0) return;
  DrawSink().Picture(PictureId, X - viewLeft - kHalfSpark, Y - viewTop - kHalfSpark, true);
}
