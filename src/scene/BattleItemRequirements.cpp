#include "scene/BattleItemRequirements.h"

#include "battle/model/TVH_Fight.h"
#include "world/role/Tqo_Role.h"
#include "world/battle/UltimateSkillCosts.h"

std::string SkillItemRequirementText(uint16_t item) {
  constexpr uint8_t kSectContest = 10;
  if (!VH_Fight || item < 58603 || item > 58635) return {};
  const int32_t grade = (item - 58603) % 3 + 1;
  int32_t inner = 200 + 50 * grade;
  const int32_t kill = 5000 + 5000 * grade;
  // The reduced-cost mode lowers only the inner power an item asks.
  if (IsReducedCostMode()) inner /= 10;
  if (VH_Fight->warKind == kSectContest) return "门派比武,无法使用";
  if (VH_Fight->sideA[0].energy < inner) return "内力不足";
  if (Role && Role->KillingSpirit < kill) return "杀气不足";
  if (!TVH_Fight::EffectItemAllowedByWeapon(item)) return "手上武器不符";
  return {};
}

bool IsFrostTalismanQualified() {
  constexpr uint16_t kSect = 36;
  constexpr uint16_t kLevel = 50;
  if (!Role || Role->Profession() != kSect) return false;
  for (const TArt& a : Role->Arts)
    if ((a.SkillId == 3607 || a.SkillId == 3616) && a.Level >= kLevel) return true;
  return false;
}
