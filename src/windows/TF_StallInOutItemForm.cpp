#include "windows/TF_StallInOutItemForm.h"

#include "world/Tqo_Role.h"

TF_StallInOutItemForm* F_StallInOutItemForm = nullptr;
std::vector<TStallPriceRecord> StallPriceList;

void TF_StallInOutItemForm::RefreshEntry(const TStallEntry& entry, uint8_t mode) {
  ++Refreshes;
  LastItemId = entry.StallItemId;
  LastMode = mode;
}

int32_t StallPriceIndexOf(uint16_t itemId, uint16_t extra) {
  for (size_t i = 0; i < StallPriceList.size(); ++i)
    if (StallPriceList[i].ItemId == itemId && StallPriceList[i].Extra == extra) return static_cast<int32_t>(i);
  return -1;
}
