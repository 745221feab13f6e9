#pragma once
// The crafting recipe table, "dat\cmpnent.dat": 55-byte records, recipe n
// (1-based) being the n-th record; a record's product item id is its first
// 16-bit value, then five ingredient pairs (16-bit item id, 32-bit count)
// from offset 2, and its required level (the organisation rank of the
// guild recipes, the required level of a repair) the 16-bit value at
// offset 38 (docs/formats.md). Each recipe keeps its whole record, of which
// the grade byte (32) and the class code (signed 32-bit at 34) are read
// too. One global, created by the window that first needs it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

constexpr size_t kRecipeRecordSize = 55;
constexpr int32_t kMaxRecipes = 17000;

// One ingredient of a recipe: an item and the units of it one product
// takes.
struct TRecipeIngredient {
  uint16_t Item = 0;
  int32_t Count = 0;
};

constexpr size_t kRecipeIngredients = 5;

struct TRecipe {
  static constexpr size_t kGradeOffset = 32, kClassOffset = 34, kRankOffset = 38;
  uint16_t Product = 0;
  uint16_t Rank = 0;
  std::array<TRecipeIngredient, kRecipeIngredients> Ingredients{};
  std::array<uint8_t, kRecipeRecordSize> Bytes{};
  uint8_t Grade() const { return Bytes[kGradeOffset]; }
  int32_t ClassCode() const;
};

class TZil_ComPos {
 public:
  // Reads the file (a missing or empty one gives no recipes; a tail shorter
  // than a record is left out; at most kMaxRecipes records).
  void Load(const std::string& fileName);
  // Appends a recipe; its number. The first form writes the product and
  // the rank into an otherwise empty record.
  int32_t Add(uint16_t product, uint16_t rank);
  int32_t Add(const std::array<uint8_t, kRecipeRecordSize>& record);
  // The number of the first recipe of the product, 0 when none.
  int32_t RecipeOf(uint16_t product) const;
  // The recipe's required organisation rank, 0 for none or out of range.
  uint16_t RequiredRank(int32_t recipe) const;
  // Recipe n; nullptr out of range.
  const TRecipe* Recipe(int32_t recipe) const;
  // The recipe's ingredients in record order up to the first one of count
  // 0 (or not above 0); none for a recipe out of range.
  std::vector<TRecipeIngredient> IngredientsOf(int32_t recipe) const;
  // Sets the ingredients of recipe n (at most five are kept); nothing for a
  // recipe out of range.
  void SetIngredients(int32_t recipe, const std::vector<TRecipeIngredient>& ingredients);
  int32_t Count() const { return static_cast<int32_t>(recipes_.size()); }

 private:
  std::vector<TRecipe> recipes_;
};

extern TZil_ComPos* CraftRecipeTable;

// The recipe table, created (for the program's lifetime) and read from
// "Dat\Cmpnent.Dat" when it does not exist yet.
TZil_ComPos& CraftRecipes();
