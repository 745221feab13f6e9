#pragma once
// The crafting recipe table, "dat\cmpnent.dat": an unbroken array of 55-byte
// records without header (docs/formats.md "Recipe table"), recipe n
// (1-based) being the n-th record, at most 17000 of them. A record holds the
// product item id (16-bit at 0), five material pairs (16-bit item id or
// resource code, signed 32-bit count) from offset 2, the recipe level (32),
// two skill requirements (signed 32-bit id, 16-bit level) from 34, the group
// key (signed 32-bit at 46), the organisation rank (16-bit at 50) and the
// charm-exempt flag (52). The product index maps a product to the number of
// its last record. One global, created through CraftRecipes() by the first
// window that needs it and freed when crafting ends, so that the next
// crafting reads the file again; nobody keeps a pointer to it.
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
constexpr size_t kRecipeRequirements = 2;

// One skill requirement: its id (see RequirementName) and level.
struct TRecipeRequirement {
  int32_t Id = 0;
  uint16_t Level = 0;
};

// One record as it lies in the file (55 bytes, alignment 1), read through
// its fields.
struct TRecipe {
  static constexpr size_t kGradeOffset = 32, kClassOffset = 34, kRequirementsOffset = 34, kFirstLevelOffset = 38,
                          kGroupKeyOffset = 46, kRankOffset = 50, kCharmExemptOffset = 52;
  std::array<uint8_t, kRecipeRecordSize> Bytes{};
  uint16_t Product() const;
  // The organisation rank required, 0 = none.
  uint16_t Rank() const;
  // Material i (0..4); an empty one for any other i.
  TRecipeIngredient Ingredient(size_t i) const;
  // The recipe level (shown as the level and " 级").
  uint8_t Grade() const { return Bytes[kGradeOffset]; }
  // The first requirement's id (the class code of the advanced recipes).
  int32_t ClassCode() const;
  // Requirement i (0 or 1); an empty one for any other i.
  TRecipeRequirement Requirement(size_t i) const;
  uint16_t FirstLevel() const;
  int32_t GroupKey() const;
  bool CharmExempt() const { return Bytes[kCharmExemptOffset] != 0; }
  // The first material's id, 0 when the recipe has no materials.
  uint16_t FirstMaterial() const;
};
static_assert(sizeof(TRecipe) == kRecipeRecordSize && alignof(TRecipe) == 1);

class TZil_ComPos {
 public:
  TZil_ComPos();
  // Reads the file (a missing or empty one gives no recipes; a tail shorter
  // than a record is left out; of a longer file the first kMaxRecipes
  // records, the rest ignored with a log line) and builds the product
  // index. False when the file cannot be read.
  bool Load(const std::string& fileName);
  // Load of "Dat\Cmpnent.Dat" in the data folder; a missing file shows the
  // message box "<program folder>dat\cmpnent.dat not found!" and leaves the
  // table empty.
  void LoadRecipeTable();
  // The number of the recipe of the product (the last record naming it), 0
  // when none.
  int32_t RecipeOf(uint16_t product) const;
  // The recipe's required organisation rank, 0 for none or out of range.
  uint16_t RequiredRank(int32_t recipe) const;
  // The level of the recipe's first skill requirement, 0 out of range.
  uint16_t FirstRequirementLevel(int32_t recipe) const;
  // Recipe n; nullptr out of range.
  const TRecipe* Recipe(int32_t recipe) const;
  // The recipe's ingredients in record order up to the first one of count
  // 0 (or not above 0); none for a recipe out of range.
  std::vector<TRecipeIngredient> IngredientsOf(int32_t recipe) const;
  int32_t Count() const { return count_; }

  // The requirement lines of the product's recipe as the recipe window's
  // detail list shows them: the level and " 级"; "需要原料: " and the first
  // material, each further one after ten blanks; "需要技能: " and the first
  // requirement, the second after ten blanks; "组织位阶: " and the rank when
  // both the group key and the rank are not 0. `record` receives a copy of
  // the recipe's record. A product without a recipe clears the copy and
  // gives no lines.
  std::vector<std::string> DescribeRecipe(uint16_t product, std::array<uint8_t, kRecipeRecordSize>& record) const;
  // The skill tier of the recipe's first requirement id r: 0 below 190000,
  // 1 below 200000, 3 above 249999, else 21, 22 or 23 for the sun, moon and
  // star ranges and 2 for the others; 0 for a recipe out of range.
  uint8_t RecipeSkillTier(int32_t recipe) const;

 private:
  // The records area: the file's bytes, record n at (n - 1) x 55; a tail
  // shorter than a record is kept but never read.
  std::string records_;
  int32_t count_ = 0;
  std::vector<uint16_t> index_;  // 65536 entries, [0] unused
  void Clear();
};

extern TZil_ComPos* CraftRecipeTable;

// The recipe table, created and read from "Dat\Cmpnent.Dat" when it does
// not exist; the one routine that creates it. Free it with
// FreeGlobal(&CraftRecipeTable).
TZil_ComPos& CraftRecipes();

// The three work-skill name lists by skill number n (0..10): basic,
// advanced ("进阶" names) and third-stage ("三阶" names); empty outside
// 0..10.
const char* BasicWorkSkillName(int32_t n);
const char* AdvancedWorkSkillName(int32_t n);
const char* ThirdStageWorkSkillName(int32_t n);
// The name of a headquarters resource code (36001 "金钱", 44007 "石头",
// 44014 "钢铁", 44156 "木材", 44157 "炭火"); empty for any other code.
const char* HeadquartersResourceName(int32_t code);
// Whether products of the id are headquarters products (49001..49499),
// whose materials are resource codes.
inline bool IsHeadquartersRecipeProduct(int32_t product) { return product >= 49001 && product <= 49499; }
// The shown name and suffix of a requirement id: below 190000 the fixed
// names of 1905, 1906, 100081 and 100091 (others empty) with " "; the basic,
// advanced and third-stage ranges by their work-skill number with " ", or
// "(日)", "(月)", "(星)" for the sun, moon and star ranges. A work-skill
// number outside 0..10 gives an empty name.
std::string RequirementName(int32_t id);
std::string RequirementSuffix(int32_t id);
