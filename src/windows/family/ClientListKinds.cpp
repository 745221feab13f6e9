// The shared list window's kinds the client fills from its own state.
#include "windows/family/ListWindowKinds.h"

namespace list_window_kinds {

void FillFriendsOnline(const std::string&) {}
void FillMedicineBoxMenu(const std::string&) {}
void FillMedicineToTake(const std::string&) {}
void FillShipTrade(const std::string&) {}
void FillSectGoodsMenu(const std::string&) {}
void FillSectMemberPrompt(const std::string&) {}
void FillReconnectWarning(const std::string&) {}
void FillStorageBagMenu(const std::string&) {}

}  // namespace list_window_kinds
