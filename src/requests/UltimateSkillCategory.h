#pragma once
// The weapon category of the ultimate arts 5500..5529, in the order of the
// basic skills (0 blade, 1 spear, 2 sword, 3 whip, 4 staff, 11 fist): the
// skill choice [61] carries it in place of the art window's own.
#include <cstdint>

// The category of `skill`; other skills (and 5506) keep `category`.
uint8_t UltimateSkillCategory(int16_t skill, uint8_t category);
