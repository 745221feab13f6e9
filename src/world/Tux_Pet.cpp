#include "world/Tux_Pet.h"

#include "core/GameTickMs.h"
#include "core/MapGeometry.h"
#include "world/Tqo_Man.h"
#include "world/WalkLeg.h"

void Tux_Pet::PlaceAt(int32_t x, int32_t y) {
  X = TargetX = StartX = x;
  Y = TargetY = StartY = y;
  LegClock = GameClockMs();
  Walking = false;
}

void Tux_Pet::WalkTo(int32_t x, int32_t y) {
  TargetX = x;
  TargetY = y;
  StartX = X;
  StartY = Y;
  LegClock = GameClockMs();
  Direction = DirectionBetween(X, Y, x, y);
  Walking = true;
}

void Tux_Pet::StopWalk() {
  TargetX = StartX = X;
  TargetY = StartY = Y;
  LegClock = GameClockMs();
  Walking = false;
}

void Tux_Pet::Update() {
  if (!Walking) return;
  const uint32_t now = GameClockMs();
  const int32_t pace = (Owner ? Owner->Speed : Tqo_Man::kDefaultSpeed) + 40;
  const TLegStep step = StepWalkLeg({StartX, StartY, TargetX, TargetY}, X, Y, pace, now - LegClock, kPetLeg);
  X = step.X;
  Y = step.Y;
  if (step.Restart) {
    StartX = X;
    StartY = Y;
    LegClock = now;
  }
  if (step.Result != TLegStep::Moving) Walking = false;
}
