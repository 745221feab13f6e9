#pragma once
// The game clock: milliseconds since ProgramStartTime. Every game timer and
// time-out compares against it.
#include <cstdint>

// The monotonic tick of the program's start minus 0.005 days (432,000 ms),
// so the game clock already reads about 432,000 at the first tick.
extern int64_t ProgramStartTime;
// Sets ProgramStartTime from the current monotonic tick (start-up).
void SetProgramStartTime();

// Milliseconds since ProgramStartTime as a signed 32-bit value; 1000 when
// the clock is not after ProgramStartTime.
int32_t GameTickMs();
