#pragma once
// The firework particles drawn over the map.
// Today it no particles; Clear, Frame and Draw only count their calls.
#include <cstdint>

// Least version: no particles; Clear, Frame and Draw only count their calls
class TParticleSystem {
 public:
  void Clear() { ++Clears; }
  void Frame() { ++Frames; }
  void Draw(int32_t /*originX*/, int32_t /*originY*/) {}
  int32_t Clears = 0;
  int32_t Frames = 0;
};

extern TParticleSystem* ParticleSystem;
