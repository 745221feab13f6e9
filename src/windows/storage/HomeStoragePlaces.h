#pragma once
// What the home's two storages (the sundries cabinet and the bookcase)
// share: the storage place, the 5 x 8 places of a storage, addressed
// [column][row] and filled row by row (row 0 columns 0-4, then row 1, ...),
// the manual ids, and the requests of family [9D] with the furnishing
// number of the open storage (StageStorage.CurrentFurnishing).
#include <array>
#include <cstdint>

// One storage place (6 bytes on the wire): item id 0 is a free place.
struct THomeStoragePlace {
  uint16_t ItemId = 0;
  uint16_t Extra = 0;
  uint8_t Key = 0;
  uint8_t Fourth = 0;  // written as 0
};

namespace home_storage {

constexpr int32_t kColumns = 5, kRows = 8;
constexpr int32_t kPlaces = kColumns * kRows;
// The storage takes no more once it believes this many places occupied.
constexpr int32_t kMaxItems = 40;
constexpr int32_t kShownRows = 4;
// Requests of family [9D].
constexpr int32_t kOpen = 0x06, kStore = 0x07, kTake = 0x08, kClose = 0x0E;

using TPlaces = std::array<std::array<THomeStoragePlace, kRows>, kColumns>;

// Manuals: 33553-33557, 33624-33635, 56001-56999, 57001-57699 and
// 57701-57999 (57000 and 57700 are not).
bool IsManual(uint16_t itemId);

// The place [column][row]; nullptr outside 5 x 8.
THomeStoragePlace* PlaceAt(TPlaces& places, int32_t column, int32_t row);

// The item into the first free place, searching row 0 columns 0-4, then
// row 1, ... row 7; false when every place is taken.
bool PutInFirstFree(TPlaces& places, uint16_t itemId, uint16_t extra, uint8_t key);

// A store of either storage: the item into the first free place, `count`
// raised and [9D 07] + furnishing number + item sent; nothing when every
// place is taken.
void StoreItem(TPlaces& places, int32_t& count, uint16_t itemId, uint16_t extra, uint8_t key);

// A take of either storage: with `count` at least 1 and an item at place
// [column][row], [9D 08] + furnishing number + item sent and the place
// free at once (the count follows the server's answer).
void TakeItem(TPlaces& places, int32_t count, int32_t column, int32_t row);

// The last first row a storage of that kind shows: kind 1 (20 places) 0,
// kind 2 (40 places) 4; another kind keeps `current`.
int32_t MaxRowOfKind(int32_t kind, int32_t current);

// [9D 07] (store) or [9D 08] (take) with the furnishing number and the item.
void SendItemRequest(int32_t sub, uint16_t itemId, uint16_t extra, uint8_t key);
// [9D 06] (open) or [9D 0E] (close) with the furnishing number.
void SendStorageRequest(int32_t sub);

}  // namespace home_storage
