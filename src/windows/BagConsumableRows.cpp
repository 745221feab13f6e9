// The rows of the consumables, medicines and timed effects used from a bag.
#include "windows/BagItemUse.h"

std::span<const TBagRow> ConsumableBagRows() { return {}; }
TBagNext UseMedicine(TBagUse&) { return TBagNext::Next; }
TBagNext UseLimitedItem(TBagUse&) { return TBagNext::Next; }
