#pragma once
// Using an item from the inventory by a right press on a bag cell
// (Tqo_ItemImage::UseInventoryItem): the entry checks in their order, the
// equipment path of bags 1 and 2, then the dispatch stages of every other
// item: 1 the gate, 2 the map item, 3 the effect items, 4 and 5 the first
// two number tables, 6 the filters and the fourth table, 7 the number
// tables by range, 8 the record's category and 9 its use kind. The rows of
// stages 4-7 are the item families' tables (windows/items/BagItemUse.h). Every
// refusal is one notice and leaves bags, slot states and windows as they
// were unless its row hides the inventory.
#include <cstdint>

struct TBagUse;

// The press with its values already read (the cell's part is done):
// stages 1-9 for a bag-3 or bag-4 item after the entry checks 6 and 9-16,
// the equipment path for bags 1 and 2 after checks 6 and 7.
void UseInventorySlot(TBagUse& use);
