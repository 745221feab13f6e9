#pragma once
// What the crafting windows read of the recipe table (world/crafting/TZil_ComPos.h):
// one record with the names the making steps use, the table made when
// absent and freed when crafting ends, and the record number of a product.
#include <cstdint>

#include "world/crafting/TZil_ComPos.h"

// A copy of one record.
struct TCraftRecord : TRecipe {
  uint16_t MaterialId(int32_t i) const { return i < 0 ? 0 : Ingredient(static_cast<size_t>(i)).Item; }
  int32_t MaterialCount(int32_t i) const { return i < 0 ? 0 : Ingredient(static_cast<size_t>(i)).Count; }
  uint8_t Level() const { return Grade(); }
  int32_t RequirementId(int32_t i) const { return i < 0 ? 0 : Requirement(static_cast<size_t>(i)).Id; }
  uint16_t RequirementLevel(int32_t i) const { return i < 0 ? 0 : Requirement(static_cast<size_t>(i)).Level; }
  // Materials up to the first count of 0 or below (a negative count ends
  // the list too).
  int32_t MaterialLines() const;
  // Requirements up to the first level of 0.
  int32_t RequirementLines() const;
};

// Makes the table when none exists (reading the file).
void EnsureCraftRecipeTable();
// Frees the table; the next crafting window reads the file again.
void FreeCraftRecipeTable();
// The record number of the product's recipe, 0 when none or no table.
int32_t CraftRecipeNumber(uint16_t product);
// Record n of the table; false (the record cleared) for none.
bool CraftRecipeRecord(int32_t recipe, TCraftRecord& out);
