#pragma once
// The carried-item state the pet messages of 183 keep in the session: the
// backpack grid (PetStorage, 4 pages x 25 slots), the errand grid
// (PetErrandItems, 3 pages x 34 slots) and the carried weight. Both grids
// are searched slot-major: slot 0 of page 0, slot 0 of page 1, ... slot 0
// of the last page, then slot 1 of page 0 and so on. An added entry goes
// into the first empty slot of each grid (a full grid skips it); a removal
// clears the first entry of each grid with the same item number, value and
// kind; a kind change takes the first entry of each grid with the same item
// number and value. The carried weight is the sum of the item weights of the
// backpack grid's entries: it follows what enters and leaves that grid and
// never goes below 0.
#include <cstddef>
#include <vector>

#include "world/pets/Rux_ItemType.h"

class TPayloadReader;
class Tux_Pet;

// The 5-byte item records (item number, extra word, key byte) from byte
// `from` to the end; a trailing part shorter than a record raises
// TProtocolError naming `what`.
std::vector<Rux_ItemType> ReadPetItemRecords(const TPayloadReader& r, size_t from, const char* what);
// Whether the backpack grid took (or gave up) the entry.
bool AddToPetCopies(const Rux_ItemType& e);
bool RemoveFromPetCopies(const Rux_ItemType& e);
void SetKindInPetCopies(const Rux_ItemType& e);
// Both grids emptied and the carried weight 0.
void ClearPetCopies();
// The own map character's pet; nullptr without one.
Tux_Pet* OwnPetObject();
