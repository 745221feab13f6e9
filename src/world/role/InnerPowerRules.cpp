#include "world/role/InnerPowerRules.h"

#include "world/role/Tqo_Role.h"

namespace inner_power_rules {

constexpr int64_t kCostDivisor = 300;
constexpr int32_t kTendonFirstLevel = 50, kTendonTopLevel = 100;
constexpr int32_t kTendonFirstCost = 60;
constexpr int32_t kTendonStep = 10;

}  // namespace inner_power_rules

int64_t InnerPowerUseCost(const Tqo_Role& role) {
  return int64_t{role.InnerForceSetting} * int64_t{role.MaxInnerForce} / inner_power_rules::kCostDivisor;
}

int32_t TendonArtCost(int32_t level) {
  using namespace inner_power_rules;
  if (level < kTendonFirstLevel || level > kTendonTopLevel) return 0;
  return kTendonFirstCost - (level - kTendonFirstLevel) / kTendonStep * kTendonStep;
}

std::optional<uint16_t> LearnedArtLevel(const Tqo_Role& role, uint16_t skill) {
  if (skill == 0) return std::nullopt;
  for (const TArt& art : role.Arts)
    if (art.SkillId == skill) return art.Level;
  return std::nullopt;
}
