#pragma once
// The program's random-number source: seeded once at start-up, shared by
// every routine that draws (request sequence numbers, figure actions, ...).
#include <cstddef>
#include <cstdint>
#include <functional>

// Seeds the source from the clock (start-up).
void RandomizeProgramRandom();
void SeedProgramRandom(uint32_t seed);
// A number drawn uniformly from 0..range-1; 0 when range <= 0.
int32_t ProgramRandom(int32_t range);
// `count` numbers drawn as that many calls of ProgramRandom(range) in a row
// would draw them (range at most 256), in one call: a map load draws
// thousands.
void ProgramRandomFill(uint8_t* out, size_t count, int32_t range);

// Tests: while set, ProgramRandom returns hook(range) instead of drawing.
// nullptr removes the hook.
using ProgramRandomHook = std::function<int32_t(int32_t range)>;
void SetProgramRandomHook(ProgramRandomHook hook);
// Whether a hook is set (the tests' end-of-test check).
bool ProgramRandomHookSet();
