// Shots on arbitrary kinds, launcher classes, angles, points and clock
// steps: created, set flying (ballistic or lob) and stepped. Nothing is read
// outside the tables (AddressSanitizer), the throw class always has a speed,
// and every flight ends within its bound of game time: a ballistic flight by
// 30 s, a lob once it has run its straight length at its speed. A broken
// rule traps.
//
// Input: kind, class, state pick (bytes), angle (signed 16-bit), start x,
// start y, target x, target y (signed 16-bit each), then 16-bit clock steps
// in ms while bytes remain.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Clock.h"
#include "sea/model/TDru_Ammunition.h"
#include "testkit/FakeClock.h"

namespace {

class FuzzOwner : public TAmmunitionOwner {
 public:
  void RemoveProjectiles(uint32_t) override { ++removed; }
  int removed = 0;
};

int16_t Word(const uint8_t* p) { return static_cast<int16_t>(p[0] | p[1] << 8); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static testkit::FakeClock clock;
  platform::SetClock(&clock);
  if (size < 13) return 0;
  const uint8_t kind = data[0], launcherClass = data[1], statePick = data[2];
  const int32_t angle = Word(data + 3);
  FuzzOwner owner;
  TDru_Ammunition shot;
  shot.Create(kind, angle, Word(data + 5), Word(data + 7), Word(data + 9), Word(data + 11), launcherClass);
  if (launcherClass == TDru_Ammunition::kThrowClass && shot.Speed < 540) __builtin_trap();
  shot.Owner = &owner;
  shot.State = statePick & 1 ? TDru_Ammunition::kLob : TDru_Ammunition::kBallistic;
  const bool lob = shot.State == TDru_Ammunition::kLob;
  int64_t elapsed = 0;
  for (size_t i = 13; i + 1 < size && shot.State != TDru_Ammunition::kEnded; i += 2) {
    const int64_t step = static_cast<uint16_t>(Word(data + i));
    clock.Advance(step);
    elapsed += step;
    shot.Step();
  }
  // The bound of the flight: 30 s ballistic, the straight length at the
  // lob's speed.
  const int64_t bound = lob ? (shot.Speed > 0 ? static_cast<int64_t>(shot.StraightDistance) * 1000 / shot.Speed + 2000 : 1)
                            : 30000 + 1000;
  while (shot.State != TDru_Ammunition::kEnded && elapsed <= bound) {
    clock.Advance(250);
    elapsed += 250;
    shot.Step();
  }
  if (shot.State != TDru_Ammunition::kEnded) __builtin_trap();
  if (shot.Frame >= shot.FrameCount) __builtin_trap();
  return 0;
}
