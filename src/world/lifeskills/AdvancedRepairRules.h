#pragma once
// The rules of the advanced equipment repair: which recipe an item is
// looked up by, which crystal a recipe asks, the hint that names it, and
// which third-tier skill entry a repairer's level is read from.
//
// A recipe's class code divided by 10000 is its repair class: 21 sun, 22
// moon, 23 star, 25 ice series; a code below 210000 marks an item that is
// not advanced. Sun, moon and star items take the crystal of the recipe's
// grade 1..5 (61001.., 61011.., 61021..; each restores a tenth); ice items
// one of twelve crystals 16307..16318 by the product id (each restores 2%).
// A grade outside 1..5, or an ice product outside the lists, takes any
// crystal.
#include <cstdint>
#include <string>

namespace advanced_repair {

constexpr int32_t kSunClass = 21, kMoonClass = 22, kStarClass = 23, kIceClass = 25;
constexpr int32_t kAdvancedClassCode = 210000;
constexpr int32_t kIceCrystals = 12;
constexpr uint16_t kFirstIceCrystal = 16307;

// The product whose recipe an item uses: the first id of its range for
// the 21 ranges 34481-34488, 34501-34508, ... 34881-34888, else the item.
uint16_t RecipeProductOf(uint16_t item);
// The class code's repair class (code div 10000).
int32_t RepairClassOf(int32_t classCode);
// The crystal of a sun, moon or star recipe of grade 1..5; 0 for another
// class or grade.
uint16_t GradeCrystalOf(int32_t repairClass, int32_t grade);
// The index 0..11 of the ice crystal the product takes, -1 for none.
int32_t IceCrystalIndexOf(uint16_t product);
// The ice crystal's name by index 0..11 (empty for another index).
const char* IceCrystalName(int32_t index);
// Whether the recipe (product, grade, class code) takes the crystal.
bool CrystalFits(uint16_t product, int32_t grade, int32_t classCode, uint16_t crystal);
// The crystal hint of the recipe; empty when the class asks no crystal of
// a table.
std::string CrystalHintText(uint16_t product, int32_t grade, int32_t classCode);
// The third-tier skill entry (7 sword casting, 3 tailoring, 1 craftsman)
// whose level repairs the product; -1 when no entry does.
int32_t SkillEntryOf(uint16_t product);

}  // namespace advanced_repair
