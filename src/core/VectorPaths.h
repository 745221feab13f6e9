#pragma once
// The vector paths of the routines that touch every pixel or every received
// byte. Each such routine exists as
// - the plain loop, one element at a time: the reference the others must
//   equal, and the path of last resort;
// - the portable path: the same work many elements at a time in the
//   compiler's vector types at the build's baseline (SSE2 on x86-64, NEON
//   on ARM);
// - on x86-64, the AVX2 path, for processors that report AVX2;
// - on x86-64, the AVX-512 path (the F, BW and VL sets: 16-bit lanes and
//   masks of lanes), for processors that report them; it also runs AVX2.
// The first use picks the best path the processor runs; tests switch to
// each path the machine runs in turn and compare it with the plain loop.
#include <cstdint>
#include <vector>

enum class VectorPath : uint8_t { Plain, Portable, Avx2, Avx512 };

// True when the processor reports AVX2 (CPUID function 7, EBX bit 5) and the
// system saves the AVX registers (OSXSAVE and XCR0 bits 1 and 2).
bool HasAvx2();
// True when the processor reports AVX2 and AVX-512 F, BW and VL (CPUID
// function 7, EBX bits 16, 30 and 31) and the system saves the mask and
// 512-bit registers (XCR0 bits 5, 6 and 7).
bool HasAvx512();
// True when this build has the path and the processor runs it.
bool CanRunVectorPath(VectorPath path);
// The best path the processor runs; every path the processor runs, plain
// first.
VectorPath BestVectorPath();
std::vector<VectorPath> AvailableVectorPaths();
const char* VectorPathName(VectorPath path);

// The path in use.
VectorPath ActiveVectorPath();
// Uses `path` from now on; false (and nothing changes) when the processor
// cannot run it.
bool SetVectorPath(VectorPath path);

// Uses a path for the object's lifetime, then the one before.
class ScopedVectorPath {
 public:
  explicit ScopedVectorPath(VectorPath path) : before_(ActiveVectorPath()) { SetVectorPath(path); }
  ~ScopedVectorPath() { SetVectorPath(before_); }
  ScopedVectorPath(const ScopedVectorPath&) = delete;
  ScopedVectorPath& operator=(const ScopedVectorPath&) = delete;

 private:
  VectorPath before_;
};
