#pragma once
// The pet shop's list of pets on sale: up to 100 entries in list order, each
// a pet item number, its extra word (0 in the shop), the byte at offset 173
// of the pet's item record and its price in taels. One global instance
// (PetStore), made by the shop window on first use and kept for the run.
#include <array>
#include <cstdint>

struct TPetStoreEntry {
  uint16_t ItemNumber = 0;
  uint16_t Extra = 0;
  uint8_t RecordByte = 0;
  int32_t Price = 0;
};

class Tux_PetStore {
 public:
  static constexpr int32_t kEntries = 100;

  // All entries zeroed, count 0.
  void Clear();
  // Appends an entry at count; a full list stops there and logs it.
  bool Add(uint16_t itemNumber, uint16_t extra, int32_t price, uint8_t recordByte);
  // The entry at a 0-based index; an empty entry outside the used ones.
  TPetStoreEntry Entry(int32_t index) const;

  int32_t Count = 0;
  std::array<TPetStoreEntry, kEntries> Entries{};
};

extern Tux_PetStore* PetStore;
