// The weapon kinds: the nurtured weapon's category (5), attributes (6) and burst skill (7), crystallising (10), the ancient weapon's burst skill (23) and forgetting an attribute (24).
#include <cstdint>
#include <string>

#include "windows/FeatureListKinds.h"

namespace feature_list_kinds {

void FillWeaponCategories(int32_t, const std::string&) {}
void FillWeaponAttributes(int32_t, const std::string&) {}
void FillBurstSkills(int32_t, const std::string&) {}
void FillCrystallise(int32_t, const std::string&) {}
void FillAncientBurstSkills(int32_t, const std::string&) {}
void FillForgetAttribute(int32_t, const std::string&) {}

}  // namespace feature_list_kinds
