#include "text/MercenaryTables.h"

#include <cstddef>

namespace mercenary_tables {

// The plot numbers of each group, as runs of (first, last).
struct TPlotRun {
  int32_t First, Last;
};

constexpr TPlotRun kGroup1[] = {{1, 18},    {24, 41},   {47, 64},   {70, 87},   {93, 110},
                                {116, 133}, {139, 156}, {162, 179}, {273, 290}, {296, 313}};
constexpr TPlotRun kGroup2[] = {{19, 23},   {42, 46},   {65, 69},   {88, 92},   {111, 115},
                                {134, 138}, {157, 161}, {180, 184}, {291, 295}, {314, 318}};
constexpr TPlotRun kGroup3[] = {{185, 196}, {207, 218}, {229, 240}, {251, 262}, {319, 330}, {341, 352}, {363, 374}};
constexpr TPlotRun kGroup4[] = {{197, 206}, {219, 228}, {241, 250}, {263, 272}, {331, 340}, {353, 362}, {375, 384}};

template <size_t N>
bool InRuns(const TPlotRun (&runs)[N], int32_t plot) {
  for (const TPlotRun& r : runs)
    if (plot >= r.First && plot <= r.Last) return true;
  return false;
}

constexpr THousePlotGroup kGroups[] = {{1, 6, 1}, {7, 11, 7}, {12, 16, 12}, {17, 20, 17}};

}  // namespace mercenary_tables

const std::array<TMercenaryKind, kMercenaryKindCount> MercenaryKinds = {{
    {1, 43001, "江湖浪客", 3000, 2, 48, 200, 10136},
    {2, 43002, "山野猎户", 5000, 4, 320, 300, 10020},
    {3, 43003, "镖局趟子手", 6000, 5, 600, 350, 10215},
    {4, 43004, "游方刀客", 7000, 7, 1568, 450, 10317},
    {5, 43005, "少林俗家", 8000, 10, 4400, 600, 10320},
    {6, 43006, "武当剑客", 10000, 12, 7488, 700, 10238},
    {7, 43007, "塞外刀客", 13000, 16, 17408, 900, 10291},
    {8, 43008, "峨嵋女侠", 14000, 18, 24624, 1000, 10078},
    {9, 43009, "丐帮长老", 20000, 25, 65000, 1350, 10386},
    {10, 43010, "隐世高人", 21000, 27, 81648, 1450, 10058},
}};

const TMercenaryKind* MercenaryKindOfNumber(int32_t number) {
  if (number < 1 || number > kMercenaryKindCount) return nullptr;
  return &MercenaryKinds[static_cast<size_t>(number - 1)];
}

int32_t MercenaryKindNumberOfId(int32_t id) {
  for (const TMercenaryKind& k : MercenaryKinds)
    if (k.Id == id) return k.Number;
  return 0;
}

int32_t MercenaryPreviewFigure(int32_t id) {
  const TMercenaryKind* kind = MercenaryKindOfNumber(MercenaryKindNumberOfId(id));
  return kind ? kind->Figure : 0;
}

const std::array<const char*, kMercenaryDescriptionCount> MercenaryDescriptions = {
    "初出茅庐的江湖浪客，身手平平，胜在价钱便宜，适合刚入江湖的雇主。",
    "常年在山中打猎的猎户，力气不小，懂得些粗浅的拳脚功夫。",
    "镖局里跑腿的趟子手，走南闯北见过世面，遇事沉得住气。",
    "四处游历的刀客，刀法简单却实用，出手干脆利落。",
    "少林寺的俗家弟子，练过几年罗汉拳，守御扎实，不易被击倒。",
    "武当山下学过剑法的剑客，剑势绵长，攻守兼备。",
    "来自塞外的刀客，刀沉力猛，一刀下去敌人难以招架。",
    "峨嵋派出身的女侠，身法轻灵，出剑快如闪电。",
    "丐帮的长老，打狗棒法已有火候，江湖经验极为丰富。",
    "隐居深山多年的高人，内外兼修，是最可靠的帮手。",
    "此佣兵尚未开放雇用。", "此佣兵尚未开放雇用。", "此佣兵尚未开放雇用。", "此佣兵尚未开放雇用。",
    "此佣兵尚未开放雇用。", "此佣兵尚未开放雇用。", "此佣兵尚未开放雇用。", "此佣兵尚未开放雇用。",
    "此佣兵尚未开放雇用。", "此佣兵尚未开放雇用。", "此佣兵尚未开放雇用。", "此佣兵尚未开放雇用。",
    "此佣兵尚未开放雇用。", "此佣兵尚未开放雇用。", "此佣兵尚未开放雇用。", "此佣兵尚未开放雇用。",
    "此佣兵尚未开放雇用。", "此佣兵尚未开放雇用。", "此佣兵尚未开放雇用。", "此佣兵尚未开放雇用。",
};

const char* MercenaryDescriptionOf(int32_t id) {
  const int32_t index = id - kFirstMercenaryKindId;
  if (index < 0) return MercenaryDescriptions[0];
  if (index >= kMercenaryDescriptionCount) return "";
  return MercenaryDescriptions[static_cast<size_t>(index)];
}

const std::array<TMercenaryActionMode, kMercenaryActionModeCount> MercenaryActionModes = {{
    {"主动攻击型", "不顾后果的攻击,先攻击最靠近的敌人,完全不管防御"},
    {"弱点攻击型", "先攻击最弱的敌人,不考虑防御"},
    {"台柱攻击型", "先攻击最强的敌人,不考虑防御"},
    {"回避攻击型", "挑落单的敌人攻击,不敌时会退后防御"},
    {"完全防御型", "战斗从始至终都在防御..."},
    {"保护雇主型", "会挡在雇主面前战斗,同时承受雇主所受的攻击"},
    {"退后防御型", "退到战线最后方战斗,通常是为了逃跑时先采取的战略"},
    {"走为上策型", "逃跑,逃跑,逃跑,三十六计走为上策"},
}};

const TMercenaryActionMode& MercenaryActionModeOf(int32_t mode) {
  if (mode < 0 || mode >= kMercenaryActionModeCount) return MercenaryActionModes[0];
  return MercenaryActionModes[static_cast<size_t>(mode)];
}

namespace mercenary_tables {
constexpr const char* kVillageBig = "简单的村庄民房，共有两间厢房，空间大！";
constexpr const char* kVillageSmall = "简陋的村庄小屋，无隔间，空间不大！";
constexpr const char* kTownBig = "豪华的楼房，分为两层楼，使用空间大！";
constexpr const char* kTownBigUpper = "豪华楼房，分为上、下两层楼，使用空间大！";
constexpr const char* kTownSmall = "舒适的城镇平房，无隔间，空间不大！";
}  // namespace mercenary_tables

const std::array<const char*, 21> HouseDescriptions = {
    "",
    mercenary_tables::kVillageBig,   mercenary_tables::kVillageBig,   mercenary_tables::kVillageSmall,
    mercenary_tables::kVillageSmall, mercenary_tables::kVillageSmall, mercenary_tables::kVillageSmall,
    mercenary_tables::kVillageBig,   mercenary_tables::kVillageBig,   mercenary_tables::kVillageSmall,
    mercenary_tables::kVillageSmall, mercenary_tables::kVillageSmall, mercenary_tables::kTownBig,
    mercenary_tables::kTownBig,      mercenary_tables::kTownSmall,    mercenary_tables::kTownSmall,
    mercenary_tables::kTownSmall,    mercenary_tables::kTownBigUpper, mercenary_tables::kTownBigUpper,
    mercenary_tables::kTownSmall,    mercenary_tables::kTownSmall,
};

const char* HouseDescriptionOf(int32_t style) {
  if (style < 1 || style > 20) return "";
  return HouseDescriptions[static_cast<size_t>(style)];
}

const std::array<const char*, 2> HousePriceLabels = {"房屋总价", "房屋头款"};

int32_t HousePlotGroup(int32_t plot) {
  using namespace mercenary_tables;
  if (InRuns(kGroup1, plot)) return 1;
  if (InRuns(kGroup2, plot)) return 2;
  if (InRuns(kGroup3, plot)) return 3;
  if (InRuns(kGroup4, plot)) return 4;
  return 0;
}

THousePlotGroup HousePlotGroupStyles(int32_t group) {
  if (group < 1 || group > 4) return {};
  return mercenary_tables::kGroups[group - 1];
}

int32_t HouseStyleGroup(int32_t style) {
  for (int32_t g = 1; g <= 4; ++g) {
    const THousePlotGroup& styles = mercenary_tables::kGroups[g - 1];
    if (style >= styles.FirstStyle && style <= styles.LastStyle) return g;
  }
  return 0;
}
