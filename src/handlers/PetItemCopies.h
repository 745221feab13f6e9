#pragma once
// The session's two copies of the pet's items as the pet-item and errand
// messages of 183 change them: an item goes into the first empty entry of
// each copy in reading order (a full copy skips it) and leaves the first
// entry of the same instance; the pet's item weight follows the storage
// copy, never below 0.
#include <cstddef>
#include <vector>

#include "world/Rux_ItemType.h"

class TPayloadReader;
class Tux_Pet;

// The 5-byte item records (item number, extra word, key byte) from byte
// `from` to the end; a trailing part shorter than a record raises
// TProtocolError naming `what`.
std::vector<Rux_ItemType> ReadPetItemRecords(const TPayloadReader& r, size_t from, const char* what);
void AddToPetCopies(const Rux_ItemType& e);
void RemoveFromPetCopies(const Rux_ItemType& e);
// The own map character's pet; nullptr without one.
Tux_Pet* OwnPetObject();
