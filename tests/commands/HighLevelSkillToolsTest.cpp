// The advanced-skill object's tool duties: the advanced tools' record
// table, the third-tier tools, the prospecting list, the restore list, the
// repair target pick and the bag counts of the book exchanges.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "CommandTestSupport.h"
#include "core/Lifetime.h"
#include "session/TCommandPanelState.h"
#include "testkit/CraftData.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/TDru_Form.h"
#include "world/items/ItemTable.h"
#include "world/lifeskills/ResourceSurveyNames.h"
#include "world/crafting/TZil_ComPos.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/social/Tqo_GroupManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/role/Tqo_Role.h"

namespace {

using command_test::CommandWorld;

// A record as the tests give it: grade, kind, level.
struct TRecordSpec {
  uint8_t Grade, Kind;
  uint16_t Level = 1;
};

// Third-tier skills by their place in the character's table.
constexpr size_t kCraftsmanSkill = 1, kTailoringSkill = 3, kMiningSkill = 5, kSwordCastingSkill = 7;

class HighLevelSkillTools : public CommandWorld {
 protected:
  HighLevelSkillTools() {
    std::string file = testkit::ItemFileHeader();
    file += testkit::ItemFileRecord(12515, "青锋剑");
    file += testkit::ItemFileRecord(16515, "暗器");
    file += testkit::ItemFileRecord(18529, "铁拳套");
    file += testkit::ItemFileRecord(20601, "云锦袍");
    file += testkit::ItemFileRecord(21601, "腰带");
    data_.Write("Dat\\Item3.dat", file);
    LoadItemTable(0);
    BuildItemIdIndex();
    if (!mek_HighLevelSkill) CreateGlobal(StageLifetime(), mek_HighLevelSkill, "mek_HighLevelSkill");
    testkit::InstallCraftRecipes("");  // no recipes
    Role->ClearBags();
    Role->SecondTierSkills = {};
    Role->SecondLifeSkills = {};
    TakeRequests();
    TakeNotices();
  }
  static Tmek_HighLevelSkill& Skill() { return *mek_HighLevelSkill; }
  static void Records(std::initializer_list<TRecordSpec> records) {
    Role->SecondTierSkills = {};
    size_t i = 0;
    for (const TRecordSpec& r : records) Role->SecondTierSkills[i++] = {.Grade = r.Grade, .Kind = r.Kind, .Level = r.Level};
  }
  // Slots from `first` on of the bag holding the item (extra 7, key 9).
  static void Hold(int32_t bag, int32_t first, int32_t slots, uint16_t item) {
    Tqo_Role::TBag& b = Role->Bags[static_cast<size_t>(bag)];
    for (int32_t i = first; i < first + slots; ++i) b.Slots[static_cast<size_t>(i)] = {item, 7, 9, 1, 0, 0};
    b.Length = std::max(b.Length, first + slots);
  }
  static std::vector<std::string> ShownLines() {
    return Dru_Form->Shown ? Dru_Form->Lines : std::vector<std::string>{};
  }
  static std::vector<std::string> FirstNames(int32_t kind, int32_t grade, size_t n) {
    const TResourceSurveyNames* names = ResourceSurveyNames(kind, grade);
    if (!names) return {};
    return std::vector<std::string>(names->begin(), names->begin() + static_cast<std::ptrdiff_t>(n));
  }
};

// --- The advanced tools' records -------------------------------------------------------------

TEST_F(HighLevelSkillTools, AdvancedToolsNeedTheirTablesRecord) {
  const struct {
    int32_t item;
    std::vector<TRecordSpec> records;
    bool usable;
  } cases[] = {
      {45206, {{1, 1}}, true},           {45206, {{2, 1}}, false},         {45358, {{3, 1}}, true},
      {45251, {{3, 1}}, true},           {45251, {{0, 1}}, false},         {45251, {{1, 2}}, false},
      {45244, {{2, 2}}, true},           {45215, {{0, 5}}, true},          {45215, {{1, 5}}, false},
      {45320, {{0, 10}}, true},          {45349, {{0, 11}}, true},         {45311, {{2, 6}}, true},
      {45321, {{3, 9}}, true},           {45331, {{1, 7}}, true},          {45331, {{2, 7}}, false},
      // Repair tools: any grade of the craftsman, tailoring or sword casting.
      {45233, {{1, 2}}, true},           {45289, {{2, 4}}, true},          {45342, {{3, 8}}, true},
      {45342, {{0, 8}}, false},          {45233, {{1, 3}, {1, 7}}, false},
      // Restore tools: any grade of weaving or smelting.
      {45227, {{3, 3}}, true},           {45336, {{1, 7}}, true},          {45284, {{1, 2}}, false},
      // No record at all, and the ids outside the table.
      {45201, {}, false},                {45307, {{1, 1}, {1, 6}}, false}, {45200, {{1, 6}}, false},
      {45359, {{1, 1}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    Role->SecondTierSkills = {};
    for (size_t i = 0; i < c.records.size(); ++i)
      Role->SecondTierSkills[i] = {.Grade = c.records[i].Grade, .Kind = c.records[i].Kind, .Level = c.records[i].Level};
    EXPECT_EQ(Skill().WorkToolCode(c.item), c.usable ? c.item : 0);
  }
}

TEST_F(HighLevelSkillTools, ToolsWithoutARowAreNeverUsable) {
  // Empty records (kind 0, grade 0) fill the table, and every kind of
  // every grade is held besides: 45248-45250 still are not usable.
  for (int32_t item : {45248, 45249, 45250}) EXPECT_EQ(Skill().WorkToolCode(item), 0) << item;
  Records({{0, 5}, {0, 10}, {0, 11}, {1, 1}, {2, 2}, {3, 3}, {1, 4}, {2, 6}, {3, 7}, {1, 8}, {2, 9}, {0, 0}});
  for (int32_t item : {45248, 45249, 45250}) EXPECT_EQ(Skill().WorkToolCode(item), 0) << item;
  EXPECT_EQ(Skill().WorkToolCode(45247), 0) << "a grade-3 craftsman tool with a grade-2 record";
  EXPECT_EQ(Skill().WorkToolCode(45246), 45246);
}

TEST_F(HighLevelSkillTools, TheFirstRecordOfAKindAndGradeIsFound) {
  Records({{2, 9, 10}, {1, 9, 20}, {1, 9, 30}});
  const TAdvancedRecord* record = Skill().FindAdvancedRecord(9, 1);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->Level, 20);
  EXPECT_EQ(Skill().FindAdvancedRecord(9, 3), nullptr);
  EXPECT_EQ(Skill().FindAdvancedRecord(0, 0), nullptr) << "an empty record is no record";
}

TEST_F(HighLevelSkillTools, ThirdTierToolsAskTheirSkill) {
  const struct {
    int32_t item;
    size_t skill;
    bool usable;
  } cases[] = {
      {45416, kTailoringSkill, true},     {45416, kSwordCastingSkill, true}, {45416, kCraftsmanSkill, true},
      {45416, kMiningSkill, false},       {45436, kSwordCastingSkill, true}, {45401, kMiningSkill, true},
      {45421, kMiningSkill, true},        {45402, kTailoringSkill, false},   {45415, kTailoringSkill, true},
      {45417, kTailoringSkill, false},    {45420, kCraftsmanSkill, true},    {45440, kCraftsmanSkill, true},
      {45400, kMiningSkill, false},       {45441, kMiningSkill, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.item) + " " + std::to_string(c.skill));
    Role->SecondLifeSkills = {};
    Role->SecondLifeSkills[c.skill].Level = 3;
    EXPECT_EQ(Skill().CanUseWorkTool(c.item), c.usable);
  }
  // 45416 with tailoring while the craftsman level is 0.
  Role->SecondLifeSkills = {};
  Role->SecondLifeSkills[kTailoringSkill].Level = 1;
  EXPECT_EQ(Role->SecondLifeSkills[kCraftsmanSkill].Level, 0);
  EXPECT_TRUE(Skill().CanUseWorkTool(45416));
}

// --- Prospecting -------------------------------------------------------------------------------

TEST_F(HighLevelSkillTools, ProspectingListsAsManyNamesAsTheTier) {
  Records({{2, 9, 30}});
  Skill().Prospect(9, 2);
  ASSERT_TRUE(Dru_Form->Shown);
  EXPECT_EQ(Dru_Form->Lines, FirstNames(9, 2, 7)) << "level 30 is tier 7";
  EXPECT_EQ(Dru_Form->Lines.front(), "拨月草种子");
  EXPECT_EQ(Dru_Form->Lines.back(), "月果茴香种子");
  // The dialog's layout.
  EXPECT_EQ(Dru_Form->Left, 280);
  EXPECT_EQ(Dru_Form->Top, 140);
  EXPECT_EQ(Dru_Form->Width, 295);
  EXPECT_EQ(Dru_Form->Height, 326);
  EXPECT_EQ(Dru_Form->BackPicture, "cwugon2");
  EXPECT_EQ(Dru_Form->Title, "请选择欲探勘的资源");
  EXPECT_TRUE(Dru_Form->LargeTitle);
  EXPECT_EQ(Dru_Form->TitleColor, 1397);
  EXPECT_EQ(Dru_Form->TitleTop, 22);
  EXPECT_EQ(Dru_Form->LineColor, 31);
  EXPECT_EQ(Dru_Form->Mode, 2);
  EXPECT_EQ(Dru_Form->LineHeight, 20);
  EXPECT_TRUE(TakeNotices().empty());
  Dru_Form->Close();

  Records({{2, 9, 100}});
  Skill().Prospect(9, 2);
  EXPECT_EQ(ShownLines(), FirstNames(9, 2, 30));
  EXPECT_EQ(ShownLines().back(), "映月山毛榉种子");
  Dru_Form->Close();
  Records({{1, 6, 99}});  // tier 29
  Skill().Prospect(6, 1);
  EXPECT_EQ(ShownLines(), FirstNames(6, 1, 29));
  Dru_Form->Close();
}

TEST_F(HighLevelSkillTools, ProspectingFishUsesOneListForEveryGrade) {
  Records({{0, 10, 5}});  // tier 2
  for (int32_t grade : {0, 1, 2, 3}) {
    SCOPED_TRACE(grade);
    Skill().Prospect(10, grade);
    EXPECT_EQ(ShownLines(), (std::vector<std::string>{"巨鳞甲鱼", "虎斑曳尾雕"}));
    EXPECT_TRUE(TakeNotices().empty());
    Dru_Form->Close();
  }
}

TEST_F(HighLevelSkillTools, ProspectingWithoutTheLevelIsRefused) {
  const std::vector<TRecordSpec> cases[] = {{}, {{1, 9, 0}}, {{2, 9, 50}}, {{1, 1, 50}}};
  for (const auto& records : cases) {
    Role->SecondTierSkills = {};
    for (size_t i = 0; i < records.size(); ++i)
      Role->SecondTierSkills[i] = {.Grade = records[i].Grade, .Kind = records[i].Kind, .Level = records[i].Level};
    Skill().Prospect(9, 1);
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{"此进阶技能等级不足 无法探勘"});
    EXPECT_FALSE(Dru_Form->Shown);
    EXPECT_TRUE(TakeRequests().empty());
  }
}

TEST_F(HighLevelSkillTools, AProspectedNameIsSentWithTheToolsBase) {
  Records({{1, 1, 10}});  // tier 3
  CommandPanelState->UsedItemNumber = 45206;
  CommandPanelState->UsedItemValue = 2;
  CommandPanelState->UsedItemQuality = 9;
  Skill().Prospect(1, 1);
  ASSERT_EQ(ShownLines().size(), 3u);
  ASSERT_TRUE(Dru_Form->OnLineClick);
  Dru_Form->OnLineClick(3);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[A0 01] + uint16 45206 + uint16 2 + uint8 9 + uint16 59303")});
  Dru_Form->Close();
}

// --- Restoring -----------------------------------------------------------------------------------

TEST_F(HighLevelSkillTools, TheRestoreListTakesTheToolsWindowAndTheGradesRecords) {
  // Recipe 1 for another product, then the sword's and the robe's, whose
  // first skill requirement asks for the level.
  testkit::InstallCraftRecipes(testkit::CraftRecipeRecord({.product = 9999}) +
                               testkit::CraftRecipeRecord({.product = 12515, .requirements = {{0, 40}}}) +
                               testkit::CraftRecipeRecord({.product = 20601, .requirements = {{0, 10}}}));
  const int32_t swordRecipe = 2, robeRecipe = 3;
  Hold(1, 0, 1, 16515);  // a class that is not restored
  Hold(1, 1, 1, 12515);
  Hold(1, 2, 1, 18529);
  Hold(2, 0, 1, 21601);  // a class that is not restored
  Hold(2, 1, 1, 20601);
  // Grade 1 (501-530): smelting grade 1 at level 40 reaches the sword and
  // the gauntlet (no recipe: level 0); weaving does not reach bag 1.
  Records({{1, 7, 40}, {1, 3, 100}});
  Skill().ShowRestoreItemChoice(45227, 3, 4);
  EXPECT_EQ(CommandPanelState->UsedItemNumber, 45227);
  EXPECT_EQ(CommandPanelState->UsedItemValue, 3);
  EXPECT_EQ(CommandPanelState->UsedItemQuality, 4);
  ASSERT_EQ(Skill().RestoreEntries.size(), 2u);
  const Tmek_HighLevelSkill::TRestoreEntry& sword = Skill().RestoreEntries[0];
  EXPECT_EQ(sword.ItemId, 12515);
  EXPECT_EQ(sword.Value, 7);
  EXPECT_EQ(sword.Byte, 9);
  EXPECT_EQ(sword.Recipe, swordRecipe);
  EXPECT_EQ(sword.Level, 40);
  EXPECT_EQ(sword.Name, "青锋剑");
  EXPECT_EQ(Skill().RestoreEntries[1].ItemId, 18529);
  EXPECT_EQ(Skill().RestoreEntries[1].Recipe, 0);
  EXPECT_EQ(ShownLines(), (std::vector<std::string>{"青锋剑", "铁拳套"}));
  EXPECT_EQ(Dru_Form->Title, "请选择要还原的物品");
  EXPECT_FALSE(Dru_Form->LargeTitle);
  EXPECT_EQ(Dru_Form->TitleColor, 2113);
  EXPECT_EQ(Dru_Form->TitleTop, 42);
  EXPECT_EQ(Dru_Form->BackPicture, "cwugon2");
  EXPECT_EQ(Dru_Form->Mode, 2);
  // The chosen line sends its entry.
  Dru_Form->OnLineClick(1);
  EXPECT_EQ(Skill().SelectedRestoreEntry, 0);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[A0 08] + uint16 12515 + uint16 7 + uint8 9 + uint16 " +
                                                             std::to_string(swordRecipe))});
  Dru_Form->Close();

  // A level below the recipe's leaves the sword out.
  Records({{1, 7, 39}});
  Skill().ShowRestoreItemChoice(45282, 0, 0);
  EXPECT_EQ(ShownLines(), std::vector<std::string>{"铁拳套"});
  Dru_Form->Close();

  // Grade 2 (601-630): the robe of bag 2 by weaving grade 2; 515 is not in
  // the window even with a smelting grade-2 record.
  Records({{2, 7, 100}, {2, 3, 10}});
  Skill().ShowRestoreItemChoice(45228, 0, 0);
  ASSERT_EQ(Skill().RestoreEntries.size(), 1u);
  EXPECT_EQ(Skill().RestoreEntries[0].ItemId, 20601);
  EXPECT_EQ(Skill().RestoreEntries[0].Recipe, robeRecipe);
  EXPECT_EQ(ShownLines(), std::vector<std::string>{"云锦袍"});
  Dru_Form->Close();
}

TEST_F(HighLevelSkillTools, ARestoreToolWithoutTheGradesRecordIsRefused) {
  Hold(1, 0, 1, 12515);
  Hold(2, 0, 1, 20601);
  // Records of other grades and other kinds.
  Records({{2, 7, 100}, {3, 3, 100}, {1, 1, 100}});
  Skill().ShowRestoreItemChoice(45227, 0, 0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"根据你的等级目前无适合物品可还原"});
  EXPECT_TRUE(Skill().RestoreEntries.empty());
  EXPECT_FALSE(Dru_Form->Shown);
  // A tool that restores nothing clears the list all the same.
  Records({{1, 7, 100}});
  Skill().ShowRestoreItemChoice(45227, 0, 0);
  EXPECT_EQ(Skill().RestoreEntries.size(), 1u);
  Dru_Form->Close();
  Skill().ShowRestoreItemChoice(45233, 0, 0);
  EXPECT_TRUE(Skill().RestoreEntries.empty());
  EXPECT_FALSE(Dru_Form->Shown);
}

TEST_F(HighLevelSkillTools, TheRestoreListAndItsDialogStopAt500Entries) {
  Hold(1, 0, Tqo_Role::kBagSlots, 12515);
  Hold(2, 0, 20, 12515);
  Records({{1, 7, 100}});
  Skill().ShowRestoreItemChoice(45227, 0, 0);
  EXPECT_EQ(Skill().RestoreEntries.size(), Tmek_HighLevelSkill::kRestoreEntries);
  EXPECT_EQ(ShownLines().size(), Tmek_HighLevelSkill::kRestoreEntries);
  Dru_Form->Close();
}

// --- The repair target ------------------------------------------------------------------------

TEST_F(HighLevelSkillTools, TheRepairPickInvitesTheCharacterUnderTheMouse) {
  CommandPanelState->UsedItemNumber = 45288;
  CommandPanelState->UsedItemValue = 12;
  CommandPanelState->UsedItemQuality = 5;
  // Nothing under the mouse: nothing happens.
  MenuHandler->HoverObject = nullptr;
  Skill().PickRepairTarget();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(Skill().IsRepairer, 0);

  Tqo_Man& other = AddMan(10004, 300, 300);
  Tqo_Group team(10004, "");
  other.Group = &team;
  MenuHandler->HoverObject = &other;
  Skill().PickRepairTarget();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"对方在组队状态下,无法邀请"});
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(Skill().IsRepairer, 0);
  EXPECT_EQ(Skill().RepairsOwnItem, 0);

  other.Group = nullptr;
  Skill().PickRepairTarget();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[A0 0B] + uint32 10004 + uint16 45288 + uint16 12 + uint8 5")});
  EXPECT_EQ(Skill().IsRepairer, 1);
  EXPECT_EQ(Skill().RepairsOwnItem, 0);

  // The own character, in a team of its own: both flags, its own id.
  Skill().IsRepairer = 0;
  Own().Group = &team;
  MenuHandler->HoverObject = &Own();
  Skill().PickRepairTarget();
  Own().Group = nullptr;
  MenuHandler->HoverObject = nullptr;
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[A0 0B] + uint32 " + std::to_string(command_test::kOwnId) +
                                                             " + uint16 45288 + uint16 12 + uint8 5")});
  EXPECT_EQ(Skill().IsRepairer, 1);
  EXPECT_EQ(Skill().RepairsOwnItem, 1);

  // Another character next: the own-item flag of that repair goes.
  MenuHandler->HoverObject = &other;
  Skill().PickRepairTarget();
  MenuHandler->HoverObject = nullptr;
  EXPECT_EQ(TakeRequests().size(), 1u);
  EXPECT_EQ(Skill().IsRepairer, 1);
  EXPECT_EQ(Skill().RepairsOwnItem, 0);
}

// --- Bag counts -----------------------------------------------------------------------------------

TEST_F(HighLevelSkillTools, FragmentsPagesAndItemSlotsAreCountedBySlots) {
  const struct {
    int32_t fragments;
    bool mode1, mode2;
  } cases[] = {{14, false, false}, {15, true, false}, {19, true, false}, {20, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fragments);
    Role->ClearBags();
    Hold(3, 0, c.fragments, 56001);
    Hold(3, c.fragments, 5, 55999);  // no fragment
    Hold(3, c.fragments + 5, 5, 57000);
    EXPECT_EQ(Skill().CountFragments(1), c.mode1);
    EXPECT_EQ(Skill().CountFragments(2), c.mode2);
    EXPECT_FALSE(Skill().CountFragments(3));
    EXPECT_FALSE(Skill().CountFragments(0));
  }
  Role->ClearBags();
  Hold(3, 0, 19, 57001);
  Hold(3, 19, 3, 57500);
  EXPECT_FALSE(Skill().HasTwentyPages());
  Hold(3, 22, 1, 57499);
  EXPECT_TRUE(Skill().HasTwentyPages());
  EXPECT_EQ(Skill().CountItemSlots(57001), 19);
  EXPECT_EQ(Skill().CountItemSlots(57500), 3);
  EXPECT_EQ(Skill().CountItemSlots(12515), 0);
  Hold(1, 0, 4, 12515);
  EXPECT_EQ(Skill().CountItemSlots(12515), 0) << "bag 3 only";
}

}  // namespace
