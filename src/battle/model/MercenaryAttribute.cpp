#include "battle/model/MercenaryAttribute.h"

#include "battle/model/FighterAIParams.h"
#include "battle/model/TVH_Fight.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

void ApplyMercenaryAttribute(uint8_t value) {
  const Tqo_Man* own = OwnMan();
  if (!VH_Fight || !own) return;
  for (int32_t slot = 0; slot < TVH_Fight::kSideSlots; ++slot) {
    Human& h = VH_Fight->sideB[static_cast<size_t>(slot)];
    if (!h.inUse || h.ownerId != own->Id) continue;
    h.followMode = value;
    InitFighterAI(slot);
    h.aiParams = VH_Fight->aiBlocks[static_cast<size_t>(slot)];
    return;
  }
}
