#include "world/Tqo_Horse.h"

#include <array>

#include "core/GameTickMs.h"
#include "core/MapGeometry.h"
#include "world/Tqo_Man.h"
#include "world/WalkLeg.h"

namespace {

struct THorseKind {
  const char* Name;
  uint16_t MaxPoints;
  uint16_t Sprite;
};

constexpr std::array<THorseKind, Tqo_Horse::kKinds> kHorseKinds{{
    {"汗血宝马", 1400, 20581},
    {"流云马", 800, 20582},
    {"乌孙马", 1000, 20583},
    {"黄鬃马", 1200, 20584},
    {"飞影马", 1400, 20585},
    {"大宛马", 1600, 20586},
}};

}  // namespace

uint16_t Tqo_Horse::KindSprite(int32_t kind) {
  return kind >= 0 && kind < kKinds ? kHorseKinds[static_cast<size_t>(kind)].Sprite : 0;
}

void Tqo_Horse::SetKind(int32_t kind) {
  Kind = kind;
  if (kind < 0 || kind >= kKinds) return;
  const THorseKind& k = kHorseKinds[static_cast<size_t>(kind)];
  Sprite = k.Sprite;
  Name = k.Name;
  Points = MaxPoints = k.MaxPoints;
}

void Tqo_Horse::PlaceAt(int32_t x, int32_t y) {
  X = TargetX = LegStartX = x;
  Y = TargetY = LegStartY = y;
  LegClock = GameClockMs();
  if (State != kRidden) State = 0;
}

void Tqo_Horse::Follow(int32_t x, int32_t y) {
  TargetX = x;
  TargetY = y;
  LegStartX = X;
  LegStartY = Y;
  LegClock = GameClockMs();
  Direction = DirectionBetween(X, Y, x, y);
  State = 1;
}

void Tqo_Horse::Halt() {
  TargetX = LegStartX = X;
  TargetY = LegStartY = Y;
  LegClock = GameClockMs();
  State = 0;
}

void Tqo_Horse::SetRidden(bool ridden) {
  if (ridden) State = kRidden;
  else if (State == kRidden) State = 0;
}

void Tqo_Horse::Update() {
  if (State == kRidden) {
    // It carries its rider.
    if (Rider) {
      X = Rider->X();
      Y = Rider->Y();
      Direction = Rider->Direction;
    }
    return;
  }
  if (State != 1) return;
  const uint32_t now = GameClockMs();
  const int32_t pace = (Rider ? Rider->GroupPace() : Tqo_Man::kDefaultSpeed) + 20;
  const TLegStep step = StepWalkLeg({LegStartX, LegStartY, TargetX, TargetY}, X, Y, pace, now - LegClock, kHorseLeg);
  X = step.X;
  Y = step.Y;
  if (step.Restart) {
    LegStartX = X;
    LegStartY = Y;
    LegClock = now;
  }
  if (step.Result != TLegStep::Moving) State = 0;
}
