#pragma once
// The game clock: milliseconds since the program's start instant. Every game
// timer and time-out compares against it; shell and widgets share it.
#include <cstdint>

// The instant the game clock counts from: the start minus 0.005 days, so the
// first tick reads about 432,000 ms. ProgramStartTime is the date-time (days
// since 30 Dec 1899); ProgramStartTick the same instant on the monotonic
// clock, which is what the game clock subtracts.
extern double ProgramStartTime;
extern int64_t ProgramStartTick;
constexpr int64_t kGameClockHeadStartMs = 432000;  // 0.005 days
void SetProgramStartTime();

// Milliseconds since the start instant as a signed 32-bit value; 1000 when
// the clock is not after it.
int32_t GameTickMs();
// The same as unsigned milliseconds, for time-outs that subtract across the
// 32-bit wrap.
inline uint32_t GameClockMs() { return static_cast<uint32_t>(GameTickMs()); }
