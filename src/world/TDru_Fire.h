#pragma once
// One spark of a map firework. It flies out from the point where its
// firework burst (map pixels) in the direction its random start value
// names, at its kind's speed, and is drawn as the kind's spark picture
// ("fre012", "fre013", "fre015", "fre014", "fre011" for kinds 1..5). The
// flight is ours: motion kind 0 flies straight out, 1 falls as it goes, 2
// curls; the spark slows to a stop after 40 steps of at least 30 ms.
#include <cstdint>

// Least version: sparks are single pictures on a simple flight path; the burning fragment of the game rules' ground fireworks (its frames, arcs and bounces) comes with the game-rule subsystem
class TDru_Fire {
 public:
  static constexpr int32_t kStepMs = 30;

  // A spark of `kind` 1..5 and `style` 1..5 at a map point; its random
  // start value, motion kind and picture are chosen here.
  TDru_Fire(int32_t kind, int32_t style, int32_t x, int32_t y);
  // One step of the firework's frame `age`: the spark moves at most every
  // 30 ms of the game clock.
  void Step(int32_t age);
  void Draw(int32_t viewLeft, int32_t viewTop) const;

  uint32_t RandomStart = 0;
  int16_t KindOffset = 0;
  int16_t KindSpeed = 0;
  uint8_t MotionKind = 0;
  int32_t Kind = 0;
  int32_t Style = 0;
  int32_t OriginX = 0, OriginY = 0;
  int32_t X = 0, Y = 0;
  int32_t Steps = 0;
  uint32_t StepClock = 0;
  int32_t PictureId = -1;
};
