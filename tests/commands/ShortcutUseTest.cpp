// The control bar's shortcut slots: the tooltip after more than 400 ms of
// hover, the quantity of a double click, the used pages, and the right
// press: the gate checks in their order, the cases by item number (one
// table of rows: map, battle, role values, slot -> notice and requests)
// and what happens to a slot whose item is gone.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CommandTestSupport.h"
#include "battle/TVH_Fight.h"
#include "core/Lifetime.h"
#include "scene/Tqo_SceneCtrl.h"
#include "shell/Tqo_GameSet.h"
#include "shell/StageWindows.h"
#include "shell/Tqo_StageCtrl.h"
#include "testkit/WorldTableWriters.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_Cursor.h"
#include "net/Tqo_Commute.h"
#include "windows/ShortcutUse.h"
#include "windows/TZil_ComChooseForm2.h"
#include "windows/Tqo_OKCancelForm.h"
#include "windows/Tqo_CommandForm.h"
#include "windows/Tqo_ControlForm.h"
#include "windows/Tqo_ItemInfoForm.h"
#include "windows/Tqo_ShortCutImage.h"
#include "world/ItemTable.h"
#include "world/Tmek_HighLevelSkill.h"
#include "world/Tqo_Man.h"
#include "world/Tqo_Role.h"

namespace {

using command_test::CommandWorld;

struct TItemKind {
  uint16_t id;
  uint8_t kind;
};
// Kind 20 (bag 3) unless the row needs another.
constexpr TItemKind kItems[] = {
    {28249, 20}, {28250, 20}, {28256, 20}, {37111, 20}, {45214, 20}, {45403, 20}, {48040, 20}, {56001, 34},
    {57001, 34}, {58098, 35}, {58514, 20}, {58515, 20}, {63585, 20}, {30500, 20}, {28216, 20}, {28219, 20},
    {31161, 20}, {58264, 20}, {48017, 20}, {16030, 6},  {28203, 21}, {28324, 21}, {28252, 20}, {45011, 20},
    {45404, 20}, {31701, 20}, {37122, 20}, {28055, 20}, {40420, 20}, {45201, 20}, {45208, 20}, {45317, 20},
    {45330, 20}, {45228, 20}, {45284, 20}, {45336, 20},
};

class ShortcutUseTest : public CommandWorld {
 protected:
  ShortcutUseTest() {
    std::string file = testkit::ItemFileHeader();
    for (const TItemKind& item : kItems) file += testkit::ItemFileRecord(item.id, "item", item.kind);
    data_.Write("Dat\\Item3.dat", file);
    LoadItemTable(0);
    BuildItemIdIndex();
    CreateGlobalWindow(ItemInfoForm, "ItemInfoForm", false);
    if (!mek_HighLevelSkill) CreateGlobal(StageLifetime(), mek_HighLevelSkill, "mek_HighLevelSkill");
    if (!StageCtrl) CreateGlobal(ProgramLifetime(), StageCtrl, "StageCtrl");
    TakeRequests();
    TakeNotices();
  }
  // The item into the bags and onto slot `slot` (serial 7, key 100).
  void Put(int32_t slot, uint16_t id) {
    ASSERT_TRUE(Role->AddItem(id, 7, 0, 100)) << id;
    const int32_t bag = Tqo_Role::BagOfItem(id);
    int32_t at = -1;
    for (int32_t i = 0; i < Role->Bags[bag].Length; ++i)
      if (Role->Bags[bag].Slots[i].ItemId == id) at = i;
    Role->PlaceShortcut(slot, bag, at);
    ASSERT_EQ(Role->Shortcuts[slot].ItemId, id);
  }
  Tqo_ShortCutImage& Slot(int32_t n) { return *ControlForm->ShortcutSlots[n]; }
  void Press(int32_t n) { Slot(n).RightMouseDown(2, 0, 0, 0); }
  static std::string ItemCode(uint16_t id) {
    return std::string{static_cast<char>(id & 0xFF), static_cast<char>(id >> 8), 7, 0, 100};
  }
};

TEST_F(ShortcutUseTest, TheCaseRowsAreSortedAndDoNotOverlap) { EXPECT_TRUE(ShortcutCasesSorted()); }

TEST_F(ShortcutUseTest, AnEmptySlotShowsNothingAndAnItemGoneElsewhereEmptiesTheSlotWithoutARequest) {
  Press(0);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_TRUE(TakeRequests().empty());
  // Used up elsewhere: the bag slot is gone, the bar still shows it.
  Put(1, 48040);
  Role->ClearBags();
  Press(1);
  EXPECT_EQ(Role->Shortcuts[1].ItemId, 0);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(ShortcutUseTest, GatesInTheirOrder) {
  // A merchant in jail is told about the jail first.
  Put(0, 45214);
  Own().SetPlayerLook(140);
  Own().SetMapNo(1802);
  Press(0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"狱中不能使用任何物品"});
  Own().SetMapNo(command_test::kHomeMap);
  Press(0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"商人,不能使用此指令"});
  Own().SetPlayerLook(0);
  // Skill books and cards do nothing at all.
  for (uint16_t id : {56001, 57001}) {
    Put(2, id);
    Press(2);
    EXPECT_TRUE(TakeNotices().empty()) << id;
    EXPECT_TRUE(TakeRequests().empty()) << id;
    EXPECT_EQ(Role->Shortcuts[2].ItemId, id);
  }
  // Unconscious comes after the merchant and jail checks.
  Role->Conditions[Tqo_Role::kComaCondition] = 31;
  Put(3, 48040);
  Press(3);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"昏迷状态下无法使用"});
  EXPECT_EQ(Role->Shortcuts[3].ItemId, 48040) << "a refusal leaves the slot";
}

struct TCase {
  const char* name;
  uint16_t item;
  uint16_t map = command_test::kHomeMap;
  bool battle = false;
  uint16_t profession = 0;
  int32_t activePill = -1;
  const char* notice = nullptr;  // the one notice, or none
  bool slotKept = true;          // the slot still shows the item
  std::string request = {};      // the one request, or none
};

TEST_F(ShortcutUseTest, CasesByItemNumber) {
  const std::string pill58514 = std::string("\x9E\x50\x02\x01", 4) + ItemCode(58514);
  const TCase cases[] = {
      {.name = "45214 is not a tool of map 9122", .item = 45214, .map = 9122},
      {.name = "45403 works on map 9122", .item = 45403, .map = 9122, .slotKept = false},
      {.name = "58515 in a battle", .item = 58515, .battle = true, .notice = "战斗中不能使用此物品"},
      {.name = "58514 in a battle", .item = 58514, .battle = true, .slotKept = false, .request = pill58514},
      {.name = "28249 while 28250 works", .item = 28249, .activePill = 8, .notice = "丹药药效中..."},
      {.name = "28249 while itself works", .item = 28249, .activePill = 7, .notice = "朝阳无极丹药效中..."},
      {.name = "28256 while the big one works", .item = 28256, .activePill = 12, .notice = "自修加倍丹(大)药效中..."},
      {.name = "63585 in a battle", .item = 63585, .battle = true, .notice = "战斗中不能使用此物品"},
      {.name = "58098 with profession 5", .item = 58098, .profession = 5, .notice = "你不是恒山派"},
      {.name = "58098 with profession 19", .item = 58098, .profession = 19, .slotKept = false},
      {.name = "58098 with profession 0", .item = 58098, .profession = 0, .slotKept = false},
      {.name = "58098 with profession 100", .item = 58098, .profession = 100, .slotKept = false},
      {.name = "37111 without an ancient weapon", .item = 37111, .notice = "请先装备上古武器"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    Role->ClearBags();
    Role->Shortcuts = {};
    Role->Conditions = {};
    mek_HighLevelSkill->Pills = {};
    if (c.activePill >= 0) mek_HighLevelSkill->Pills[c.activePill].Active = 1;
    Role->SecondLifeSkills[1].Level = 1;
    Role->SetProfession(c.profession);
    Own().SetMapNo(c.map);
    if (c.battle) CreateGlobal(StageLifetime(), VH_Fight, "VH_Fight");
    Put(0, c.item);
    TakeRequests();
    TakeNotices();
    Press(0);
    const std::vector<std::string> notices = TakeNotices();
    if (c.notice) {
      EXPECT_EQ(notices, std::vector<std::string>{c.notice});
    } else {
      EXPECT_TRUE(notices.empty()) << notices.front();
    }
    EXPECT_EQ(Role->Shortcuts[0].ItemId != 0, c.slotKept);
    const std::vector<std::string> requests = TakeRequests();
    if (!c.request.empty()) {
      EXPECT_EQ(requests, std::vector<std::string>{c.request});
    } else if (c.notice) {
      EXPECT_TRUE(requests.empty());
    }
    if (VH_Fight) FreeGlobal(&VH_Fight);
  }
}

// Further rows: each sets the world up, presses slot 0 holding the item and
// expects the one notice (or none), whether the slot keeps the item and the
// one request (or none, when empty).
struct TRow {
  const char* name;
  uint16_t item;
  std::function<void()> setup = [] {};
  const char* notice = nullptr;
  bool slotKept = true;
  std::string request = {};
};

TEST_F(ShortcutUseTest, FurtherCasesAndKinds) {
  const auto battle = [](uint8_t war) {
    return [war] {
      CreateGlobal(StageLifetime(), VH_Fight, "VH_Fight");
      VH_Fight->Kind = war;
    };
  };
  const TRow rows[] = {
      {.name = "battle locked", .item = 48040, .setup = [&] { battle(0)(); VH_Fight->LockByte = 1; }},
      {.name = "tournament item", .item = 37122, .setup = [] { Commute->ContestMode = 1; }},
      {.name = "special battle", .item = 28055,
       .setup = [&] { battle(14)(); Own().SetMapNo(4600); }, .notice = "特殊战役不能使用此物品"},
      {.name = "31701 without its flag", .item = 31701, .notice = "使用条件不符"},
      {.name = "28216 while it works", .item = 28216, .setup = [] { mek_HighLevelSkill->PillFlags[0] = 1; },
       .notice = "烈日丹药效中..."},
      {.name = "28216", .item = 28216, .slotKept = false, .request = std::string("\x9E\x4A\x01\x01", 4)},
      {.name = "28219 twice eaten", .item = 28219, .setup = [] { mek_HighLevelSkill->PillCounts[0] = 2; },
       .notice = "只能吃两颗唷"},
      {.name = "28219", .item = 28219, .slotKept = false, .request = std::string("\xA6\x09\x01", 3)},
      {.name = "31161 is sent and taken off", .item = 31161, .slotKept = false,
       .request = std::string("\x98\x96\x0A\x00\x64", 5)},
      {.name = "58264 with too few points", .item = 58264, .setup = [] { Role->LearningPoints = 9999; },
       .notice = "学点为10000以上才能记忆"},
      {.name = "48017 outside a battle", .item = 48017, .notice = "非战斗中,无法使用"},
      {.name = "48017 in a headquarters war", .item = 48017, .setup = battle(5), .slotKept = false},
      {.name = "48017 in another war", .item = 48017, .setup = battle(7), .notice = "非总坛战,无法使用"},
      {.name = "a hidden weapon in a safe zone", .item = 16030,
       .setup = [&] { battle(5)(); VH_Fight->SafeZone = 90; }, .notice = "安全区内无法使用暗器"},
      {.name = "a hidden weapon is aimed", .item = 16030, .setup = battle(5), .slotKept = false},
      {.name = "a hidden weapon outside a battle", .item = 16030},
      {.name = "the training pill while it works", .item = 28203,
       .setup = [] { Role->TrainingPillTimer.Armed = true; }, .notice = "「练功丹」药效时间未过，不能使用此物品"},
      {.name = "an attribute pill at the limit", .item = 28324,
       .setup = [] { Role->SetAttributeByCode(32, 100); }, .notice = "悟性已达上限"},
      {.name = "28252 on the map", .item = 28252, .notice = "此物品只能在战斗中使用..."},
      {.name = "28252 with little blood", .item = 28252, .setup = battle(10),
       .notice = "你的血量太低了, 先治疗一下吧!"},
      {.name = "28252 in a sect contest", .item = 28252, .setup = [&] { battle(10)(); Role->Qi = 20000; },
       .notice = "门派比武,无法食用此丹药"},
      {.name = "28252 in an open battle", .item = 28252, .setup = [&] { battle(3)(); Role->Qi = 20000; },
       .slotKept = false},
      {.name = "45404 without its skill level", .item = 45404,
       .setup = [] { Role->SecondLifeSkills[1].Level = 1; }, .notice = "技能等级不足.."},
      {.name = "40420 in the wilds", .item = 40420,
       .setup = [&] { Role->SetProfession(26); Own().SetMapNo(2000); }, .request = std::string("\x94\x04", 2)},
      {.name = "40420 in a town", .item = 40420,
       .setup = [&] { Role->SetProfession(26); Own().SetMapNo(2001); }, .notice = "必须在野外才能使用"},
      {.name = "40420 outside the beggars", .item = 40420, .setup = [&] { Own().SetMapNo(2000); }, .notice = "非丐帮"},
      {.name = "45011 opens the recipes and sends", .item = 45011, .slotKept = false,
       .request = Request("[5F] + uint16 45011 + uint16 7 + uint8 100")},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.name);
    Role->ClearBags();
    Role->Shortcuts = {};
    Role->Conditions = {};
    Role->LearningPoints = 0;
    Role->Qi = 0;
    Role->SetAttributeByCode(32, 0);
    Role->TrainingPillTimer = {};
    Role->SecondLifeSkills = {};
    mek_HighLevelSkill->PillFlags = {};
    mek_HighLevelSkill->PillCounts = {};
    Commute->ContestMode = 0;
    Role->SetProfession(0);
    Own().SetMapNo(command_test::kHomeMap);
    row.setup();
    Put(0, row.item);
    TakeRequests();
    TakeNotices();
    Press(0);
    const std::vector<std::string> notices = TakeNotices();
    if (row.notice) {
      EXPECT_EQ(notices, std::vector<std::string>{row.notice});
    } else {
      EXPECT_TRUE(notices.empty()) << notices.front();
    }
    EXPECT_EQ(Role->Shortcuts[0].ItemId != 0, row.slotKept);
    const std::vector<std::string> requests = TakeRequests();
    if (!row.request.empty()) {
      EXPECT_EQ(requests, std::vector<std::string>{row.request});
    } else if (row.notice) {
      EXPECT_TRUE(requests.empty());
    }
    if (VH_Fight) FreeGlobal(&VH_Fight);
  }
}

// The prospecting and restoring tools: the list each opens, the used item
// kept by the command panel, the slot released; no prospecting on a ferry.
TEST_F(ShortcutUseTest, ProspectingAndRestoringToolsOpenTheirLists) {
  const struct {
    uint16_t item;
    const char* call;
    bool restore;
  } rows[] = {
      {45201, "6 1", false}, {45208, "1 3", false},       {45317, "10 1", false},      {45330, "9 3", false},
      {45228, "45228 7 100", true}, {45284, "45284 7 100", true}, {45336, "45336 7 100", true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.item);
    Role->ClearBags();
    Role->Shortcuts = {};
    mek_HighLevelSkill->ProspectCalls.clear();
    mek_HighLevelSkill->RestoreChoiceCalls.clear();
    CommandForm->UsedItemNumber = 0;
    Role->SecondLifeSkills[1].Level = 1;  // the tools need an advanced skill
    Put(0, row.item);
    TakeNotices();
    Press(0);
    const auto& calls = row.restore ? mek_HighLevelSkill->RestoreChoiceCalls : mek_HighLevelSkill->ProspectCalls;
    EXPECT_EQ(calls, std::vector<std::string>{row.call});
    EXPECT_EQ(CommandForm->UsedItemNumber, row.item);
    EXPECT_EQ(CommandForm->UsedItemQuality, 100);
    EXPECT_EQ(Role->Shortcuts[0].ItemId, 0);
    EXPECT_TRUE(TakeNotices().empty());
  }
  Role->ClearBags();
  Role->Shortcuts = {};
  mek_HighLevelSkill->ProspectCalls.clear();
  Role->SecondLifeSkills[1].Level = 1;
  Role->CoachId = 501;
  Put(0, 45201);
  Press(0);
  Role->CoachId = 0;
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"在渡轮上无法探勘"});
  EXPECT_TRUE(mek_HighLevelSkill->ProspectCalls.empty());
  EXPECT_EQ(Role->Shortcuts[0].ItemId, 45201);
}

TEST_F(ShortcutUseTest, AStoreIsConfirmedAndItsYesMovesThePoints) {
  Role->LearningPoints = 20000;
  Put(0, 58264);
  Press(0);
  EXPECT_EQ(Role->Shortcuts[0].ItemId, 0) << "released";
  ASSERT_TRUE(OKCancelForm->AnswerCallback);
  OKCancelForm->AnswerCallback(true, OKCancelForm->IntTag);
  EXPECT_EQ(Role->LearningPoints, 10000);
  EXPECT_EQ(TakeRequests().size(), 1u) << "the item is used";
}

TEST_F(ShortcutUseTest, AHiddenWeaponAimsInTheBattle) {
  CreateGlobal(StageLifetime(), VH_Fight, "VH_Fight");
  Put(0, 16030);
  Press(0);
  EXPECT_EQ(VH_Fight->TargetingItem.ItemId, 16030);
  EXPECT_EQ(VH_Fight->TargetingItem.Key, 100);
  FreeGlobal(&VH_Fight);
}

TEST_F(ShortcutUseTest, APillNotRefusedIsRecordedAndSentWithItsCodeByte) {
  Put(0, 58515);
  Press(0);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{std::string("\x9E\x50\x03\x01", 4) + ItemCode(58515)});
  EXPECT_EQ(mek_HighLevelSkill->Pills[2].ItemId, 58515);
  EXPECT_EQ(mek_HighLevelSkill->Pills[2].Key, 100);
  EXPECT_EQ(Role->Shortcuts[0].ItemId, 0) << "released";
}

TEST_F(ShortcutUseTest, TheAncientWeaponNoticeComesOnceAPress) {
  Put(0, 37111);
  Press(0);
  EXPECT_EQ(TakeNotices().size(), 1u);
  // With the weapon worn and listed, the item is used.
  Role->Equipment[6].ItemId = 18120;
  Role->Equipment[6].Extra = 3;
  StageCtrl->AncientWeapons[4] = {18120, 3};
  Press(0);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(Role->Shortcuts[0].ItemId, 0);
  EXPECT_EQ(TakeRequests().size(), 1u);
}

TEST_F(ShortcutUseTest, TheTooltipComesOnceOnTheFirstFrameAfterMoreThan400Ms) {
  TPaintContext ctx;
  // Never on an empty slot.
  Slot(1).MouseEnter();
  Wait(1000);
  Slot(1).Draw(ctx);
  EXPECT_EQ(ItemInfoForm->ItemNumber, 0);
  Put(0, 30500);
  Slot(0).MouseEnter();
  Wait(400);
  Slot(0).Draw(ctx);
  EXPECT_EQ(ItemInfoForm->ItemNumber, 0) << "400 ms are not enough";
  Wait(1);
  Slot(0).Draw(ctx);
  EXPECT_EQ(ItemInfoForm->ItemNumber, 30500);
  ItemInfoForm->ItemNumber = 0;
  Wait(1000);
  Slot(0).Draw(ctx);
  EXPECT_EQ(ItemInfoForm->ItemNumber, 0) << "once per hover";
  // Leaving and coming back starts a new hover.
  Slot(0).MouseLeave();
  Slot(0).MouseEnter();
  Wait(401);
  Slot(0).Draw(ctx);
  EXPECT_EQ(ItemInfoForm->ItemNumber, 30500);
}

TEST_F(ShortcutUseTest, TheQuantityIsCutToTheMaximumAndZeroOrCancelChangeNothing) {
  Put(0, 30500);
  Put(1, 30500);
  Slot(0).DblClick();
  EXPECT_EQ(Slot(0).QuantityMaximum, 2);
  Slot(0).OnQuantityEntered(false, 1);
  Slot(0).OnQuantityEntered(true, 0);
  EXPECT_EQ(Role->ShortcutSlotCount(30500), 2);
  Slot(0).OnQuantityEntered(true, 9);
  EXPECT_EQ(Role->ShortcutSlotCount(30500), 0);
}

TEST_F(ShortcutUseTest, UsedPages) {
  EXPECT_EQ(FindUsedShortcutPage(2), 1);
  GameSet->ShortcutSlots[(49 * 8 + 3) * 10] = 1;  // page 50, slot 3
  EXPECT_EQ(FindUsedShortcutPage(2), 50);
  EXPECT_EQ(FindUsedShortcutPage(1), 50);
  EXPECT_EQ(FindUsedShortcutPage(3), 1);
}

}  // namespace
