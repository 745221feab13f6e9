#pragma once
// One entry of the server's training tables (the caps of the allocation
// window, the offline study's entries): points may raise the art up to
// this level and proficiency.
#include <cstdint>

struct TSkillPointCap {
  uint16_t SkillId = 0;
  uint16_t Level = 0;
  int32_t Proficiency = 0;
};
