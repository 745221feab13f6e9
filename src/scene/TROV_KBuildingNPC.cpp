#include "scene/TROV_KBuildingNPC.h"

TROV_KBuildingNPC* ROV_KBuildingNPC = nullptr;

int32_t TROV_KBuildingNPC::SlotOfMap(int32_t map) {
  const int32_t block = map / 1000;
  if (map < 0 || (block != 23 && block != 24)) return 0;
  return (map % 100) * 2 + (block == 24 ? 1 : 0);
}
