// The record and menu kinds: the pet-merchant scroll (11), the nickname and name (12), the expulsion (14), the special items' records (19, 46), the team members (20) and the true-martial effects (45).
#include <cstdint>
#include <string>

#include "windows/FeatureListKinds.h"

namespace feature_list_kinds {

void FillPetMerchantScroll(int32_t, const std::string&) {}
void FillNameChange(int32_t, const std::string&) {}
void FillExpulsion(int32_t, const std::string&) {}
void FillItemRecord(int32_t, const std::string&) {}
void FillTeamMembers(int32_t, const std::string&) {}
void FillTrueMartial(int32_t, const std::string&) {}

}  // namespace feature_list_kinds
