#include "windows/storage/HomeStoragePlaces.h"

#include "requests/Tqo_MsgSender.h"
#include "session/StageStorage.h"

namespace home_storage {

bool IsManual(uint16_t itemId) {
  struct TRange {
    uint16_t First, Last;
  };
  static constexpr TRange kManuals[] = {
      {33553, 33557}, {33624, 33635}, {56001, 56999}, {57001, 57699}, {57701, 57999}};
  for (const TRange& r : kManuals)
    if (itemId >= r.First && itemId <= r.Last) return true;
  return false;
}

THomeStoragePlace* PlaceAt(TPlaces& places, int32_t column, int32_t row) {
  if (column < 0 || column >= kColumns || row < 0 || row >= kRows) return nullptr;
  return &places[static_cast<size_t>(column)][static_cast<size_t>(row)];
}

bool PutInFirstFree(TPlaces& places, uint16_t itemId, uint16_t extra, uint8_t key) {
  for (int32_t row = 0; row < kRows; ++row)
    for (int32_t column = 0; column < kColumns; ++column) {
      THomeStoragePlace& p = places[static_cast<size_t>(column)][static_cast<size_t>(row)];
      if (p.ItemId != 0) continue;
      p = {itemId, extra, key, 0};
      return true;
    }
  return false;
}

void StoreItem(TPlaces& places, int32_t& count, uint16_t itemId, uint16_t extra, uint8_t key) {
  if (!PutInFirstFree(places, itemId, extra, key)) return;
  ++count;
  SendItemRequest(kStore, itemId, extra, key);
}

void TakeItem(TPlaces& places, int32_t count, int32_t column, int32_t row) {
  THomeStoragePlace* place = PlaceAt(places, column, row);
  if (count < 1 || !place || place->ItemId == 0) return;
  SendItemRequest(kTake, place->ItemId, place->Extra, place->Key);
  *place = {};
}

int32_t MaxRowOfKind(int32_t kind, int32_t current) {
  constexpr int32_t kSmall = 1, kLarge = 2;
  if (kind == kSmall) return 0;
  if (kind == kLarge) return kRows - kShownRows;
  return current;
}

void SendItemRequest(int32_t sub, uint16_t itemId, uint16_t extra, uint8_t key) {
  if (MsgSender) MsgSender->SendHomeStorageItem(sub, StageStorage.CurrentFurnishing, itemId, extra, key);
}

void SendStorageRequest(int32_t sub) {
  if (MsgSender) MsgSender->SendFamily9D(sub, StageStorage.CurrentFurnishing);
}

}  // namespace home_storage
