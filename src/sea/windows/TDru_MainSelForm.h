#pragma once
// The ship-service window of the harbour NPCs: made with its two kind
// values, registered and filled. Today it keeps its kinds and the text it
// was filled with.
#include <cstdint>
#include <string>
#include <vector>

#include "windows/services/ServiceWindows.h"

// Least version: keeps its kinds, fill text and entry updates and is shown; its rows, chosen row and chosen ship are what its callers set; the ship-name answer is recorded; no ship services are listed or chosen; the ship-equipment table is not loaded from its data file (ShipItems stays as its callers set it)
class TDru_MainSelForm : public TServiceWindow {
 public:
  TDru_MainSelForm(int32_t first, int32_t second) : First(first), Second(second) {}
  void Fill(const std::string& text);
  void UpdateEntries(const std::string& data) { Record("UpdateEntries " + std::to_string(data.size())); }
  void UpdateEntry(const std::string& data) { Record("UpdateEntry " + std::to_string(data.size())); }
  const int32_t First;
  const int32_t Second;
  std::string FillText;
  // The rows of the menu (text and tag), the chosen row (0-based, -1 none),
  // the harbour type and the ship chosen for a purchase.
  std::vector<std::string> RowTexts;
  std::vector<int32_t> RowTags;
  int32_t ChosenRow = -1;
  uint8_t HarbourType = 0;
  std::string ChosenShipName;
  // The ship-equipment table: an equipment code and its name a record.
  struct TShipItem {
    uint8_t Code = 0;
    std::string Name;
  };
  std::vector<TShipItem> ShipItems;
  // The name of the first record with the equipment code; empty when the
  // table has none.
  std::string EquipmentName(uint8_t code) const;
  // The answer to "请为你买下的船取名": recorded.
  void ShipNameAnswer(bool ok, const std::string& text) { Record(std::string("ShipNameAnswer ") + (ok ? "1 " : "0 ") + text); }
};

extern TDru_MainSelForm* Dru_MainSelForm;

// Sets ShipWindowHooks (the harbour services' step) to this window, cleared
// when the stage ends.
void InstallShipWindowHooks();
