#include "world/arts/SkillCreationRules.h"

#include <algorithm>
#include <array>

#include "world/arts/LBW_KFManager.h"
#include "world/role/Tqo_Role.h"

namespace skill_creation_rules {

constexpr int32_t kLevels = 3, kRequirements = 6;
constexpr size_t kBasicInnerSkill = 5;

constexpr std::array<std::array<int64_t, kRequirements>, kLevels> kNeeded = {{
    {5000000, 60, 2000, 2000, 45, 65200},
    {10000000, 80, 5000, 5000, 50, 65200},
    {20000000, 100, 10000, 10000, 55, 65200},
}};

constexpr std::array<const char*, kRequirements> kNotices = {"实战经验不足", "基本内功不足", "名声不足",
                                                             "江湖历练不足", "悟性不足",     "学习点数不足"};

}  // namespace skill_creation_rules

int32_t CheckSkillCreationLevel(int32_t level) {
  using namespace skill_creation_rules;
  if (level < 1 || level > kLevels || !Role) return 0;
  const std::array<int64_t, kRequirements> have = {int64_t{Role->CombatExp},
                                                   int64_t{Role->BasicSkills[kBasicInnerSkill].Level},
                                                   int64_t{Role->Fame},
                                                   int64_t{Role->Worldliness},
                                                   int64_t{Role->Comprehension},
                                                   int64_t{Role->LearningPoints}};
  const auto& needed = kNeeded[static_cast<size_t>(level - 1)];
  for (size_t i = 0; i < have.size(); ++i)
    if (have[i] < needed[i]) return static_cast<int32_t>(i) + 1;
  return 0;
}

std::string SkillCreationShortfallNotice(int32_t result) {
  using namespace skill_creation_rules;
  if (result < 1 || result > kRequirements) return {};
  return skill_creation_rules::kNotices[static_cast<size_t>(result - 1)];
}

bool IsReferenceCandidate(int32_t id) {
  static constexpr std::array<int32_t, 15> kExcluded = {3858, 2606, 3842, 1519, 2709, 3865, 2611, 3828,
                                                        3867, 2511, 3811, 1033, 3808, 3873, 3862};
  constexpr int32_t kHighestId = 10000;
  if (std::find(kExcluded.begin(), kExcluded.end(), id) != kExcluded.end() || id > kHighestId) return false;
  if (!KFManager) return true;
  const uint8_t kind = KFManager->SkillKind(id);
  return kind != 1 && kind != 4 && KFManager->SkillCategory(id) != 1;
}
