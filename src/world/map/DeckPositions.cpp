#include "world/map/DeckPositions.h"

#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

bool OwnRoleOnDeck() {
  if (Role && Role->BoatRide != 0) return true;
  const Tqo_Man* own = OwnMan();
  return own && own->AboardBoat != 0;
}

void DeckPosition(const Tqo_Man& man, int32_t& x, int32_t& y) {
  x = man.DeckX;
  y = man.DeckY;
}

void ActionPosition(const Tqo_Man& man, int32_t& x, int32_t& y) {
  if (OwnRoleOnDeck()) return DeckPosition(man, x, y);
  x = man.X();
  y = man.Y();
}
