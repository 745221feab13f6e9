#include "world/PortableStall.h"

std::vector<TStallPriceRecord> StallPriceList;
TStallWindowHooks StallWindowHooks;

int32_t StallPriceIndexOf(uint16_t itemId, uint16_t extra) {
  for (size_t i = 0; i < StallPriceList.size(); ++i)
    if (StallPriceList[i].ItemId == itemId && StallPriceList[i].Extra == extra) return static_cast<int32_t>(i);
  return -1;
}
