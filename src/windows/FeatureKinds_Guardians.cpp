// The guardian-god kinds: the offering (32), the flowers (33), depositing, calling back and sending away a guardian (34, 35, 36).
#include <cstdint>
#include <string>

#include "windows/FeatureListKinds.h"

namespace feature_list_kinds {

void FillOfferings(int32_t, const std::string&) {}
void FillFlowers(int32_t, const std::string&) {}
void FillDeities(int32_t, const std::string&) {}

}  // namespace feature_list_kinds
