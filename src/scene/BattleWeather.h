#pragma once
// The weather a battle starts with: the rain of the headquarters grounds.
#include <cstdint>

// 3 when the battle controller's war kind is 3 and its battle ground lies
// in 5625..5640, else 0 (no battle weather).
int32_t BattleWeatherKind();
