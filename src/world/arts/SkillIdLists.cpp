#include "world/arts/SkillIdLists.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "world/GameRules.h"

namespace {

// Ids first..last, both included.
struct TSkillIdListsIdRange {
  int32_t from, to;
};

template <size_t N>
bool SkillIdListsListed(const TSkillIdListsIdRange (&list)[N], int32_t id) {
  return std::any_of(std::begin(list), std::end(list), [id](const TSkillIdListsIdRange& r) { return id >= r.from && id <= r.to; });
}

// Three steps (stage 1, 2 from level 40, 3 from 70).
constexpr TSkillIdListsIdRange kThreeSteps[] = {
    {1027, 1029}, {1039, 1040}, {1046, 1046}, {1106, 1112}, {1114, 1123}, {1202, 1204}, {1209, 1211}, {1521, 1521},
    {1601, 1609}, {1701, 1703}, {1801, 1802}, {2509, 2509}, {2601, 2602}, {2604, 2605}, {2607, 2610}, {2612, 2612},
    {2614, 2614}, {2616, 2617}, {2619, 2620}, {3502, 3504}, {3804, 3804}, {3806, 3811}, {3813, 3820}, {3822, 3826},
    {3831, 3831}, {3840, 3840}, {3844, 3857}, {3861, 3861}, {3866, 3866}, {3870, 3873}, {3875, 3879}, {3881, 3882},
    {3884, 3886}, {3889, 3890}, {3893, 3897}, {3905, 3906}, {3916, 3916}, {3923, 3923}, {3931, 3931}, {3942, 3942},
    {3960, 3962}, {3964, 3965}, {3984, 3989}, {5400, 5400}};
// Five steps (a stage every 20 levels from 20).
constexpr TSkillIdListsIdRange kFiveSteps[] = {
    {1206, 1207}, {1401, 1401}, {1517, 1518}, {1901, 1903}, {1909, 1909}, {2103, 2105}, {2206, 2206}, {2208, 2208},
    {2303, 2307}, {2309, 2309}, {2401, 2402}, {2405, 2405}, {3205, 3205}, {3308, 3308}, {3800, 3800}, {3868, 3868},
    {3874, 3874}, {3898, 3898}};
// Two steps (2 from level 50).
constexpr TSkillIdListsIdRange kTwoSteps[] = {
    {1050, 1050}, {1125, 1125}, {1214, 1214}, {1424, 1424}, {1523, 1523}, {1915, 1915}, {2130, 2130}, {2225, 2225},
    {2311, 2311}, {2514, 2514}, {2618, 2618}, {2623, 2623}, {3207, 3207}, {3314, 3314}, {3613, 3613}};
// Barred for castrated characters under sex rule 2.
constexpr TSkillIdListsIdRange kCastration[] = {
    {1001, 1002}, {1008, 1008}, {1011, 1011}, {1014, 1014}, {1017, 1019}, {1027, 1029}, {1033, 1033}, {1040, 1040},
    {1046, 1046}, {1101, 1102}, {1107, 1107}, {1110, 1110}, {1112, 1112}, {1114, 1114}, {1121, 1121}, {1201, 1201},
    {1504, 1504}, {1520, 1520}, {1702, 1702}, {2202, 2202}, {2206, 2206}, {2212, 2212}, {2300, 2308}, {2606, 2606},
    {2618, 2619}, {2702, 2702}, {3008, 3008}, {3101, 3101}, {3107, 3107}, {3402, 3402}, {3406, 3409}, {3501, 3502},
    {3800, 3800}, {3842, 3842}, {3848, 3848}, {3858, 3858}, {3891, 3891}};
// Barred for castrated characters beyond the castration list.
constexpr TSkillIdListsIdRange kCastratedBarredBeyond[] = {{3827, 3827}, {4018, 4021}, {4023, 4028}, {4031, 4031}};
// Trainable on the training map.
constexpr TSkillIdListsIdRange kTrainableSkills[] = {
    {1006, 1025}, {1027, 1029}, {1033, 1036}, {1038, 1040}, {1042, 1044}, {1046, 1047}, {1049, 1050}, {1054, 1055},
    {1105, 1123}, {1125, 1125}, {1129, 1129}, {1202, 1207}, {1209, 1212}, {1214, 1214}, {1217, 1219}, {1303, 1304},
    {1306, 1306}, {1401, 1402}, {1405, 1406}, {1502, 1508}, {1510, 1511}, {1513, 1518}, {1521, 1521}, {1523, 1523},
    {1526, 1528}, {1601, 1609}, {1701, 1703}, {1801, 1802}, {1901, 1903}, {1907, 1907}, {1909, 1909}, {1914, 1914},
    {2204, 2208}, {2303, 2309}, {2311, 2311}, {2314, 2316}, {2401, 2402}, {2405, 2405}, {2505, 2508}, {2510, 2510},
    {2514, 2514}, {2517, 2518}, {2601, 2601}, {2604, 2605}, {2607, 2610}, {2612, 2621}, {2623, 2623}, {2626, 2628},
    {2706, 2706}, {2708, 2708}, {2711, 2711}, {2803, 2803}, {2806, 2806}, {2900, 2903}, {3008, 3008}, {3100, 3105},
    {3107, 3109}, {3202, 3203}, {3205, 3205}, {3207, 3207}, {3210, 3210}, {3303, 3305}, {3308, 3308}, {3313, 3313},
    {3406, 3409}, {3502, 3504}, {3507, 3507}, {3606, 3611}, {3613, 3613}, {3616, 3616}, {3704, 3704}};

}  // namespace

bool InThreeStepList(int32_t id) { return SkillIdListsListed(kThreeSteps, id); }
bool InFiveStepList(int32_t id) { return SkillIdListsListed(kFiveSteps, id); }
bool InTwoStepList(int32_t id) { return SkillIdListsListed(kTwoSteps, id); }
bool OnCastrationList(int32_t id) { return SkillIdListsListed(kCastration, id); }
bool IsBarredForCastrated(int32_t id) {
  return OnCastrationList(id) || SkillIdListsListed(kCastratedBarredBeyond, id);
}
bool IsTrainableSkill(int32_t id) { return SkillIdListsListed(kTrainableSkills, id); }

bool IsTrainingListArt(int32_t skill, uint16_t level, int32_t map) {
  constexpr uint16_t kTrainingMapLevel = 200;
  if (skill == 0) return false;
  return !IsCommandBannedMap(map) || (level >= kTrainingMapLevel && IsTrainableSkill(skill));
}
