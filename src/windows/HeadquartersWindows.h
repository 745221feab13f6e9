#pragma once
// The windows of the headquarters business: the organisation goods
// window, the layout editor's item catalogue, the storage list, a
// cabinet's store-or-take menu (the sea headquarters' depot list is
// windows/TGYT_InquireDepotForm.h, the
// bidding list is windows/TDru_OrgCompetePrice.h). Each
// is one global made when first needed (stage lifetime, registered with
// the window manager).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "windows/ServiceWindows.h"
#include "windows/TGYT_InquireDepotForm.h"

// Least version: keeps the catalogue counts and whether the two layout buttons are hidden; no catalogue is drawn or chosen from
class TZil_ZoneWorkForm : public TServiceWindow {
 public:
  static constexpr int32_t kKinds = 256;
  void SetKindCount(uint8_t kind, uint16_t count) { KindCounts[kind] = count; }
  // The save and load buttons, which the sea headquarters' maps do not offer.
  void HideLayoutButtons() { LayoutButtonsHidden = true; }
  std::array<uint16_t, kKinds> KindCounts{};
  bool LayoutButtonsHidden = false;
};

// Least version: keeps its entries; no list is drawn or chosen from
class TZil_ZoneStoreForm : public TServiceWindow {
 public:
  static constexpr size_t kMaxEntries = 71;
  struct TEntry {
    uint8_t Kind = 0;
    uint16_t First = 0;
    uint16_t Second = 0;
    bool operator==(const TEntry&) const = default;
  };
  // Adds an entry; false (nothing added) once 71 are held.
  bool AddEntry(uint8_t kind, uint16_t first, uint16_t second);
  void Refresh() { ++Refreshes; }
  std::vector<TEntry> Entries;
  int32_t Refreshes = 0;
};

// Least version: shown; no store or take choice of its own
class TZil_BoxSelectMenu : public TServiceWindow {};

extern TZil_ZoneWorkForm* Zil_ZoneWorkForm;
extern TZil_ZoneStoreForm* Zil_ZoneStoreForm;
extern TZil_BoxSelectMenu* Zil_BoxSelectMenu;
