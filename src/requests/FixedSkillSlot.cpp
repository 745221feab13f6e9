#include "requests/FixedSkillSlot.h"

namespace {

constexpr int16_t kFirstFixedSkill = 5500;
constexpr int16_t kLastFixedSkill = 5529;
constexpr int kKeepSlot = -1;

// Slot of each skill from 5500 on; kKeepSlot for 5506.
constexpr int kSlots[kLastFixedSkill - kFirstFixedSkill + 1] = {
    11, 2,  11, 2, 11, 2,  kKeepSlot, 0,  11, 3,   // 5500..5509
    4,  11, 2,  11, 2, 11, 2,         0,  11, 3,   // 5510..5519
    4,  4,  1,  11, 11, 11, 2,        11, 3,  11,  // 5520..5529
};

}  // namespace

void FixedSkillSlot(uint8_t& slot, int16_t skill) {
  if (skill < kFirstFixedSkill || skill > kLastFixedSkill) return;
  int fixed = kSlots[skill - kFirstFixedSkill];
  if (fixed != kKeepSlot) slot = static_cast<uint8_t>(fixed);
}
