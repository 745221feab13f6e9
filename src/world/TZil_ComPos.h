#pragma once
// The crafting recipe table, "dat\cmpnent.dat": 55-byte records, recipe n
// (1-based) being the n-th record; a record's product item id is its first
// 16-bit value and its required organisation rank (the required level of
// a repair) the 16-bit value at offset 38 (docs/formats.md). Each recipe
// keeps its whole record, of which the grade byte (32) and the class code
// (signed 32-bit at 34) are read too. One global, created by the window
// that first needs it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

constexpr size_t kRecipeRecordSize = 55;
constexpr int32_t kMaxRecipes = 17000;

struct TRecipe {
  static constexpr size_t kGradeOffset = 32, kClassOffset = 34, kRankOffset = 38;
  uint16_t Product = 0;
  uint16_t Rank = 0;
  std::array<uint8_t, kRecipeRecordSize> Bytes{};
  uint8_t Grade() const { return Bytes[kGradeOffset]; }
  int32_t ClassCode() const;
};

// Least version: of each recipe's ingredient pairs nothing is read yet (they stay in its record bytes)
class TZil_ComPos {
 public:
  // Reads the file (a missing or empty one gives no recipes; a tail shorter
  // than a record is left out; at most kMaxRecipes records).
  void Load(const std::string& fileName);
  // Appends a recipe; its number. The first form writes the product and
  // the rank into an otherwise empty record.
  int32_t Add(uint16_t product, uint16_t rank);
  int32_t Add(const std::array<uint8_t, kRecipeRecordSize>& record);
  // Recipe 1..Count, nullptr for another number.
  const TRecipe* Recipe(int32_t recipe) const;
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
