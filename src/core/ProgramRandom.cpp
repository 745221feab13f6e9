#include "core/ProgramRandom.h"

#include <random>

#include "platform/Clock.h"

namespace {

std::mt19937& Engine() {
  static std::mt19937 engine(1);
  return engine;
}

ProgramRandomHook& Hook() {
  static ProgramRandomHook hook;
  return hook;
}

}  // namespace

void RandomizeProgramRandom() {
  platform::Clock& c = platform::clock();
  int64_t wall = platform::LocalTimeToMs(c.Now());
  SeedProgramRandom(static_cast<uint32_t>(wall ^ (c.MonotonicMs() << 16)));
}

void SeedProgramRandom(uint32_t seed) { Engine().seed(seed); }

int32_t ProgramRandom(int32_t range) {
  if (range <= 0) return 0;
  if (Hook()) return Hook()(range);
  return std::uniform_int_distribution<int32_t>(0, range - 1)(Engine());
}

void SetProgramRandomHook(ProgramRandomHook hook) { Hook() = std::move(hook); }
