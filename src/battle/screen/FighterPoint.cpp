#include "battle/screen/FighterPoint.h"

#include "battle/model/BattleFighters.h"
#include "battle/model/TVH_Fight.h"

void FighterFootPoint(const TVH_Fight& fight, const Human& h, int32_t& x, int32_t& y) {
  const bool lowNpc = h.fighterId > kFirstNpcFighterId && h.characterId / 1000 == 40 && h.characterId != 40022;
  // Screen arithmetic wraps as 32-bit values do.
  x = static_cast<int32_t>(static_cast<uint32_t>(h.drawX) + static_cast<uint32_t>(fight.viewX) + 130u);
  y = static_cast<int32_t>(static_cast<uint32_t>(h.drawY) + static_cast<uint32_t>(fight.viewY) + (lowNpc ? 120u : 100u));
}
