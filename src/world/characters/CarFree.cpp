#include "world/characters/CarFree.h"

#include "world/characters/Tqo_Man.h"

bool IsCarFree(const Tqo_Man& man) {
  const uint8_t state = man.MapState();
  if (state == 2 || state == 3) return false;
  return !man.Group || man.GroupLeader != 0;
}
