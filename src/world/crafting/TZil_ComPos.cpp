#include "world/crafting/TZil_ComPos.h"

#include <algorithm>
#include <tuple>
#include <type_traits>

#include "core/FileLog.h"
#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "platform/Files.h"
#include "platform/Host.h"
#include "text/StringConstants.h"
#include "world/items/ItemTable.h"
#include "world/RecordFields.h"

TZil_ComPos* CraftRecipeTable = nullptr;

namespace zil_compos {
constexpr size_t kIngredientsOffset = 2, kIngredientBytes = 6, kRequirementBytes = 6;
constexpr size_t kIndexEntries = 65536;
constexpr int32_t kNames = 11;

const auto& kBasicNames = WorkSkillNamesSmelting;
static_assert(std::tuple_size_v<std::remove_cvref_t<decltype(WorkSkillNamesSmelting)>> == kNames);
const char* const kAdvancedNames[kNames] = {"进阶伐木", "进阶工匠", "进阶织布", "进阶裁缝",
                                             "进阶猎人", "进阶采矿", "进阶炼铁", "进阶铸剑",
                                             "进阶农夫", "进阶捕鱼", "进阶厨师"};
const char* const kThirdStageNames[kNames] = {"三阶伐木", "三阶工匠", "三阶织布", "三阶裁缝",
                                               "三阶猎人", "三阶采矿", "三阶炼铁", "三阶铸剑",
                                               "三阶农夫", "三阶捕鱼", "三阶厨师"};

template <typename Names>
const char* NameOf(const Names& names, int32_t n) { return n >= 0 && n < kNames ? names[static_cast<size_t>(n)] : ""; }

// The work-skill number of an id of a work-skill range starting at `base`
// (190000, 200000, ...): id div 10 less base div 10; the last digit carries
// no meaning.
int32_t SkillNumber(int32_t id, int32_t base) { return id / 10 - base / 10; }

const std::string kTen(10, ' ');

}  // namespace zil_compos

uint16_t TRecipe::Product() const { return GetU16(Bytes.data()); }

uint16_t TRecipe::Rank() const { return GetU16(Bytes.data() + kRankOffset); }

TRecipeIngredient TRecipe::Ingredient(size_t i) const {
  if (i >= kRecipeIngredients) return {};
  const uint8_t* p = Bytes.data() + zil_compos::kIngredientsOffset + i * zil_compos::kIngredientBytes;
  return {GetU16(p), GetI32(p + 2)};
}

int32_t TRecipe::ClassCode() const { return GetI32(Bytes.data() + kClassOffset); }

TRecipeRequirement TRecipe::Requirement(size_t i) const {
  if (i >= kRecipeRequirements) return {};
  const uint8_t* p = Bytes.data() + kRequirementsOffset + i * zil_compos::kRequirementBytes;
  return {GetI32(p), GetU16(p + 4)};
}

uint16_t TRecipe::FirstLevel() const { return GetU16(Bytes.data() + kFirstLevelOffset); }

int32_t TRecipe::GroupKey() const { return GetI32(Bytes.data() + kGroupKeyOffset); }

uint16_t TRecipe::FirstMaterial() const {
  const TRecipeIngredient m = Ingredient(0);
  return m.Count > 0 ? m.Item : 0;
}

TZil_ComPos::TZil_ComPos() : index_(zil_compos::kIndexEntries, 0) {}

void TZil_ComPos::Clear() {
  records_.clear();
  count_ = 0;
  std::fill(index_.begin(), index_.end(), 0);
}

bool TZil_ComPos::Load(const std::string& fileName) {
  Clear();
  // The file's bytes are the records area: nothing is decoded, the index is
  // built from the product fields (the table is read on every opening of
  // the crafting windows).
  if (!platform::ReadWholeFile(fileName, records_)) {
    records_.clear();
    return false;
  }
  const size_t records = records_.size() / kRecipeRecordSize;
  if (records > static_cast<size_t>(kMaxRecipes)) {
    WriteLog("recipe table: " + std::to_string(records) + " records in " + fileName + "; the first " +
             std::to_string(kMaxRecipes) + " are read, the rest ignored");
    records_.resize(static_cast<size_t>(kMaxRecipes) * kRecipeRecordSize);
  }
  count_ = static_cast<int32_t>(std::min(records, static_cast<size_t>(kMaxRecipes)));
  const auto* bytes = reinterpret_cast<const uint8_t*>(records_.data());
  for (int32_t n = 1; n <= count_; ++n) {
    const uint16_t product = GetU16(bytes + static_cast<size_t>(n - 1) * kRecipeRecordSize);
    // A later record of a product replaces an earlier one; product 0 marks
    // an empty record.
    if (product != 0) index_[product] = static_cast<uint16_t>(n);
  }
  return true;
}

void TZil_ComPos::LoadRecipeTable() {
  std::string path;
  if (FindDataFile("Dat\\Cmpnent.Dat", path) && Load(path)) return;
  Clear();
  const std::string text = ProgramFolder() + "dat\\cmpnent.dat not found!";
  WriteLog(text);
  if (platform::HostReady()) platform::host().MessageBox(text, "", platform::MsgButtons::Ok);
}

const TRecipe* TZil_ComPos::Recipe(int32_t recipe) const {
  if (recipe < 1 || recipe > Count()) return nullptr;
  return reinterpret_cast<const TRecipe*>(records_.data() + static_cast<size_t>(recipe - 1) * kRecipeRecordSize);
}

int32_t TZil_ComPos::RecipeOf(uint16_t product) const { return product == 0 ? 0 : index_[product]; }

uint16_t TZil_ComPos::RequiredRank(int32_t recipe) const {
  const TRecipe* r = Recipe(recipe);
  return r ? r->Rank() : 0;
}

uint16_t TZil_ComPos::FirstRequirementLevel(int32_t recipe) const {
  const TRecipe* r = Recipe(recipe);
  return r ? r->FirstLevel() : 0;
}

std::vector<TRecipeIngredient> TZil_ComPos::IngredientsOf(int32_t recipe) const {
  std::vector<TRecipeIngredient> out;
  const TRecipe* r = Recipe(recipe);
  if (!r) return out;
  for (size_t i = 0; i < kRecipeIngredients; ++i) {
    const TRecipeIngredient m = r->Ingredient(i);
    if (m.Count <= 0) break;
    out.push_back(m);
  }
  return out;
}

std::vector<std::string> TZil_ComPos::DescribeRecipe(uint16_t product,
                                                     std::array<uint8_t, kRecipeRecordSize>& record) const {
  std::vector<std::string> lines;
  const TRecipe* r = Recipe(RecipeOf(product));
  if (!r) {
    record.fill(0);
    return lines;
  }
  record = r->Bytes;
  lines.push_back(std::to_string(r->Grade()) + " 级");
  for (size_t i = 0; i < kRecipeIngredients; ++i) {
    const TRecipeIngredient m = r->Ingredient(i);
    // A count of 0 ends the list; so does a negative one, which the file
    // should never hold.
    if (m.Count <= 0) break;
    const std::string name = IsHeadquartersRecipeProduct(product) ? HeadquartersResourceName(m.Item)
                                                                  : ItemRecord(m.Item).Name();
    lines.push_back((i == 0 ? std::string("需要原料: ") : zil_compos::kTen) + name + "x" + std::to_string(m.Count));
  }
  for (size_t i = 0; i < kRecipeRequirements; ++i) {
    const TRecipeRequirement q = r->Requirement(i);
    if (q.Level == 0) break;
    lines.push_back((i == 0 ? std::string("需要技能: ") : zil_compos::kTen) + RequirementName(q.Id) +
                    RequirementSuffix(q.Id) + std::to_string(q.Level));
  }
  if (r->GroupKey() != 0 && r->Rank() != 0) lines.push_back("组织位阶: " + std::to_string(r->Rank()));
  return lines;
}

uint8_t TZil_ComPos::RecipeSkillTier(int32_t recipe) const {
  const TRecipe* r = Recipe(recipe);
  if (!r) return 0;
  const int32_t id = r->ClassCode();
  if (id < 190000) return 0;
  if (id < 200000) return 1;
  if (id > 249999) return 3;
  switch ((id % 200000) / 10000) {
    case 1: return 21;
    case 2: return 22;
    case 3: return 23;
    default: return 2;
  }
}

TZil_ComPos& CraftRecipes() {
  if (!CraftRecipeTable) {
    CreateGlobal(ProgramLifetime(), CraftRecipeTable, "CraftRecipeTable");
    CraftRecipeTable->LoadRecipeTable();
  }
  return *CraftRecipeTable;
}

const char* BasicWorkSkillName(int32_t n) { return zil_compos::NameOf(zil_compos::kBasicNames, n); }
const char* AdvancedWorkSkillName(int32_t n) { return zil_compos::NameOf(zil_compos::kAdvancedNames, n); }
const char* ThirdStageWorkSkillName(int32_t n) { return zil_compos::NameOf(zil_compos::kThirdStageNames, n); }

const char* HeadquartersResourceName(int32_t code) {
  switch (code) {
    case 36001: return "金钱";
    case 44007: return "石头";
    case 44014: return "钢铁";
    case 44156: return "木材";
    case 44157: return "炭火";
    default: return "";
  }
}

std::string RequirementName(int32_t id) {
  namespace z = zil_compos;
  if (id < 190000) {
    switch (id) {
      case 1905: return "恒山医术";
      case 1906: return "慈悲疗法";
      case 100081: return "基本毒术";
      case 100091: return "基本医术";
      default: return "";
    }
  }
  if (id < 200000) return BasicWorkSkillName(z::SkillNumber(id, 190000));
  if (id < 250000) return AdvancedWorkSkillName(z::SkillNumber(id, (id / 10000) * 10000));
  return ThirdStageWorkSkillName(z::SkillNumber(id, 250000));
}

std::string RequirementSuffix(int32_t id) {
  if (id >= 210000 && id < 220000) return "(日)";
  if (id >= 220000 && id < 230000) return "(月)";
  if (id >= 230000 && id < 240000) return "(星)";
  return " ";
}
