#pragma once
// The firework particles drawn over the map.
// Today there are no particles: Clear and Frame only count their calls and
// Draw draws nothing.
#include <cstdint>

// Least version: no particles until the game rules' firework looks exist; Clear, Frame and LaunchFireworks only count their calls, Draw draws nothing
class TParticleSystem {
 public:
  void Clear() { ++Clears; }
  void Frame() { ++Frames; }
  void Draw(int32_t /*originX*/, int32_t /*originY*/) {}
  // Launches `count` firework particles of `kind` at a map point.
  void LaunchFireworks(int32_t count, int32_t /*kind*/, int32_t /*x*/, int32_t /*y*/) { Launched += count; }
  int32_t Launched = 0;
  int32_t Clears = 0;
  int32_t Frames = 0;
};

extern TParticleSystem* ParticleSystem;
