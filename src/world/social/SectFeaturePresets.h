#pragma once
// The ten feature values a newly founded sect starts with, by its founding
// kind 1..12. The columns follow the sect's feature kinds: poison,
// medicine, blade, sword, fist and palm, whip, staff, stabbing, hidden
// weapons, spear.
#include <array>
#include <cstdint>

constexpr int32_t kSectFeatureCount = 10;
constexpr int32_t kSectFoundingKinds = 12;

using TSectFeatureValues = std::array<int16_t, kSectFeatureCount>;

// Row `kind` (1..12) of the presets; nullptr for any other kind.
const TSectFeatureValues* SectFeaturePresets(int32_t kind);
