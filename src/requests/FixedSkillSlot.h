#pragma once
// The fixed art slots of the skills 5500..5529: choosing one of them always
// puts it into its own slot.
#include <cstdint>

// Replaces `slot` by the fixed slot of `skill`; other skills (and 5506)
// leave it unchanged.
void FixedSkillSlot(uint8_t& slot, int16_t skill);
