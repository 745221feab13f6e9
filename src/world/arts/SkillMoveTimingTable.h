#pragma once
// The compiled-in move timing rows, sorted by move code (generated).
#include <cstddef>
#include <cstdint>

struct TSkillMoveRow {
  int32_t code;
  uint8_t frames, rhythm, keyFrame;
};

extern const TSkillMoveRow kSkillMoveRows[];
extern const size_t kSkillMoveRowCount;
