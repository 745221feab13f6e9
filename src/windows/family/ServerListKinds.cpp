// The shared list window's kinds filled from server messages.
#include "windows/family/ListWindowKinds.h"

namespace list_window_kinds {

void FillBountyList(const std::string&) {}
void FillGameMastersOnline(const std::string&) {}
void FillNoviceMentors(const std::string&) {}
void FillShipEquipment(const std::string&) {}
void FillSectMembers(const std::string&) {}
void FillSectProbationers(const std::string&) {}
void FillSectRoll(const std::string&) {}
void FillSectGoods(const std::string&) {}
void FillPardonList(const std::string&) {}
void FillWarningList(const std::string&) {}
void FillPunishList(const std::string&) {}
void FillPregnancyDates(const std::string&) {}

}  // namespace list_window_kinds
