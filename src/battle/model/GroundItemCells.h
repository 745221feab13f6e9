#pragma once
// The battle's record of where the deciding items lie on the grid (the
// tallies and guardians of the headquarters wars, item 24025 of war kind
// 7), kept in the model's item cells A, B and C as the items are announced
// on cells and taken from them.
#include <cstdint>

// After an item was announced on (row, col): war kind 5 remembers a tally
// (40421..40425, 33731..33733) in cell A, war kind 7 item 24025 in cell A,
// war kinds 11 and 13 item 40421 in cell B and 40422 in cell C; then the
// area objects' reach is refreshed (war kinds 5, 11 and 13). Nothing
// without a battle or for a cell outside 0..250.
void NoteGroundItemPlaced(int32_t row, int32_t col);
// Before the item on (row, col) is cleared: war kind 5 forgets cell A and
// clears the tally from the cell; war kind 7 records the cell in A again
// (nothing clears there); war kinds 11 and 13 clear item 40421 or 40422
// from the cell; the reach is refreshed (war kinds 5, 11 and 13).
void NoteGroundItemTaken(int32_t row, int32_t col);
// Whether an item id is a tally or a guardian (40421..40425, 33731..33733).
bool IsTallyItem(uint16_t itemId);
