#pragma once
// A view of 16-bit pixel memory: the locked back buffer, or any picture's
// pixels. The view does not own the memory.
#include <cstdint>

namespace platform {

// RGB565 pixels; pitch in pixels (not bytes).
struct Surface16 {
  uint16_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int pitch = 0;
};

}  // namespace platform
