// The crafting recipe table read from its file: the product, the five
// ingredient pairs up to the first count of 0, the required level, a tail
// shorter than a record left out, and the lookups out of range.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestSupport.h"
#include "world/TZil_ComPos.h"

namespace craft_recipes_test {

std::string Le16(uint32_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8 & 0xFF)}; }
std::string Le32(uint32_t v) { return Le16(v & 0xFFFF) + Le16(v >> 16); }

// One record: product, ingredient pairs, level at 38.
std::string RecipeRecord(uint16_t product, const std::vector<std::pair<uint16_t, uint32_t>>& ingredients, uint16_t level) {
  std::string r = Le16(product);
  for (const auto& [item, count] : ingredients) r += Le16(item) + Le32(count);
  r.resize(38, '\0');
  r += Le16(level);
  r.resize(kRecipeRecordSize, '\0');
  return r;
}

TEST(CraftRecipes, TheIngredientsAreReadUpToTheFirstCountOf0) {
  testing_support::TempDir dir;
  dir.Write("cmpnent.dat", RecipeRecord(61538, {{30001, 2}, {30002, 1}}, 5) +
                               RecipeRecord(61539, {{30001, 3}, {30003, 0}, {30004, 9}}, 0) +
                               RecipeRecord(61540, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}, 7) + std::string(54, 'x'));
  TZil_ComPos table;
  table.Load(dir.File("cmpnent.dat"));
  ASSERT_EQ(table.Count(), 3);
  EXPECT_EQ(table.RecipeOf(61539), 2);
  EXPECT_EQ(table.RequiredRank(1), 5);
  EXPECT_EQ(table.RequiredRank(3), 7);
  const std::vector<TRecipeIngredient> first = table.IngredientsOf(1);
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0].Item, 30001);
  EXPECT_EQ(first[0].Count, 2);
  EXPECT_EQ(first[1].Item, 30002);
  ASSERT_EQ(table.IngredientsOf(2).size(), 1u);  // the pair after a count of 0 is not read
  ASSERT_EQ(table.IngredientsOf(3).size(), 5u);
  EXPECT_EQ(table.IngredientsOf(3)[4].Count, 5);
  EXPECT_TRUE(table.IngredientsOf(0).empty());
  EXPECT_TRUE(table.IngredientsOf(4).empty());
  EXPECT_EQ(table.Recipe(4), nullptr);
  ASSERT_NE(table.Recipe(3), nullptr);
  EXPECT_EQ(table.Recipe(3)->Product, 61540);
}

TEST(CraftRecipes, SetIngredientsKeepsFiveAndIgnoresUnknownRecipes) {
  TZil_ComPos table;
  const int32_t n = table.Add(61538, 0);
  table.SetIngredients(n, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}});
  EXPECT_EQ(table.IngredientsOf(n).size(), 5u);
  table.SetIngredients(n + 1, {{1, 1}});
  EXPECT_EQ(table.Count(), 1);
  // A negative count (a damaged record) ends the list like 0.
  table.SetIngredients(n, {{1, 2}, {2, -1}, {3, 1}});
  EXPECT_EQ(table.IngredientsOf(n).size(), 1u);
}

}  // namespace craft_recipes_test
