#include "world/TZil_ComPos.h"

#include <algorithm>

#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "platform/Files.h"
#include "world/RecordFields.h"

TZil_ComPos* CraftRecipeTable = nullptr;

namespace zil_compos {
constexpr size_t kIngredientsOffset = 2, kIngredientBytes = 6;
}  // namespace zil_compos

int32_t TRecipe::ClassCode() const { return GetI32(Bytes.data() + kClassOffset); }

void TZil_ComPos::Load(const std::string& fileName) {
  recipes_.clear();
  std::string data;
  if (!platform::ReadWholeFile(fileName, data)) return;
  const auto* bytes = reinterpret_cast<const uint8_t*>(data.data());
  std::array<uint8_t, kRecipeRecordSize> record{};
  for (size_t at = 0; at + kRecipeRecordSize <= data.size() && Count() < kMaxRecipes; at += kRecipeRecordSize) {
    std::copy(bytes + at, bytes + at + kRecipeRecordSize, record.begin());
    Add(record);
  }
}

int32_t TZil_ComPos::Add(uint16_t product, uint16_t rank) {
  std::array<uint8_t, kRecipeRecordSize> record{};
  PutU16(record.data(), product);
  PutU16(record.data() + TRecipe::kRankOffset, rank);
  return Add(record);
}

int32_t TZil_ComPos::Add(const std::array<uint8_t, kRecipeRecordSize>& record) {
  TRecipe recipe;
  recipe.Bytes = record;
  recipe.Product = GetU16(record.data());
  recipe.Rank = GetU16(record.data() + TRecipe::kRankOffset);
  for (size_t i = 0; i < kRecipeIngredients; ++i) {
    const uint8_t* pair = record.data() + zil_compos::kIngredientsOffset + i * zil_compos::kIngredientBytes;
    recipe.Ingredients[i] = {GetU16(pair), static_cast<int32_t>(GetU32(pair + 2))};
  }
  recipes_.push_back(recipe);
  return Count();
}

const TRecipe* TZil_ComPos::Recipe(int32_t recipe) const {
  if (recipe < 1 || recipe > Count()) return nullptr;
  return &recipes_[static_cast<size_t>(recipe) - 1];
}

int32_t TZil_ComPos::RecipeOf(uint16_t product) const {
  if (product == 0) return 0;
  for (size_t i = 0; i < recipes_.size(); ++i)
    if (recipes_[i].Product == product) return static_cast<int32_t>(i) + 1;
  return 0;
}

uint16_t TZil_ComPos::RequiredRank(int32_t recipe) const {
  if (recipe < 1 || recipe > Count()) return 0;
  return recipes_[static_cast<size_t>(recipe) - 1].Rank;
}

std::vector<TRecipeIngredient> TZil_ComPos::IngredientsOf(int32_t recipe) const {
  std::vector<TRecipeIngredient> out;
  const TRecipe* r = Recipe(recipe);
  if (!r) return out;
  for (const TRecipeIngredient& i : r->Ingredients) {
    if (i.Count <= 0) break;
    out.push_back(i);
  }
  return out;
}

void TZil_ComPos::SetIngredients(int32_t recipe, const std::vector<TRecipeIngredient>& ingredients) {
  if (recipe < 1 || recipe > Count()) return;
  TRecipe& r = recipes_[static_cast<size_t>(recipe) - 1];
  r.Ingredients = {};
  for (size_t i = 0; i < ingredients.size() && i < kRecipeIngredients; ++i) r.Ingredients[i] = ingredients[i];
}

TZil_ComPos& CraftRecipes() {
  if (!CraftRecipeTable) {
    CreateGlobal(ProgramLifetime(), CraftRecipeTable, "CraftRecipeTable");
    CraftRecipeTable->Load(DataPath("Dat\\Cmpnent.Dat"));
  }
  return *CraftRecipeTable;
}
