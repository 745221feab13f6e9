// The skill-point allocation window: the item types, opening and the cap
// request, the list (types 9 and 10 only their arts), the cap lookup, the
// refusals and the input maximum of a click, the amount's answer, the
// give-up question and the allocation request, the battle at sending, the
// close, scrolling and painting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ScreenInput.h"
#include "battle/model/TVH_Fight.h"
#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "platform/Input.h"
#include "scene/Tqo_SceneCtrl.h"
#include "support/TextInputSteps.h"
#include "testkit/SkillTables.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/arts/Trov_DrillWugon.h"
#include "world/arts/LBW_KFManager.h"
#include "world/role/Tqo_Role.h"

namespace point_allocation_test {

using W = Trov_DrillWugon;

// The first three are barred for castrated characters.
constexpr uint16_t kArtA = 1001;  // accepted by type 10
constexpr uint16_t kArtB = 1040;  // accepted by type 9
constexpr uint16_t kArtC = 2202;  // accepted by types 9 and 10
constexpr uint16_t kArtD = 3000;  // accepted by neither

class PointAllocation : public command_test::CommandWorld {
 protected:
  PointAllocation() {
    std::vector<testkit::SkillNameSpec> names;
    for (uint16_t id : {kArtA, kArtB, kArtC, kArtD}) names.push_back({id, "武" + std::to_string(id)});
    CreateGlobal(ProgramLifetime(), KFManager, "KFManager");
    KFManager->LoadNameTable(testkit::EncodeSkillNames(names));
    Learn({{kArtA, 100, 500}, {kArtB, 150, 900}, {kArtC, 192, 1000}});
  }

  struct Art {
    uint16_t id, level;
    int32_t proficiency;
  };
  static void Learn(std::initializer_list<Art> arts) {
    Role->Arts = {};
    size_t i = 0;
    for (const Art& a : arts) Role->Arts[i++] = {0, a.level, a.proficiency, a.id};
  }

  // The window as the item use opens it, the cap request taken.
  W& Open(int32_t type, std::vector<TSkillPointCap> caps = {}) {
    W& w = GlobalWindowOnce(rov_DrillWugon, "rov_DrillWugon");
    w.Open(type);
    w.FillSkills();
    EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Request("[31 10]")}));
    w.SetCaps(caps);
    return w;
  }
  // Caps far above every art of the tests.
  static std::vector<TSkillPointCap> OpenCaps() {
    return {{kArtA, 300, 10000000}, {kArtB, 300, 10000000}, {kArtC, 300, 10000000}, {kArtD, 300, 10000000}};
  }
  static TPoint RowPoint(int32_t row) {
    return {W::kLeft + W::kRowLeft + 20, W::kTop + W::kRowTop + W::kRowPitch * row + 5};
  }
  static void ClickRow(int32_t row) {
    const TPoint p = RowPoint(row);
    testing_support::ClickAt(p.X, p.Y);
  }
  // Picks the row and answers the amount dialog with OK and the amount.
  static void Allot(int32_t row, int32_t amount) {
    ClickRow(row);
    ASSERT_FALSE(rov_DrillWugon->Visible) << "the window hides while the amount is asked";
    testing_support::AnswerTextInput(*TextInputForm, true, std::to_string(amount));
  }
  std::string LastNotice() {
    const std::vector<std::string> n = TakeNotices();
    return n.empty() ? std::string() : n.back();
  }
};

// --- Types, creation and opening ---------------------------------------------------------------------

TEST_F(PointAllocation, TheElevenItemsAndTheirTypes) {
  const uint16_t items[] = {58495, 63554, 63576, 28285, 28286, 28287, 28288, 28309, 28344, 37849, 28348};
  const int32_t pools[] = {10000, 2500000, 400000, 50000, 500000, 2000000, 5000000, 500000, 6500, 2000000, 5000000};
  const int subCodes[] = {0x0E, 0x5C, 0x5E, 0x9E, 0x9F, 0xA0, 0xA1, 0xA7, 0xC4, 0xC6, 0xC7};
  const int lengths[] = {5, 7, 6, 5, 6, 7, 7, 6, 4, 7, 7};
  for (int32_t type = 0; type < W::kTypes; ++type) {
    SCOPED_TRACE(type);
    EXPECT_EQ(PointItemTypeOfItem(items[type]), type);
    const TPointItemType* t = PointItemTypeOf(type);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Pool, pools[type]);
    EXPECT_EQ(t->SubCode, subCodes[type]);
    EXPECT_EQ(t->InputLength, lengths[type]);
    EXPECT_EQ(t->PointsWidth, type == 0 ? 2 : 4);
  }
  EXPECT_EQ(PointItemTypeOfItem(58494), -1);
  EXPECT_EQ(PointItemTypeOf(11), nullptr);
  EXPECT_EQ(PointItemTypeOf(-1), nullptr);
  EXPECT_STREQ(PointItemTypeOf(0)->SendNotice, "使用「武技天书(满)」");
  EXPECT_STREQ(PointItemTypeOf(8)->Title, "使用「独尊周天丹」");
}

TEST_F(PointAllocation, CreateLaysOutTheWindowWithNothingPickedOrStored) {
  W& w = GlobalWindowOnce(rov_DrillWugon, "rov_DrillWugon");
  EXPECT_EQ(w.Left, 230);
  EXPECT_EQ(w.Top, 85);
  EXPECT_EQ(w.Width, 290);
  EXPECT_EQ(w.Height, 300);
  EXPECT_EQ(w.SelectedRow, -1);
  EXPECT_EQ(w.TopRow, 0);
  EXPECT_EQ(w.CloseBox->Left, 337);
  EXPECT_EQ(w.UpButton->Left, 344);
  EXPECT_EQ(w.DownButton->Top, 300 - 32);
  EXPECT_EQ(w.Thumb->Left, 345);
  EXPECT_EQ(w.Thumb->MinPos, 78);
  EXPECT_EQ(w.Thumb->MaxPos, 250);
  ASSERT_NE(w.ConfirmButton, nullptr);
  EXPECT_EQ(w.ConfirmButton->Left, 290);
  EXPECT_EQ(w.ConfirmButton->Top, 260);
  for (const TSkillPointCap& c : w.Caps) EXPECT_EQ(c.SkillId, 0);
  for (const TPointAllocation& a : w.Allocations) EXPECT_EQ(a.SkillId, 0);
}

TEST_F(PointAllocation, OpenSetsThePoolAndAsksForTheCapsATypeAboveTenIsIgnored) {
  W& w = GlobalWindowOnce(rov_DrillWugon, "rov_DrillWugon");
  w.Open(5);
  EXPECT_EQ(w.ItemType, 5);
  EXPECT_EQ(w.Remaining, 2000000);
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Request("[31 10]")}));
  w.Open(11);
  w.Open(-1);
  EXPECT_EQ(w.ItemType, 5);
  EXPECT_EQ(w.Remaining, 2000000);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(PointAllocation, FillSkillsListsEveryArtInSlotOrderAndMakesTheWindowModal) {
  Role->Arts = {};
  Role->Arts[4] = {0, 40, 900, kArtD};
  Role->Arts[9] = {0, 12, 5, kArtA};
  W& w = Open(0);
  EXPECT_EQ(w.SkillIds, (std::vector<uint16_t>{kArtD, kArtA}));
  EXPECT_EQ(w.Levels, (std::vector<uint16_t>{40, 12}));
  EXPECT_EQ(w.Proficiencies, (std::vector<int32_t>{900, 5}));
  EXPECT_EQ(w.Names, (std::vector<std::string>{"武3000", "武1001"}));
  EXPECT_EQ(w.RowCount, 2);
  EXPECT_EQ(w.ShownCount, 2);
  EXPECT_EQ(w.ThumbStep, 222);
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(MenuHandler->FocusWidget, &w);
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
}

TEST_F(PointAllocation, TypesNineAndTenListOnlyTheirArts) {
  // Every art of type 9's list, one of neither, one of type 10 only.
  const uint16_t hundred[] = {1040, 1107, 1209, 1210, 1521, 1909, 2202, 2309, 2605, 2618,
                              2620, 3205, 3308, 3607, 3800, 3843, 3869, 3874, 3898};
  Role->Arts = {};
  size_t slot = 0;
  Role->Arts[slot++] = {0, 10, 0, kArtD};
  Role->Arts[slot++] = {0, 10, 0, kArtA};
  for (uint16_t id : hundred) Role->Arts[slot++] = {0, 10, 0, id};
  W& w = Open(9);
  EXPECT_EQ(w.SkillIds, std::vector<uint16_t>(std::begin(hundred), std::end(hundred)));
  EXPECT_EQ(w.RowCount, 19);
  FreeGlobal(&rov_DrillWugon);
  // Type 10: only 1001, 2202 and 3843 of these.
  W& inner = Open(10);
  EXPECT_EQ(inner.SkillIds, (std::vector<uint16_t>{kArtA, 2202, 3843}));
  FreeGlobal(&rov_DrillWugon);
  // Types 0 to 8 list everything.
  EXPECT_EQ(Open(8).RowCount, 21);
}

// --- Caps --------------------------------------------------------------------------------------------

TEST_F(PointAllocation, FindCapTakesTheFirstEntryOfTheArt) {
  W& w = Open(1, {{kArtA, 193, 5000}, {kArtB, 120, 7}, {kArtA, 250, 9}});
  struct Case {
    uint16_t skill, level;
    int32_t proficiency;
    bool oneBelow;
  } cases[] = {
      {kArtA, 192, 5000, true},  {kArtA, 100, 5000, false}, {kArtA, 193, -1, false}, {kArtA, 194, -1, false},
      {kArtB, 119, 7, true},     {kArtB, 120, -1, false},   {kArtD, 1, -1, false},   {0, 0, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.skill) + " at " + std::to_string(c.level));
    const W::TCapLookup cap = w.FindCap(c.skill, c.level);
    EXPECT_EQ(cap.Proficiency, c.proficiency);
    EXPECT_EQ(cap.OneBelow, c.oneBelow);
  }
}

TEST_F(PointAllocation, SetCapsKeepsFiftyAndClearsWhatALaterAnswerLacks) {
  W& w = Open(1);
  std::vector<TSkillPointCap> many;
  for (uint16_t i = 1; i <= 60; ++i) many.push_back({i, static_cast<uint16_t>(i + 1), i * 10});
  w.SetCaps(many);
  EXPECT_EQ(w.Caps[49].SkillId, 50);
  EXPECT_EQ(w.Caps[49].Proficiency, 500);
  EXPECT_EQ(w.FindCap(51, 1).Proficiency, -1) << "past fifty records";
  w.SetCaps(std::vector<TSkillPointCap>{{7, 9, 1}});
  EXPECT_EQ(w.Caps[0].SkillId, 7);
  EXPECT_EQ(w.Caps[1].SkillId, 0);
  EXPECT_EQ(w.FindCap(2, 1).Proficiency, -1);
}

// --- A click -----------------------------------------------------------------------------------------

TEST_F(PointAllocation, TheRefusalsOfAClick) {
  struct Case {
    const char* label;
    void (*set)();
    const char* notice;
    int32_t selected;  // SelectedRow afterwards
  } cases[] = {
      {"battle", [] { SceneCtrl->SceneMode = Tqo_SceneCtrl::kBattleMode; }, "战斗中不得执行本指令", -1},
      {"unconscious", [] { Role->Conditions[Tqo_Role::kComaCondition] = 31; }, "昏迷中......", -1},
      {"castrated, a barred art", [] { Role->Castrated = 1; }, "自宫者不能再自修此武功", 0},
      {"no points left", [] { rov_DrillWugon->Remaining = 0; }, "已无剩余点数！", 0},
      {"no cap entry", [] { rov_DrillWugon->SetCaps(std::vector<TSkillPointCap>{{kArtB, 300, 1}}); },
       "该武功等级已达上限..", 0},
      {"at the cap level", [] { rov_DrillWugon->SetCaps(std::vector<TSkillPointCap>{{kArtA, 100, 99999}}); },
       "该武功等级已达上限..", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    W& w = Open(1, OpenCaps());
    w.SelectedRow = 2;
    c.set();
    ClickRow(0);
    EXPECT_EQ(LastNotice(), c.notice);
    EXPECT_EQ(w.SelectedRow, c.selected);
    EXPECT_FALSE(TextInputForm->Visible);
    EXPECT_TRUE(w.Visible);
    SceneCtrl->SceneMode = 0;
    Role->Conditions[Tqo_Role::kComaCondition] = 0;
    Role->Castrated = 0;
    FreeGlobal(&rov_DrillWugon);
  }
  // Thirty is not unconscious yet; a castrated character may take an art
  // that is not barred.
  Role->Conditions[Tqo_Role::kComaCondition] = 30;
  Role->Castrated = 1;
  Learn({{kArtD, 100, 0}});
  Open(1, OpenCaps());
  ClickRow(0);
  EXPECT_TRUE(TextInputForm->Visible);
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(PointAllocation, AClickBesideTheRowsOnlyClearsThePick) {
  W& w = Open(1, OpenCaps());
  w.SelectedRow = 1;
  testing_support::ClickAt(W::kLeft + W::kRowRight + 1, RowPoint(0).Y);
  ClickRow(3);  // below the three rows
  EXPECT_EQ(w.SelectedRow, -1);
  EXPECT_FALSE(TextInputForm->Visible);
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(PointAllocation, AClickHidesTheWindowAndAsksForTheAmount) {
  W& w = Open(1, OpenCaps());
  ClickRow(1);
  EXPECT_EQ(w.SelectedRow, 1);
  EXPECT_FALSE(w.Visible);
  EXPECT_TRUE(TextInputForm->Visible);
  EXPECT_EQ(TextInputForm->Prompt, "    请输入熟练度    可输入点数:0..2500000");
  EXPECT_EQ(TextInputForm->Editor->MaxLength, 7);
  EXPECT_EQ(w.InputMax, 2500000);
  TextInputForm->Cancel();
  FreeGlobal(&rov_DrillWugon);
  W& skill = Open(0, OpenCaps());
  ClickRow(0);
  EXPECT_EQ(TextInputForm->Prompt, "    请输入武技值    可输入点数:0..10000");
  EXPECT_EQ(TextInputForm->Editor->MaxLength, 5);
  EXPECT_EQ(skill.InputMax, 10000);
}

TEST_F(PointAllocation, TheInputMaximumNearTheCap) {
  struct Case {
    const char* label;
    int32_t type;
    uint16_t level, capLevel;
    int32_t capProficiency, proficiency, remaining, inputMax;
  } cases[] = {
      {"type 0, one below from 192", 0, 192, 193, 5000, 1000, 10000, 41},
      {"type 1, one below from 195", 1, 195, 196, 80000, 79000, 2500000, 1001},
      {"type 0, same art", 0, 195, 196, 80000, 79000, 10000, 11},
      {"type 8, held to the pool", 8, 195, 196, 80000, 1000, 6500, 6500},
      {"type 8, one below", 8, 195, 196, 80000, 79000, 6500, 1001},
      {"type 9 keeps the pool", 9, 195, 196, 80000, 79000, 2000000, 2000000},
      {"type 10 keeps the pool", 10, 195, 196, 80000, 79000, 5000000, 5000000},
      {"two levels below", 1, 194, 196, 80000, 79000, 2500000, 2500000},
      {"below level 190", 1, 189, 190, 80000, 79000, 2500000, 2500000},
      {"proficiency past the cap", 1, 195, 196, 80000, 90000, 2500000, 0},
      {"type 0, proficiency past the cap", 0, 195, 196, 80000, 90100, 10000, 0},
      {"type 0 at the cap exactly", 0, 195, 196, 80000, 80000, 10000, 1},
      {"cap proficiency at the 32-bit end", 1, 195, 196, 2147483647, -2147483647 - 1, 2500000, 2500000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Learn({{kArtC, c.level, c.proficiency}});
    W& w = Open(c.type, {{kArtC, c.capLevel, c.capProficiency}});
    w.Remaining = c.remaining;
    ClickRow(0);
    EXPECT_EQ(w.InputMax, c.inputMax);
    EXPECT_LE(w.InputMax, w.Remaining);
    EXPECT_FALSE(w.Visible) << "the amount is asked";
    EXPECT_EQ(TextInputForm->Prompt.substr(TextInputForm->Prompt.rfind("..") + 2), std::to_string(c.inputMax));
    TextInputForm->Cancel();
    FreeGlobal(&rov_DrillWugon);
  }
}

TEST_F(PointAllocation, TheLevelRuleReadsTheSkillSlotsNotTheRow) {
  Learn({{kArtC, 195, 79000}});
  W& w = Open(1, {{kArtC, 196, 80000}});
  // The slot falls below 190 while the row still shows 195.
  Role->Arts[0].Level = 100;
  ClickRow(0);
  EXPECT_EQ(w.InputMax, 2500000);
}

// --- The amount --------------------------------------------------------------------------------------

TEST_F(PointAllocation, AValidAmountIsAllocatedToTheRow) {
  W& w = Open(3, OpenCaps());
  Allot(1, 1234);
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(TextInputForm->Editor->MaxLength, 16);
  EXPECT_EQ(w.Allocations[1].SkillId, kArtB);
  EXPECT_EQ(w.Allocations[1].Points, 1234);
  EXPECT_EQ(w.Remaining, 50000 - 1234);
  EXPECT_TRUE(TakeNotices().empty());
  // The whole rest, to another row.
  Allot(2, 50000 - 1234);
  EXPECT_EQ(w.Remaining, 0);
  EXPECT_EQ(w.Allocations[2].Points, 50000 - 1234);
}

TEST_F(PointAllocation, AnAmountOutsideOneToTheMaximumIsRefused) {
  W& w = Open(8, OpenCaps());
  for (const char* typed : {"0", "6501", "", "99999999999"}) {
    SCOPED_TRACE(typed);
    ClickRow(0);
    testing_support::AnswerTextInput(*TextInputForm, true, typed);
    EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"请输入正确数量"}));
    EXPECT_TRUE(w.Visible);
    EXPECT_EQ(w.Allocations[0].Points, 0);
    EXPECT_EQ(w.Remaining, 6500);
    EXPECT_EQ(TextInputForm->Editor->MaxLength, 16);
  }
  // Cancel: the test runs as well, and nothing is allocated.
  ClickRow(0);
  testing_support::AnswerTextInput(*TextInputForm, false, "100");
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"请输入正确数量"}));
  EXPECT_EQ(w.Allocations[0].Points, 0);
  EXPECT_TRUE(w.Visible);
  // The maximum itself is taken.
  Allot(0, 6500);
  EXPECT_EQ(w.Remaining, 0);
}

TEST_F(PointAllocation, PickingAnArtAgainDiscardsItsEarlierAmount) {
  W& w = Open(3, OpenCaps());
  Allot(0, 20000);
  Allot(1, 10000);
  EXPECT_EQ(w.Remaining, 20000);
  ClickRow(0);
  EXPECT_EQ(w.Allocations[0].Points, 0);
  EXPECT_EQ(w.Allocations[0].SkillId, 0);
  EXPECT_EQ(w.Remaining, 40000);
  EXPECT_EQ(w.InputMax, 40000);
  testing_support::AnswerTextInput(*TextInputForm, true, "40000");
  EXPECT_EQ(w.Remaining, 0);
  // With nothing left, picking a row with an amount takes it back first.
  ClickRow(1);
  EXPECT_EQ(w.Remaining, 10000);
  EXPECT_FALSE(w.Visible) << "the amount is asked";
}

TEST_F(PointAllocation, WithEverythingAllocatedAnotherRowIsRefused) {
  W& w = Open(8, OpenCaps());
  Allot(0, 6500);
  ClickRow(1);
  EXPECT_EQ(LastNotice(), "已无剩余点数！");
  EXPECT_EQ(w.InputMax, 0);
  EXPECT_TRUE(w.Visible) << "no amount asked";
}

// --- Confirming and sending --------------------------------------------------------------------------

TEST_F(PointAllocation, ConfirmingWithNoAllocationDoesNothing) {
  W& w = Open(1, OpenCaps());
  testing_support::ClickCentreOf(*w.ConfirmButton);
  EXPECT_NE(rov_DrillWugon, nullptr);
  EXPECT_TRUE(w.Visible);
  EXPECT_FALSE(OKCancelForm->Visible);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(PointAllocation, ConfirmingWithPointsLeftAsksAndNoKeepsTheWindowAndTheAllocations) {
  W& w = Open(1, OpenCaps());
  Allot(0, 100);
  w.Confirm();
  EXPECT_FALSE(w.Visible);
  EXPECT_TRUE(OKCancelForm->Visible);
  EXPECT_EQ(OKCancelForm->Prompt, "确定要放弃剩余熟练度？");
  OKCancelForm->Cancel();
  ASSERT_EQ(rov_DrillWugon, &w);
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(w.Allocations[0].Points, 100);
  EXPECT_EQ(w.Remaining, 2500000 - 100);
  EXPECT_TRUE(TakeRequests().empty());
  // Yes gives the rest up and sends.
  w.Confirm();
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Request("[31 5C] + uint16 1001 + uint32 100")}));
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"使用「武学全书(满)」"}));
  EXPECT_EQ(rov_DrillWugon, nullptr);
  Frame();
}

TEST_F(PointAllocation, TypeZeroAsksAboutTheSkillValueAndSendsTwoBytePoints) {
  W& w = Open(0, OpenCaps());
  Allot(2, 300);
  Allot(0, 7);
  w.Confirm();
  EXPECT_EQ(OKCancelForm->Prompt, "确定要放弃剩余武技值？");
  OKCancelForm->Confirm();
  // Entry order, which is row order, not the order of the picks.
  EXPECT_EQ(TakeRequests(),
            (std::vector<std::string>{Request("[31 0E] + uint16 1001 + uint16 7 + uint16 2202 + uint16 300")}));
  EXPECT_EQ(LastNotice(), "使用「武技天书(满)」");
  EXPECT_EQ(rov_DrillWugon, nullptr);
}

TEST_F(PointAllocation, WithNothingLeftConfirmSendsAtOnce) {
  W& w = Open(8, OpenCaps());
  Allot(1, 6000);
  Allot(2, 500);
  testing_support::ClickCentreOf(*w.ConfirmButton);
  EXPECT_FALSE(OKCancelForm->Visible);
  EXPECT_EQ(TakeRequests(),
            (std::vector<std::string>{Request("[31 C4] + uint16 1040 + uint32 6000 + uint16 2202 + uint32 500")}));
  EXPECT_EQ(LastNotice(), "使用「独尊周天丹」");
  EXPECT_EQ(rov_DrillWugon, nullptr);
  EXPECT_FALSE(MenuHandler->HasWindow(&w));
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  Frame();
}

TEST_F(PointAllocation, InABattleYesShowsTheRefusalSendsNothingAndCloses) {
  W& w = Open(1, OpenCaps());
  Allot(0, 100);
  CreateGlobal(StageLifetime(), VH_Fight, "VH_Fight");
  w.Confirm();
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"战斗中不能使用"}));
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(rov_DrillWugon, nullptr);
  FreeGlobal(&VH_Fight);
  Frame();
}

TEST_F(PointAllocation, SendAllocationOnNoOnlyShowsTheWindowAgain) {
  W& w = Open(1, OpenCaps());
  w.SetVisible(false);
  w.SendAllocation(false, {{kArtA, 5}});
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(rov_DrillWugon, &w);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(PointAllocation, TheCloseBoxClosesWithoutSending) {
  W& w = Open(1, OpenCaps());
  Allot(0, 100);
  Frame();
  ASSERT_EQ(MenuHandler->ModalWindow, &w) << "each frame makes the window modal";
  testing_support::ClickCentreOf(*w.CloseBox);
  EXPECT_EQ(rov_DrillWugon, nullptr);
  EXPECT_FALSE(MenuHandler->HasWindow(&w));
  EXPECT_FALSE(MenuHandler->ModalOn);
  EXPECT_TRUE(TakeRequests().empty());
  Frame();
}

TEST_F(PointAllocation, ThePressesReachTheRowsAndTheButtonsThroughTheWindowManager) {
  constexpr int32_t kBorder = 8;
  W& w = Open(8, OpenCaps());
  auto press = [&](int32_t x, int32_t y) {
    testing_support::ClickAt(x, y);
  };
  press(RowPoint(1).X, RowPoint(1).Y);
  EXPECT_EQ(w.SelectedRow, 1);
  EXPECT_FALSE(w.Visible);
  testing_support::AnswerTextInput(*TextInputForm, true, "6500");
  Frame();
  // The confirm button lies on the strip right of the window's bounds.
  press(W::kLeft + kBorder + W::kConfirmX + 10, W::kTop + kBorder + W::kConfirmY + 5);
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Request("[31 C4] + uint16 1040 + uint32 6500")}));
  EXPECT_EQ(rov_DrillWugon, nullptr);
  Frame();
  // So does the close box.
  W& again = Open(8, OpenCaps());
  press(W::kLeft + kBorder + 337 + 5, W::kTop + kBorder + 5 + 5);
  EXPECT_EQ(rov_DrillWugon, nullptr);
  EXPECT_FALSE(MenuHandler->HasWindow(&again));
  EXPECT_TRUE(TakeRequests().empty());
  Frame();
}

// --- Scrolling and painting --------------------------------------------------------------------------

TEST_F(PointAllocation, TwelveRowsScrollAndAClickPicksTheShownRow) {
  Role->Arts = {};
  for (uint16_t i = 0; i < 12; ++i) Role->Arts[i] = {0, 10, i, static_cast<uint16_t>(kArtD + i)};
  std::vector<TSkillPointCap> caps;
  for (uint16_t i = 0; i < 12; ++i) caps.push_back({static_cast<uint16_t>(kArtD + i), 300, 1000000});
  W& w = Open(2, caps);
  EXPECT_EQ(w.ThumbStep, 74);
  EXPECT_EQ(w.ShownCount, 9);
  testing_support::ClickCentreOf(*w.DownButton);

  w.ScrollDown();
  w.ScrollDown();
  w.ScrollDown();
  EXPECT_EQ(w.TopRow, 3);
  EXPECT_EQ(w.Thumb->Top, 250);
  Allot(8, 77);
  EXPECT_EQ(w.SelectedRow, 11);
  EXPECT_EQ(w.Allocations[11].SkillId, kArtD + 11);
  EXPECT_EQ(w.Allocations[11].Points, 77);
  w.ScrollUp();
  EXPECT_EQ(w.TopRow, 2);
  EXPECT_EQ(w.Thumb->Top, 78 + 172 * 2 / 3);
}

TEST_F(PointAllocation, PaintingDrawsTheRowsAndTheAllocatedPoints) {
  constexpr uint16_t kBlue = 0x001F;
  W& w = Open(1, OpenCaps());
  MoveTo(10, 590);  // away from the rows
  auto blueIn = [&](int32_t row) {
    int n = 0;
    const int32_t y0 = W::kTop + W::kRowTop + W::kRowPitch * row;
    for (int32_t y = y0 - 2; y < y0 + 18; ++y)
      for (int32_t x = W::kLeft + 283; x <= W::kLeft + W::kPointsEnd + 2; ++x) n += frame_.Pixel(x, y) == kBlue;
    return n;
  };
  EXPECT_GT(LitPixels(W::kLeft + W::kRowLeft, W::kTop + W::kRowTop, 100, 16), 0) << "the first row's name";
  EXPECT_EQ(blueIn(0), 0);
  Allot(0, 4321);
  Frame();
  EXPECT_GT(blueIn(0), 0);
  EXPECT_EQ(blueIn(1), 0);
  EXPECT_GT(LitPixels(W::kLeft + 245, W::kTop + 30, 120, 16), 0) << "the pool left";
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  // Hidden, it paints nothing of its own and is not made modal.
  ClickRow(1);
  MenuHandler->SetModal(true, TextInputForm);
  Frame();
  EXPECT_EQ(MenuHandler->ModalWindow, TextInputForm);
  TextInputForm->Cancel();
  Frame();
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
}

TEST_F(PointAllocation, TheLargeTitleMovesLeftFromTypeEight) {
  for (int32_t type : {7, 8}) {
    SCOPED_TRACE(type);
    Open(type, OpenCaps());
    MoveTo(10, 590);
    const int lit = LitPixels(W::kLeft + 23, W::kTop + 15, 100, 24);
    if (type == 7) EXPECT_EQ(lit, 0) << "the title starts at x 135";
    else EXPECT_GT(lit, 0);
    FreeGlobal(&rov_DrillWugon);
    Frame();
  }
}

}  // namespace point_allocation_test
