#include "core/MachineClass.h"

#include "platform/SystemInfo.h"

namespace {

constexpr MemoryBudgets kMemoryBudgets[4] = {
    {4 * kMiB, 4 * kMiB, 4 * kMiB, 8 * kMiB, 1000000},
    {5 * kMiB, 5 * kMiB, 4 * kMiB, 10 * kMiB, 2000000},
    {6 * kMiB, 5 * kMiB, 5 * kMiB, 16 * kMiB, 4000000},
    {10 * kMiB, 10 * kMiB, 10 * kMiB, 30 * kMiB, 4000000},
};

constexpr VideoSettings kVideoSettings[3] = {
    {{100, 40, 360, 40}, {200, 360, 360, 520}, {85, 52, 306, 52}, 430080, true},
    {{100, 60, 500, 60}, {200, 360, 360, 520}, {85, 78, 425, 78}, 1572864, false},
    {{100, 100, 800, 240}, {200, 360, 360, 520}, {85, 130, 680, 312}, 5242880, false},
};

}  // namespace

uint8_t MemoryClassOfKiB(uint64_t totalKiB) {
  if (totalKiB > 150000) return 3;
  if (totalKiB > 80000) return 2;
  if (totalKiB > 50000) return 1;
  return 0;
}

uint8_t VideoClassOfKiB(uint64_t freeKiB) {
  if (freeKiB > 6300) return 2;
  if (freeKiB > 2400) return 1;
  return 0;
}

uint8_t MachineMemoryClass() { return MemoryClassOfKiB(platform::TotalPhysicalMemoryBytes() / 1024); }

uint8_t MachineVideoClass() { return VideoClassOfKiB(platform::FreeVideoMemoryKiB()); }

const MemoryBudgets& MemoryBudgetsOf(uint8_t memoryClass) { return kMemoryBudgets[memoryClass > 3 ? 3 : memoryClass]; }

const VideoSettings& VideoSettingsOf(uint8_t videoClass) { return kVideoSettings[videoClass > 2 ? 2 : videoClass]; }
