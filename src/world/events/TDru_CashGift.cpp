#include "world/events/TDru_CashGift.h"

#include <cmath>

#include "core/GameTickMs.h"
#include "core/ProgramRandom.h"
#include "media/Tqo_CachePicDB.h"
#include "world/map/TMapDrawSink.h"

namespace {

struct TGiftKind {
  const char* Picture;
  int32_t Width, Height;
  int32_t BaseSpeed;
};
constexpr TGiftKind kGiftKinds[8] = {{"rmo001", 35, 25, 70},  {"rmo001", 35, 25, 70},  {"rmo003", 75, 30, 70},
                                 {"rmo002", 100, 65, 70}, {"wpa001", 20, 24, 300}, {"wpa002", 23, 20, 300},
                                 {"wpa003", 23, 20, 300}, {"ThreeF", 0, 0, 150}};
constexpr int32_t kGiftSpeedSpread = 50;
constexpr double kGiftSpeedMs = 2000.0;
constexpr double kArcGravity = 0.00003;
constexpr double kArcScale = 3.7418;
constexpr double kArcHeight = 3.94;
constexpr int32_t kCoinStretch = 100;

int32_t FindGiftPicture(const char* name) { return CachePicDB ? CachePicDB->FindPicture(name) : -1; }

// Whether a coordinate moving by `delta` has reached or passed its target.
bool GiftReached(int32_t value, int32_t target, int32_t delta) { return delta >= 0 ? value >= target : value <= target; }

}  // namespace

TDru_CashGift::TDru_CashGift(int32_t kind) {
  Kind = static_cast<uint8_t>(kind >= 1 && kind <= 7 ? kind : 1);
  const TGiftKind& k = kGiftKinds[Kind];
  PictureId = FindGiftPicture(k.Picture);
  Speed = k.BaseSpeed + ProgramRandom(kGiftSpeedSpread);
  CoinPicture = FindGiftPicture("rmo001");
  const double a = ProgramRandom(360) * M_PI / 180.0;
  Vx = std::cos(a) * 0.01;
  Vy = std::sin(a) * 0.01;
  Vz = 0.05;
}

void TDru_CashGift::SetArc(int32_t x, int32_t y) {
  LandingX = x;
  LandingY = y;
  const double t = Vz / kArcGravity;
  TargetX = x - static_cast<int32_t>(std::lround(kArcScale * Vx * t - kArcScale * Vy * t));
  TargetY = y - static_cast<int32_t>(std::lround(kArcScale * Vx * t + kArcScale * Vy * t));
}

void TDru_CashGift::Update() {
  const uint32_t now = GameClockMs();
  if (State == kFalling) {
    const int32_t dx = TargetX - StartX, dy = TargetY - StartY;
    bool reached = dx == 0 && dy == 0;
    if (!reached) {
      const double d = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
      const double t = static_cast<double>(now - FlightStart);
      X = StartX + static_cast<int32_t>(dx * Speed * t / (d * kGiftSpeedMs));
      Y = StartY + static_cast<int32_t>(dy * Speed * t / (d * kGiftSpeedMs));
      if ((X + Y) % 2 != 0) ++X;
      if (GiftReached(X, TargetX, dx)) X = TargetX;
      if (GiftReached(Y, TargetY, dy)) Y = TargetY;
      reached = X == TargetX && Y == TargetY;
    } else {
      X = TargetX;
      Y = TargetY;
    }
    if (reached) {
      if (Arcs()) {
        State = kArcing;
        ArcStart = now;
      } else {
        State = kLanded;
      }
    }
  } else if (State == kArcing) {
    const double e = static_cast<double>(now - ArcStart);
    const double px = Vx * e, py = Vy * e, pz = Vz * e - kArcGravity * e * e;
    if (pz < 0) {
      // The arc ends exactly on the spot.
      X = LandingX;
      Y = LandingY;
      State = kLanded;
    } else {
      X = TargetX + static_cast<int32_t>(std::lround(kArcScale * px - kArcScale * py));
      Y = TargetY + static_cast<int32_t>(std::lround(kArcScale * px + kArcScale * py - kArcHeight * pz));
    }
  }
  if (TargetY - Y < kCoinStretch && Kind >= 1 && Kind <= 3) {
    Kind = 1;
    PictureId = CoinPicture;
  }
  if (now - LastFrameTime > FrameTime) {
    LastFrameTime = now;
    if (++Frame >= FrameCount) Frame = 0;
  }
  const TGiftKind& k = kGiftKinds[Kind];
  if (Kind != 7) Source = {Frame * k.Width, 0, Frame * k.Width + k.Width, k.Height};
}

void TDru_CashGift::Draw(int32_t viewX, int32_t viewY) const {
  if (PictureId < 0) return;
  if (Kind == 7) DrawSink().Picture(PictureId, X - viewX, Y - viewY, true);
  else DrawSink().PictureRect(PictureId, X - viewX, Y - viewY, Source, true);
}
