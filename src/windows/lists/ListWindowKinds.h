#pragma once
// The fillers of the shared list window's kinds, one a kind, called by
// FillListWindow (FillListWindow.h) once it has checked that the list dialog
// exists and is not showing. Server kinds read their payload with bounds
// checks: a record cut short is not read, a count never reaches past the
// payload.
#include <cstdint>
#include <string>

class TDru_Form;

namespace list_window_kinds {

// Places the list dialog for a kind: its bounds (which reset the layout
// while it is hidden) and its frame picture; the title in the large font.
TDru_Form& Begin(int32_t left, int32_t top, int32_t width, int32_t height, const char* frame);

// The look of the goods lists (the sect's goods 191/17 and the medicine box
// 255/103): the dialog at (left, 85), 411 x 368 on "get003", the scroll
// bar moved beside the rows, the title "按右键可输入数量" in 0xFE04 at y 22 in
// the normal font, white rows indented 45, left open by both clicks
// (ServerListKinds.cpp).
TDru_Form& BeginGoodsList(int32_t left);

// Server kinds (ServerListKinds.cpp).
void FillBountyList(const std::string& payload);            // 115
void FillGameMastersOnline(const std::string& payload);     // 121
void FillNoviceMentors(const std::string& payload);         // 144
void FillShipEquipment(const std::string& payload);         // 181/107
void FillSectMembers(const std::string& payload);           // 185/46
void FillSectProbationers(const std::string& payload);      // 185/47
void FillSectRoll(const std::string& payload);              // 191/8
void FillSectGoods(const std::string& payload);             // 191/17
void FillPardonList(const std::string& payload);            // 191/24
void FillWarningList(const std::string& payload);           // 191/43
void FillPunishList(const std::string& payload);            // 191/49
void FillPregnancyDates(const std::string& payload);        // 191/63

// Client kinds (ClientListKinds.cpp; 255/100 and 255/138 in
// windows/commands/PanelListChoices.cpp).
void FillFriendsOnline(const std::string& payload);         // 255/101
void FillMedicineBoxMenu(const std::string& payload);       // 255/102
void FillMedicineToTake(const std::string& payload);        // 255/103
void FillShipTrade(const std::string& payload);             // 255/105
void FillSectGoodsMenu(const std::string& payload);         // 255/106
void FillSectMemberPrompt(const std::string& payload);      // 255/107 (the text dialog)
void FillReconnectWarning(const std::string& payload);      // 255/108
void FillStorageBagMenu(const std::string& payload);        // 255/121

// The family and children menus (FamilyListKinds.cpp).
void FillGuardianMenu(const std::string& payload);          // 191/64
void FillMidwifeMenu(const std::string& payload);           // 255/110
void FillChildShopping(const std::string& payload);         // 255/111
void FillChildWorkMenu(const std::string& payload);         // 255/112
void FillBattleAssistMenu(const std::string& payload);      // 255/113
void FillNurseryMenu(const std::string& payload);           // 255/116
void FillChildrenToTakeBack(const std::string& payload);    // 255/117 (the visit window's text)
void FillResourceDestinationMenu(const std::string& payload);  // 255/120

}  // namespace list_window_kinds
