#include "windows/crafting/CraftRecipeAccess.h"

#include "core/Lifetime.h"

int32_t TCraftRecord::MaterialLines() const {
  int32_t n = 0;
  while (n < static_cast<int32_t>(kRecipeIngredients) && MaterialCount(n) > 0) ++n;
  return n;
}

int32_t TCraftRecord::RequirementLines() const {
  int32_t n = 0;
  while (n < static_cast<int32_t>(kRecipeRequirements) && RequirementLevel(n) != 0) ++n;
  return n;
}

void EnsureCraftRecipeTable() { CraftRecipes(); }

void FreeCraftRecipeTable() { FreeGlobal(&CraftRecipeTable); }

int32_t CraftRecipeNumber(uint16_t product) {
  return CraftRecipeTable && product != 0 ? CraftRecipeTable->RecipeOf(product) : 0;
}

bool CraftRecipeRecord(int32_t recipe, TCraftRecord& out) {
  out.Bytes.fill(0);
  const TRecipe* r = CraftRecipeTable && recipe > 0 ? CraftRecipeTable->Recipe(recipe) : nullptr;
  if (!r) return false;
  out.Bytes = r->Bytes;
  return true;
}
