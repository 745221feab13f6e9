#include "battle/screen/FighterPoint.h"

#include "battle/model/BattleFighters.h"
#include "battle/model/TVH_Fight.h"

void FighterFootPoint(const TVH_Fight& fight, const Human& h, int32_t& x, int32_t& y) {
  const bool lowNpc = h.fighterId >= kFirstNpcFighterId && h.characterId / 1000 == 40 && h.characterId != 40022;
  x = h.drawX + fight.viewX + 130;
  y = h.drawY + fight.viewY + (lowNpc ? 120 : 100);
}
