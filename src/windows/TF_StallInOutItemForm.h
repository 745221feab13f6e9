#pragma once
// The portable stall's windows as far as the stall places need them: the
// in/out window, which refreshes the line of a stall entry, and the stall's
// price list of (item id, extra, three terms) records.
#include <cstdint>
#include <vector>

struct TStallEntry;

// One record of the stall's price list.
struct TStallPriceRecord {
  uint16_t ItemId = 0;
  uint16_t Extra = 0;
  uint16_t TermA = 0;
  uint16_t TermB = 0;
  uint32_t TermC = 0;
};

// Least version: an invisible window; refreshing a line only counts it and remembers the entry's item and the mode
class TF_StallInOutItemForm {
 public:
  void RefreshEntry(const TStallEntry& entry, uint8_t mode);

  bool Shown = false;
  int32_t Refreshes = 0;
  uint16_t LastItemId = 0;
  uint8_t LastMode = 0;
};

extern TF_StallInOutItemForm* F_StallInOutItemForm;

// The stall's price list (filled by the stall window once it exists).
extern std::vector<TStallPriceRecord> StallPriceList;
// The index of the record for (item id, extra), -1 when none.
int32_t StallPriceIndexOf(uint16_t itemId, uint16_t extra);
