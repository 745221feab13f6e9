#pragma once
// What an ultimate art (5500-5529) costs in a battle: inner power and
// killing spirit by level, a fixed table for the marked players from level
// 251, five percent more inner power with equipment slot 23 occupied and a
// tenth of both while either reduced-cost switch is on.
#include <cstdint>
#include <string>

struct TUltimateSkillCostParams {
  uint16_t MinimumLevel = 0;
  int32_t BaseInner = 0;
  int32_t KillPerLevel = 0;
  int32_t BaseKill = 0;
};

// The cost parameters of `skill`; any id without its own row has minimum
// level 600 and costs nothing.
TUltimateSkillCostParams UltimateSkillCostParams(int32_t skill);

// Either of the session's two reduced-cost switches is on.
bool IsReducedCostMode();

// Empty when the local fighter may use `skill` at `level` now (always
// outside a battle), else "等级不符", "内力不足" or "杀气不足" (the last
// also when inner power is short as well). Levels 1-150 count as 150; 0
// stays 0.
std::string UltimateSkillUseText(int32_t skill, uint16_t level);
