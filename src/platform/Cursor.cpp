#include "platform/Cursor.h"

namespace platform {

uint64_t CursorAnimation::TotalMs() const {
  uint64_t total = 0;
  for (const CursorStep& s : steps) total += s.durationMs;
  return total;
}

size_t CursorAnimation::StepAt(int64_t elapsedMs) const {
  const uint64_t total = TotalMs();
  if (steps.size() < 2 || total == 0 || elapsedMs < 0) return 0;
  uint64_t t = static_cast<uint64_t>(elapsedMs) % total;
  for (size_t i = 0; i < steps.size(); ++i) {
    if (t < steps[i].durationMs) return i;
    t -= steps[i].durationMs;
  }
  return 0;
}

}  // namespace platform
