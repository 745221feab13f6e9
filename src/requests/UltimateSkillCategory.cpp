#include "requests/UltimateSkillCategory.h"

namespace {

constexpr int16_t kFirstUltimateSkill = 5500;
constexpr int16_t kLastUltimateSkill = 5529;
constexpr int kKeepCategory = -1;

// Category of each skill from 5500 on; kKeepCategory for 5506.
constexpr int kCategories[kLastUltimateSkill - kFirstUltimateSkill + 1] = {
    11, 2,  11, 2, 11, 2,  kKeepCategory, 0,  11, 3,   // 5500..5509
    4,  11, 2,  11, 2, 11, 2,             0,  11, 3,   // 5510..5519
    4,  4,  1,  11, 11, 11, 2,            11, 3,  11,  // 5520..5529
};

}  // namespace

uint8_t UltimateSkillCategory(int16_t skill, uint8_t category) {
  if (skill < kFirstUltimateSkill || skill > kLastUltimateSkill) return category;
  const int fixed = kCategories[skill - kFirstUltimateSkill];
  return fixed == kKeepCategory ? category : static_cast<uint8_t>(fixed);
}
