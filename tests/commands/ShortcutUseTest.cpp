// The control bar's shortcut slots: the tooltip after more than 400 ms of
// hover, the quantity of a double click, the used pages, and the right
// press: the gate checks in their order, the cases by item number (one
// table of rows: map, battle, role values, slot -> notice and requests)
// and what happens to a slot whose item is gone.
#include <gtest/gtest.h>

#include <cstring>

#include <functional>
#include <typeinfo>
#include <string>
#include <vector>

#include "CommandTestSupport.h"
#include "battle/model/TVH_Fight.h"
#include "core/Lifetime.h"
#include "games/windows/TableGameWindows.h"
#include "net/Tqo_Commute.h"
#include "scene/TZil_Draw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TCommandPanelState.h"
#include "session/TGameSession.h"
#include "session/Tqo_GameSet.h"
#include "support/ScreenInput.h"
#include "support/TextInputSteps.h"
#include "testkit/WorldTableWriters.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/items/ItemUseWindows.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/pets/TN_DevilForm.h"
#include "windows/lifeskills/Tmek_ExplainForm.h"
#include "windows/events/TRov_ReadBeatifyCard.h"
#include "windows/social/Tux_AirLightForm.h"
#include "windows/social/Tux_GiveFlowerForm.h"
#include "windows/character/Tmek_CutBBInfoForm.h"
#include "windows/controlbar/ShortcutUse.h"
#include "windows/organisations/TDru_ItemForm.h"
#include "windows/crafting/TFal_NormalForm.h"
#include "windows/crafting/TZil_ComChooseForm2.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/items/Tqo_ItemInfoForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/items/Tqo_ItemForm.h"
#include "windows/controlbar/Tqo_ShortCutImage.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/character/Tux_FaceOffForm.h"
#include "world/items/ItemTable.h"
#include "world/items/ItemUseLimits.h"
#include "support/WorldObjectTable.h"
#include "world/objects/TDru_ItemNpcManager.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/characters/Tqo_Man.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/role/Tqo_Role.h"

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
    {45330, 20}, {45228, 20}, {45284, 20}, {45336, 20}, {11178, 20},
    // The rows of windows, prompts and placements, and kind 30.
    {33618, 20}, {37012, 20}, {37125, 20}, {37309, 20}, {40304, 20}, {40386, 35}, {40497, 20}, {40759, 20},
    {40785, 20}, {44232, 20}, {45016, 20}, {45028, 20}, {45029, 20}, {45030, 20}, {45031, 20}, {45233, 35},
    {48009, 20}, {48035, 35}, {48036, 20}, {58006, 20}, {58012, 20}, {58108, 20}, {58256, 20}, {58257, 20},
    {58603, 20}, {59601, 34}, {55001, 34}, {58179, 30}, {58424, 30}, {58372, 30}, {37299, 30}, {58027, 30},
    {58118, 20}, {44097, 20}, {33542, 20}, {64807, 20},
};

// Every advanced tool of these tests is allowed: the third-tier skills and
// level-1 records (level, experience, grade, kind) of the grades the tools
// ask.
void KnowEveryTool() {
  for (TCraftSkill& skill : Role->SecondLifeSkills) skill.Level = 1;
  Role->SecondTierSkills = {};
  const TAdvancedRecord records[] = {{1, 1, 1, 0}, {3, 1, 1, 0}, {1, 2, 1, 0}, {1, 3, 1, 0}, {1, 4, 1, 0},
                                     {0, 5, 1, 0}, {1, 6, 1, 0}, {1, 7, 1, 0}, {1, 8, 1, 0}, {1, 9, 1, 0},
                                     {3, 9, 1, 0}, {0, 10, 1, 0}, {0, 11, 1, 0}};
  for (size_t i = 0; i < std::size(records); ++i) Role->SecondTierSkills[i] = records[i];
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
  std::function<void()> check = [] {};  // further expectations after the press
  // The modal window the row before opened stays open, so it takes the
  // press; otherwise the player closes it first.
  bool whileOpen = false;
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
    if (!Session) CreateGlobal(ProgramLifetime(), Session, "Session");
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
  // One row from a plain world: set up, press slot 0, compare.
  void RunRow(const TRow& row) {
    SCOPED_TRACE(row.name);
    if (!row.whileOpen) CloseModalWindow();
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
    row.check();
    if (VH_Fight) FreeGlobal(&VH_Fight);
  }
  // The right press on slot n at its centre through the window manager,
  // on the bar as the last frame left it.
  void Press(int32_t n) {
    Frame();
    testing_support::PressCentreOf(Slot(n), platform::mbRight);
  }
  // The player closes the modal window a press left open before pressing
  // the bar again: by its close box, a dialog's cancel button or, for the
  // card, a click on it; a button that hides its window once its press has
  // ended is waited for.
  void CloseModalWindow() {
    Frame();
    for (int guard = 0; guard < 4 && MenuHandler->ModalOn && MenuHandler->ModalWindow; ++guard) {
      Tqo_GrBasic& window = *MenuHandler->ModalWindow;
      const Tqo_GrBasic* control = CloseControlOf(window);
      if (!control) {
        ADD_FAILURE() << "no control closes the modal window " << typeid(window).name();
        return;
      }
      testing_support::ClickCentreOf(*control);
      Frame();
      Wait(Tqo_Button::kPressedMs + 1);
      Frame();
    }
    EXPECT_FALSE(MenuHandler->ModalOn);
  }
  static const Tqo_GrBasic* CloseControlOf(Tqo_GrBasic& window) {
    if (&window == TextInputForm) return TextInputForm->CancelButton;
    if (&window == OKCancelForm) return OKCancelForm->CancelButton;
    if (&window == Zil_ComChooseForm2) return Zil_ComChooseForm2->CancelButton;
    if (&window == FaceOffForm) return FaceOffForm->CancelButton;
    if (&window == CutBBInfoForm) return CutBBInfoForm->CancelButton;
    if (&window == ExplainForm) return ExplainForm->FurnaceButton;  // its one button closes it
    if (&window == ReadBeatifyCard) return ReadBeatifyCard;
    for (const Tqo_GrBasic* child : window.Children)
      if (child->Visible && dynamic_cast<const Tqo_CloseButton*>(child)) return child;
    return nullptr;
  }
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
    CloseModalWindow();
    Role->ClearBags();
    Role->Shortcuts = {};
    Role->Conditions = {};
    mek_HighLevelSkill->Pills = {};
    if (c.activePill >= 0) mek_HighLevelSkill->Pills[c.activePill].Active = 1;
    KnowEveryTool();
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


TEST_F(ShortcutUseTest, FurtherCasesAndKinds) {
  const auto battle = [](uint8_t war) {
    return [war] {
      CreateGlobal(StageLifetime(), VH_Fight, "VH_Fight");
      VH_Fight->warKind = war;
      VH_Fight->sideA[0].actionGauge = 35;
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
       .setup = [] { Role->SecondLifeSkills[1].Level = 1; }, .notice = "无此进阶技能 无法使用此工具"},
      {.name = "40420 in the wilds", .item = 40420,
       .setup = [&] { Role->SetProfession(26); Own().SetMapNo(2000); }, .request = std::string("\x94\x04", 2)},
      {.name = "40420 in a town", .item = 40420,
       .setup = [&] { Role->SetProfession(26); Own().SetMapNo(2001); }, .notice = "必须在野外才能使用"},
      {.name = "40420 outside the beggars", .item = 40420, .setup = [&] { Own().SetMapNo(2000); }, .notice = "非丐帮"},
      {.name = "45011 opens the recipes and sends", .item = 45011, .slotKept = false,
       .request = Request("[5F] + uint16 45011 + uint16 7 + uint8 100")},
  };
  for (const TRow& row : rows) RunRow(row);
}

// The prospecting and restoring tools: the list each opens, the used item
// kept by the command panel, the slot released; no prospecting on a ferry.
TEST_F(ShortcutUseTest, ProspectingAndRestoringToolsOpenTheirLists) {
  const struct {
    uint16_t item;
    const char* line;  // the prospecting list's one line (level 1 records); nullptr: a restore tool
  } rows[] = {
      {45201, "日烁石"}, {45208, "星杨木"}, {45317, "巨鳞甲鱼"}, {45330, "拨星草种子"},
      {45228, nullptr}, {45284, nullptr}, {45336, nullptr},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.item);
    Role->ClearBags();
    Role->Shortcuts = {};
    Dru_Form->Close();
    CommandPanelState->UsedItemNumber = 0;
    KnowEveryTool();
    Put(0, row.item);
    TakeNotices();
    Press(0);
    if (row.line) {
      EXPECT_TRUE(Dru_Form->Shown);
      EXPECT_EQ(Dru_Form->Lines, std::vector<std::string>{row.line});
      EXPECT_TRUE(TakeNotices().empty());
    } else {
      EXPECT_FALSE(Dru_Form->Shown);
      EXPECT_EQ(TakeNotices(), std::vector<std::string>{"根据你的等级目前无适合物品可还原"}) << "nothing to restore";
    }
    EXPECT_EQ(CommandPanelState->UsedItemNumber, row.item);
    EXPECT_EQ(CommandPanelState->UsedItemQuality, 100);
    EXPECT_EQ(Role->Shortcuts[0].ItemId, 0);
  }
  Dru_Form->Close();
  Role->ClearBags();
  Role->Shortcuts = {};
  Role->CoachId = 501;
  Put(0, 45201);
  Press(0);
  Role->CoachId = 0;
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"在渡轮上无法探勘"});
  EXPECT_FALSE(Dru_Form->Shown);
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
  VH_Fight->sideA[0].actionGauge = 35;
  Put(0, 16030);
  Press(0);
  EXPECT_EQ(static_cast<uint16_t>(VH_Fight->sideA[0].itemInUse), 16030);
  EXPECT_EQ(VH_Fight->sideA[0].itemKey, 100);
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
  Session->AncientWeapons[4] = {18120, 3};
  Press(0);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(Role->Shortcuts[0].ItemId, 0);
  EXPECT_EQ(TakeRequests().size(), 1u);
}

TEST_F(ShortcutUseTest, TheTooltipComesOnceOnTheFirstFrameAfterMoreThan400Ms) {
  // The mouse moved onto a slot; the next frame tells the slot.
  const auto hover = [&](Tqo_ShortCutImage& over) {
    const TPoint at = testing_support::CentreOf(over);
    testing_support::MoveMouseTo(at.X, at.Y);
    EXPECT_EQ(MenuHandler->HoveredWidget(), &over);
    Frame();
  };
  // Never on an empty slot.
  hover(Slot(1));
  Wait(1000);
  Frame();
  EXPECT_EQ(ItemInfoForm->ItemNumber, 0);
  Put(0, 30500);
  hover(Slot(0));
  Wait(400);
  Frame();
  EXPECT_EQ(ItemInfoForm->ItemNumber, 0) << "400 ms are not enough";
  Wait(1);
  Frame();
  EXPECT_EQ(ItemInfoForm->ItemNumber, 30500);
  ItemInfoForm->ItemNumber = 0;
  Wait(1000);
  Frame();
  EXPECT_EQ(ItemInfoForm->ItemNumber, 0) << "once per hover";
  // Leaving and coming back starts a new hover.
  hover(Slot(1));
  hover(Slot(0));
  Wait(401);
  Frame();
  EXPECT_EQ(ItemInfoForm->ItemNumber, 30500);
}

TEST_F(ShortcutUseTest, TheQuantityIsCutToTheMaximumAndZeroOrCancelChangeNothing) {
  Put(0, 30500);
  Put(1, 30500);
  testing_support::DoubleClickCentreOf(Slot(0));
  EXPECT_EQ(Slot(0).QuantityMaximum, 2);
  Slot(0).OnQuantityEntered(false, 1);
  Slot(0).OnQuantityEntered(true, 0);
  EXPECT_EQ(Role->ShortcutSlotCount(30500), 2);
  Slot(0).OnQuantityEntered(true, 9);
  EXPECT_EQ(Role->ShortcutSlotCount(30500), 0);
}

TEST_F(ShortcutUseTest, TheQuantityOfASpecialItemTakesOnlyTheInstanceOfTheClickedSlot) {
  // Two instances of a special item (different serials) on slots 0 and 1:
  // the double click on slot 1 takes slot 1's instance, not the first entry
  // of the item number.
  InstallInventoryWindowHooks();
  if (!ItemForm) CreateGlobalWindow(ItemForm, "ItemForm", false);
  constexpr uint16_t kSpecial = 11178;
  ASSERT_TRUE(Role->AddItem(kSpecial, 7, 0, 100));
  ASSERT_TRUE(Role->AddItem(kSpecial, 8, 0, 100));
  const int32_t bag = Tqo_Role::BagOfItem(kSpecial);
  for (int32_t i = 0; i < Role->Bags[bag].Length; ++i)
    if (Role->Bags[bag].Slots[i].ItemId == kSpecial) Role->PlaceShortcut(Role->Bags[bag].Slots[i].Extra == 7 ? 0 : 1, bag, i);
  ASSERT_EQ(Role->Shortcuts[0].Extra, 7);
  ASSERT_EQ(Role->Shortcuts[1].Extra, 8);
  testing_support::DoubleClickCentreOf(Slot(1));
  EXPECT_EQ(Slot(1).QuantityMaximum, 1);
  EXPECT_EQ(ItemForm->SelectedItemId, kSpecial);
  EXPECT_EQ(ItemForm->SelectedExtra, 8);
  Slot(1).OnQuantityEntered(true, 5);
  EXPECT_EQ(Role->Shortcuts[0].ItemId, kSpecial) << "the other instance stays";
  EXPECT_EQ(Role->Shortcuts[1].ItemId, 0);
}

TEST_F(ShortcutUseTest, UsedPages) {
  EXPECT_EQ(Tqo_ControlForm::FindShortcutPage(2), 1);
  GameSet->ShortcutSlots[(49 * 8 + 3) * 10] = 1;  // page 50, slot 3
  EXPECT_EQ(Tqo_ControlForm::FindShortcutPage(2), 50);
  EXPECT_EQ(Tqo_ControlForm::FindShortcutPage(1), 50);
}


// The rows that open windows, ask for a text or arm a placement, and the
// farming seeds and ultimate-art items.
TEST_F(ShortcutUseTest, RowsOfWindowsPromptsAndPlacements) {
  const auto battle = [](uint8_t war) {
    return [war] {
      CreateGlobal(StageLifetime(), VH_Fight, "VH_Fight");
      VH_Fight->warKind = war;
      VH_Fight->sideA[0].actionGauge = 35;
    };
  };
  const auto poison = [](uint16_t level) { return [level] { Role->BasicSkills[8].Level = level; }; };
  const auto shown = [](auto*& window) { return window != nullptr && window->Visible; };
  ItemTable[ItemIndexOf(33618)].Bytes[TItemRecord::kRequiredArt] = 0xB1;  // skill 1201
  ItemTable[ItemIndexOf(33618)].Bytes[TItemRecord::kRequiredArt + 1] = 0x04;
  const auto sectBookReady = [] {
    Role->Arts[0] = {0, 150, 0, 1201};
    Role->LifetimeDisciple = 1;
    Role->SectSkillLevel = 100;
    Role->CombatExp = 5000000;
    Role->LearningPoints = 65200;
    Role->MaxSpirit = 0;
    for (size_t b : {5, 7, 12, 13}) Role->BasicSkills[b].Level = 100;
  };
  EnsureItemNpcManager();
  const auto OwnObject = [](uint8_t kind) {
    Dru_ItemNpcManager->Clear();
    AddWorldObjectAt(command_test::kOwnId, kind, 0, 0);
  };
  const TRow rows[] = {
      {.name = "33542 of the own sect", .item = 33542, .setup = [] { Role->SetProfession(27); },
       .request = std::string("\xA3\x01", 2)},
      {.name = "64807 of another sect", .item = 64807, .setup = [] { Role->SetProfession(21); },
       .notice = "此抄本非所属门派的物品"},
      {.name = "33618 without its skill", .item = 33618, .notice = "等级不足"},
      {.name = "33618 at level 200", .item = 33618, .setup = [] { Role->Arts[0] = {0, 200, 0, 1201}; },
       .notice = "等级超过200级"},
      {.name = "33618 outside the sect", .item = 33618, .setup = [] { Role->Arts[0] = {0, 150, 0, 1201}; },
       .notice = "你不是NPC门派终身制人员"},
      {.name = "33618 with spirit short", .item = 33618,
       .setup = [&] { sectBookReady(); Role->MaxSpirit = 10; }, .notice = "神需要全满"},
      {.name = "33618 studied", .item = 33618, .setup = sectBookReady, .slotKept = false,
       .check = [] { EXPECT_EQ(CommandPanelState->UsedItemNumber, 33618); }},
      {.name = "37012 in a battle", .item = 37012, .setup = battle(3)},
      {.name = "37012 asks for its text", .item = 37012, .slotKept = false,
       .check = [] { EXPECT_EQ(Cursor->PendingShortcut, 0); }},
      {.name = "37125 in a battle", .item = 37125, .setup = battle(3), .notice = "战斗中不能使用"},
      {.name = "37125 reads a card", .item = 37125, .slotKept = false,
       .check = [&] { EXPECT_TRUE(shown(ReadBeatifyCard)); }},
      {.name = "37125 while the card is shown: the card takes the press", .item = 37125,
       .check = [] { EXPECT_EQ(MenuHandler->ModalWindow, ReadBeatifyCard); }, .whileOpen = true},
      {.name = "37309 opens kind 3 and asks", .item = 37309, .request = std::string("\x31\xAF\x02", 3),
       .check = [] { ASSERT_TRUE(Fal_NormalForm); EXPECT_EQ(Fal_NormalForm->Kind, 3); }},
      {.name = "37309 on the other connection", .item = 37309, .setup = [] { Commute->UseAlternate = true; },
       .check = [] { Commute->UseAlternate = false; }},
      {.name = "40304 goes to the flower window", .item = 40304, .slotKept = false,
       .check = [] { ASSERT_TRUE(GiveFlowerForm); EXPECT_EQ(GiveFlowerForm->ItemNumber, 40304); }},
      {.name = "40386 is sent", .item = 40386, .request = Request("[8A 0A] + uint16 40386 + uint16 7 + uint8 100")},
      {.name = "40386 again within 5 s", .item = 40386},
      {.name = "40497 goes to the lantern window", .item = 40497, .slotKept = false,
       .check = [] {
         ASSERT_TRUE(AirLightForm);
         EXPECT_EQ(AirLightForm->ItemNumber, 40497);
         EXPECT_TRUE(AirLightForm->Visible);
         EXPECT_EQ(MenuHandler->ModalWindow, AirLightForm);
       }},
      {.name = "40759 with the leader's token", .item = 40759,
       .setup = [] { ASSERT_TRUE(Role->AddItem(40785, 1, 0, 0)); }, .notice = "请先卸下盟主令牌"},
      {.name = "40759 opens the face change", .item = 40759, .slotKept = false,
       .check = [] { ASSERT_TRUE(FaceOffForm); EXPECT_EQ(FaceOffForm->Kind, 1);
                   EXPECT_EQ(MenuHandler->ModalWindow, FaceOffForm); }},
      {.name = "44232 with farmer level 4", .item = 44232, .setup = [] { Role->LifeSkills[8].Level = 4; },
       .notice = "农夫技能等级必须5级以上"},
      {.name = "44232 outside an organisation", .item = 44232, .setup = [] { Role->LifeSkills[8].Level = 5; },
       .notice = "你不是组织成员"},
      {.name = "44232 with a pumpkin standing", .item = 44232,
       .setup = [&] { Role->LifeSkills[8].Level = 5; Role->SetOrgId(3); OwnObject(2); },
       .notice = "只能同时种一株南瓜"},
      {.name = "44232 arms the placement", .item = 44232,
       .setup = [] {
         Dru_ItemNpcManager->Clear();
         AddWorldObjectAt(command_test::kOwnId, 5, 0, 0);
       },
       .check = [] { EXPECT_EQ(Cursor->Kind, 54); EXPECT_EQ(CommandPanelState->UsedItemNumber, 44232); }},
      {.name = "45016 with poison 19", .item = 45016, .setup = poison(19), .notice = "基本毒术需达20级以上"},
      {.name = "45016 opens the materials", .item = 45016, .setup = poison(20),
       .check = [] { ASSERT_TRUE(Dru_ItemForm); EXPECT_EQ(Dru_ItemForm->Kind, 2); EXPECT_TRUE(Dru_ItemForm->Visible); }},
      {.name = "45028 in a mini-game scene", .item = 45028, .setup = [] { SceneCtrl->SceneMode = 1; },
       .notice = "此地不能生火", .check = [] { SceneCtrl->SceneMode = 0; }},
      {.name = "45028 with a campfire burning", .item = 45028, .setup = [&] { OwnObject(1); },
       .notice = "你已经有一个营火堆"},
      {.name = "45028 arms the campfire", .item = 45028, .setup = [] { Dru_ItemNpcManager->Clear(); },
       .notice = "找个好地方，起个火烤肉去罗", .check = [] { EXPECT_EQ(Cursor->Kind, 51); }},
      {.name = "45029 with a campfire burning", .item = 45029, .setup = [&] { OwnObject(1); },
       .notice = "放置营火堆上即可烤肉"},
      {.name = "45030 with poison 19", .item = 45030, .setup = poison(19), .notice = "基毒等级未达二十级，不能饲养小鬼"},
      {.name = "45030 asks the ghost's name", .item = 45030, .setup = poison(20),
       .check = [] { ASSERT_TRUE(DevilForm); EXPECT_TRUE(TextInputForm->Visible); }},
      {.name = "45031 with poison 59", .item = 45031, .setup = poison(59), .notice = "基毒等级未达六十级，不能使用蛊毒钵"},
      {.name = "45233 arms the repair pick", .item = 45233, .setup = [] { KnowEveryTool(); },
       .slotKept = false, .check = [] { EXPECT_EQ(Cursor->Kind, 6); EXPECT_EQ(CommandPanelState->UsedItemNumber, 45233); }},
      {.name = "48009 off a boat", .item = 48009, .notice = "在船上是船长才能使用"},
      {.name = "48035 for a non-merchant", .item = 48035, .notice = "使用条件不符"},
      {.name = "48036 asks the hunted name", .item = 48036,
       .check = [] { EXPECT_EQ(CommandForm->HuntItemId, 48036); EXPECT_EQ(CommandForm->HuntItemKey, 100); }},
      {.name = "58006 opens the rewards", .item = 58006,
       .check = [] { ASSERT_TRUE(Dru_Bonus); EXPECT_EQ(Dru_Bonus->Mode, 5); }},
      {.name = "58006 while they are open: the dialog takes the press", .item = 58006,
       .setup = [] { if (Dru_Bonus) Dru_Bonus->Mode = 6; },
       .check = [] {
         ASSERT_TRUE(Dru_Bonus);
         EXPECT_EQ(Dru_Bonus->Mode, 6) << "not opened again";
         EXPECT_EQ(MenuHandler->ModalWindow, Dru_Bonus);
       },
       .whileOpen = true},
      {.name = "58012 opens costume 1", .item = 58012,
       .check = [] {
         ASSERT_TRUE(CutBBInfoForm);
         EXPECT_EQ(CutBBInfoForm->ListNumber, 1);
         EXPECT_EQ(CutBBInfoForm->Target, Tmek_CutBBInfoForm::kOwnCharacter);
         EXPECT_EQ(MenuHandler->ModalWindow, CutBBInfoForm);
       }},
      {.name = "58108 takes a wish of 32 bytes", .item = 58108,
       .check = [] { EXPECT_EQ(TextInputForm->Editor->MaxLength, 32); }},
      {.name = "58256 explains", .item = 58256, .slotKept = false, .check = [&] { EXPECT_TRUE(shown(ExplainForm)); }},
      {.name = "58257 without trade", .item = 58257, .notice = "商道等级不足"},
      {.name = "58603 outside a battle", .item = 58603, .notice = "非战斗中,无法使用"},
      {.name = "58603 in a sect contest", .item = 58603, .setup = battle(10), .notice = "门派比武,无法使用"},
      {.name = "58603 with little inner power", .item = 58603, .setup = battle(3), .notice = "内力不足"},
      {.name = "58603 with little killing spirit", .item = 58603,
       .setup = [&] { battle(3)(); VH_Fight->sideA[0].energy = 250; Role->KillingSpirit = 9999; }, .notice = "杀气不足"},
      {.name = "58603 is used", .item = 58603,
       .setup = [&] { battle(3)(); VH_Fight->sideA[0].energy = 250; Role->KillingSpirit = 10000; }, .slotKept = false,
       .check = [] { EXPECT_EQ(VH_Fight->puppetEffect, 58603); }},
      {.name = "59601 without farming", .item = 59601,
       .setup = [] {
         for (TAdvancedRecord& r : Role->SecondTierSkills)
           if (r.Kind == 9) r = {};  // the tools' records hold farming
       },
       .notice = "此进阶技能等级不足 无法种植"},
      {.name = "59601 with farming", .item = 59601, .setup = [] { Role->SecondTierSkills[3] = {1, 9, 1, 0}; },
       .slotKept = false, .check = [] { EXPECT_EQ(mek_HighLevelSkill->State, 2); }},
      {.name = "55001 is a seed", .item = 55001, .slotKept = false},
  };
  for (const TRow& row : rows) RunRow(row);
}

TEST_F(ShortcutUseTest, TheFireworkTextAndItsCancel) {
  Put(0, 37012);
  Press(0);
  ASSERT_EQ(Cursor->PendingShortcut, 0);
  EXPECT_EQ(Role->Shortcuts[0].ItemId, 0);
  CommandForm->OnFireworkText(false, "");
  EXPECT_EQ(Role->Shortcuts[0].ItemId, 37012) << "back on its slot";
  EXPECT_EQ(Role->Shortcuts[0].Key, 200);
  CommandForm->OnFireworkText(true, "新年快乐");
  EXPECT_EQ(CommandForm->FireworkText, "新年快乐");
}

TEST_F(ShortcutUseTest, TheHuntOrderSendsTheHuntedPlayerWithTheOrderItem) {
  AddMan(7001, 10, 10, "Ann");
  Put(0, 48036);
  Press(0);
  TakeRequests();
  CommandForm->OnHuntTargetName(true, "Nobody");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"Nobody不在线上..."});
  EXPECT_TRUE(TakeRequests().empty());
  CommandForm->OnHuntTargetName(true, "Ann");
  EXPECT_EQ(CommandForm->HuntTargetId, 7001);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[9E 57 59 1B 00 00 A4 BB 07 00 64]")});
}

TEST_F(ShortcutUseTest, TheCampfireNeedsOpenGroundAndACloseEnoughPoint) {
  CreateGlobal(StageLifetime(), Zil_Draw, "Zil_Draw");
  EnsureItemNpcManager();
  Zil_Draw->Width = 100;
  Zil_Draw->Height = 100;
  Own().SetX(800);
  Own().SetY(800);
  // The click lands in walk cell (50, 50).
  const TPoint click{808, 808};
  struct Case {
    const char* name;
    int32_t blockedRow;  // the walk row blocked in column 50; -1 none
    TPoint own;
    const char* notice;
  } cases[] = {
      {"open ground", -1, {800, 800}, nullptr},
      {"two rows above", 48, {800, 800}, "此地不能生火"},
      {"three rows below", 53, {800, 800}, "此地不能生火"},
      {"four rows below is not looked at", 54, {800, 800}, nullptr},
      {"far in x only", -1, {650, 800}, nullptr},
      {"far in both", -1, {650, 650}, "距离太远"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int32_t row = 45; row < 56; ++row) Zil_Draw->SetWalkCell(808, row * 16, row == c.blockedRow);
    Own().SetX(c.own.X);
    Own().SetY(c.own.Y);
    Put(0, 45028);
    Press(0);
    ASSERT_EQ(Cursor->Kind, 51);
    TakeNotices();
    TakeRequests();
    PressGroundAtMapPoint(click);
    const std::vector<std::string> notices = TakeNotices();
    if (c.notice) {
      EXPECT_EQ(notices, std::vector<std::string>{c.notice});
      EXPECT_TRUE(TakeRequests().empty());
    } else {
      EXPECT_TRUE(notices.empty());
      EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[98 10 28 03 28 03]")});
    }
    EXPECT_EQ(Cursor->Kind, 0);
    Role->ClearBags();
    Role->Shortcuts = {};
  }
}

TEST_F(ShortcutUseTest, APumpkinFromASlotIsPlantedOnceTheSlotClearedAndTheCursorReset) {
  CreateGlobal(StageLifetime(), Zil_Draw, "Zil_Draw");
  Zil_Draw->Width = 100;
  Zil_Draw->Height = 100;
  for (int32_t row = 45; row < 56; ++row) Zil_Draw->SetWalkCell(808, row * 16, false);
  Own().SetX(800);
  Own().SetY(800);
  Role->LifeSkills[8].Level = 5;
  Role->SetOrgId(3);
  Put(2, 44232);
  Press(2);
  ASSERT_EQ(Cursor->Kind, 54);
  EXPECT_EQ(Cursor->PendingShortcut, 2) << "the slot is remembered for the placing";
  EXPECT_EQ(Role->Shortcuts[2].ItemId, 44232) << "the seed stays on its slot until it is planted";
  TakeNotices();
  TakeRequests();
  PressGroundAtMapPoint({808, 808});
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[98 5A 28 03 28 03]")});
  EXPECT_EQ(Role->Shortcuts[2].ItemId, 0);
  EXPECT_EQ(Cursor->Kind, 0);
  EXPECT_FALSE(Cursor->ClickHandlerArmed());
}

TEST_F(ShortcutUseTest, KindThirtyItems) {
  const auto battle = [](uint8_t war) {
    return [war] {
      CreateGlobal(StageLifetime(), VH_Fight, "VH_Fight");
      VH_Fight->warKind = war;
      VH_Fight->sideA[0].actionGauge = 35;
    };
  };
  const auto qualified = [] {
    Role->SetProfession(36);
    Role->Arts[1] = {0, 50, 0, 3616};
  };
  // Headquarters map 9606 is safe from grid row 149.
  const auto safe = [this](uint8_t row) {
    Own().SetMapNo(9606);
    VH_Fight->sideA[0].cellY = row;
  };
  const TRow rows[] = {
      {.name = "58179 not qualified", .item = 58179, .setup = battle(3), .notice = "资格不符,无法使用"},
      {.name = "58179 in a safe zone", .item = 58179,
       .setup = [&] { battle(5)(); safe(149); qualified(); }, .notice = "安全区内无法使用寒冰生死符"},
      {.name = "58027 in a safe zone", .item = 58027, .setup = [&] { battle(5)(); safe(149); },
       .notice = "安全区内无法使用蛊雷"},
      {.name = "58027 a row before the safe zone is aimed", .item = 58027, .setup = [&] { battle(5)(); safe(148); },
       .check = [] { EXPECT_EQ(static_cast<uint16_t>(VH_Fight->sideA[0].itemInUse), 58027); }},
      {.name = "58179 while the items are locked", .item = 58179,
       .setup = [&] { battle(3)(); VH_Fight->ItemLock = 1; qualified(); }},
      {.name = "58179 is aimed", .item = 58179, .setup = [&] { battle(3)(); qualified(); },
       .check = [] { EXPECT_EQ(static_cast<uint16_t>(VH_Fight->sideA[0].itemInUse), 58179); EXPECT_EQ(Cursor->PendingShortcut, 0); }},
      {.name = "58424 is used with its effect", .item = 58424, .slotKept = false,
       .check = [] { ASSERT_TRUE(MapCtrl); EXPECT_GT(MapCtrl->FlashCounter, 0); }},
      {.name = "58372 without a buff is used", .item = 58372, .slotKept = false},
      {.name = "58372 with a buff asks first", .item = 58372,
       .setup = [] { mek_HighLevelSkill->BuffActive = 1; mek_HighLevelSkill->BuffName = "神力"; }, .slotKept = false,
       .check = [] {
         EXPECT_TRUE(OKCancelForm->AnswerCallback);
         mek_HighLevelSkill->BuffActive = 0;
       }},
      {.name = "37299 once", .item = 37299, .slotKept = false},
      {.name = "37299 twice", .item = 37299, .notice = "天命锤效果仍在"},
  };
  for (const TRow& row : rows) RunRow(row);
}

TEST_F(ShortcutUseTest, UseLimitsOfPacksAndEffectCaps) {
  Role->CombatExp = 4999999;
  EXPECT_FALSE(CheckItemUseLimits(28316, 0, 0));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"未达使用之实战上限"});
  Role->CombatExp = 20000001;
  EXPECT_FALSE(CheckItemUseLimits(28315, 0, 0));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"已超过使用之实战上限"});
  Session->OnlineCounter = 479999;
  EXPECT_FALSE(CheckItemUseLimits(48044, 0, 0));
  Session->OnlineCounter = 480000;
  Role->UseCounts[1] = 799;
  EXPECT_TRUE(CheckItemUseLimits(48048, 0, 0));
  Role->UseCounts[1] = 800;
  EXPECT_FALSE(CheckItemUseLimits(48044, 0, 0));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"该效果已达上限"});
  EXPECT_FALSE(CheckItemUseLimits(48079, 0, 0)) << "beyond the seven caps";
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_FALSE(CheckItemUseLimits(12345, 0, 0));
  // Money, organisation, the elixir scroll once, the rename prompt.
  Role->Money = 5800001;
  EXPECT_FALSE(CheckItemUseLimits(37321, 0, 0));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"身上金钱空间不足。不可使用"});
  EXPECT_FALSE(CheckItemUseLimits(64819, 0, 0));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"没有组织不能使用"});
  EXPECT_TRUE(CheckItemUseLimits(37339, 7, 100));
  EXPECT_EQ(mek_HighLevelSkill->Pills[13].ItemId, 37339);
  mek_HighLevelSkill->Pills[13].Active = 1;
  EXPECT_FALSE(CheckItemUseLimits(37339, 7, 100));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"无极武卷使用中..."});
  EXPECT_FALSE(CheckItemUseLimits(37750, 0, 0));
  EXPECT_TRUE(TextInputForm->Visible);
  TakeRequests();
  testing_support::AnswerTextInput(*TextInputForm, true, "新名");
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{std::string("\x31\x3B\x76\x93") + "新名"});
  TextInputForm->Visible = false;
}

TEST_F(ShortcutUseTest, ThePlaceScrollTheTeleportAndTheAttributesRememberTheirItem) {
  Put(0, 58118);
  Press(0);
  EXPECT_EQ(ControlForm->RememberedItem, 58118);
  ControlForm->RememberedItem = 0;
  CloseModalWindow();  // the place list
  Role->Equipment[6].ItemId = 18120;
  Put(1, 44097);
  Press(1);
  EXPECT_EQ(ControlForm->RememberedItem, 44097);
  ControlForm->RememberedItem = 0;
  CloseModalWindow();  // what the right press opened
  testing_support::DoubleClickCentreOf(Slot(1));
  EXPECT_EQ(ControlForm->RememberedItem, 44097);
}

TEST_F(ShortcutUseTest, TheSharkRoomsMemberWindowHoldsTheBar) {
  Put(0, 48040);
  CreateGlobalWindow(SmallMenu, "SmallMenu", true);
  Press(0);
  EXPECT_EQ(Role->Shortcuts[0].ItemId, 48040);
  EXPECT_TRUE(TakeRequests().empty());
  ControlForm->OnShortcutDrop(&Slot(0), nullptr);
  EXPECT_EQ(Role->Shortcuts[0].ItemId, 48040) << "a drop on nothing keeps the slot";
  SmallMenu->SetVisible(false);
  Press(0);
  EXPECT_EQ(Role->Shortcuts[0].ItemId, 0);
}

TEST(WorkSkillEntries, TierAndEntry) {
  EXPECT_EQ(Tmek_HighLevelSkill::WorkTier(29), 6);
  EXPECT_EQ(Tmek_HighLevelSkill::WorkTier(30), 7);
  EXPECT_EQ(Tmek_HighLevelSkill::WorkTier(95), 28);
  EXPECT_EQ(Tmek_HighLevelSkill::WorkTier(96), 29);
  EXPECT_EQ(Tmek_HighLevelSkill::WorkTier(100), 30);
}

}  // namespace

namespace {

TEST_F(ShortcutUseTest, TheGateAsksTheItemRulesAndRefusesAFullStomach) {
  TItemRecord& food = ItemTable[ItemIndexOf(30500)];
  const int32_t effects[] = {40, 0, 52, 30};
  std::memcpy(food.Bytes + TItemRecord::kEffect1Type, effects, sizeof effects);
  Role->Satiety = 71;
  Put(0, 30500);
  Press(0);
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"饱食度太高，无法食用", "使用条件不符"}));
  EXPECT_TRUE(TakeRequests().empty());
}

}  // namespace
