#include "world/Tqo_Car.h"

#include "core/GameTickMs.h"
#include "core/MapGeometry.h"
#include "world/Tqo_Man.h"
#include "world/WalkLeg.h"

void Tqo_Car::PlaceAt(int32_t x, int32_t y) {
  X = TargetX = LegStartX = x;
  Y = TargetY = LegStartY = y;
  LegClock = GameClockMs();
  State = 0;
}

void Tqo_Car::Follow(int32_t x, int32_t y) {
  TargetX = x;
  TargetY = y;
  LegStartX = X;
  LegStartY = Y;
  LegClock = GameClockMs();
  Direction = DirectionBetween(X, Y, x, y);
  State = 1;
}

void Tqo_Car::Halt() {
  TargetX = LegStartX = X;
  TargetY = LegStartY = Y;
  LegClock = GameClockMs();
  State = 0;
}

void Tqo_Car::Update() {
  if (State != 1) return;
  const uint32_t now = GameClockMs();
  const int32_t pace = (Owner ? Owner->GroupPace() : Tqo_Man::kDefaultSpeed) + 20;
  const TLegStep step = StepWalkLeg({LegStartX, LegStartY, TargetX, TargetY}, X, Y, pace, now - LegClock, kCartLeg);
  X = step.X;
  Y = step.Y;
  if (step.Restart) {
    LegStartX = X;
    LegStartY = Y;
    LegClock = now;
  }
  if (step.Result != TLegStep::Moving) State = 0;
}
