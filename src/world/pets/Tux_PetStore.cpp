#include "world/pets/Tux_PetStore.h"

#include "core/FileLog.h"

Tux_PetStore* PetStore = nullptr;

void Tux_PetStore::Clear() {
  Entries = {};
  Count = 0;
}

bool Tux_PetStore::Add(uint16_t itemNumber, uint16_t extra, int32_t price, uint8_t recordByte) {
  if (Count < 0 || Count >= kEntries) {
    WriteErrorLog("Tux_PetStore.Add: the list already holds 100 pets; item " + std::to_string(itemNumber) +
                  " is left out");
    return false;
  }
  Entries[static_cast<size_t>(Count)] = {itemNumber, extra, recordByte, price};
  ++Count;
  return true;
}

TPetStoreEntry Tux_PetStore::Entry(int32_t index) const {
  if (index < 0 || index >= Count || index >= kEntries) return {};
  return Entries[static_cast<size_t>(index)];
}
