#pragma once
// The portable stall's in/out window, which refreshes the line of a stall
// entry (the stall's price list is the model's, world/PortableStall.h).
#include <cstdint>

struct TStallEntry;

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

// Sets the stall window hooks (world/PortableStall.h) to reach the in/out
// window while it exists, until the stage ends.
void InstallStallWindowHooks();
