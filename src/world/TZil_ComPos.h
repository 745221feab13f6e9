#pragma once
// The crafting recipe table, "dat\cmpnent.dat": 55-byte records, recipe n
// (1-based) being the n-th record; a record's product item id is its first
// 16-bit value and its required organisation rank the 16-bit value at
// offset 38 (docs/formats.md). One global, created by the window that first
// needs it.
#include <cstdint>
#include <string>
#include <vector>

constexpr size_t kRecipeRecordSize = 55;
constexpr int32_t kMaxRecipes = 17000;

struct TRecipe {
  uint16_t Product = 0;
  uint16_t Rank = 0;
};

// Least version: only the product and the required rank of each recipe are read
class TZil_ComPos {
 public:
  // Reads the file (a missing or empty one gives no recipes; a tail shorter
  // than a record is left out; at most kMaxRecipes records).
  void Load(const std::string& fileName);
  // Appends a recipe; its number.
  int32_t Add(uint16_t product, uint16_t rank);
  // The number of the first recipe of the product, 0 when none.
  int32_t RecipeOf(uint16_t product) const;
  // The recipe's required organisation rank, 0 for none or out of range.
  uint16_t RequiredRank(int32_t recipe) const;
  int32_t Count() const { return static_cast<int32_t>(recipes_.size()); }

 private:
  std::vector<TRecipe> recipes_;
};

extern TZil_ComPos* CraftRecipeTable;

// The recipe table, created (for the program's lifetime) and read from
// "Dat\Cmpnent.Dat" when it does not exist yet.
TZil_ComPos& CraftRecipes();
