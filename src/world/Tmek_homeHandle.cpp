#include "world/Tmek_homeHandle.h"

Tmek_homeHandle* mek_homeHandle = nullptr;

void Tmek_homeHandle::DecodeHouseMap(int32_t map) {
  const int32_t digit = map / 10000;
  const int32_t base = digit == 3 ? 21000 : digit == 4 ? 22000 : 0;
  if (base == 0 || map >= 50000) {
    DecodedStreet = DecodedDoor = 0;
    return;
  }
  DecodedStreet = base + (map % 10000) / 100 * 100;
  DecodedDoor = (map % 100 + 1) / 2;
}

THouseEntrance Tmek_homeHandle::EnterHouseMap() const {
  THouseEntrance e;
  e.StreetMap = DecodedStreet;
  return e;
}
