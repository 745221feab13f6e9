#include "world/events/TDru_CharFire.h"

#include <cmath>

#include "core/GameTickMs.h"
#include "media/Tqo_CachePicDB.h"
#include "world/map/TMapDrawSink.h"

namespace {

constexpr uint32_t kFrameMs = 300;
constexpr int64_t kSpeedMs = 2000;

// A coordinate that has reached or passed its target while moving by `delta`.
bool Reached(int32_t value, int32_t target, int32_t delta) { return delta >= 0 ? value >= target : value <= target; }

}  // namespace

TDru_CharFire::TDru_CharFire(int32_t colour, int32_t style) : Style(static_cast<uint8_t>(style)) {
  const bool valid = colour >= 1 && colour <= 6 && style >= 1 && style <= 4;
  Row = static_cast<uint8_t>(style == 2 || style == 4 ? colour + 6 : colour);
  if (valid && CachePicDB) PictureId = CachePicDB->FindPicture(style <= 2 ? "cfr001" : "cfr002");
}

void TDru_CharFire::Update() {
  if (State != kFlying) return;
  const int32_t dx = TargetX - StartX, dy = TargetY - StartY;
  if (dx == 0 && dy == 0) {
    State = kResting;
    return;
  }
  const double d = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
  const double t = static_cast<double>(GameClockMs() - FlightStart);
  X = StartX + static_cast<int32_t>(static_cast<double>(dx) * Speed * t / (d * kSpeedMs));
  Y = StartY + static_cast<int32_t>(static_cast<double>(dy) * Speed * t / (d * kSpeedMs));
  if ((X + Y) % 2 != 0) ++X;
  if (Reached(X, TargetX, dx)) X = TargetX;
  if (Reached(Y, TargetY, dy)) Y = TargetY;
  if (X == TargetX && Y == TargetY) State = kResting;
}

void TDru_CharFire::Draw(int32_t viewX, int32_t viewY, bool advance, uint8_t* pageFlag) {
  DrawSink().PictureRect(PictureId, X - viewX, Y - viewY, Source, true);
  const uint32_t now = GameClockMs();
  if (now - LastFrameTime > kFrameMs) {
    LastFrameTime = now;
    if (++Frame >= FrameCount) {
      Frame = 0;
      if (advance && pageFlag) *pageFlag = *pageFlag ? 0 : 1;
    }
  }
  const int32_t cell = Style <= 2 ? 7 : 9;
  Source = {Frame * cell, (Row - 1) * cell, Frame * cell + cell, Row * cell};
}
