#include "windows/CraftRecipeAccess.h"

#include <algorithm>
#include <cstring>

#include "core/Lifetime.h"
#include "world/ItemTable.h"
#include "world/TZil_ComPos.h"

namespace craft_recipe_access {

constexpr size_t kMaterialsAt = 2, kMaterialPitch = 6;
constexpr size_t kRequirementsAt = 34, kRequirementPitch = 6;
constexpr size_t kGroupKeyAt = 46, kRankAt = 50;
constexpr int32_t kLastWalkedRecord = 16999;
constexpr const char* kTenBlanks = "          ";

template <typename T>
T Read(const std::array<uint8_t, kCraftRecordBytes>& bytes, size_t at) {
  T value{};
  if (at + sizeof(T) <= bytes.size()) std::memcpy(&value, bytes.data() + at, sizeof(T));
  return value;
}

}  // namespace craft_recipe_access


uint16_t TCraftRecord::Product() const { return craft_recipe_access::Read<uint16_t>(Bytes, 0); }

uint16_t TCraftRecord::MaterialId(int32_t i) const {
  if (i < 0 || i >= kCraftMaterials) return 0;
  return craft_recipe_access::Read<uint16_t>(Bytes, craft_recipe_access::kMaterialsAt + static_cast<size_t>(i) * craft_recipe_access::kMaterialPitch);
}

int32_t TCraftRecord::MaterialCount(int32_t i) const {
  if (i < 0 || i >= kCraftMaterials) return 0;
  return craft_recipe_access::Read<int32_t>(Bytes, craft_recipe_access::kMaterialsAt + static_cast<size_t>(i) * craft_recipe_access::kMaterialPitch + 2);
}

int32_t TCraftRecord::RequirementId(int32_t i) const {
  if (i < 0 || i >= kCraftRequirements) return 0;
  return craft_recipe_access::Read<int32_t>(Bytes, craft_recipe_access::kRequirementsAt + static_cast<size_t>(i) * craft_recipe_access::kRequirementPitch);
}

uint16_t TCraftRecord::RequirementLevel(int32_t i) const {
  if (i < 0 || i >= kCraftRequirements) return 0;
  return craft_recipe_access::Read<uint16_t>(Bytes, craft_recipe_access::kRequirementsAt + static_cast<size_t>(i) * craft_recipe_access::kRequirementPitch + 4);
}

int32_t TCraftRecord::GroupKey() const { return craft_recipe_access::Read<int32_t>(Bytes, craft_recipe_access::kGroupKeyAt); }
uint16_t TCraftRecord::Rank() const { return craft_recipe_access::Read<uint16_t>(Bytes, craft_recipe_access::kRankAt); }

int32_t TCraftRecord::MaterialLines() const {
  int32_t n = 0;
  while (n < kCraftMaterials && MaterialCount(n) > 0) ++n;
  return n;
}

int32_t TCraftRecord::RequirementLines() const {
  int32_t n = 0;
  while (n < kCraftRequirements && RequirementLevel(n) != 0) ++n;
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

std::vector<std::string> CraftDescriptionLines(const TCraftRecord& record) {
  std::vector<std::string> lines;
  lines.push_back(std::to_string(record.Level()) + " 级");
  for (int32_t i = 0; i < record.MaterialLines(); ++i)
    lines.push_back((i == 0 ? std::string("需要原料: ") : std::string(craft_recipe_access::kTenBlanks)) +
                    ItemNameOf(record.MaterialId(i)) + "x" + std::to_string(record.MaterialCount(i)));
  for (int32_t i = 0; i < record.RequirementLines(); ++i)
    lines.push_back((i == 0 ? std::string("需要技能: ") : std::string(craft_recipe_access::kTenBlanks)) + " " +
                    std::to_string(record.RequirementLevel(i)));
  if (record.GroupKey() != 0 && record.Rank() != 0) lines.push_back("组织位阶: " + std::to_string(record.Rank()));
  return lines;
}

TCraftRows CraftListRows(int32_t kind) {
  TCraftRows rows;
  if (!CraftRecipeTable || kind <= 0) return rows;
  const int32_t last = std::min(CraftRecipeTable->Count(), craft_recipe_access::kLastWalkedRecord);
  TCraftRecord record;
  for (int32_t n = 1; n <= last && rows.Products.size() < kCraftMaxRows; ++n) {
    if (!CraftRecipeRecord(n, record)) continue;
    const uint16_t product = record.Product();
    if (product == 0 || product / 1000 != kind) continue;
    if (record.MaterialId(0) == 0 || record.GroupKey() != 0) continue;
    rows.Products.push_back(product);
  }
  return rows;
}
