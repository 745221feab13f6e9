#pragma once
// The world of the advanced equipment repair's tests: the command-panel
// world with an item table of advanced items (class byte 11, whole at key
// 100) and a plain sword, a recipe table whose recipes give the items'
// crystal grades, class codes and required levels, the advanced-skill
// object, and the own bag 1 holding one damaged piece of each item and the
// crystals (extra 0, key 50 for the items, 1 for the crystals).
#include <cstdint>
#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"

class TDru_Grid;
class Tmek_HighLevelSkillRepair;

namespace repair_test {

// Advanced items and their recipes (product, grade, class code, level).
constexpr uint16_t kSunSword = 34101;     // sun, grade 3, level 40; skill entry 7
constexpr uint16_t kMoonRobe = 34221;     // moon, grade 2; skill entry 3
constexpr uint16_t kStarRobe = 34241;     // star, grade 5
constexpr uint16_t kIceRing = 34702;      // the recipe of 34701: ice, level 20; skill entry 1
constexpr uint16_t kIceArmour = 34485;    // the recipe of 34481: ice
constexpr uint16_t kLowCodeSword = 34110;  // class code 200000: not advanced
constexpr uint16_t kIceOther = 35001;     // ice, a product of no crystal list
constexpr uint16_t kGradelessSun = 34130;  // sun, grade 0
constexpr uint16_t kNoRecipe = 34999;     // advanced, no recipe
constexpr uint16_t kPlainSword = 12515;   // class byte 0
constexpr uint8_t kWholeKey = 100, kDamagedKey = 50, kCrystalKey = 1;
constexpr uint16_t kSunLevel = 40, kIceLevel = 20;
// Crystals.
constexpr uint16_t kSunCrystal1 = 61001, kSunCrystal3 = 61003, kStarJewelCrystal = 16318, kSunIceArmourCrystal = 16313;
constexpr uint16_t kMoonCrystal2 = 61012;

class RepairWorld : public command_test::CommandWorld {
 protected:
  RepairWorld();

  // The repair window made as the open reply makes it, with the flags set
  // first, and shown.
  Tmek_HighLevelSkillRepair& Open(bool repairer, bool ownItem);
  static Tmek_HighLevelSkillRepair& Window();
  // The first inventory cell of tab 1 holding the item, -1 when none.
  static int32_t InventoryCell(uint16_t item);
  // The item dragged by the mouse from the inventory's first tab onto the
  // grid's free place: whether it moved.
  static bool DropFromBag(TDru_Grid* target, uint16_t item);
  // The first cell of the grid holding the item dragged back by the mouse
  // onto the inventory's free place: whether it moved.
  static bool DropBack(TDru_Grid* source, uint16_t item);
  // The items of the grid's first tab (0 for an emptied cell).
  static std::vector<uint16_t> Items(const TDru_Grid* grid);
  // Recipe numbers of the tests' recipes.
  int32_t SunSwordRecipe = 0;
  int32_t IceRingRecipe = 0;
  int32_t IceArmourRecipe = 0;
};

}  // namespace repair_test
