#include "handlers/pets/PetItemCopies.h"

#include <span>
#include <string>

#include "core/ProtocolError.h"
#include "net/TPayloadReader.h"
#include "session/TGameSession.h"
#include "world/items/ItemTable.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/pets/Tux_Pet.h"

namespace pet_item_copies {

constexpr size_t kRecordBytes = 5;

int32_t Weight(uint16_t item) {
  const TItemRecord* record = FindItemRecord(item);
  return record ? record->Weight() : 0;
}

bool Place(std::span<Rux_ItemType> grid, int32_t columns, int32_t rows, const Rux_ItemType& e) {
  const int32_t place = FirstEmptyGridPlace(grid, columns, rows);
  if (place < 0) return false;
  grid[static_cast<size_t>(place)] = e;
  return true;
}

// The first entry in slot-major order (slot 0 of every page, then slot 1,
// ...) for which `match` holds; nullptr when none does.
template <class Match>
Rux_ItemType* FirstInSlotOrder(std::span<Rux_ItemType> grid, int32_t pages, int32_t slots, Match match) {
  if (grid.size() != static_cast<size_t>(pages) * static_cast<size_t>(slots)) return nullptr;
  for (int32_t slot = 0; slot < slots; ++slot)
    for (int32_t page = 0; page < pages; ++page) {
      Rux_ItemType& place = grid[static_cast<size_t>(GridPlace(page, slot, slots))];
      if (!place.Empty() && match(place)) return &place;
    }
  return nullptr;
}

bool Take(std::span<Rux_ItemType> grid, int32_t pages, int32_t slots, const Rux_ItemType& e) {
  Rux_ItemType* place = FirstInSlotOrder(grid, pages, slots, [&e](const Rux_ItemType& p) { return p.SameInstance(e); });
  if (!place) return false;
  place->Clear();
  return true;
}

void SetKind(std::span<Rux_ItemType> grid, int32_t pages, int32_t slots, const Rux_ItemType& e) {
  Rux_ItemType* place = FirstInSlotOrder(grid, pages, slots, [&e](const Rux_ItemType& p) {
    return p.ItemNumber == e.ItemNumber && p.Extra == e.Extra;
  });
  if (place) place->Key = e.Key;
}

}  // namespace pet_item_copies

std::vector<Rux_ItemType> ReadPetItemRecords(const TPayloadReader& r, size_t from, const char* what) {
  using pet_item_copies::kRecordBytes;
  if (r.Size() < from || (r.Size() - from) % kRecordBytes != 0)
    throw TProtocolError(std::string("cut item record in ") + what);
  std::vector<Rux_ItemType> items;
  r.ForEachRecord(from, kRecordBytes, [&items](const TPayloadReader& rec) {
    Rux_ItemType e;
    e.ItemNumber = rec.Word(0);
    e.Extra = rec.Word(2);
    e.Key = rec.Byte(4);
    items.push_back(e);
  });
  return items;
}

bool AddToPetCopies(const Rux_ItemType& e) {
  namespace c = pet_item_copies;
  if (!Session) return false;
  c::Place(Session->PetErrandItems, TGameSession::kPetErrandColumns, TGameSession::kPetErrandRows, e);
  if (!c::Place(Session->PetStorage, TGameSession::kPetStorageColumns, TGameSession::kPetStorageRows, e)) return false;
  Session->PetItemsWeight += c::Weight(e.ItemNumber);
  return true;
}

bool RemoveFromPetCopies(const Rux_ItemType& e) {
  namespace c = pet_item_copies;
  if (!Session) return false;
  c::Take(Session->PetErrandItems, TGameSession::kPetErrandColumns, TGameSession::kPetErrandRows, e);
  if (!c::Take(Session->PetStorage, TGameSession::kPetStorageColumns, TGameSession::kPetStorageRows, e)) return false;
  Session->PetItemsWeight -= c::Weight(e.ItemNumber);
  if (Session->PetItemsWeight < 0) Session->PetItemsWeight = 0;
  return true;
}

void SetKindInPetCopies(const Rux_ItemType& e) {
  namespace c = pet_item_copies;
  if (!Session) return;
  c::SetKind(Session->PetErrandItems, TGameSession::kPetErrandColumns, TGameSession::kPetErrandRows, e);
  c::SetKind(Session->PetStorage, TGameSession::kPetStorageColumns, TGameSession::kPetStorageRows, e);
}

void ClearPetCopies() {
  if (!Session) return;
  Session->PetStorage = {};
  Session->PetErrandItems = {};
  Session->PetItemsWeight = 0;
}

Tux_Pet* OwnPetObject() {
  Tqo_Man* own = OwnMan();
  return own ? own->Pet.get() : nullptr;
}
