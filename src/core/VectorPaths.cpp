#include "core/VectorPaths.h"

#if defined(__x86_64__)
#include <cpuid.h>
#endif

namespace {

// Set on first use; an x86-64 build has the AVX2 units (built with -mavx2)
// and the AVX-512 ones (built with -mavx512f -mavx512bw -mavx512vl).
bool gChosen = false;
VectorPath gPath = VectorPath::Plain;

#if defined(__x86_64__)
uint64_t ExtendedControlRegister0() {
  uint32_t eax = 0, edx = 0;
  __asm__("xgetbv" : "=a"(eax), "=d"(edx) : "c"(0));
  return uint64_t{edx} << 32 | eax;
}
#endif

}  // namespace

bool HasAvx2() {
#if defined(__x86_64__)
  unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
  if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx)) return false;
  const bool osxsave = (ecx & (1u << 27)) != 0, avx = (ecx & (1u << 28)) != 0;
  if (!osxsave || !avx || (ExtendedControlRegister0() & 6) != 6) return false;
  if (!__get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx)) return false;
  return (ebx & (1u << 5)) != 0;
#else
  return false;
#endif
}

bool HasAvx512() {
#if defined(__x86_64__)
  if (!HasAvx2() || (ExtendedControlRegister0() & 0xE6) != 0xE6) return false;
  unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
  if (!__get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx)) return false;
  const unsigned fBwVl = 1u << 16 | 1u << 30 | 1u << 31;
  return (ebx & fBwVl) == fBwVl;
#else
  return false;
#endif
}

bool CanRunVectorPath(VectorPath path) {
  switch (path) {
    case VectorPath::Plain:
    case VectorPath::Portable: return true;
    case VectorPath::Avx2: {
#if defined(__x86_64__)
      static const bool avx2 = HasAvx2();
      return avx2;
#else
      return false;
#endif
    }
    case VectorPath::Avx512: {
#if defined(__x86_64__)
      static const bool avx512 = HasAvx512();
      return avx512;
#else
      return false;
#endif
    }
  }
  return false;
}

VectorPath BestVectorPath() {
  if (CanRunVectorPath(VectorPath::Avx512)) return VectorPath::Avx512;
  return CanRunVectorPath(VectorPath::Avx2) ? VectorPath::Avx2 : VectorPath::Portable;
}

std::vector<VectorPath> AvailableVectorPaths() {
  std::vector<VectorPath> paths;
  for (VectorPath p : {VectorPath::Plain, VectorPath::Portable, VectorPath::Avx2, VectorPath::Avx512})
    if (CanRunVectorPath(p)) paths.push_back(p);
  return paths;
}

const char* VectorPathName(VectorPath path) {
  switch (path) {
    case VectorPath::Plain: return "plain";
    case VectorPath::Portable: return "portable";
    case VectorPath::Avx2: return "avx2";
    case VectorPath::Avx512: return "avx512";
  }
  return "?";
}

VectorPath ActiveVectorPath() {
  if (!gChosen) {
    gPath = BestVectorPath();
    gChosen = true;
  }
  return gPath;
}

bool SetVectorPath(VectorPath path) {
  if (!CanRunVectorPath(path)) return false;
  gPath = path;
  gChosen = true;
  return true;
}
