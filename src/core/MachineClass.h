#pragma once
// The two machine classes that size the caches: the memory class from the
// total physical memory, the video class from the free video memory, and
// the budgets each class chooses. Start-up stores the classes in the
// options object and applies the budgets.
#include <cstdint>

// 3 above 150,000 KiB, 2 above 80,000, 1 above 50,000, else 0.
uint8_t MemoryClassOfKiB(uint64_t totalKiB);
// 2 above 6,300 KiB, 1 above 2,400, else 0.
uint8_t VideoClassOfKiB(uint64_t freeKiB);

// The classes of this machine: its physical memory, and the platform's
// fixed free video memory (platform::FreeVideoMemoryKiB).
uint8_t MachineMemoryClass();
uint8_t MachineVideoClass();

constexpr uint32_t kMiB = 1048576;

// Cache budgets by memory class.
struct MemoryBudgets {
  uint32_t bodyLayerCacheBytes;       // Tmainrole body layers
  uint32_t equipmentLayerCacheBytes;  // Tmainrole equipment layers
  uint32_t figureCacheBytes;          // Tmainrole figures
  uint32_t skillEffectCacheBytes;     // Tqo_CachePictures
  uint32_t uiPicturePixels;           // Tqo_CachePicDB
};
// Class 0..3; a larger class counts as 3.
const MemoryBudgets& MemoryBudgetsOf(uint8_t memoryClass);

// Glyph caches and the UI picture cache's video budget by video class.
struct VideoSettings {
  uint16_t glyphCacheEntries[4];
  uint16_t glyphSurfaceWidth[4];
  uint16_t glyphSurfaceHeight[4];
  uint32_t uiSurfaceBudgetBytes;
  bool drawFromMemoryOverBudget;
};
// Class 0..2; a larger class counts as 2.
const VideoSettings& VideoSettingsOf(uint8_t videoClass);

// The drag-icon surface, whatever the class.
constexpr int kDragIconWidth = 72;
constexpr int kDragIconHeight = 36;
