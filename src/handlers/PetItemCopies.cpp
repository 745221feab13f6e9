#include "handlers/PetItemCopies.h"

#include "core/ProtocolError.h"
#include "net/TPayloadReader.h"
#include "session/TGameSession.h"
#include "world/ItemTable.h"
#include "world/Tqo_Man.h"
#include "world/Tqo_ManManager.h"
#include "world/Tux_Pet.h"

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

bool Take(std::span<Rux_ItemType> grid, const Rux_ItemType& e) {
  for (Rux_ItemType& place : grid)
    if (!place.Empty() && place.SameInstance(e)) {
      place.Clear();
      return true;
    }
  return false;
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

void AddToPetCopies(const Rux_ItemType& e) {
  namespace c = pet_item_copies;
  if (!Session) return;
  c::Place(Session->PetErrandItems, TGameSession::kPetErrandColumns, TGameSession::kPetErrandRows, e);
  if (c::Place(Session->PetStorage, TGameSession::kPetStorageColumns, TGameSession::kPetStorageRows, e))
    Session->PetItemsWeight += c::Weight(e.ItemNumber);
}

void RemoveFromPetCopies(const Rux_ItemType& e) {
  namespace c = pet_item_copies;
  if (!Session) return;
  c::Take(Session->PetErrandItems, e);
  if (c::Take(Session->PetStorage, e)) {
    Session->PetItemsWeight -= c::Weight(e.ItemNumber);
    if (Session->PetItemsWeight < 0) Session->PetItemsWeight = 0;
  }
}

Tux_Pet* OwnPetObject() {
  Tqo_Man* own = OwnMan();
  return own ? own->Pet.get() : nullptr;
}
