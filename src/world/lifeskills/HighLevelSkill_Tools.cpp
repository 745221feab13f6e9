// The advanced-skill object's tool duties: which advanced and third-tier
// tools the character's skills allow, the prospecting and restore lists
// the tools open in the shared list dialog, the repair tools' target pick
// and the bag counts that the book exchanges ask.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "requests/Tqo_MsgSender.h"
#include "session/TCommandPanelState.h"
#include "session/TNoteLog.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/items/ItemTable.h"
#include "world/lifeskills/ResourceSurveyNames.h"
#include "world/StandardDialogHooks.h"
#include "world/crafting/TZil_ComPos.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/characters/Tqo_Man.h"
#include "world/role/Tqo_Role.h"

namespace high_level_tools {

// Kinds of the advanced-skill records.
constexpr uint8_t kCraftsman = 2, kWeaving = 3, kTailoring = 4, kSmelting = 7, kSwordCasting = 8, kFishing = 10;
// A need met by a record of the kind with grade 1, 2 or 3.
constexpr int8_t kAnyGrade = -1;

// The records an advanced tool needs: any one of up to three kinds (0 ends
// the kinds) with the grade (0..3, or any of 1..3). The items are listed
// first to last, 0 ending a shorter list.
struct TToolNeed {
  std::array<uint16_t, 12> Items;
  std::array<uint8_t, 3> Kinds;
  int8_t Grade;
};

constexpr TToolNeed kToolNeeds[] = {
    {{45206, 45209, 45261, 45264, 45313, 45316}, {1}, 1},
    {{45207, 45254, 45262, 45305, 45314, 45357}, {1}, 2},
    {{45208, 45255, 45263, 45306, 45315, 45358}, {1}, 3},
    {{45251, 45302, 45354}, {1}, kAnyGrade},
    {{45245, 45299, 45351}, {2}, 1},
    {{45246, 45300, 45352}, {2}, 2},
    {{45247, 45301, 45353}, {2}, 3},
    {{45244}, {2}, kAnyGrade},
    {{45218, 45239, 45273, 45294, 45325, 45346}, {3}, 1},
    {{45219, 45240, 45274, 45295, 45326, 45347}, {3}, 2},
    {{45220, 45241, 45275, 45296, 45327, 45348}, {3}, 3},
    {{45230, 45285, 45337}, {4}, 1},
    {{45231, 45286, 45338}, {4}, 2},
    {{45232, 45287, 45339}, {4}, 3},
    {{45215, 45216, 45217, 45270, 45271, 45272, 45322, 45323, 45324}, {5}, 0},
    {{45201, 45205, 45256, 45260, 45308, 45312}, {6}, 1},
    {{45202, 45252, 45257, 45303, 45309, 45355}, {6}, 2},
    {{45203, 45253, 45258, 45304, 45310, 45356}, {6}, 3},
    {{45204, 45259, 45311}, {6}, kAnyGrade},
    {{45224, 45279, 45331}, {7}, 1},
    {{45225, 45280, 45332}, {7}, 2},
    {{45226, 45281, 45333}, {7}, 3},
    {{45236, 45291, 45343}, {8}, 1},
    {{45237, 45292, 45344}, {8}, 2},
    {{45238, 45293, 45345}, {8}, 3},
    {{45221, 45276, 45328}, {9}, 1},
    {{45222, 45277, 45329}, {9}, 2},
    {{45223, 45278, 45330}, {9}, 3},
    {{45214, 45269, 45321}, {9}, kAnyGrade},
    {{45210, 45211, 45212, 45213, 45265, 45266, 45267, 45268, 45317, 45318, 45319, 45320}, {10}, 0},
    {{45242, 45243, 45297, 45298, 45349, 45350}, {11}, 0},
    // The repair tools.
    {{45233, 45234, 45235, 45288, 45289, 45290, 45340, 45341, 45342}, {kCraftsman, kTailoring, kSwordCasting}, kAnyGrade},
    // The restore tools.
    {{45227, 45228, 45229, 45282, 45283, 45284, 45334, 45335, 45336}, {kWeaving, kSmelting}, kAnyGrade},
};

const TToolNeed* NeedOf(int32_t item) {
  if (item <= 0) return nullptr;
  for (const TToolNeed& need : kToolNeeds)
    if (std::find(need.Items.begin(), need.Items.end(), item) != need.Items.end()) return &need;
  return nullptr;
}

// The third-tier skills (the character's table, in the kind order:
// lumbering 0 .. cooking 10) a third-tier tool 45401..45420 asks, any one
// of up to three; -1 ends the list.
constexpr int32_t kFirstThirdTierTool = 45401, kLastThirdTierTool = 45440, kThirdTierRepeat = 20;
constexpr std::array<std::array<int8_t, 3>, kThirdTierRepeat> kThirdTierSkills = {{
    {5, -1, -1}, {5, -1, -1},              // 45401, 45402 mining
    {0, -1, -1}, {0, -1, -1},              // 45403, 45404 lumbering
    {9, -1, -1}, {9, -1, -1}, {9, -1, -1},  // 45405..45407 fishing
    {8, -1, -1},                            // 45408 farming
    {4, -1, -1}, {4, -1, -1}, {4, -1, -1},  // 45409..45411 hunting
    {2, -1, -1}, {2, -1, -1},              // 45412, 45413 weaving
    {6, -1, -1},                            // 45414 smelting
    {3, -1, -1},                            // 45415 tailoring
    {3, 7, 1},                              // 45416 tailoring, sword casting or the craftsman
    {7, -1, -1},                            // 45417 sword casting
    {10, -1, -1},                           // 45418 cooking
    {1, -1, -1}, {1, -1, -1},              // 45419, 45420 craftsman
}};

// The restore tools: the item numbers (id mod 1000) they restore and the
// grade of the records that restore them.
struct TRestoreTool {
  std::array<uint16_t, 3> Tools;
  int32_t FirstNumber;
  uint8_t Grade;
};
constexpr TRestoreTool kRestoreTools[] = {
    {{45227, 45282, 45334}, 501, 1},
    {{45228, 45283, 45335}, 601, 2},
    {{45229, 45284, 45336}, 701, 3},
};
constexpr int32_t kRestoreWindow = 30;
// The item classes (id div 1000) restored from bag 1 by smelting and from
// bag 2 by weaving.
constexpr uint16_t kSmeltedClasses[] = {11, 12, 13, 14, 15, 18};
constexpr uint16_t kWovenClasses[] = {20, 22, 25, 26, 27};

const TRestoreTool* RestoreToolOf(uint16_t tool) {
  for (const TRestoreTool& row : kRestoreTools)
    if (std::find(row.Tools.begin(), row.Tools.end(), tool) != row.Tools.end()) return &row;
  return nullptr;
}

// The shared list dialog's look of both lists.
constexpr int32_t kListLeft = 280, kListTop = 140, kListWidth = 295, kListHeight = 326;
constexpr const char* kListPicture = "cwugon2";
constexpr uint16_t kListLineColour = 31;
constexpr uint8_t kScrollingList = 2;
constexpr int32_t kListLineHeight = 20;

TListMenu ListMenu(const char* title, int32_t titleColour, uint8_t titleTop, bool largeTitle, TListChoice choice) {
  TListMenu menu = ListMenuOf(kListLeft, kListTop, kListWidth, kListHeight, kListPicture, title, titleColour, 0,
                              kListLineColour, 0, choice);
  menu.TitleTop = titleTop;
  menu.LargeTitle = largeTitle;
  menu.Mode = kScrollingList;
  // A scrolling list places its first line itself (its text top applies
  // to message lines only).
  menu.LineHeight = kListLineHeight;
  return menu;
}

// Bag-3 slots holding an item that passes the test (slots, not units).
template <typename Test>
int32_t Bag3Slots(Test test) {
  if (!Role) return 0;
  const Tqo_Role::TBag& bag = Role->Bags[3];
  int32_t slots = 0;
  for (int32_t i = 0; i < bag.Length && i < Tqo_Role::kBagSlots; ++i) {
    const uint16_t item = bag.Slots[static_cast<size_t>(i)].ItemId;
    if (item != 0 && test(item)) ++slots;
  }
  return slots;
}

}  // namespace high_level_tools

int32_t Tmek_HighLevelSkill::WorkToolCode(int32_t item) const {
  namespace tools = high_level_tools;
  const tools::TToolNeed* need = tools::NeedOf(item);
  if (!need) return 0;
  for (uint8_t kind : need->Kinds) {
    if (kind == 0) break;
    if (need->Grade != tools::kAnyGrade) {
      if (FindAdvancedRecord(kind, need->Grade)) return item;
      continue;
    }
    for (int32_t grade = 1; grade <= 3; ++grade)
      if (FindAdvancedRecord(kind, grade)) return item;
  }
  return 0;
}

bool Tmek_HighLevelSkill::CanUseWorkTool(int32_t item) const {
  namespace tools = high_level_tools;
  if (!Role || item < tools::kFirstThirdTierTool || item > tools::kLastThirdTierTool) return false;
  const size_t row = static_cast<size_t>((item - tools::kFirstThirdTierTool) % tools::kThirdTierRepeat);
  for (int8_t skill : tools::kThirdTierSkills[row]) {
    if (skill < 0) break;
    if (Role->SecondLifeSkills[static_cast<size_t>(skill)].Level != 0) return true;
  }
  return false;
}

void Tmek_HighLevelSkill::Prospect(int32_t kind, int32_t grade) {
  namespace tools = high_level_tools;
  // Fishing has no grades: its one list follows the first fishing record,
  // whichever grade the tool asks for.
  const TAdvancedRecord* record = nullptr;
  if (kind == tools::kFishing && Role) {
    for (const TAdvancedRecord& r : Role->SecondTierSkills)
      if (r.Kind == tools::kFishing) {
        record = &r;
        break;
      }
  } else {
    record = FindAdvancedRecord(kind, grade);
  }
  const int32_t tier = record ? WorkTier(record->Level) : 0;
  const TResourceSurveyNames* names = ResourceSurveyNames(kind, grade);
  if (tier == 0 || !names) return Notice("此进阶技能等级不足 无法探勘");
  TListMenu menu = tools::ListMenu("请选择欲探勘的资源", 1397, 22, true, TListChoice::ProspectResource);
  const size_t count = std::min(static_cast<size_t>(tier), names->size());
  for (size_t i = 0; i < count; ++i) menu.Lines.emplace_back((*names)[i]);
  StandardDialogHooks.ShowList(menu);
}

void Tmek_HighLevelSkill::ShowRestoreItemChoice(uint16_t item, uint16_t serial, uint8_t key) {
  namespace tools = high_level_tools;
  TZil_ComPos& recipes = CraftRecipes();
  RestoreEntries.clear();
  if (CommandPanelState) {
    CommandPanelState->UsedItemNumber = item;
    CommandPanelState->UsedItemValue = serial;
    CommandPanelState->UsedItemQuality = key;
  }
  const tools::TRestoreTool* tool = tools::RestoreToolOf(item);
  if (!tool || !Role) return;
  // Each bag's items of its classes numbered in the tool's window, listed
  // once when a record of the bag's kind and the tool's grade reaches the
  // item's recipe level.
  auto collect = [&](int32_t bagNumber, const auto& classes, uint8_t kind) {
    const Tqo_Role::TBag& bag = Role->Bags[static_cast<size_t>(bagNumber)];
    for (int32_t i = 0; i < bag.Length && i < Tqo_Role::kBagSlots; ++i) {
      if (RestoreEntries.size() >= kRestoreEntries) return;
      const TBagSlot& slot = bag.Slots[static_cast<size_t>(i)];
      const uint16_t id = slot.ItemId;
      if (id == 0 || std::find(std::begin(classes), std::end(classes), id / 1000) == std::end(classes)) continue;
      const int32_t number = id % 1000;
      if (number < tool->FirstNumber || number >= tool->FirstNumber + tools::kRestoreWindow) continue;
      const int32_t recipe = recipes.RecipeOf(id);
      const uint16_t level = recipes.FirstRequirementLevel(recipe);
      const bool reached = std::any_of(Role->SecondTierSkills.begin(), Role->SecondTierSkills.end(),
                                       [&](const TAdvancedRecord& r) {
                                         return r.Kind == kind && r.Grade == tool->Grade && r.Level >= level;
                                       });
      if (!reached) continue;
      RestoreEntries.push_back({id, static_cast<uint16_t>(slot.Extra), static_cast<uint16_t>(recipe), slot.Key, level,
                                ItemNameOf(id)});
    }
  };
  collect(1, tools::kSmeltedClasses, tools::kSmelting);
  collect(2, tools::kWovenClasses, tools::kWeaving);
  if (RestoreEntries.empty()) return Notice("根据你的等级目前无适合物品可还原");
  TListMenu menu = tools::ListMenu("请选择要还原的物品", 2113, 42, false, TListChoice::RestoreItem);
  for (const TRestoreEntry& entry : RestoreEntries) menu.Lines.push_back(entry.Name);
  StandardDialogHooks.ShowList(menu);
}

void Tmek_HighLevelSkill::PickRepairTarget() {
  const Tqo_Man* man = MenuHandler ? dynamic_cast<const Tqo_Man*>(MenuHandler->HoverObject) : nullptr;
  if (!man) return;
  const bool own = man->IsOwn();
  if (!own && man->Group) return Notice("对方在组队状态下,无法邀请");
  // A repair of another character's item must not keep the own-item flag
  // of an earlier repair of the own item.
  RepairsOwnItem = own ? 1 : 0;
  IsRepairer = 1;
  if (MsgSender && CommandPanelState)
    MsgSender->SendRepairTarget(man->Id, CommandPanelState->UsedItemNumber, CommandPanelState->UsedItemValue,
                                CommandPanelState->UsedItemQuality);
}

bool Tmek_HighLevelSkill::CountFragments(int32_t mode) const {
  namespace tools = high_level_tools;
  constexpr int32_t kFragmentClass = 56;
  const int32_t needed = mode == 1 ? 15 : mode == 2 ? 20 : 0;
  if (needed == 0) return false;
  return tools::Bag3Slots([](uint16_t item) { return item / 1000 == kFragmentClass; }) >= needed;
}

int32_t Tmek_HighLevelSkill::CountItemSlots(uint16_t item) const {
  namespace tools = high_level_tools;
  return tools::Bag3Slots([item](uint16_t held) { return held == item; });
}

bool Tmek_HighLevelSkill::HasTwentyPages() const {
  namespace tools = high_level_tools;
  constexpr uint16_t kFirstSecretBook = 57001, kLastSecretBook = 57499;
  constexpr int32_t kPages = 20;
  return tools::Bag3Slots([](uint16_t item) {
           return item >= kFirstSecretBook && item <= kLastSecretBook;
         }) >= kPages;
}
