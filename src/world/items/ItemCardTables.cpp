#include "world/items/ItemCardTables.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/GameCalendar.h"
#include "text/HomeTables.h"
#include "text/StringConstants.h"
#include "world/travel/CartLines.h"

namespace item_card {

namespace {

struct TNamedCode {
  int32_t Code;
  const char* Name;
};
// Sorted by code for the binary search.
constexpr TNamedCode kItemCardTablesAttributeNames[] = {
    {22, "精"},         {24, "气"},       {26, "神"},       {27, "内力"},     {28, "最大内力"}, {30, "臂力"},
    {31, "胆识"},       {32, "悟性"},     {33, "福缘"},     {34, "定力"},     {35, "机敏"},     {36, "根骨"},
    {40, "学点"},       {41, "武器强度"}, {42, "防具强度"}, {44, "武攻"},     {45, "暗攻"},     {47, "武器强度"},
    {48, "防具强度"},   {52, "饱食度"},   {54, "饮水度"},   {55, "杀气"},     {61, "声望"},     {171, "读书"},
    {6201, "酒醉"},     {6202, "内伤"},   {6203, "麻痹"},   {6204, "走火入魔"}, {6206, "封穴"}, {6207, "气血失调"},
    {6208, "流血"},     {6209, "昏迷"},   {6210, "混乱"},   {6211, "玉蜂毒"}, {6212, "生死符"}, {6215, "无力"},
    {6216, "赤炼毒"},   {6218, "七心海棠"}, {6220, "情花毒"}, {10007, "照明"},
};

constexpr TStatBonusRow kStatBonusRows[] = {
    {21001, 21016, 20029, "悟性 +", 21000, 2}, {21021, 21036, 22029, "机敏 +", 21020, 1},
    {21041, 21056, 25027, "臂力 +", 21040, 1}, {21061, 21076, 26035, "福缘 +", 21060, 1},
    {21081, 21096, 27079, "定力 +", 21080, 1}, {21101, 21116, 24034, "悟性 +", 21100, 1},
    {21121, 21136, 24035, "机敏 +", 21120, 1}, {21141, 21156, 24036, "臂力 +", 21140, 1},
    {21161, 21176, 24037, "福缘 +", 21160, 1}, {21181, 21196, 24038, "定力 +", 21180, 1},
};

const TextArray<5> kAntidoteTexts = {"可以解同级与同等级以下的毒", "只能解同级的毒", "逐量减轻同等级的毒",
                                     "可解同等级以下的毒，但只逐量减轻同等级的毒", "逐量减轻同等级与同等级以下的毒"};


// Tier texts by number 1..15 (index n - 1); 14 has none in any tier.
const TextArray<15> kTier1 = {"日加5",     "月加5",     "星加5",     "日加15", "月加15", "星加15", "麻痹减10%", "流血减10%",
                              "混乱减10%", "防加50",    "冰加5",     "冰加15", "攻加30", "",       ""};
const TextArray<15> kTier2 = {"日加5",     "月加5",     "星加5",    "麻痹加10%", "流血加10%", "混乱加10%", "麻痹减50%",
                              "流血减50%", "混乱减50%", "攻加50",   "防加100",   "冰加5",     "",          "",
                              ""};
const TextArray<15> kTier3 = {"日加5",  "月加5",  "星加5",
                              "胆识加3", "根骨加3", "日攻加20、日防加100",
                              "月攻加20、月防加100", "星攻加20、星防加100", "",
                              "",       "冰加5",  "冰攻加20,冰防加100",
                              "防加200", "",      "攻加100"};

const TextArray<7> kInlayBonusNames = {"臂力:", "胆识:", "悟性:", "福缘:", "定力:", "机敏:", "根骨:"};
const TextArray<8> kPoisonNames = {"物品毒", "豹胎易筋丸", "七心海棠", "三尸脑神丹",
                                   "情花",   "背酥清风",   "七心海棠蜡烛", "玉蜂针"};
const TextArray<10> kPracticePercents = {"4%", "8%", "12%", "16%", "20%", "24%", "28%", "36%", "44%", "60%"};
const TextArray<5> kSuitStoneAttributeNames = {"攻加", "防加", "闪避加", "反击加", "爆击加"};
const TextArray<7> kWoundStateNames = {"无", "无力", "流血", "内伤", "封穴", "麻痹", "混乱"};

struct TItemCardTablesRange {
  uint16_t First, Last;
};
// Sorted and disjoint, for the binary search.
constexpr TItemCardTablesRange kUsesItems[] = {
    {28032, 28032}, {28041, 28041}, {28062, 28062}, {28167, 28167}, {33553, 33557}, {33624, 33635}, {33742, 33742},
    {33788, 33813}, {35053, 35053}, {38101, 38105}, {40781, 40781}, {45018, 45026}, {45030, 45031}, {45307, 45307},
    {48005, 48010}, {48012, 48019}, {48021, 48022}, {48024, 48026}, {48028, 48028}, {48033, 48034}, {48036, 48037},
    {48040, 48040}, {48042, 48043}, {56001, 57966}, {57982, 57999}, {58134, 58134}, {58204, 58204}, {58414, 58414},
    {58514, 58527}, {58536, 58538}, {58636, 58636}, {63036, 63036}, {63064, 63064}, {63531, 63531}, {63535, 63535},
    {63537, 63537},
};
constexpr TItemCardTablesRange kConditionOneItems[] = {
    {56001, 56999}, {58523, 58525}, {58536, 58538}, {63531, 63531}, {63535, 63535}, {63537, 63537},
};

template <size_t N>
bool ItemCardTablesInRanges(const TItemCardTablesRange (&ranges)[N], uint16_t item) {
  const TItemCardTablesRange* end = ranges + N;
  const TItemCardTablesRange* it = std::upper_bound(ranges, end, item, [](uint16_t v, const TItemCardTablesRange& r) { return v < r.First; });
  return it != ranges && item <= (it - 1)->Last;
}

// The deed's plots: ten villages of 23 houses from plot 21000, seven towns
// of 22 houses from plot 22000.
constexpr int32_t kVillagePlot = 21000, kTownPlot = 22000;
constexpr int32_t kVillageHouses = 23, kTownHouses = 22;
// The place names are the housing streets' own (text/HomeTables.h).
constexpr int32_t kVillageCount = 10, kTownCount = 7;
constexpr int32_t kHouseAddresses = kVillageCount * kVillageHouses + kTownCount * kTownHouses;

const std::vector<std::string>& HouseAddresses() {
  static const std::vector<std::string> table = [] {
    std::vector<std::string> t;
    t.reserve(kHouseAddresses);
    for (int32_t village = 0; village < kVillageCount; ++village) {
      const std::string place = StreetPlaceName(kVillagePlot + village);
      for (int32_t house = 1; house <= kVillageHouses; ++house) t.push_back(place + std::to_string(house) + "号");
    }
    for (int32_t town = 0; town < kTownCount; ++town) {
      const std::string place = StreetPlaceName(kTownPlot + town);
      for (int32_t house = 1; house <= kTownHouses; ++house) t.push_back(place + std::to_string(house) + "号");
    }
    return t;
  }();
  return table;
}

// The address table's entry of a plot and house, -1 for a pair it does not hold.
int32_t HouseAddressIndex(int32_t plot, int32_t house) {
  if (house < 1) return -1;
  const int32_t villages = kVillageCount, towns = kTownCount;
  if (plot >= kVillagePlot && plot < kVillagePlot + villages && house <= kVillageHouses)
    return (plot - kVillagePlot) * kVillageHouses + house - 1;
  if (plot >= kTownPlot && plot < kTownPlot + towns && house <= kTownHouses)
    return villages * kVillageHouses + (plot - kTownPlot) * kTownHouses + house - 1;
  return -1;
}

}  // namespace

std::string AttributeName(int32_t code) {
  const TNamedCode* end = std::end(kItemCardTablesAttributeNames);
  const TNamedCode* it =
      std::lower_bound(std::begin(kItemCardTablesAttributeNames), end, code, [](const TNamedCode& n, int32_t c) { return n.Code < c; });
  if (it == end || it->Code != code) return {};
  return std::string(it->Name) + " ";
}

const TStatBonusRow* StatBonusRow(uint16_t item, uint16_t value) {
  for (const TStatBonusRow& row : kStatBonusRows)
    if (row.Item == item && value >= row.First && value <= row.Last) return &row;
  return nullptr;
}

const char* AntidoteText(int32_t type) { return TextAt(kAntidoteTexts, int64_t{type} - 1); }

// The tickets 38001..38006 name the stops of cart lines 1..6 (38004's line 4
// runs line 3 backwards).
const char* TicketStation(uint16_t ticket, int32_t n) {
  constexpr uint16_t kFirstTicket = 38001, kLastTicket = 38006;
  if (ticket < kFirstTicket || ticket > kLastTicket) return "";
  return LineStopNames(ticket - kFirstTicket + 1, n);
}

const char* HolyBeastTierText(int32_t tier, int32_t n) {
  const int64_t i = int64_t{n} - 1;
  switch (tier) {
    case 1: return TextAt(kTier1, i);
    case 2: return TextAt(kTier2, i);
    case 3: return TextAt(kTier3, i);
    default: return "";
  }
}

const char* InlayBonusName(int32_t n) { return TextAt(kInlayBonusNames, int64_t{n} - 1); }
const char* PoisonName(int32_t n) { return TextAt(kPoisonNames, int64_t{n} - 1); }
const char* HourName(int32_t n) { return BranchText(int64_t{n} - 1); }
const char* PracticePercent(int32_t n) { return TextAt(kPracticePercents, int64_t{n} - 1); }
const char* SuitStoneAttributeName(int32_t kind) { return TextAt(kSuitStoneAttributeNames, int64_t{kind} - 1); }
const char* WoundStateName(int32_t code) { return TextAt(kWoundStateNames, code); }

bool IsUsesItem(uint16_t item) { return ItemCardTablesInRanges(kUsesItems, item); }
bool ShowsConditionOne(uint16_t item) { return ItemCardTablesInRanges(kConditionOneItems, item); }

std::string HouseAddressText(uint16_t value) {
  int32_t plot = 0;
  if (value >= 23001 && value <= 23999) plot = kVillagePlot + (value % 23000) / 100;
  else if (value >= 24001 && value <= 24999) plot = kTownPlot + (value % 24000) / 100;
  else return {};
  const int32_t index = HouseAddressIndex(plot, (value % 100 + 1) / 2);
  return index < 0 ? std::string() : HouseAddresses()[static_cast<size_t>(index)];
}

int32_t HouseAddressCount() { return static_cast<int32_t>(HouseAddresses().size()); }

}  // namespace item_card
