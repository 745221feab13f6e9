#include "scene/BattleWeather.h"

#include "battle/model/TVH.h"

int32_t BattleWeatherKind() {
  constexpr int32_t kRain = 3, kFirstGround = 5625, kLastGround = 5640;
  if (!VH || VH->warKind != 3) return 0;
  return VH->battleMapId >= kFirstGround && VH->battleMapId <= kLastGround ? kRain : 0;
}
