#pragma once
// The portable stall as far as the own character's stall places need it:
// the stall's price list of (item id, extra, three terms) records, and the
// steps of the stall's in/out window, which refreshes the line of a stall
// entry when the entry changes.
#include <cstdint>
#include <vector>

#include "core/Hook.h"

struct TStallEntry;

// One record of the stall's price list.
struct TStallPriceRecord {
  uint16_t ItemId = 0;
  uint16_t Extra = 0;
  uint16_t TermA = 0;
  uint16_t TermB = 0;
  uint32_t TermC = 0;
};

// The stall's price list (filled by the stall window once it exists).
extern std::vector<TStallPriceRecord> StallPriceList;
// The index of the record for (item id, extra), -1 when none.
int32_t StallPriceIndexOf(uint16_t itemId, uint16_t extra);

// The in/out window's steps; the window's unit sets them for the game stage
// (InstallStallWindowHooks, windows/TF_StallInOutItemForm.h).
struct TStallWindowHooks {
  // Whether the in/out window exists and is shown (false without it).
  THook<bool()> InOutShown{"StallWindowHooks.InOutShown"};
  // The in/out window, when it exists, refreshes the entry's line in `mode`.
  THook<void(const TStallEntry&, uint8_t)> RefreshEntry{"StallWindowHooks.RefreshEntry"};
};
extern TStallWindowHooks StallWindowHooks;
