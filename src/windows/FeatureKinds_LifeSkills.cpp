// The life-skill stage kinds (37-43).
#include <cstdint>
#include <string>

#include "windows/FeatureListKinds.h"

namespace feature_list_kinds {

void FillLifeSkills(int32_t, const std::string&) {}

}  // namespace feature_list_kinds
