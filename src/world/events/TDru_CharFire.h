#pragma once
// One dot of a character firework: a twinkling spark of picture "cfr001"
// (7 x 7 cells, styles 1 and 2) or "cfr002" (9 x 9, styles 3 and 4), whose
// row is the firework's colour (colour + 6 for styles 2 and 4). A flying
// spark moves from its flight start towards its target at its speed
// (pixels per 2000 ms), computed from the flight start time, and rests once
// there; every draw steps its four frames, one each time more than 300 ms
// have passed.
#include <cstdint>

#include "media/TRect.h"

class TDru_CharFire {
 public:
  static constexpr uint8_t kResting = 1;
  static constexpr uint8_t kFlying = 2;

  // A colour outside 1..6 or a style outside 1..4 draws nothing.
  TDru_CharFire(int32_t colour, int32_t style);
  // The flight step, only while flying.
  void Update();
  // Draws at the position less the view origin; with `advance`, a frame
  // cycle's end toggles `pageFlag`.
  void Draw(int32_t viewX, int32_t viewY, bool advance, uint8_t* pageFlag);

  int32_t X = 0, Y = 0;
  int32_t TargetX = 0, TargetY = 0;
  int32_t StartX = 0, StartY = 0;
  uint32_t FlightStart = 0;
  uint8_t State = kResting;
  uint32_t LastFrameTime = 0;
  uint8_t Frame = 0;
  int32_t Speed = 120;
  uint8_t FrameCount = 4;
  TRect Source{};
  uint8_t Row = 1;
  uint8_t Style = 1;
  uint16_t DotRow = 0, DotColumn = 0;
  uint8_t Visible = 0;
  int32_t PictureId = -1;
};
