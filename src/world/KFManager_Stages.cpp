// The stage a skill level reaches: the own character's (OwnSkillStage) and
// a computer-controlled fighter's (StageAtLevel), by the skill's class.
#include <algorithm>
#include <array>

#include "world/LBW_KFManager.h"
#include "world/Tqo_Role.h"

namespace {

struct TIdRange {
  int32_t from, to;
};

// Three steps.
constexpr TIdRange kList1[] = {
    {1027, 1029}, {1039, 1040}, {1046, 1046}, {1106, 1112}, {1114, 1123}, {1202, 1204}, {1209, 1211},
    {1521, 1521}, {1601, 1609}, {1701, 1703}, {1801, 1802}, {2509, 2509}, {2601, 2602}, {2604, 2605},
    {2607, 2610}, {2612, 2612}, {2614, 2614}, {2616, 2617}, {2619, 2620}, {3502, 3504}, {3804, 3804},
    {3806, 3811}, {3813, 3820}, {3822, 3826}, {3831, 3831}, {3840, 3840}, {3844, 3857}, {3861, 3861},
    {3866, 3866}, {3870, 3873}, {3875, 3879}, {3881, 3882}, {3884, 3886}, {3889, 3890}, {3893, 3897},
    {3905, 3906}, {3916, 3916}, {3923, 3923}, {3931, 3931}, {3942, 3942}, {3960, 3962}, {3964, 3965},
    {3984, 3989}, {5400, 5400}};
// Five steps.
constexpr TIdRange kList2[] = {{1206, 1207}, {1401, 1401}, {1517, 1518}, {1901, 1903}, {1909, 1909},
                               {2103, 2105}, {2206, 2206}, {2208, 2208}, {2303, 2307}, {2309, 2309},
                               {2401, 2402}, {2405, 2405}, {3205, 3205}, {3308, 3308}, {3800, 3800},
                               {3868, 3868}, {3874, 3874}, {3898, 3898}};
// Two steps.
constexpr std::array<int32_t, 15> kTwoSteps = {1050, 1125, 1214, 1424, 1523, 1915, 2130, 2225,
                                               2311, 2514, 2618, 2623, 3207, 3314, 3613};
constexpr int32_t kFivePlusOne = 2709, kLate = 4071, kFirstCapped = 1022;

template <size_t N>
bool Listed(const TIdRange (&list)[N], int32_t id) {
  return std::any_of(std::begin(list), std::end(list), [id](const TIdRange& r) { return id >= r.from && id <= r.to; });
}
bool TwoSteps(int32_t id) { return std::find(kTwoSteps.begin(), kTwoSteps.end(), id) != kTwoSteps.end(); }

// The cap of a capped skill, 0 for another.
int32_t CapOf(int32_t id) {
  if (id == kFirstCapped) return 18;
  if (id == 1511 || id == 3703) return 8;
  if (id == 2308) return 7;
  return 0;
}

// The step reached: 1 + the thresholds the level has passed.
template <size_t N>
int32_t Steps(int32_t level, const int32_t (&thresholds)[N]) {
  int32_t stage = 1;
  for (int32_t t : thresholds)
    if (level >= t) ++stage;
  return stage;
}

}  // namespace

int32_t LBW_KFManager::OwnSkillLevel(int32_t id) const {
  if (!Role) return 0;
  for (const TArt& art : Role->Arts)
    if (art.SkillId != 0 && art.SkillId == id) return art.Level;
  return 0;
}

int32_t LBW_KFManager::OwnSkillStage(int32_t skillId) const {
  int32_t level = 1;
  if (Role)
    for (const TArt& art : Role->Arts)
      if (art.SkillId != 0 && art.SkillId == skillId) {
        level = std::max<int32_t>(art.Level, 1);
        break;
      }
  const int32_t s = level / 10 + 1;
  static constexpr int32_t kThree[] = {40, 70}, kFive[] = {20, 40, 60, 80}, kFivePlus[] = {20, 40, 60, 80, 90};
  if (Listed(kList1, skillId)) return Steps(level, kThree);
  if (Listed(kList2, skillId)) return Steps(level, kFive);
  if (skillId == kFivePlusOne) return Steps(level, kFivePlus);
  if (TwoSteps(skillId)) return level >= 50 ? 2 : 1;
  if (const int32_t cap = CapOf(skillId)) return std::min(s, cap);
  if (skillId == kLate) return level > 100 ? 2 : 1;
  return 1;
}

int32_t LBW_KFManager::StageAtLevel(int32_t id, int32_t level) const {
  if (id > 9999) id /= 100;
  if (level == 0) level = 1;
  const int32_t s = std::max(level / 10, 1);
  static constexpr int32_t kThree[] = {50, 80}, kFive[] = {30, 50, 70, 90}, kFivePlus[] = {30, 50, 70, 90, 100};
  if (Listed(kList1, id)) return Steps(level, kThree);
  if (Listed(kList2, id)) return Steps(level, kFive);
  if (id == kFivePlusOne) return Steps(level, kFivePlus);
  if (id == 2618) return level >= 60 ? 2 : 1;
  if (TwoSteps(id) || id == 1335) return level >= 50 ? 2 : 1;
  if (const int32_t cap = CapOf(id)) return std::min(s, cap);
  if (id == kLate) return level > 100 ? 2 : 1;
  return 1;
}
