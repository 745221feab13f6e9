#pragma once
// The lists of the advanced life skills' items in the list dialog:
// prospecting (the resource code is the line plus the base of the tool
// used), restoring equipment, binding secret books and canons from
// fragments, restoring bound books, and sending the owl out or calling it
// back. The used item comes from the command panel (UsedItemNumber, -Value,
// -Quality). A line the list does not hold does nothing.
#include <cstdint>

// The resource base of a prospecting tool; 0 for any other item.
int32_t ProspectResourceBase(uint16_t tool);
// The resource list (kind, grade) a prospecting tool opens; false for any
// other item.
bool ProspectList(uint16_t tool, int32_t& kind, int32_t& grade);
// [A0 01] + used item code + (line + the tool's base) as 16-bit.
void ProspectResourceChoice(int32_t line);
// The restore entry of the line becomes the selected one: [A0 08] + its
// item, value, byte and recipe.
void RestoreItemChoice(int32_t line);
// The line of the two-line book menu ("1.秘本", "2.宝典"): the book list
// is cleared, the binding mode set, and lines 1 and 2 fill the dialog with
// the secret books or the canons.
void BookKindChoice(int32_t line);
// Binding a secret book (20 fragment slots) or a canon (15 fragment slots
// and 5 slots of its secret book): [A3 13] + mode + item as 32-bit.
void BookBindChoice(int32_t line);
// The canon list of item 58520: [9E 53] + canon + used item code.
void CanonBindChoice(int32_t line);
// The bound books of item 58522 (ItemIds): [9E 54] + book + used item code.
void BookRestoreChoice(int32_t line);
// The owl menu of item 58384: lines 1-3 send the owl out, 4 call it back.
void OwlChoice(int32_t line);
