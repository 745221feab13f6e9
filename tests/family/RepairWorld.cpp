#include "family/RepairWorld.h"

#include <string>

#include "core/Lifetime.h"
#include "support/GridDrags.h"
#include "testkit/CraftData.h"
#include "testkit/WorldTableWriters.h"
#include "ui/StageWindows.h"
#include "ui/TDru_Grid.h"
#include "windows/lifeskills/Tmek_HighLevelSkillRepair.h"
#include "world/items/ItemTable.h"
#include "world/crafting/TZil_ComPos.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/role/Tqo_Role.h"

namespace repair_test {

namespace {

constexpr uint8_t kAdvancedClass = 11;

// The record of an advanced product: its recipe level, the class code
// (first requirement) and the first requirement's level.
std::string AdvancedRecipe(uint16_t product, uint8_t grade, int32_t classCode, uint16_t level) {
  return testkit::CraftRecipeRecord({.product = product, .level = grade, .requirements = {{classCode, level}}});
}

}  // namespace

RepairWorld::RepairWorld() {
  const uint16_t advanced[] = {kSunSword, kMoonRobe,  kStarRobe,     kIceRing,  kIceArmour,
                               kLowCodeSword, kIceOther, kGradelessSun, kNoRecipe};
  std::string file = testkit::ItemFileHeader();
  for (uint16_t id : advanced) file += testkit::ItemFileRecord(id, "进阶" + std::to_string(id));
  file += testkit::ItemFileRecord(kPlainSword, "青锋剑");
  data_.Write("Dat\\Item3.dat", file);
  LoadItemTable(0);
  BuildItemIdIndex();
  for (uint16_t id : advanced) {
    TItemRecord& record = ItemTable[ItemIndexOf(id)];
    record.Bytes[TItemRecord::kTransferClass] = kAdvancedClass;
    record.Bytes[TItemRecord::kMaxDurability] = kWholeKey;
  }
  ItemTable[ItemIndexOf(kPlainSword)].Bytes[TItemRecord::kMaxDurability] = kWholeKey;

  std::string recipes = testkit::CraftRecipeRecord({.product = 9999});  // recipe numbers start above 1
  auto add = [&recipes](const std::string& record) {
    recipes += record;
    return static_cast<int32_t>(recipes.size() / kRecipeRecordSize);
  };
  SunSwordRecipe = add(AdvancedRecipe(kSunSword, 3, 215001, kSunLevel));
  add(AdvancedRecipe(kMoonRobe, 2, 220000, 10));
  add(AdvancedRecipe(kStarRobe, 5, 239999, 10));
  IceRingRecipe = add(AdvancedRecipe(34701, 0, 250000, kIceLevel));
  IceArmourRecipe = add(AdvancedRecipe(34481, 0, 250000, 10));
  add(AdvancedRecipe(kLowCodeSword, 1, 200000, 10));
  add(AdvancedRecipe(kIceOther, 1, 251234, 10));
  add(AdvancedRecipe(kGradelessSun, 0, 210000, 10));
  testkit::InstallCraftRecipes(recipes);

  if (!mek_HighLevelSkill) CreateGlobal(StageLifetime(), mek_HighLevelSkill, "mek_HighLevelSkill");
  Role->ClearBags();
  Role->SecondLifeSkills = {};
  Role->Money = 1000;
  Tqo_Role::TBag& bag = Role->Bags[1];
  auto carry = [&bag](uint16_t item, uint8_t key) {
    bag.Slots[static_cast<size_t>(bag.Length++)] = {item, 0, key, 1, 0, 0};
  };
  for (uint16_t id : advanced) carry(id, kDamagedKey);
  carry(kPlainSword, kDamagedKey);
  for (int i = 0; i < 14; ++i) carry(kSunCrystal3, static_cast<uint8_t>(kCrystalKey + i));
  carry(kSunCrystal1, kCrystalKey);
  carry(kMoonCrystal2, kCrystalKey);
  carry(kStarJewelCrystal, kCrystalKey);
  carry(kSunIceArmourCrystal, kCrystalKey);
  TakeRequests();
  TakeNotices();
}

Tmek_HighLevelSkillRepair& RepairWorld::Open(bool repairer, bool ownItem) {
  mek_HighLevelSkill->IsRepairer = repairer ? 1 : 0;
  mek_HighLevelSkill->RepairsOwnItem = ownItem ? 1 : 0;
  CreateGlobalWindow(mek_HighLevelSkillRepair, "mek_HighLevelSkillRepair", false);
  mek_HighLevelSkillRepair->ShowRepair();
  return *mek_HighLevelSkillRepair;
}

Tmek_HighLevelSkillRepair& RepairWorld::Window() { return *mek_HighLevelSkillRepair; }

int32_t RepairWorld::InventoryCell(uint16_t item) {
  const std::vector<TDru_GridCell>* cells = Window().Inventory->Tab(1);
  for (size_t i = 0; cells && i < cells->size(); ++i)
    if ((*cells)[i].Occupied && (*cells)[i].ItemId == item) return static_cast<int32_t>(i);
  return -1;
}

bool RepairWorld::DropFromBag(TDru_Grid* target, uint16_t item) {
  const int32_t cell = InventoryCell(item);
  return cell >= 0 && testing_support::DragCell(*Window().Inventory, 0, cell, *target);
}

bool RepairWorld::DropBack(TDru_Grid* source, uint16_t item) {
  const std::vector<TDru_GridCell>* cells = source->Tab(1);
  for (size_t i = 0; cells && i < cells->size(); ++i)
    if ((*cells)[i].Occupied && (*cells)[i].ItemId == item)
      return testing_support::DragCell(*source, 0, static_cast<int32_t>(i), *Window().Inventory);
  return false;
}

std::vector<uint16_t> RepairWorld::Items(const TDru_Grid* grid) {
  std::vector<uint16_t> out;
  for (const TDru_GridCell& c : grid->Tabs[0]) out.push_back(c.Occupied ? c.ItemId : 0);
  return out;
}

}  // namespace repair_test
