// The crafting recipe table read from its file: the product, the five
// ingredient pairs up to the first count of 0, the required level, a tail
// shorter than a record left out, and the lookups out of range.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "platform/headless/HeadlessHost.h"
#include "support/TestSupport.h"
#include "testkit/CraftData.h"
#include "testkit/WorldTableWriters.h"
#include "world/items/ItemTable.h"
#include "world/crafting/TZil_ComPos.h"

namespace craft_recipes_test {

std::string Le16(uint32_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8 & 0xFF)}; }
std::string Le32(uint32_t v) { return Le16(v & 0xFFFF) + Le16(v >> 16); }

// One record: product, ingredient pairs, organisation rank at 50.
std::string RecipeRecord(uint16_t product, const std::vector<std::pair<uint16_t, uint32_t>>& ingredients, uint16_t level) {
  std::string r = Le16(product);
  for (const auto& [item, count] : ingredients) r += Le16(item) + Le32(count);
  r.resize(TRecipe::kRankOffset, '\0');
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
  EXPECT_EQ(table.Recipe(3)->Product(), 61540);
}

TEST(CraftRecipes, ANegativeCountEndsTheIngredientsLike0) {
  // A damaged record's negative count stops the list as a count of 0 does.
  testing_support::TempDir dir;
  dir.Write("cmpnent.dat", RecipeRecord(61538, {{1, 2}, {2, -1}, {3, 1}}, 0));
  TZil_ComPos table;
  table.Load(dir.File("cmpnent.dat"));
  ASSERT_EQ(table.Count(), 1);
  EXPECT_EQ(table.IngredientsOf(1).size(), 1u);
}


using testkit::CraftRecipeFields;
using testkit::CraftRecipeRecord;

// A data folder with an item table and, when given, a recipe file, the
// table read through the one create routine.
struct CraftTable : ::testing::Test {
  CraftTable() : cd(dir.Path()) {
    SetDataFolders(dir.Path());
    testing_support::ResetHeadlessHost();
    dir.Write("Dat\\Item3.dat", testkit::ItemFileHeader() + testkit::ItemFileRecord(44008, "玄铁矿") +
                                    testkit::ItemFileRecord(44329, "棉布") + testkit::ItemFileRecord(12001, "青锋剑"));
    LoadItemTable(0);
    BuildItemIdIndex();
  }
  ~CraftTable() override {
    FreeGlobal(&CraftRecipeTable);
    EndAllLifetimes();
  }
  TZil_ComPos& Read(const std::string& file) {
    dir.Write("Dat\\Cmpnent.Dat", file);
    FreeGlobal(&CraftRecipeTable);
    return CraftRecipes();
  }
  testing_support::TempDir dir;
  testing_support::ScopedCurrentDir cd;
  std::array<uint8_t, kRecipeRecordSize> copy{};
};

TEST_F(CraftTable, SizesIndexAndTheLaterRecordOfAProduct) {
  TZil_ComPos& empty = Read("");
  EXPECT_EQ(empty.Count(), 0);
  for (uint16_t p : {0, 1, 12001, 65535}) EXPECT_EQ(empty.RecipeOf(p), 0);
  EXPECT_TRUE(platform::headless().MessageBoxes().empty());

  const std::string a = CraftRecipeRecord({.product = 12001, .materials = {{44008, 2}}});
  const std::string b = CraftRecipeRecord({.product = 12002, .materials = {{44008, 3}}});
  TZil_ComPos& t = Read(a + b + CraftRecipeRecord({}) + a + std::string(54, '\x11'));
  EXPECT_EQ(t.Count(), 4);  // (4 x 55 + 54) div 55
  EXPECT_EQ(t.RecipeOf(12001), 4);  // the later record replaces the earlier
  EXPECT_EQ(t.RecipeOf(12002), 2);
  EXPECT_EQ(t.RecipeOf(0), 0);  // the empty record is not indexed
  EXPECT_EQ(t.Recipe(3)->Product(), 0);
}

TEST_F(CraftTable, AMissingFileShowsItsMessageAndLeavesTheTableEmpty) {
  TZil_ComPos& t = CraftRecipes();
  EXPECT_EQ(t.Count(), 0);
  EXPECT_EQ(t.RecipeOf(12001), 0);
  ASSERT_EQ(platform::headless().MessageBoxes().size(), 1u);
  EXPECT_EQ(platform::headless().MessageBoxes()[0].text, ProgramFolder() + "dat\\cmpnent.dat not found!");
  EXPECT_TRUE(t.DescribeRecipe(12001, copy).empty());
}

TEST_F(CraftTable, AFileOfMoreThan17000RecordsKeepsTheFirst17000) {
  std::string file;
  file.reserve((kMaxRecipes + 2) * kRecipeRecordSize);
  for (int32_t i = 1; i <= kMaxRecipes + 2; ++i)
    file += CraftRecipeRecord({.product = static_cast<uint16_t>(i), .materials = {{44008, 1}}});
  TZil_ComPos& t = Read(file);
  EXPECT_EQ(t.Count(), kMaxRecipes);
  EXPECT_EQ(t.RecipeOf(kMaxRecipes), kMaxRecipes);
  EXPECT_EQ(t.RecipeOf(kMaxRecipes + 1), 0);
}

TEST_F(CraftTable, DescribeRecipeWritesLevelMaterialsSkillsAndRank) {
  TZil_ComPos& t = Read(
      CraftRecipeRecord({.product = 12001, .materials = {{44008, 2}, {44329, 3}, {12001, 1}}, .level = 4,
                         .requirements = {{190072, 12}}, .groupKey = 0, .rank = 6}) +
      CraftRecipeRecord({.product = 12002, .materials = {{44008, 1}}, .level = 1,
                         .requirements = {{210051, 3}, {1905, 2}}, .groupKey = 25001, .rank = 6}) +
      CraftRecipeRecord({.product = 12003, .materials = {{44008, 1}}, .groupKey = 25001}));
  EXPECT_EQ(t.DescribeRecipe(12001, copy),
            (std::vector<std::string>{"4 级", "需要原料: 玄铁矿x2", "          棉布x3", "          青锋剑x1",
                                      "需要技能: 铸剑 12"}));
  EXPECT_EQ(copy[0], 12001 & 0xFF);
  EXPECT_EQ(std::vector<uint8_t>(copy.begin(), copy.end()),
            std::vector<uint8_t>(t.Recipe(1)->Bytes.begin(), t.Recipe(1)->Bytes.end()));
  EXPECT_EQ(t.DescribeRecipe(12002, copy),
            (std::vector<std::string>{"1 级", "需要原料: 玄铁矿x1", "需要技能: 进阶采矿(日)3",
                                      "          恒山医术 2", "组织位阶: 6"}));
  // Rank 0 with a group key: no organisation line.
  EXPECT_EQ(t.DescribeRecipe(12003, copy), (std::vector<std::string>{"0 级", "需要原料: 玄铁矿x1"}));
  // A product without a recipe clears the copy and writes nothing.
  EXPECT_TRUE(t.DescribeRecipe(12999, copy).empty());
  EXPECT_EQ(copy, (std::array<uint8_t, kRecipeRecordSize>{}));
}

TEST_F(CraftTable, MaterialListsEndAtACountOf0OrBelowAndHeadquartersUseResourceNames) {
  TZil_ComPos& t = Read(
      CraftRecipeRecord({.product = 49200, .materials = {{44014, 5}, {36001, 1000}, {44999, 1}}, .level = 1}) +
      CraftRecipeRecord({.product = 12001, .materials = {{44008, 2}, {44329, -4}, {44008, 1}}}) +
      CraftRecipeRecord({.product = 12002, .materials = {{44008, 0}, {44329, 4}}}));
  EXPECT_EQ(t.DescribeRecipe(49200, copy),
            (std::vector<std::string>{"1 级", "需要原料: 钢铁x5", "          金钱x1000", "          x1"}));
  EXPECT_EQ(t.DescribeRecipe(12001, copy), (std::vector<std::string>{"0 级", "需要原料: 玄铁矿x2"}));
  EXPECT_EQ(t.DescribeRecipe(12002, copy), (std::vector<std::string>{"0 级"}));
}

TEST(CraftRecipeNames, RequirementNamesSuffixesAndTheElevenNameTables) {
  struct Case {
    int32_t id;
    std::string name, suffix;
  };
  for (const Case& c : {Case{1905, "恒山医术", " "}, Case{1906, "慈悲疗法", " "}, Case{100081, "基本毒术", " "},
                        Case{100091, "基本医术", " "}, Case{1234, "", " "}, Case{-5, "", " "},
                        Case{190072, "铸剑", " "}, Case{190000, "伐木", " "}, Case{190109, "厨师", " "},
                        Case{190110, "", " "}, Case{199999, "", " "}, Case{200061, "进阶炼铁", " "},
                        Case{210051, "进阶采矿", "(日)"}, Case{210109, "进阶厨师", "(日)"}, Case{210110, "", "(日)"},
                        Case{220030, "进阶裁缝", "(月)"}, Case{230000, "进阶伐木", "(星)"},
                        Case{240010, "进阶工匠", " "}, Case{250020, "三阶织布", " "}, Case{260000, "", " "},
                        Case{2147483647, "", " "}}) {
    EXPECT_EQ(RequirementName(c.id), c.name) << c.id;
    EXPECT_EQ(RequirementSuffix(c.id), c.suffix) << c.id;
  }
  for (int32_t n : {-1, 11, 1000}) {
    EXPECT_STREQ(BasicWorkSkillName(n), "");
    EXPECT_STREQ(AdvancedWorkSkillName(n), "");
    EXPECT_STREQ(ThirdStageWorkSkillName(n), "");
  }
  EXPECT_STREQ(BasicWorkSkillName(6), "炼铁");
  EXPECT_STREQ(ThirdStageWorkSkillName(10), "三阶厨师");
  for (const auto& [code, name] : std::vector<std::pair<int32_t, std::string>>{
           {36001, "金钱"}, {44007, "石头"}, {44014, "钢铁"}, {44156, "木材"}, {44157, "炭火"}, {44008, ""}})
    EXPECT_EQ(HeadquartersResourceName(code), name);
}

TEST(CraftRecipeNames, RecipeSkillTierByTheFirstRequirement) {
  const std::pair<int32_t, uint8_t> cases[] = {{0, 0},      {189999, 0}, {190000, 1}, {199999, 1}, {200000, 2},
                                               {210051, 21}, {220000, 22}, {239999, 23}, {240000, 2},
                                               {249999, 2},  {250000, 3},  {-1, 0}};
  std::string file;
  for (const auto& [id, tier] : cases) file += CraftRecipeRecord({.product = 1, .requirements = {{id, 1}}});
  testing_support::TempDir dir;
  dir.Write("cmpnent.dat", file);
  TZil_ComPos table;
  table.Load(dir.File("cmpnent.dat"));
  ASSERT_EQ(table.Count(), static_cast<int32_t>(std::size(cases)));
  for (size_t n = 0; n < std::size(cases); ++n)
    EXPECT_EQ(table.RecipeSkillTier(static_cast<int32_t>(n) + 1), cases[n].second) << cases[n].first;
  EXPECT_EQ(table.RecipeSkillTier(0), 0);
  EXPECT_EQ(table.RecipeSkillTier(table.Count() + 1), 0);
}

}  // namespace craft_recipes_test
