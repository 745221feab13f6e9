// The rows of the books, study and martial-art items used from a bag.
#include "windows/BagItemUse.h"

std::span<const TBagRow> BookBagRows() { return {}; }
