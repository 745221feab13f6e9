#include "testkit/CraftData.h"

#include <array>
#include <stdexcept>

#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "platform/Files.h"

#include "testkit/WorldTableWriters.h"
#include "world/RecordFields.h"
#include "world/crafting/TZil_ComPos.h"

namespace testkit {

std::string CraftRecipeRecord(const CraftRecipeFields& fields) {
  std::array<uint8_t, kRecipeRecordSize> r{};
  PutU16(r.data(), fields.product);
  for (size_t i = 0; i < fields.materials.size() && i < kRecipeIngredients; ++i) {
    PutU16(r.data() + 2 + i * 6, fields.materials[i].first);
    PutU32(r.data() + 4 + i * 6, static_cast<uint32_t>(fields.materials[i].second));
  }
  r[TRecipe::kGradeOffset] = fields.level;
  for (size_t i = 0; i < fields.requirements.size() && i < kRecipeRequirements; ++i) {
    PutU32(r.data() + TRecipe::kRequirementsOffset + i * 6, static_cast<uint32_t>(fields.requirements[i].first));
    PutU16(r.data() + TRecipe::kRequirementsOffset + 4 + i * 6, fields.requirements[i].second);
  }
  PutU32(r.data() + TRecipe::kGroupKeyOffset, static_cast<uint32_t>(fields.groupKey));
  PutU16(r.data() + TRecipe::kRankOffset, fields.rank);
  r[TRecipe::kCharmExemptOffset] = fields.charmExempt;
  return std::string(reinterpret_cast<const char*>(r.data()), r.size());
}

std::string CraftSampleRecipeFile() {
  std::string file;
  for (uint16_t sword = kCraftDemoSword; sword < kCraftDemoSword + 3; ++sword) {
    CraftRecipeFields f{.product = sword, .materials = {{kCraftDemoIronOre, 2}}, .level = 1,
                        .requirements = {{190072, 1}}};
    if (sword == kCraftDemoSword + 2) f.materials.push_back({kCraftDemoSteel, 1});
    file += CraftRecipeRecord(f);
  }
  file += CraftRecipeRecord(
      {.product = kCraftDemoChoiceSword, .materials = {{kCraftDemoIronOre, 1}}, .level = 2, .requirements = {{190072, 1}}});
  file += CraftRecipeRecord(
      {.product = kCraftDemoHeadquartersProduct, .materials = {{36001, 1000}, {kCraftDemoSteel, 5}}, .level = 1});
  for (int32_t o = 0; o < kCraftDemoPracticeBlock; ++o)
    file += CraftRecipeRecord({.product = static_cast<uint16_t>(kCraftDemoPracticeFirst + o),
                               .materials = {{kCraftDemoCloth, 1}},
                               .level = 1,
                               .requirements = {{190020, static_cast<uint16_t>(o + 1)}}});
  return file;
}

std::string CraftDemoItemFile() {
  std::string file = ItemFileRecord(kCraftDemoTool, "铸剑工具", 0) + ItemFileRecord(kCraftDemoIronOre, "玄铁矿", 0) +
                     ItemFileRecord(kCraftDemoSteel, "钢铁", 0) + ItemFileRecord(kCraftDemoCloth, "棉布", 0) +
                     ItemFileRecord(kCraftDemoSword, "青锋剑", 2) + ItemFileRecord(kCraftDemoSword + 1, "龙泉剑", 2) +
                     ItemFileRecord(kCraftDemoSword + 2, "钢剑", 2) + ItemFileRecord(kCraftDemoChoiceSword, "精炼青锋剑", 2) +
                     ItemFileRecord(kCraftDemoChoiceBase, "旧青锋剑", 2) +
                     ItemFileRecord(kCraftDemoHeadquartersProduct, "总坛石狮", 0);
  for (int32_t o = 0; o < kCraftDemoPracticeBlock; ++o)
    file += ItemFileRecord(static_cast<uint16_t>(kCraftDemoPracticeFirst + o), "织布练习" + std::to_string(o + 1), 0);
  return file;
}

int32_t InstallCraftRecipes(const std::string& records) {
  const std::string path = DataPath("Dat\\Cmpnent.Dat");
  platform::CreateDirectories(path.substr(0, path.rfind('/')));
  if (!platform::WriteFileAtomic(path, records)) throw std::runtime_error("cannot write " + path);
  FreeGlobal(&CraftRecipeTable);
  return CraftRecipes().Count();
}

}  // namespace testkit
