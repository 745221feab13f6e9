#include "world/SkillMoveTiming.h"

#include <array>

namespace skill_move_timing {

struct TSkillRange {
  int32_t first, last;
};

// The skills whose moves show without the wait, as ranges of skill ids.
constexpr std::array<TSkillRange, 26> kNoDelaySkills = {{
    {1050, 1050}, {1054, 1054}, {1125, 1125}, {1129, 1129}, {1214, 1214}, {1217, 1218}, {1335, 1335},
    {1422, 1424}, {1523, 1523}, {1526, 1527}, {1914, 1915}, {2130, 2130}, {2225, 2225}, {2311, 2311},
    {2314, 2315}, {2514, 2514}, {2517, 2518}, {2623, 2623}, {2626, 2628}, {2727, 2727}, {3207, 3207},
    {3210, 3210}, {3313, 3314}, {3613, 3613}, {3616, 3616}, {5500, 5529},
}};

}  // namespace skill_move_timing

bool IsNoDelaySkillMove(int32_t code) {
  const int32_t skill = code / 100;
  for (const skill_move_timing::TSkillRange& range : skill_move_timing::kNoDelaySkills)
    if (range.first <= skill && skill <= range.last) return true;
  return false;
}

int32_t AttackAnimTime(int32_t /*code*/, int32_t /*speed*/) { return 0; }
