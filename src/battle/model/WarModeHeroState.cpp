#include "battle/model/WarModeHeroState.h"

TWarModeHeroState& WarModeHeroState() {
  static TWarModeHeroState state;
  return state;
}
