// The recipe lists by crafting kind: the tool tiers of the category codes,
// the remapped tool families, the rotating and practice lists, the
// headquarters keys, the 256-row cap and the listing checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "session/TControlBarState.h"
#include "session/TGameSession.h"
#include "session/TProgramSettings.h"
#include "support/TestSupport.h"
#include "testkit/CraftData.h"
#include "testkit/WorldTableWriters.h"
#include "world/crafting/CraftRecipeLists.h"
#include "world/crafting/HiddenCraftProducts.h"
#include "world/items/ItemTable.h"
#include "world/RecordFields.h"
#include "world/crafting/TZil_ComPos.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace craft_recipe_lists_test {

using testkit::CraftRecipeFields;

struct CraftLists : ::testing::Test {
  CraftLists() {
    SetDataFolders(dir.Path());
    CreateGlobal(StageLifetime(), Role, "Role");
    CreateGlobal(StageLifetime(), ControlBarState, "ControlBarState");
    testkit::InstallCraftRecipes(recipes);
    // Smelting (skill 8) of grade 1 at level 10 passes the advanced test of
    // requirement 200070 up to level 10.
    Role->SecondTierSkills[0] = {.Grade = 1, .Kind = 8, .Level = 10};
  }
  ~CraftLists() override {
    FreeGlobal(&CraftRecipeTable);
    EndAllLifetimes();
  }
  // Appends a recipe to the recipe file and reads the table again; its
  // number.
  int32_t Add(const CraftRecipeFields& f) {
    recipes += testkit::CraftRecipeRecord(f);
    return testkit::InstallCraftRecipes(recipes);
  }
  // A recipe with a material, group key `key`, the first requirement and
  // its level.
  static CraftRecipeFields Fields(int32_t product, int32_t key = 0, int32_t requirement = 200070, uint16_t level = 1,
                                  bool material = true) {
    CraftRecipeFields f{.product = static_cast<uint16_t>(product), .requirements = {{requirement, level}},
                        .groupKey = key};
    if (material) f.materials = {{44008, 1}};
    return f;
  }
  int32_t Add(int32_t product, int32_t key = 0, int32_t requirement = 200070, uint16_t level = 1, bool material = true) {
    return Add(Fields(product, key, requirement, level, material));
  }
  static std::vector<int32_t> Products(const TRecipeList& list) {
    std::vector<int32_t> out;
    for (const TRecipeRow& r : list.Rows) out.push_back(r.Product);
    return out;
  }
  static std::vector<int32_t> Listed(int32_t kind) { return Products(ListRecipesForKind(kind)); }
  testing_support::TempDir dir;
  std::string recipes;  // the records of the recipe file
};

TEST_F(CraftLists, WeaponTierOneOfTheSwordCategory) {
  Role->AdvancedToolId = 45237;
  for (int32_t p : {12300, 12301, 12400, 12401, 12500, 12600, 12601, 12700, 12701, 12800, 12801, 12999}) Add(p);
  Add(12350, 24000);
  Add(12351, 5);                                        // another group key
  Add(12352, 0, 200070, 1, false);                      // no materials
  Add(12650, 0, 200070, 11);                            // above the skill level
  Add(12660, 0, 0, 0, false);                           // no material is asked in the upper window
  Add(13601);                                           // another class
  const TRecipeList list = ListRecipesForKind(12);
  EXPECT_EQ(Products(list), (std::vector<int32_t>{12301, 12400, 12601, 12700, 12801, 12999, 12350}));
  EXPECT_EQ(list.CursorFile, "cursor\\cur11_02.ani");
  EXPECT_EQ(Role->AdvancedToolId, 45237);
}

TEST_F(CraftLists, AnExtendedClothingToolListsAsItsBaseToolAndStaysInUse) {
  for (int32_t p : {25500, 25601, 25699, 25700, 25800, 25801, 25950}) Add(p);
  Add(25602, 24000);  // clothing takes group key 0 only
  for (const int32_t tool : {45231, 45338, 45286}) {
    Role->AdvancedToolId = tool;
    const TRecipeList list = ListRecipesForKind(25);
    EXPECT_EQ(Products(list), (std::vector<int32_t>{25601, 25699, 25801, 25950})) << tool;
    EXPECT_EQ(list.CursorFile, "cursor\\cur04_02.ani");
    EXPECT_EQ(Role->AdvancedToolId, tool);
  }
}

TEST_F(CraftLists, TheBasicToolTakesTheListingCheck) {
  Role->AdvancedToolId = testkit::kCraftDemoTool;
  Add(12001, 0, 190072);
  Add(12002, 0, 190011);          // the excluded requirement
  Add(12003, 0, 210072);          // tier 21 is above the basic tools
  Add(12004, 25001, 190072);      // a group key
  Add(12005, 0, 190072, 1, false);  // no materials
  Add(12006, 0, 0);               // tier 0
  Add(11001, 0, 190072);          // another class
  EXPECT_EQ(Listed(12), (std::vector<int32_t>{12001, 12006}));
}

TEST_F(CraftLists, ToolProductsAreListedWithoutMaterialsAndSmeltingNeedsItsSkill) {
  testing_support::TempDir items;
  SetDataFolders(items.Path());
  items.Write("Dat\\Item3.dat", testkit::ItemFileHeader() + testkit::ItemFileRecord(12004, "tool sword") +
                                    testkit::ItemFileRecord(23001, "ring") + testkit::ItemFileRecord(12005, "plain"));
  LoadItemTable(0);
  BuildItemIdIndex();
  for (uint16_t id : {12004, 23001}) {
    TItemRecord& r = ItemTable[ItemIndexOf(id)];
    r.Bytes[TItemRecord::kUseClass] = 2;
    PutU32(r.Bytes + TItemRecord::kUseValue, 1);
  }
  const int32_t sword = Add(12004, 25001, 190072, 1, false);
  const int32_t ring = Add(23001, 5, 190012, 1, false);
  const int32_t plain = Add(12005, 25001, 190072);
  EXPECT_EQ(ToolAllowsRecipe(12, sword), ItemIndexOf(12004));
  EXPECT_EQ(ToolAllowsRecipe(13, sword), -1);
  EXPECT_EQ(ToolAllowsRecipe(45011, ring), ItemIndexOf(23001));
  EXPECT_EQ(ToolAllowsRecipe(12, plain), -1);
  EXPECT_TRUE(IsListedForKind(12, sword));
  EXPECT_FALSE(IsListedForKind(12, plain));
  EXPECT_TRUE(IsListedForKind(45024, ring));
  EXPECT_FALSE(IsListedForKind(45011, Add(23002, 0, 190022)));  // n 2, not 1
  const int32_t smelting = Add(44001, 0, 200061);              // n 6, tier 2
  EXPECT_TRUE(IsListedForKind(41001, smelting));
  EXPECT_FALSE(IsListedForKind(12, smelting));                  // tier 2 is above 1
  EXPECT_FALSE(IsListedForKind(41001, Add(44002, 0, 210061)));  // tier 21
  EXPECT_FALSE(IsListedForKind(41001, Add(44003, 0, 190051)));  // n 5
  EXPECT_FALSE(IsListedForKind(12, 0));
  EXPECT_FALSE(IsListedForKind(12, CraftRecipeTable->Count() + 1));
  EXPECT_EQ(ToolAllowsRecipe(12, 0), -1);
}

TEST_F(CraftLists, TheRotatingListsFollowTheCycleCode) {
  for (int32_t p : {63845, 63846, 63848, 63849, 63850, 63735}) Add(p);
  ControlBarState->CycleCode = 5;
  EXPECT_EQ(Listed(41264), (std::vector<int32_t>{63846, 63848, 63849}));
  ControlBarState->CycleCode = 1;
  EXPECT_EQ(Listed(41264), (std::vector<int32_t>{63735}));
  ControlBarState->CycleCode = 0;
  EXPECT_TRUE(Listed(41264).empty());
}

TEST_F(CraftLists, APracticeBlockListsTheRecipesUpToThePracticeValue) {
  Role->Practice[3] = {.Kind = 2, .Index = 1, .Value = 40};
  for (int32_t o = 0; o < 30; ++o)
    if (o != 2) Add(61442 + o, 0, 190020, static_cast<uint16_t>(10 + o * 2));  // levels 10, 12, (none), 16, ...
  Add(61472, 0, 190020, 1);  // the next block
  std::vector<int32_t> expected;
  for (int32_t o = 0; o < 30; ++o)
    if (o != 2 && 10 + o * 2 <= 40) expected.push_back(61442 + o);
  EXPECT_EQ(Listed(61442), expected);
  EXPECT_EQ(Listed(61443), std::vector<int32_t>{});  // not the first id of a block
}

TEST_F(CraftLists, HeadquartersKindsSelectByTheirGroupKey) {
  for (int32_t key : {25001, 25003, 25005, 25004}) Add(49100 + key % 100, key, 190072);
  Add(49110, 25003, 210000);   // above requirement 200000
  Add(49111, 25003, 0, 0, false);  // no materials
  EXPECT_EQ(Listed(93), std::vector<int32_t>{49101});
  EXPECT_EQ(Listed(161), std::vector<int32_t>{49103});
  EXPECT_EQ(Listed(160), std::vector<int32_t>{49105});
  EXPECT_EQ(Listed(97), std::vector<int32_t>{49104});
}

TEST_F(CraftLists, OnAHeadquartersMapTheBeastsStageAndLevelAddGroupKeys) {
  CreateGlobal(StageLifetime(), qo_Mans, "qo_Mans");
  qo_Mans->MyRole = qo_Mans->ManAt(qo_Mans->AddMan(5000));
  CreateGlobal(StageLifetime(), Session, "Session");
  for (int32_t key : {25001, 25031, 25131, 25231, 25331}) Add(49000 + key % 1000, key, 190072);
  Add(49500, 25131, 190072, 1, false);  // no materials
  // Map 9607 is headquarters 7 - 5 = 2; its entry has p = 3 and q = 2:
  // keys 25131 and 25231 beside the kind's own 25001.
  qo_Mans->MyRole->MapNo = 9607;
  Session->HeadquartersRecords[2].BeastLine = 3;
  Session->HeadquartersRecords[2].Level = 2;
  EXPECT_EQ(Listed(93), (std::vector<int32_t>{49001, 49131, 49231}));
  Session->HeadquartersRecords[2].BeastLine = 0;  // p = 0: the second step is skipped
  EXPECT_EQ(Listed(93), std::vector<int32_t>{49001});
  Session->HeadquartersRecords[2].BeastLine = 3;
  qo_Mans->MyRole->MapNo = 1000;  // not a headquarters map
  EXPECT_EQ(Listed(93), std::vector<int32_t>{49001});
}

TEST_F(CraftLists, FixedRowsKindsWithoutRuleAndTheRowCap) {
  const TRecipeList threads = ListRecipesForKind(41011);
  ASSERT_EQ(threads.Rows.size(), 4u);
  EXPECT_EQ(threads.Rows[3].Name, "五行天丝绸缎");
  EXPECT_EQ(threads.Rows[3].Product, 44335);
  EXPECT_EQ(threads.ShownWorkSkill, 3);
  EXPECT_EQ(ListRecipesForKind(42115).Rows.size(), 21u);  // whether or not recipes exist
  for (int32_t p = 49000; p < 49400; ++p) Add(p);
  for (const int32_t kind : {0, 12345, 29, 114})
    EXPECT_TRUE(ListRecipesForKind(kind).Rows.empty()) << kind;
  const TRecipeList hq = ListRecipesForKind(41037);
  EXPECT_EQ(hq.Rows.size(), kMaxRecipeRows);
  EXPECT_TRUE(hq.IgnoreMaterials);
  EXPECT_EQ(hq.Rows[0].Product, 49000);
  EXPECT_EQ(hq.Rows[1].Product, 49007);  // 49001-49006 are left out
  EXPECT_EQ(hq.CursorFile, "cursor\\cur10_02.ani");
  const TRecipeList tool = ListRecipesForKind(45205);
  EXPECT_EQ(tool.ToolLower, 100);
  EXPECT_EQ(tool.ToolUpper, 131);
  EXPECT_FALSE(ListRecipesForKind(12).IgnoreMaterials);
}

TEST_F(CraftLists, TheWalkStopsBeforeRecipe17000) {
  const std::string filler = testkit::CraftRecipeRecord(Fields(1, 0, 0, 0, false));  // without materials
  for (int32_t n = 1; n < kMaxRecipes; ++n) recipes += filler;
  Add(45017 + 28063 - 45017);  // recipe 17000: product 28063
  ASSERT_EQ(CraftRecipeTable->Count(), kMaxRecipes);
  EXPECT_TRUE(Listed(45017).empty());
}

TEST(HiddenCraftProducts, FixedRangesClassTwoAndTheSpecialServer) {
  CreateGlobal(ProgramLifetime(), ProgramSettings, "ProgramSettings");
  EXPECT_TRUE(IsHiddenCraftProduct(11179));
  EXPECT_TRUE(IsHiddenCraftProduct(11180));
  EXPECT_TRUE(IsHiddenCraftProduct(63601));
  EXPECT_TRUE(IsHiddenCraftProduct(41232));
  EXPECT_FALSE(IsHiddenCraftProduct(41233));
  EXPECT_FALSE(IsHiddenCraftProduct(12001));
  ProgramSettings->SpecialServer = 1;
  EXPECT_TRUE(IsHiddenCraftProduct(11179));
  EXPECT_FALSE(IsHiddenCraftProduct(11180));
  EXPECT_FALSE(IsHiddenCraftProduct(15906));
  EXPECT_TRUE(IsHiddenCraftProduct(12180));
  FreeGlobal(&ProgramSettings);
}

}  // namespace craft_recipe_lists_test
