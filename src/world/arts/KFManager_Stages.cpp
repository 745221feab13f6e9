// The stage a skill level reaches: the own character's (OwnSkillStage) and
// a computer-controlled fighter's (StageAtLevel), by the skill's class.
#include <algorithm>

#include "world/arts/LBW_KFManager.h"
#include "world/arts/SkillIdLists.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr int32_t kFivePlusOne = 2709, kLate = 4071, kFirstCapped = 1022;

// The cap of a capped skill, 0 for another.
int32_t CapOf(int32_t id) {
  if (id == kFirstCapped) return 18;
  if (id == 1511 || id == 3703) return 8;
  if (id == 2308) return 7;
  return 0;
}

// The step reached: 1 + the thresholds the level has passed.
template <size_t N>
int32_t Steps(int32_t level, const int32_t (&thresholds)[N]) {
  int32_t stage = 1;
  for (int32_t t : thresholds)
    if (level >= t) ++stage;
  return stage;
}

}  // namespace

int32_t LBW_KFManager::OwnSkillLevel(int32_t id) const {
  if (!Role) return 0;
  for (const TArt& art : Role->Arts)
    if (art.SkillId != 0 && art.SkillId == id) return art.Level;
  return 0;
}

int32_t LBW_KFManager::OwnSkillStage(int32_t skillId) const {
  int32_t level = 1;
  if (Role)
    for (const TArt& art : Role->Arts)
      if (art.SkillId != 0 && art.SkillId == skillId) {
        level = std::max<int32_t>(art.Level, 1);
        break;
      }
  const int32_t s = level / 10 + 1;
  static constexpr int32_t kThree[] = {40, 70}, kFive[] = {20, 40, 60, 80}, kFivePlus[] = {20, 40, 60, 80, 90};
  if (InThreeStepList(skillId)) return Steps(level, kThree);
  if (InFiveStepList(skillId)) return Steps(level, kFive);
  if (skillId == kFivePlusOne) return Steps(level, kFivePlus);
  if (InTwoStepList(skillId)) return level >= 50 ? 2 : 1;
  if (const int32_t cap = CapOf(skillId)) return std::min(s, cap);
  if (skillId == kLate) return level > 100 ? 2 : 1;
  return 1;
}

int32_t LBW_KFManager::StageAtLevel(int32_t id, int32_t level) const {
  if (id > 9999) id /= 100;
  if (level == 0) level = 1;
  const int32_t s = std::max(level / 10, 1);
  static constexpr int32_t kThree[] = {50, 80}, kFive[] = {30, 50, 70, 90}, kFivePlus[] = {30, 50, 70, 90, 100};
  if (InThreeStepList(id)) return Steps(level, kThree);
  if (InFiveStepList(id)) return Steps(level, kFive);
  if (id == kFivePlusOne) return Steps(level, kFivePlus);
  if (id == 2618) return level >= 60 ? 2 : 1;
  if (InTwoStepList(id) || id == 1335) return level >= 50 ? 2 : 1;
  if (const int32_t cap = CapOf(id)) return std::min(s, cap);
  if (id == kLate) return level > 100 ? 2 : 1;
  return 1;
}
