#pragma once
// A floating number over a piece of sea-zone equipment or the headquarters
// mark: the new value jumps up above it for two seconds, each of its digits
// bouncing in turn from the leading one to the units. Start places the
// digits (the units at x + 60, each higher place 15 px further left) and
// restarts it at once; Draw, called every frame while it is not finished,
// starts the two seconds at its first drawing, bounces every digit one step
// per drawn frame, and finishes it afterwards. Values are shown within
// 0..999999 (six digits; a value outside is held to that range).
#include <array>
#include <cstdint>

#include "media/Tqo_Mem8bit.h"

class Tqo_MrgFile;

// One digit: a 15 x 15 cell of the digit picture (digits 0..9 stacked from
// row 30), drawn at its place minus the rise of its bounce step.
class TGYT_SingleNumJump {
 public:
  static constexpr int32_t kCell = 15;
  static constexpr int32_t kLastStep = 21;
  // The rise in pixels by bounce step 0..21.
  static const std::array<int32_t, kLastStep + 1> kRise;

  // The digit picture (entry "613", colour key 0) from `archive`; none when
  // it is absent (then nothing is drawn in the picture mode).
  void Load(Tqo_MrgFile* archive);
  // Position, bounce step and the digit's cell.
  void Place(uint8_t digit, int32_t x, int32_t y, int32_t step);
  void SetDigit(uint8_t digit);
  // One frame at (X - view x, Y - view y - rise): the cell with its colour
  // key, or (the gain-and-loss switch on text) the digit in the small font
  // in red; then the next bounce step, resting at the last.
  void Draw();

  int32_t X = 0, Y = 0;
  Tqo_Mem8bit Picture;
  int32_t SourceLeft = 0, SourceTop = 30, SourceRight = kCell, SourceBottom = 45;
  int32_t Step = 0;
};

class TGYT_HitNumJump {
 public:
  static constexpr int32_t kDigits = 6;
  static constexpr int32_t kHighest = 999999;
  static constexpr uint32_t kShownMs = 2000;

  // Six digits, each with its own copy of the digit picture ("pic\FlashPic02.mrg"
  // is opened for the loads and closed again); not finished, value 0, no
  // digits to show.
  TGYT_HitNumJump();

  // value := value (held to 0..999999), not finished, the clock not started,
  // the digits laid out from (x, y).
  void Start(int32_t value, int32_t x, int32_t y);
  // The digits of the value, the count of its decimal digits, digit i at
  // (x + (4 - i) x 15, y) with bounce step i.
  void Layout(int32_t x, int32_t y);
  // The six decimal digits, units first.
  std::array<uint8_t, kDigits> SplitDigits() const;
  // One frame (see the header comment); nothing once finished.
  void Draw();

  int32_t Value = 0;
  bool Finished = false;
  uint32_t DisplayStart = 0;  // game clock of the first drawing, 0 = not yet
  uint8_t DigitCount = 0;
  std::array<TGYT_SingleNumJump, kDigits> Digits;
};
