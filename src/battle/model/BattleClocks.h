#pragma once
// The battle's three small clocks. All of them run on the wall clock (the
// local date-time as a day count), not on the game's millisecond counter:
// a battle's timings must not stop while the main loop is held up, and two
// readings a day apart still differ by a day.
#include <cstdint>
#include <string>

// A stopwatch with a step counter (the battle's age, the step pace, the
// button hover timers, the side-B gauge timers).
class TGTime {
 public:
  TGTime();
  // start := now, step := 1, counter := 0.
  void Restart();
  // Milliseconds since start, the nearest whole number; 1,000,000 when the
  // wall clock is earlier than start (set back), so every "at least n ms
  // passed" test says yes at once.
  uint32_t ElapsedMs() const;
  // start := now; counter advances by step and returns to 0 when it
  // reaches exactly 3000.
  void Tick();

  int32_t counter = 0;
  int32_t step = 1;
  double start = 0;  // wall-clock day count
  std::string label;
};

// A stopwatch with a one-shot interval mark, and a countdown its users set
// and test themselves (the firearm and pill reload timers, the medicine
// timers of the character).
class FTime {
 public:
  FTime();
  // Milliseconds since creation, the nearest whole number (negative when the
  // wall clock was set back).
  int32_t ElapsedMs() const;
  // Only while armed: remembers the elapsed time and disarms.
  void Mark();
  // Least version: no step of the game waits on a stopwatch with Passed yet (the pill timers only Mark it); tests drive it
  // False while less than `ms` passed since the mark; otherwise re-arms and
  // answers true.
  bool Passed(int32_t ms);

  double start = 0;
  int32_t mark = 0;
  uint8_t armed = 1;
  // The countdown: its start (day count), its length in seconds and its
  // done flag, and the running flag of the character's medicine timers.
  double countdownStart = 0;
  int32_t countdownSeconds = 0;
  uint8_t countdownDone = 0;
  uint8_t running = 0;
};

// The one-second countdown notice of a battle (the end of a mock duel).
class TJumpTimeText {
 public:
  TJumpTimeText() = default;
  void Clear();
  void Start(uint8_t kind, int32_t seconds);
  // True during the first 1,000 ms after Start (with seconds above 0, a
  // kind and the active flag); after that it clears itself and says false.
  bool IsShowing();
  // Kind 1: "模拟比武再过 " + the duration + " 即将结束"; other kinds: empty.
  std::string Text() const;

  uint8_t active = 0;
  uint8_t kind = 0;
  int32_t seconds = 0;
  TGTime clock;
};

// The wall clock's day count and the difference of two day counts in whole
// milliseconds (nearest, a half to the even neighbour).
double BattleWallClock();
int64_t DayCountDiffMs(double from, double to);
