// The control bar's shortcut slots: the tooltip after more than 400 ms of
// hover, the quantity of a double click, the used pages, and the right
// press: the gate checks in their order, the cases by item number (one
// table of rows: map, battle, role values, slot -> notice and requests)
// and what happens to a slot whose item is gone.
#include <gtest/gtest.h>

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
#include "windows/ShortcutUse.h"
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
    {57001, 34}, {58098, 35}, {58514, 20}, {58515, 20}, {63585, 20}, {30500, 20},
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
