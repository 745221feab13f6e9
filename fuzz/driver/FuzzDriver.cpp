// The one program of all fuzz targets. Each target's entry points are
// renamed to QoFuzzTest_<name> and QoFuzzInit_<name> (the build's unit per
// target); the program is run through a link named fuzz_<name> and serves
// that target alone, as a program of its own would.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// A target without an initialiser leaves its weak name unresolved (null).
#define QO_FUZZ_TARGET(name)                                   \
  extern "C" int QoFuzzTest_##name(const uint8_t*, size_t); \
  extern "C" __attribute__((weak)) int QoFuzzInit_##name(int*, char***);
#include "FuzzTargets.inc"
#undef QO_FUZZ_TARGET

namespace {
struct TFuzzTarget {
  const char* Name;
  int (*Test)(const uint8_t*, size_t);
  int (*Init)(int*, char***);
};
#define QO_FUZZ_TARGET(name) {#name, QoFuzzTest_##name, QoFuzzInit_##name},
const TFuzzTarget kTargets[] = {
#include "FuzzTargets.inc"
};
#undef QO_FUZZ_TARGET
const TFuzzTarget* chosen = nullptr;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  const char* path = (*argv)[0];
  const char* base = std::strrchr(path, '/');
  base = base ? base + 1 : path;
  const char* name = std::strncmp(base, "fuzz_", 5) == 0 ? base + 5 : base;
  for (const TFuzzTarget& target : kTargets) {
    if (std::strcmp(target.Name, name) == 0) chosen = &target;
  }
  if (!chosen) {
    std::fprintf(stderr, "%s: no fuzz target of that name; run one through its link fuzz_<target>\n", base);
    std::exit(2);
  }
  return chosen->Init ? chosen->Init(argc, argv) : 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return chosen->Test(data, size); }
