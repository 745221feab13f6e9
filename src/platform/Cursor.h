#pragma once
// An operating-system mouse cursor: one or more frames with their hot
// spots, played as a looping sequence of timed steps (a still cursor is one
// step). The host shows it over the window (Host::SetCursorAnimation).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

struct CursorFrame {
  int width = 0;
  int height = 0;
  int hotX = 0;  // the pixel that points
  int hotY = 0;
  std::vector<uint32_t> argb;  // width x height, row by row from the top; alpha 0 is transparent
};

struct CursorStep {
  uint16_t frame = 0;
  uint32_t durationMs = 0;
};

struct CursorAnimation {
  std::vector<CursorFrame> frames;
  std::vector<CursorStep> steps;  // in playing order; every frame index is valid

  bool Empty() const { return frames.empty() || steps.empty(); }
  uint64_t TotalMs() const;
  // The step shown `elapsedMs` after the cursor was set, the sequence
  // starting over at its end; 0 for an empty or still cursor.
  size_t StepAt(int64_t elapsedMs) const;
};

}  // namespace platform
