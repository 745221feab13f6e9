#include "world/arts/SkillMoveTiming.h"

#include <algorithm>
#include <array>

#include "world/arts/LBW_KFManager.h"
#include "world/arts/SkillMoveTimingTable.h"
#include "world/role/Tqo_Role.h"

namespace skill_move_timing {

struct TSkillRange {
  int32_t first, last;
};

bool InRanges(const TSkillRange* first, const TSkillRange* last, int32_t skill) {
  return std::any_of(first, last, [skill](const TSkillRange& r) { return r.first <= skill && skill <= r.last; });
}

// The skills whose moves show without the wait, as ranges of skill ids.
constexpr std::array<TSkillRange, 26> kNoDelaySkills = {{
    {1050, 1050}, {1054, 1054}, {1125, 1125}, {1129, 1129}, {1214, 1214}, {1217, 1218}, {1335, 1335},
    {1422, 1424}, {1523, 1523}, {1526, 1527}, {1914, 1915}, {2130, 2130}, {2225, 2225}, {2311, 2311},
    {2314, 2315}, {2514, 2514}, {2517, 2518}, {2623, 2623}, {2626, 2628}, {2727, 2727}, {3207, 3207},
    {3210, 3210}, {3313, 3314}, {3613, 3613}, {3616, 3616}, {5500, 5529},
}};

// The skills whose attack lasts the plain 300 ms whatever their moves'
// timing says.
constexpr std::array<TSkillRange, 16> kPlainTimeSkills = {{
    {1124, 1124}, {2209, 2209}, {2403, 2403}, {2509, 2509}, {2613, 2613}, {3009, 3009}, {3306, 3306},
    {3833, 3833}, {3926, 3926}, {3930, 3930}, {3941, 3941}, {3957, 3957}, {3969, 3969}, {3974, 3981},
    {4013, 4015}, {8014, 8014},
}};

// The battle frame's timer interval (ms) of the main form.
constexpr int32_t kTimerInterval = 20;
constexpr int32_t kBase = 1000 / (kTimerInterval + 1);
constexpr int32_t kPlainTime = 300, kMostTime = 65500;
constexpr int32_t kFastestSpeed = 0, kSlowestSpeed = 10;
constexpr int32_t kFirstSelfMadeSkill = 10001;
constexpr int32_t kQuickHandsSkill = 3004;
constexpr int32_t kPlainWait = 500;

}  // namespace skill_move_timing

TSkillMoveTiming SkillMoveTiming(int32_t code) {
  const TSkillMoveRow* first = kSkillMoveRows;
  const TSkillMoveRow* last = kSkillMoveRows + kSkillMoveRowCount;
  const TSkillMoveRow* row =
      std::lower_bound(first, last, code, [](const TSkillMoveRow& r, int32_t c) { return r.code < c; });
  if (row == last || row->code != code) return {};
  return {row->frames, row->rhythm, row->keyFrame};
}

int32_t CustomSkillFrames(int32_t skill) {
  constexpr uint8_t kLongMove = 80;
  const TSelfMadeArt* art = KFManager ? KFManager->FindOwnArt(skill) : nullptr;
  if (!art) return 0;
  int32_t frames = 0;
  for (uint8_t move : art->Lights) frames += move > kLongMove ? 12 : 6;
  return frames;
}

int32_t AttackAnimTime(int32_t code, int32_t speed) {
  namespace t = skill_move_timing;
  // Speed is a delay class; one out of range is held to the nearest class
  // so the products stay small.
  speed = std::clamp(speed, t::kFastestSpeed, t::kSlowestSpeed);
  const int32_t skill = code / 100;
  int32_t result = 0;
  if (skill >= t::kFirstSelfMadeSkill) {
    const int32_t frames = CustomSkillFrames(skill);
    const int32_t extra = frames < 25 ? speed * 30 / 10 : 0;
    result = (t::kBase + extra) * frames;
  } else {
    const TSkillMoveTiming m = SkillMoveTiming(code);
    if (m.frames == 0 && m.rhythm == 0) {
      result = t::kPlainTime;
    } else {
      const int32_t slow = (m.rhythm > 20 ? m.rhythm - 20 : 20 - m.rhythm) * speed / 10;
      const int32_t fast = speed * 30 / 10;
      result = (m.frames - m.keyFrame) * (t::kBase + slow) + m.keyFrame * (t::kBase + fast);
    }
    if (t::InRanges(t::kPlainTimeSkills.begin(), t::kPlainTimeSkills.end(), skill)) result = t::kPlainTime;
  }
  return std::min(result, t::kMostTime);
}

int32_t SpeedClassOf(int32_t value) {
  if (value < 0) return 10;
  if (value < 20) return 10;
  if (value < 40) return 9;
  if (value < 60) return 8;
  if (value < 80) return 6;
  if (value < 100) return 4;
  if (value < 300) return 2;
  if (value <= 600) return 0;
  return 10;
}

bool HasSkill3004() {
  if (!Role) return false;
  return std::any_of(Role->Arts.begin(), Role->Arts.end(),
                     [](const TArt& a) { return a.SkillId == skill_move_timing::kQuickHandsSkill; });
}

bool IsNoDelaySkillMove(int32_t code) {
  namespace t = skill_move_timing;
  return t::InRanges(t::kNoDelaySkills.begin(), t::kNoDelaySkills.end(), code / 100);
}

TShownAttackTiming ShownAttackTiming(int32_t code, int32_t fighterValue) {
  namespace t = skill_move_timing;
  const bool quick = HasSkill3004();
  int32_t speed = quick ? SpeedClassOf(fighterValue) : t::kSlowestSpeed;
  if (IsNoDelaySkillMove(code)) speed = t::kFastestSpeed;
  TShownAttackTiming timing;
  timing.animTime = AttackAnimTime(code, speed);
  timing.wait = timing.animTime + (quick || speed == 0 ? t::kPlainWait / (11 - speed) : t::kPlainWait);
  return timing;
}
