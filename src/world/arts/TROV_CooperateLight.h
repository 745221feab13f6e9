#pragma once
// The cooperative-skill light: a strip of light that plays over the battle
// field when fighters use a cooperative skill. At most one exists, in the
// global ROV_CooperateLight, made on demand into the program lifetime: the
// cooperative skill message makes it (and starts kind 0) when none exists,
// and the fighter sprites start kind 1 above a player who stands again. The
// scene draws it after the battle's frame while it exists; kinds 0 and 1
// release it (the global is cleared) once their last frame has shown, kind
// 2 repeats until its owner frees it.
//
//   kind  archive            entry  frame cell  frames
//   0     "pic\KongFu6.mrg"  "383"  180 x 180   17, then ends
//   1     "pic\KongFu7.mrg"  "399"   80 x 80     8, then ends
//   2     "pic\KongFu6.mrg"  "383"  180 x 180   17, repeating
//
// The frames lie below one another in the strip; each shows for at least
// 50 ms (a stopwatch on the injected clock), frame 0 first.
#include <cstdint>
#include <memory>

#include "media/TRect.h"

class LbwTime;
class Tqo_Mem8bit;
class Tqo_PlainPic;

class TROV_CooperateLight {
 public:
  TROV_CooperateLight();
  ~TROV_CooperateLight();
  TROV_CooperateLight(const TROV_CooperateLight&) = delete;
  TROV_CooperateLight& operator=(const TROV_CooperateLight&) = delete;

  // Loads the kind's strip (colour key 0 on) into a new picture, with a new
  // stopwatch, and makes the light active; the picture and stopwatch of an
  // earlier start go first. The frame is kept: a light started again goes
  // on from where it was (the end tests take that frame or any later one,
  // so it still ends). A missing archive or entry gives an empty strip that
  // draws nothing but still runs its frames. A kind outside 0..2 is ignored.
  void Start(int32_t kind);
  // While active: the current frame's cell becomes the source rectangle, the
  // frame steps when 50 ms passed since the last step, and the cell is
  // added onto `target` (the back buffer when nil) at (X, Y), leaving out
  // the colour key. Kind 2 goes back to frame 0 after its last frame; kinds
  // 0 and 1 end there: when this light is the global one it is freed and
  // the global cleared, so the caller must not touch it after the call.
  void Draw(Tqo_PlainPic* target = nullptr);

  // The screen position of the strip's top-left corner, set by the creator.
  int32_t X = 0, Y = 0;
  // The kind of the last start, -1 before the first; how often it started.
  int32_t Kind = -1;
  int32_t Starts = 0;
  uint8_t Frame = 0;
  bool Active = false;
  // The cell of the frame drawn last.
  TRect Source{};
  std::unique_ptr<Tqo_Mem8bit> Picture;
  std::unique_ptr<LbwTime> Watch;
};

extern TROV_CooperateLight* ROV_CooperateLight;

// The global light, made into the program lifetime when it does not exist.
TROV_CooperateLight* CooperateLight();
