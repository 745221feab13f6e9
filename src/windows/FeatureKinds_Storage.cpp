// The storage and crystal kinds: the materials box (22) and its deposit (21), the storage boxes (25) and the crystals (27, 28, 29).
#include <cstdint>
#include <string>

#include "windows/FeatureListKinds.h"

namespace feature_list_kinds {

void FillMaterialsToStore(int32_t, const std::string&) {}
void FillMaterialBox(int32_t, const std::string&) {}
void FillStorageBox(int32_t, const std::string&) {}
void FillCrystalsToKnock(int32_t, const std::string&) {}
void FillCrystalTargets(int32_t, const std::string&) {}

}  // namespace feature_list_kinds
