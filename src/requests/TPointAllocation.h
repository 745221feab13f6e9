#pragma once
// The points given to one art by a skill-point allocation [31 sub-code]
// (Tqo_MsgSender::SendSkillPointAllocation); an entry with skill id 0 is
// free.
#include <cstdint>

struct TPointAllocation {
  uint16_t SkillId = 0;
  int32_t Points = 0;
};
