// The travel kinds: the fast-walking menu (8), the memory points (9), the islands (17) and the server migration (18).
#include <cstdint>
#include <string>

#include "windows/FeatureListKinds.h"
#include "windows/ServerMoveList.h"

namespace feature_list_kinds {

void FillQuickStep(int32_t, const std::string&) {}
void FillMemoryPoints(int32_t, const std::string&) {}
void FillIslands(int32_t, const std::string&) {}
void FillServerMove(int32_t, const std::string&) { ShowServerMoveList(); }

}  // namespace feature_list_kinds
