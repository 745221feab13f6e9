#include "battle/model/WarModeHeroState.h"

#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"

TWarModeHeroState& WarModeHeroState() {
  static TWarModeHeroState state;
  return state;
}

bool TVH::HeroCarriesItem(int32_t index, int32_t skillId) const {
  if (!VH_Fight || VH_Fight->warKind != 19) return false;
  const Human* h = VH_Fight->Combined(index);
  if (!h || h->warModeHero < 1 || h->warModeHero > TWarModeHeroState::kHeroKinds) return false;
  for (const TWarModeHeroState::THeroKind::TSkillEntry& e : WarModeHeroState().Heroes[h->warModeHero].Skills)
    if (e.Flag == 1 && e.SkillId == skillId) return true;
  return false;
}
