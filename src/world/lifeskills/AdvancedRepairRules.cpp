#include "world/lifeskills/AdvancedRepairRules.h"

#include <array>
#include <initializer_list>

namespace advanced_repair {

namespace {

struct TIdRange {
  uint16_t First;
  uint16_t Last;
};
using TRanges = std::initializer_list<TIdRange>;

bool InRanges(uint16_t id, TRanges ranges) {
  for (const TIdRange& r : ranges)
    if (id >= r.First && id <= r.Last) return true;
  return false;
}

constexpr uint16_t kFirstRecipeGroup = 34481, kRecipeGroupStep = 20, kRecipeGroupSize = 8;
constexpr int32_t kRecipeGroups = 21;
constexpr int32_t kClassDivisor = 10000;
constexpr int32_t kFirstGrade = 1, kLastGrade = 5;
constexpr uint16_t kSunCrystal = 61000, kMoonCrystal = 61010, kStarCrystal = 61020;

const std::array<const char*, kIceCrystals> kIceCrystalNames = {
    "冰系武器修复晶", "冰系防具修复晶", "冰系饰品修复晶", "日冰武器修复晶", "月冰武器修复晶", "星冰武器修复晶",
    "日冰防具修复晶", "月冰防具修复晶", "星系防具修复晶", "日系饰品修复晶", "月系饰品修复晶", "星系饰品修复晶",
};

bool TakesIceCrystal(int32_t index, uint16_t p) {
  switch (index) {
    case 0:
      return InRanges(p, {{34101, 34110}, {34121, 34130}, {34141, 34150}, {34161, 34170}, {34181, 34190},
                          {34201, 34210}});
    case 1: return InRanges(p, {{34221, 34230}, {34241, 34250}, {34301, 34310}, {34321, 34330}, {34341, 34350}});
    case 2: return InRanges(p, {{34261, 34270}, {34281, 34290}});
    // The sun, moon and star ice weapons: 34361 + 20 k (+1 moon, +2 star).
    case 3:
    case 4:
    case 5: {
      const int32_t offset = index - 3;
      for (uint16_t first = 34361; first <= 34461; first += 20)
        if (p == first + offset) return true;
      return false;
    }
    case 6: return InRanges(p, {{34481, 34488}, {34541, 34548}, {34721, 34728}, {34781, 34788}, {34841, 34848}});
    case 7: return InRanges(p, {{34501, 34508}, {34561, 34568}, {34741, 34748}, {34801, 34808}, {34861, 34868}});
    case 8: return InRanges(p, {{34521, 34528}, {34581, 34588}, {34761, 34768}, {34821, 34828}, {34881, 34888}});
    case 9: return InRanges(p, {{34601, 34608}, {34661, 34668}});
    case 10: return InRanges(p, {{34621, 34628}, {34681, 34688}});
    case 11: return InRanges(p, {{34641, 34648}, {34701, 34708}});
    default: return false;
  }
}

}  // namespace

uint16_t RecipeProductOf(uint16_t item) {
  if (item < kFirstRecipeGroup) return item;
  const int32_t offset = item - kFirstRecipeGroup;
  if (offset / kRecipeGroupStep < kRecipeGroups && offset % kRecipeGroupStep < kRecipeGroupSize)
    return static_cast<uint16_t>(item - offset % kRecipeGroupStep);
  return item;
}

int32_t RepairClassOf(int32_t classCode) { return classCode / kClassDivisor; }

uint16_t GradeCrystalOf(int32_t repairClass, int32_t grade) {
  if (grade < kFirstGrade || grade > kLastGrade) return 0;
  switch (repairClass) {
    case kSunClass: return static_cast<uint16_t>(kSunCrystal + grade);
    case kMoonClass: return static_cast<uint16_t>(kMoonCrystal + grade);
    case kStarClass: return static_cast<uint16_t>(kStarCrystal + grade);
    default: return 0;
  }
}

int32_t IceCrystalIndexOf(uint16_t product) {
  for (int32_t i = 0; i < kIceCrystals; ++i)
    if (TakesIceCrystal(i, product)) return i;
  return -1;
}

const char* IceCrystalName(int32_t index) {
  if (index < 0 || index >= kIceCrystals) return "";
  return kIceCrystalNames[static_cast<size_t>(index)];
}

bool CrystalFits(uint16_t product, int32_t grade, int32_t classCode, uint16_t crystal) {
  const int32_t repairClass = RepairClassOf(classCode);
  if (repairClass == kIceClass) {
    const int32_t index = IceCrystalIndexOf(product);
    return index < 0 || crystal == kFirstIceCrystal + index;
  }
  const uint16_t wanted = GradeCrystalOf(repairClass, grade);
  return wanted == 0 || crystal == wanted;
}

std::string CrystalHintText(uint16_t product, int32_t grade, int32_t classCode) {
  const int32_t repairClass = RepairClassOf(classCode);
  const char* series = repairClass == kSunClass    ? " 修复此物品需日系"
                       : repairClass == kMoonClass ? " 修复此物品需月系"
                       : repairClass == kStarClass ? " 修复此物品需星系"
                                                   : nullptr;
  if (series) return std::string("每一颗修复晶能修复1成") + series + std::to_string(grade) + "级修复晶";
  if (repairClass != kIceClass) return {};
  const int32_t index = IceCrystalIndexOf(product);
  if (index < 0) return {};
  return std::string("每一颗修复晶能修复2%") + " 修复此物品需" + IceCrystalName(index);
}

int32_t SkillEntryOf(uint16_t p) {
  constexpr int32_t kSwordCasting = 7, kTailoring = 3, kCraftsman = 1;
  if (InRanges(p, {{34101, 34110}, {34121, 34130}, {34141, 34150}, {34161, 34170}, {34181, 34190}, {34201, 34210},
                   {34361, 34363}, {34381, 34383}, {34401, 34403}, {34421, 34423}, {34441, 34443}, {34461, 34463}}))
    return kSwordCasting;
  if (InRanges(p, {{34221, 34230}, {34241, 34250}, {34301, 34310}, {34321, 34330}, {34341, 34350}, {34481, 34488},
                   {34501, 34508}, {34521, 34528}, {34541, 34548}, {34561, 34568}, {34581, 34588}, {34721, 34728},
                   {34741, 34748}, {34761, 34768}, {34781, 34788}, {34801, 34808}, {34821, 34828}, {34841, 34848},
                   {34861, 34868}, {34881, 34888}}))
    return kTailoring;
  if (InRanges(p, {{34261, 34270}, {34281, 34290}, {34601, 34608}, {34621, 34628}, {34641, 34648}, {34661, 34668},
                   {34681, 34688}, {34701, 34708}}))
    return kCraftsman;
  return -1;
}

}  // namespace advanced_repair
