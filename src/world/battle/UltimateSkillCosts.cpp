#include "world/battle/UltimateSkillCosts.h"

#include "battle/model/TVH_Fight.h"
#include "session/TGameSession.h"
#include "world/role/Tqo_Role.h"

namespace {

// The four cost groups of the ultimate arts; kOther for every other id.
enum class TCostGroup { kBroad, kSword, kFine, kHeavy, kOther };

TCostGroup CostGroupOf(int32_t skill) {
  switch (skill) {
    case 5500: case 5501: case 5502: case 5507: case 5509: case 5510: case 5522: case 5523:
    case 5524: case 5525: case 5526: case 5528: case 5529:
      return TCostGroup::kBroad;
    case 5503: case 5504: case 5521: case 5527:
      return TCostGroup::kSword;
    case 5505:
      return TCostGroup::kFine;
    case 5508:
      return TCostGroup::kHeavy;
    default:
      return TCostGroup::kOther;
  }
}

struct TFixedCost {
  int32_t Inner, Kill, ReducedInner, ReducedKill;
};

// A marked player's cost from level 251 on; false for the ids that cost
// nothing then (outside 5500-5529, 5506, 5511-5520).
bool FixedCostOf(int32_t skill, TFixedCost& cost) {
  if (skill < 5500 || skill > 5529 || skill == 5506 || (skill >= 5511 && skill <= 5520)) return false;
  switch (CostGroupOf(skill)) {
    case TCostGroup::kHeavy: cost = {75, 11000, 8, 1100}; return true;
    case TCostGroup::kSword: cost = {125, 5000, 13, 500}; return true;
    case TCostGroup::kFine: cost = {150, 2500, 15, 250}; return true;
    // kBroad; kOther is not left (5506 and 5511-5520 went above).
    default: cost = {100, 10000, 10, 1000}; return true;
  }
}

constexpr uint16_t kRaisedLevel = 150;
constexpr uint16_t kFixedCostLevel = 251;
constexpr size_t kRaisingSlot = 23;

bool RaisingSlotOccupied() { return Role && Role->EquipmentSlots[kRaisingSlot] > 0; }

std::string CostText(int32_t inner, int32_t kill) {
  std::string text;
  if (VH_Fight && inner > VH_Fight->sideA[0].energy) text = "内力不足";
  if (Role && Role->KillingSpirit < kill) text = "杀气不足";
  return text;
}

}  // namespace

TUltimateSkillCostParams UltimateSkillCostParams(int32_t skill) {
  switch (CostGroupOf(skill)) {
    case TCostGroup::kBroad: return {150, 200, 80, 2000};
    case TCostGroup::kSword: return {150, 225, 40, 1000};
    case TCostGroup::kFine: return {150, 250, 20, 500};
    case TCostGroup::kHeavy: return {150, 175, 80, 3000};
    default: return {600, 0, 0, 0};
  }
}

bool IsReducedCostMode() { return Session && (Session->ReducedCostFirst != 0 || Session->ReducedCostSecond != 0); }

std::string UltimateSkillUseText(int32_t skill, uint16_t level) {
  if (!VH_Fight) return {};
  if (level >= 1 && level <= kRaisedLevel) level = kRaisedLevel;
  const bool reduced = IsReducedCostMode();
  if (level >= kFixedCostLevel && Role && Role->MarkedPlayer) {
    TFixedCost fixed{};
    if (!FixedCostOf(skill, fixed)) return {};
    int32_t inner = reduced ? fixed.ReducedInner : fixed.Inner;
    if (RaisingSlotOccupied()) inner += inner * 5 / 100;
    return CostText(inner, reduced ? fixed.ReducedKill : fixed.Kill);
  }
  const TUltimateSkillCostParams p = UltimateSkillCostParams(skill);
  if (level < p.MinimumLevel) return "等级不符";
  const int32_t above = level - p.MinimumLevel;
  int32_t inner = above + p.BaseInner;
  if (RaisingSlotOccupied()) inner += inner * 5 / 100;
  int32_t kill = above * p.KillPerLevel + p.BaseKill;
  if (reduced) {
    inner /= 10;
    kill /= 10;
  }
  return CostText(inner, kill);
}
