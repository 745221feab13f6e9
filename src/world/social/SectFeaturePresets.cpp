#include "world/social/SectFeaturePresets.h"

#include <cstddef>

namespace sect_feature_presets {

constexpr std::array<TSectFeatureValues, kSectFoundingKinds> kRows{{
    {-50, -50, 0, 0, 0, 0, 0, -30, -30, -30},
    {-50, -50, 0, 0, 0, -30, -30, 0, 0, 0},
    {-50, -50, 0, 0, 0, -30, -30, 0, -30, -30},
    {-50, -50, -30, 0, 0, -30, -30, 0, -30, -30},
    {-50, -50, -30, 0, 0, -30, -30, -30, -30, -30},
    {-30, -50, -30, 0, 0, 0, -30, -30, 0, -30},
    {-50, 20, -30, -30, -30, -30, -30, -30, -30, -30},
    {-50, -50, 0, -30, 0, -30, -30, -30, -30, -30},
    {20, -50, -30, -30, -30, -30, -30, -30, -30, -30},
    {-50, -50, 0, -30, 0, -30, 0, -30, 0, -30},
    {-50, -50, 0, 0, 0, -30, -30, -30, 0, -30},
    {-50, -50, 0, 0, 0, 0, 0, 0, 0, 0},
}};

}  // namespace sect_feature_presets

const TSectFeatureValues* SectFeaturePresets(int32_t kind) {
  if (kind < 1 || kind > kSectFoundingKinds) return nullptr;
  return &sect_feature_presets::kRows[static_cast<size_t>(kind - 1)];
}
