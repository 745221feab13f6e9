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

void ProgramRandomFill(uint8_t* out, size_t count, int32_t range) {
  if (range <= 0 || Hook()) {
    for (size_t i = 0; i < count; ++i) out[i] = static_cast<uint8_t>(ProgramRandom(range));
    return;
  }
  // The distribution keeps no state between draws: one serves them all.
  std::uniform_int_distribution<int32_t> draw(0, range - 1);
  std::mt19937& engine = Engine();
  for (size_t i = 0; i < count; ++i) out[i] = static_cast<uint8_t>(draw(engine));
}

void SetProgramRandomHook(ProgramRandomHook hook) { Hook() = std::move(hook); }
bool ProgramRandomHookSet() { return static_cast<bool>(Hook()); }
