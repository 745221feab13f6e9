#include "windows/HeadquartersWindows.h"

TDru_OrgCompetePrice* Dru_OrgCompetePrice = nullptr;
TZil_ZoneWorkForm* Zil_ZoneWorkForm = nullptr;
TZil_ZoneStoreForm* Zil_ZoneStoreForm = nullptr;
TZil_BoxSelectMenu* Zil_BoxSelectMenu = nullptr;
TGYT_InquireDepotForm* GYT_InquireDepotForm = nullptr;

void TDru_OrgCompetePrice::Fill(uint8_t kind, const std::string& data) {
  Kind = kind;
  Data = data;
  ShowWith("Fill", {kind});
}

bool TZil_ZoneStoreForm::AddEntry(uint8_t kind, uint16_t first, uint16_t second) {
  if (Entries.size() >= kMaxEntries) return false;
  Entries.push_back({kind, first, second});
  return true;
}
