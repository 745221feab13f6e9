#include "world/pets/MercenaryWindowHooks.h"

TMercenaryWindowHooks MercenaryWindowHooks;

void TMercenaryWindowHooks::Clear() {
  ShowEntries.Clear();
  ShowOffers.Clear();
  OpenList.Clear();
  OfferHousePurchase.Clear();
}
