#include "windows/HeadquartersWindows.h"

TZil_ZoneWorkForm* Zil_ZoneWorkForm = nullptr;
TZil_ZoneStoreForm* Zil_ZoneStoreForm = nullptr;
TZil_BoxSelectMenu* Zil_BoxSelectMenu = nullptr;

bool TZil_ZoneStoreForm::AddEntry(uint8_t kind, uint16_t first, uint16_t second) {
  if (Entries.size() >= kMaxEntries) return false;
  Entries.push_back({kind, first, second});
  return true;
}
