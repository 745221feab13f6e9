#pragma once
// Recipe records of "Dat\Cmpnent.Dat" (world/crafting/TZil_ComPos.h) for tests and
// the sample data, and the sample crafting recipes:
//
// - swords of category 12 for the basic sword tool 41002: 12001-12003, each
//   of two iron ore 44008 (12003 also one steel 44014) and the work skill
//   "铸剑" (requirement 190072) at level 1; no group key;
// - the equipment-choice sword 12205 (it consumes a carried sword 12525
//   from bag 1), of one iron ore, "铸剑" level 1;
// - the headquarters product 49200 of 1000 money (36001) and 5 steel
//   (44014), listed by the headquarters tool kind 41037;
// - one practice block, 61442-61471 (stage 1 of practice kind 2): product
//   61442 + o needs one cloth 44329 and has the first level o + 1 (the work
//   skill "织布", requirement 190020).
//
// CraftDemoItemFile gives the item records of the products, the tool and
// the materials.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testkit {

// The fields of one recipe record; the bytes not named stay 0.
struct CraftRecipeFields {
  uint16_t product = 0;
  std::vector<std::pair<uint16_t, int32_t>> materials{};  // at most five are written
  uint8_t level = 0;
  std::vector<std::pair<int32_t, uint16_t>> requirements{};  // id, level; at most two
  int32_t groupKey = 0;
  uint16_t rank = 0;
  uint8_t charmExempt = 0;
};

// The 55-byte record of the fields.
std::string CraftRecipeRecord(const CraftRecipeFields& fields);

constexpr uint16_t kCraftDemoTool = 41002, kCraftDemoIronOre = 44008, kCraftDemoSteel = 44014;
constexpr uint16_t kCraftDemoSword = 12001, kCraftDemoChoiceSword = 12205, kCraftDemoChoiceBase = 12525;
constexpr uint16_t kCraftDemoHeadquartersProduct = 49200, kCraftDemoCloth = 44329;
constexpr uint16_t kCraftDemoPracticeFirst = 61442;
constexpr int32_t kCraftDemoPracticeBlock = 30;

// The sample recipes above, in that order.
std::string CraftSampleRecipeFile();
// Item records (supplement item file) of the sample's products, tool and
// materials.
std::string CraftDemoItemFile();

// Makes `records` the recipe table as the program gets it: writes them as
// "Dat\Cmpnent.Dat" in the data folder in use, frees the table and reads
// it afresh through CraftRecipes(). Recipe n is the n-th record. The number
// of recipes read.
int32_t InstallCraftRecipes(const std::string& records);

}  // namespace testkit
