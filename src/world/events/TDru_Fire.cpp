#include "world/events/TDru_Fire.h"

#include <cmath>

#include "core/GameTickMs.h"
#include "core/ProgramRandom.h"
#include "media/Tqo_CachePicDB.h"
#include "world/map/TMapDrawSink.h"

namespace {

struct TPictureType {
  const char* Name;
  int32_t Width, Height;
};
constexpr TPictureType kFirePictures[6] = {
    {"", 0, 0}, {"fre012", 36, 35}, {"fre013", 20, 22}, {"fre015", 20, 20}, {"fre014", 20, 30}, {"fre011", 42, 41}};

struct TMotion {
  uint8_t SpeedRange, Mode, Gravity;
  int32_t FirstDrop;
  uint8_t HeightDivisor;
  int16_t SpeedBonus, Lift;
};
constexpr TMotion kFireMotions[6] = {{1, 0, 0, 0, 1, 0, 0},       {5, 0, 0, 400, 2, 1, 1},  {20, 1, 1, 300, 2, 1, 1},
                                 {20, 0, 1, 200, 2, 1, 1},    {1, 0, 1, 200, 2, 15, 1}, {1, 0, 0, 400, 2, 5, 5}};
constexpr int32_t kFireSpreads[6] = {0, 10, 20, 5, 1, 1};
constexpr uint16_t kFireAngleStep = 5;

}  // namespace

TDru_Fire::TDru_Fire(int32_t pictureType, int32_t motionKind, int32_t x, int32_t y) {
  if (pictureType < 1 || pictureType > 5 || motionKind < 1 || motionKind > 5) return;
  PictureType = static_cast<uint8_t>(pictureType);
  MotionKind = static_cast<uint8_t>(motionKind);
  if (CachePicDB) PictureId = CachePicDB->FindPicture(kFirePictures[pictureType].Name);
  ReferenceX = x + ProgramRandom(2);
  ReferenceY = y + ProgramRandom(10);
  HeightReference = ProgramRandom(10);
  Angle = static_cast<uint16_t>(ProgramRandom(360));
  const TMotion& m = kFireMotions[motionKind];
  SpeedRange = m.SpeedRange;
  Mode = m.Mode;
  Gravity = m.Gravity;
  FirstDrop = m.FirstDrop;
  HeightDivisor = m.HeightDivisor;
  SpeedBonus = m.SpeedBonus;
  Lift = m.Lift;
  Speed = ProgramRandom(SpeedRange);
  FirstBounce = 1;
}

int32_t TDru_Fire::Spread(int32_t motionKind) { return motionKind >= 1 && motionKind <= 5 ? kFireSpreads[motionKind] : 0; }

void TDru_Fire::Update(int32_t age) {
  if (!Valid()) return;
  const uint32_t now = GameClockMs();
  if (Stepped && now - LastStep <= kStepMs) return;
  Stepped = true;
  ChooseFrame(age);
  Move();
  SetFrameRect();
  LastStep = now;
}

void TDru_Fire::ChooseFrame(int32_t age) {
  Frame = static_cast<uint8_t>(ProgramRandom(15));
  if (age + ProgramRandom(17) > 90) Frame = kLastFrame;
}

void TDru_Fire::Move() {
  if (Mode == 1) MoveBounce();
  else MoveArc();
}

void TDru_Fire::MoveArc() { Step(false); }
void TDru_Fire::MoveBounce() { Step(true); }

void TDru_Fire::Step(bool bounceMode) {
  if (Speed == 0) return;
  Travel += Speed;
  const double angle = static_cast<double>(Angle);
  X = ReferenceX + static_cast<int32_t>(std::trunc(std::cos(angle) * Travel));
  Sideways = HeightReference + static_cast<int32_t>(std::trunc(std::sin(angle) * Travel));
  const double a = static_cast<double>(Sideways - HeightReference) / HeightDivisor;
  const double rise = static_cast<double>(Lift) / Speed + 1.0;
  const double travel = Travel;
  const double speed2 = static_cast<double>(Speed) * Speed;
  double gravity = 0;
  if (bounceMode) {
    // The integer quotient, rounded towards zero.
    const int64_t num = static_cast<int64_t>(Travel) * Travel * Gravity;
    const int64_t den = -2 * static_cast<int64_t>(Speed) * Speed;
    gravity = static_cast<double>(num / den);
  } else {
    gravity = travel * travel * Gravity / (-2.0 * speed2);
  }
  Y = static_cast<int32_t>(std::trunc(ReferenceY - travel * rise - gravity + a));
  if (!bounceMode) Angle = static_cast<uint16_t>(Angle + kFireAngleStep);
  const bool first = bounceMode && FirstBounce;
  const int32_t floor = static_cast<int32_t>(std::trunc(ReferenceY + a + (first ? FirstDrop : 0)));
  const bool landed = first ? Y >= floor : Y > floor;
  if (!landed) return;
  Y = ReferenceY = floor;
  ReferenceX = X;
  Travel = 0;
  Angle = static_cast<uint16_t>(ProgramRandom(360));
  Speed /= 2;
  Lift = static_cast<int16_t>(Lift / 2);
  if (first) FirstBounce = 0;
}

void TDru_Fire::SetFrameRect() {
  if (!Valid()) return;
  const TPictureType& t = kFirePictures[PictureType];
  Source = {Frame * t.Width, 0, Frame * t.Width + t.Width, t.Height};
}

void TDru_Fire::Draw(int32_t viewX, int32_t viewY) const {
  if (!Valid() || PictureId < 0) return;
  DrawSink().PictureRect(PictureId, X - viewX, Y - viewY, Source, true);
}
