#include "sea/model/TDru_NpcBoat.h"

std::unique_ptr<TDru_NpcBoat> TDru_NpcBoat::Create(uint8_t kind) {
  if (kind < 1 || kind > 6) return nullptr;
  std::unique_ptr<TDru_NpcBoat> b(new TDru_NpcBoat());
  b->Kind = kind;
  b->Look = 20600u + kind;
  return b;
}
