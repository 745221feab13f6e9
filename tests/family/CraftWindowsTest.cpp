// The crafting windows: the category chooser's groups and cancel, the
// recipe window's rows, paging, selection and description, the make
// button's checks, routes and requests, and automatic crafting paced by
// the work cursor.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "support/ScreenInput.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "session/TControlBarState.h"
#include "session/TGameSession.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_Button.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_Label.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/crafting/CraftRecipeAccess.h"
#include "windows/crafting/TZil_ComChooseForm1.h"
#include "windows/crafting/TZil_ComChooseForm2.h"
#include "windows/crafting/TZil_ListBox2.h"
#include "windows/crafting/TZil_ListBox3.h"
#include "windows/crafting/TZil_ListBox4.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/items/Tqo_ItemInfoForm.h"
#include "world/items/ItemTable.h"
#include "world/crafting/TZil_ComPos.h"
#include "world/role/Tqo_Role.h"

namespace craft_windows_test {

constexpr uint8_t kMaterialKind = 20;  // carried in bag 3
constexpr uint16_t kIron = 44008, kWood = 44156, kCloth = 44329, kCharm = 58419, kMedicineBox = 58099;

struct RecipeSpec {
  uint16_t product;
  std::vector<std::pair<uint16_t, int32_t>> materials;
  int32_t requirement = 0;
  uint16_t requirementLevel = 0;
  int32_t groupKey = 0;
  uint16_t rank = 0;
  uint8_t level = 1;
};

std::string Record(const RecipeSpec& r) {
  std::string b(55, '\0');
  auto put = [&b](size_t at, const void* v, size_t n) { std::memcpy(b.data() + at, v, n); };
  put(0, &r.product, 2);
  for (size_t i = 0; i < r.materials.size() && i < 5; ++i) {
    put(2 + 6 * i, &r.materials[i].first, 2);
    put(4 + 6 * i, &r.materials[i].second, 4);
  }
  b[32] = static_cast<char>(r.level);
  put(34, &r.requirement, 4);
  put(38, &r.requirementLevel, 2);
  put(46, &r.groupKey, 4);
  put(50, &r.rank, 2);
  return b;
}

class CraftWindows : public command_test::CommandWorld {
 protected:
  CraftWindows() {
    std::string items = testkit::ItemFileHeader();
    for (uint16_t m : {kIron, kWood, kCloth, kCharm, kMedicineBox}) items += testkit::ItemFileRecord(m, "料" + std::to_string(m), kMaterialKind);
    for (uint16_t p : {12601, 12602, 13555, 13295, 18300, 61544, 49200})
      items += testkit::ItemFileRecord(p, "品" + std::to_string(p), 2);
    data_.Write("Dat\\Item3.dat", items);
    LoadItemTable(0);
    BuildItemIdIndex();
    Role->Spirit = 500;
    Role->MaxSpirit = 500;
    InstallCraftWindowHooks();
  }

  void WriteRecipes(const std::vector<RecipeSpec>& recipes) {
    std::string file;
    for (const RecipeSpec& r : recipes) file += Record(r);
    data_.Write("Dat\\Cmpnent.Dat", file);
    FreeCraftRecipeTable();
  }
  static void Carry(uint16_t item, int n) {
    Tqo_Role::TBag& bag = Role->Bags[3];
    for (int i = 0; i < n; ++i) bag.Slots[static_cast<size_t>(bag.Length++)] = {item, 0, 200, 1, 0, 0};
  }
  // The recipe window over the kind, the first row selected.
  TZil_ComChooseForm2& OpenAndPick(int32_t kind, int32_t position = 0) {
    OpenRecipeWindow(kind);
    Frame();
    Zil_ComChooseForm2->SelectPosition(position);
    return *Zil_ComChooseForm2;
  }
  static bool IsCompose(const std::string& r, int32_t recipe) {
    return r.size() == 13 && static_cast<uint8_t>(r[0]) == 0x1B && static_cast<uint8_t>(r[1]) == (recipe & 0xFF) &&
           static_cast<uint8_t>(r[2]) == (recipe >> 8) && r.substr(8) == std::string(5, '\0');
  }
};

TEST_F(CraftWindows, ChooserGroupsPickAndUnknownTool) {
  WriteRecipes({});
  OpenCategoryChooser(41002);
  TZil_ComChooseForm1& c = *Zil_ComChooseForm1;
  ASSERT_EQ(c.DropList->Lines.size(), 6u);
  EXPECT_EQ(c.ChosenCode, 11);
  EXPECT_EQ(c.CaptionLabel->Caption, "刀");
  EXPECT_EQ(Role->ShownWorkSkill, 8);
  c.SetTool(45231);
  c.ToggleList();
  c.PickRow(4);
  EXPECT_EQ(c.ChosenCode, 26);
  EXPECT_EQ(c.ListOpen, 0);
  c.PickRow(1);
  EXPECT_EQ(c.ChosenCode, 27);
  c.SetTool(99999);
  EXPECT_TRUE(c.DropList->Lines.empty());
  EXPECT_EQ(c.ChosenCode, 27);
  c.PickRow(0);  // nothing to pick
  EXPECT_EQ(c.ChosenCode, 27);
  c.CancelClick();
  Frame();
}

TEST_F(CraftWindows, ChooserCancelFreesTableAndNextOpeningReadsAgain) {
  WriteRecipes({{12601, {{kIron, 1}}}});
  OpenCategoryChooser(41002);
  ASSERT_NE(CraftRecipeTable, nullptr);
  EXPECT_EQ(CraftRecipeTable->Count(), 1);
  Zil_ComChooseForm1->CancelClick();
  Frame();
  EXPECT_EQ(Zil_ComChooseForm1, nullptr);
  EXPECT_EQ(CraftRecipeTable, nullptr);
  EXPECT_EQ(Role->ShownWorkSkill, 0);
  WriteRecipes({{12601, {{kIron, 1}}}, {12602, {{kIron, 1}}}});
  OpenCategoryChooser(41002);
  ASSERT_NE(CraftRecipeTable, nullptr);
  EXPECT_EQ(CraftRecipeTable->Count(), 2);
  // OK opens the recipe window with the chosen category (swords).
  Zil_ComChooseForm1->PickRow(1);
  Zil_ComChooseForm1->OkClick();
  Frame();
  EXPECT_EQ(Zil_ComChooseForm1, nullptr);
  ASSERT_NE(Zil_ComChooseForm2, nullptr);
  EXPECT_EQ(Zil_ComChooseForm2->Kind, 12);
  EXPECT_EQ(Zil_ComChooseForm2->RowCount(), 2);
  Zil_ComChooseForm2->CancelClick();
  Frame();
  EXPECT_EQ(CraftRecipeTable, nullptr);
}

TEST_F(CraftWindows, PagingAndReselection) {
  struct Case { int rows; int lastPage; };
  for (Case k : {Case{28, 1}, Case{29, 2}, Case{0, -1}}) {
    std::vector<RecipeSpec> recipes;
    for (int i = 0; i < k.rows; ++i) recipes.push_back({static_cast<uint16_t>(12601 + i), {{kIron, 1}}});
    WriteRecipes(recipes);
    OpenRecipeWindow(12);
    TZil_ComChooseForm2& w = *Zil_ComChooseForm2;
    EXPECT_EQ(w.LastPage(), k.lastPage) << k.rows;
    w.PageUp();
    EXPECT_EQ(w.Page, 0);
    for (int i = 0; i < 5; ++i) w.PageDown();
    EXPECT_EQ(w.Page, std::max(k.lastPage, 0)) << k.rows;
    w.CancelClick();
    Frame();
  }
  WriteRecipes({{12601, {{kIron, 1}}}, {12602, {{kIron, 1}}}});
  TZil_ComChooseForm2& w = OpenAndPick(12);
  EXPECT_EQ(w.Describes, 1);
  EXPECT_EQ(w.CurrentProduct, 12601);
  w.SelectPosition(0);
  EXPECT_EQ(w.Describes, 1);
  w.SelectPosition(1);
  EXPECT_EQ(w.Describes, 2);
  EXPECT_EQ(w.CurrentProduct, 12602);
  w.CancelClick();
  Frame();
}

TEST_F(CraftWindows, DescriptionLines) {
  WriteRecipes({{12601, {{kIron, 2}, {kWood, 3}, {kCloth, 1}}, 190072, 12, 0, 4},
                {12602, {{kIron, 2}, {kWood, -1}, {kCloth, 1}}, 0, 0, 24001, 3}});
  TZil_ComChooseForm2& w = OpenAndPick(12);
  const std::vector<std::string>& lines = w.DetailList->Lines;
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "1 级");
  EXPECT_EQ(lines[1], "需要原料: 料44008x2");
  EXPECT_EQ(lines[2].substr(0, 10), std::string(10, ' '));
  EXPECT_EQ(lines[3].substr(0, 10), std::string(10, ' '));
  EXPECT_EQ(lines[4].rfind("需要技能: ", 0), 0u);
  // Rank 4 without a group key: no organisation line. A negative count
  // ends the materials.
  for (const std::string& l : lines) EXPECT_EQ(l.find("组织位阶"), std::string::npos);
  w.DescribeRecipe(12602);
  ASSERT_EQ(w.DetailList->Lines.size(), 3u);
  EXPECT_EQ(w.DetailList->Lines[2], "组织位阶: 3");
  w.CancelClick();
  Frame();
}

TEST_F(CraftWindows, PlainMakeSendsComposeClosesAndBlocksTheNextMake) {
  WriteRecipes({{12601, {{kIron, 2}}}});
  Carry(kIron, 4);
  OpenAndPick(12).MakeClick();
  std::vector<std::string> sent = TakeRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_TRUE(IsCompose(sent[0], 1));
  Frame();
  EXPECT_EQ(Zil_ComChooseForm2, nullptr);
  EXPECT_EQ(CraftRecipeTable, nullptr);
  Wait(1000);
  OpenAndPick(12).MakeClick();
  EXPECT_TRUE(TakeRequests().empty());
  Wait(600);
  Zil_ComChooseForm2->MakeClick();
  EXPECT_EQ(TakeRequests().size(), 1u);
  Frame();
}

TEST_F(CraftWindows, RefusalsOfTheMakeButton) {
  struct Case { RecipeSpec recipe; int carried; const char* notice; };
  const Case cases[] = {
      {{12601, {{kIron, 3}}}, 2, "原料不够"},
      {{12601, {{kIron, 1}}, 100081, 1}, 2, "技能不足"},
      {{12601, {{kIron, 1}}, 0, 0, 24001, 3}, 2, "组织位阶不够"},
  };
  for (const Case& k : cases) {
    WriteRecipes({k.recipe});
    Role->Bags[3] = {};
    Carry(kIron, k.carried);
    OpenRecipeWindow(12);
    Zil_ComChooseForm2->DescribeRecipe(k.recipe.product);
    Zil_ComChooseForm2->MakeClick();
    EXPECT_TRUE(TakeRequests().empty()) << k.notice;
    const std::vector<std::string> notices = TakeNotices();
    ASSERT_FALSE(notices.empty()) << k.notice;
    EXPECT_EQ(notices.back(), k.notice);
    Zil_ComChooseForm2->CancelClick();
    Frame();
  }
}

TEST_F(CraftWindows, BeastItemWithEveryPlaceTakenIsRefused) {
  WriteRecipes({{49059, {{kIron, 1}}}});
  Carry(kIron, 2);
  if (!ControlBarState) CreateGlobal(StageLifetime(), ControlBarState, "ControlBarState");
  // g = 1: places 5..8.
  for (size_t i = 4; i < 8; ++i) ControlBarState->PracticeCounters[i] = 1;
  OpenRecipeWindow(49);
  TZil_ComChooseForm2& w = *Zil_ComChooseForm2;
  w.DescribeRecipe(49059);
  w.MakeClick();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(TakeNotices().back(), "「超过数量上限」");
  // One place free: the item operation goes out.
  ControlBarState->PracticeCounters[7] = 0;
  if (!Session) CreateGlobal(ProgramLifetime(), Session, "Session");
  Session->SeaBeastLevel = 1;
  OpenRecipeWindow(49);
  Zil_ComChooseForm2->DescribeRecipe(49059);
  Zil_ComChooseForm2->MakeClick();
  EXPECT_EQ(TakeRequests().size(), 1u);
  Frame();
}

TEST_F(CraftWindows, BeastItemAboveTheHolyBeastLevelIsRefused) {
  // Item 49058 + g needs the sea headquarters' holy beast at level g.
  const struct {
    uint16_t product;
    uint8_t beastLevel;
    bool sent;
  } cases[] = {{49061, 2, false}, {49063, 4, false}, {49061, 3, true}};  // a make that goes out blocks the next
  if (!Session) CreateGlobal(ProgramLifetime(), Session, "Session");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.product);
    WriteRecipes({{c.product, {{kIron, 1}}}});
    Role->Bags[3] = {};
    Carry(kIron, 2);
    Session->SeaBeastLevel = c.beastLevel;
    OpenRecipeWindow(49);
    Frame();
    Zil_ComChooseForm2->DescribeRecipe(c.product);
    testing_support::ClickCentreOf(*Zil_ComChooseForm2->MakeButton);
    EXPECT_EQ(TakeRequests().size(), c.sent ? 1u : 0u);
    const std::vector<std::string> notices = TakeNotices();
    if (!c.sent) {
      ASSERT_FALSE(notices.empty());
      EXPECT_EQ(notices.back(), "蛟龙圣兽等级不足");
    }
    if (Zil_ComChooseForm2) Zil_ComChooseForm2->CancelClick();
    Frame();
  }
}

TEST_F(CraftWindows, PracticeAtHighestLevelIsRefused) {
  WriteRecipes({{61544, {{kIron, 1}}}});
  Carry(kIron, 2);
  OpenRecipeWindow(61);
  TZil_ComChooseForm2& w = *Zil_ComChooseForm2;
  w.DescribeRecipe(61544);
  Role->Practice[0] = {};
  Role->Practice[0].Kind = 7;
  Role->Practice[0].Index = 1;
  Role->Practice[0].Value = 100;
  ASSERT_GE(Role->PracticeValue(7, 1), 100);
  w.MakeClick();
  EXPECT_EQ(TakeNotices().back(), "技能等级已是最高级，无需再练习");
  w.AutoFlag = 1;
  w.MakeNextUnit();
  EXPECT_EQ(TakeNotices().back(), "技能等级已是最高级，无需再练习");
  EXPECT_EQ(w.AutoFlag, 0);
  EXPECT_TRUE(TakeRequests().empty());
  w.CancelClick();
  Frame();
}

TEST_F(CraftWindows, TheMouseOnAnEquipmentCandidateShowsItsItemCard) {
  CreateGlobalWindow(ItemInfoForm, "ItemInfoForm", false);
  WriteRecipes({{13555, {{kIron, 1}}, 215000, 1}});
  Carry(kIron, 2);
  Role->Bags[1].Slots[0] = {13295, 77, 9, 1, 0, 0};
  Role->Bags[1].Slots[1] = {13295, 78, 8, 1, 0, 0};
  Role->Bags[1].Length = 2;
  OpenRecipeWindow(13);
  Frame();
  Zil_ComChooseForm2->DescribeRecipe(13555);
  testing_support::ClickCentreOf(*Zil_ComChooseForm2->MakeButton);
  Frame();
  ASSERT_TRUE(Dru_Form->Visible);
  ASSERT_EQ(Dru_Form->Lines.size(), 2u);
  EXPECT_FALSE(ItemInfoForm->Visible);
  const TLineBox box = Dru_Form->LineBoxOf(1);
  MoveTo(box.Left + 4, box.Top + 4);
  EXPECT_EQ(Dru_Form->HoveredLine, 1);
  ASSERT_TRUE(ItemInfoForm->Visible);
  EXPECT_EQ(ItemInfoForm->ItemNumber, 13295);
  EXPECT_EQ(ItemInfoForm->ValueWord, 78);
  Dru_Form->Close();
  Frame();
}

TEST_F(CraftWindows, EquipmentRoutes) {
  WriteRecipes({{13555, {{kIron, 1}}, 215000, 1}});
  Carry(kIron, 2);
  Role->Bags[1].Slots[0] = {13295, 77, 9, 1, 0, 0};
  Role->Bags[1].Slots[1] = {13295, 78, 8, 1, 0, 0};
  Role->Bags[1].Length = 2;
  OpenRecipeWindow(13);
  TZil_ComChooseForm2& w = *Zil_ComChooseForm2;
  w.DescribeRecipe(13555);
  w.MakeClick();
  ASSERT_EQ(w.Equipment.size(), 2u);
  EXPECT_TRUE(TakeRequests().empty());
  w.EquipmentChosen(0);
  w.EquipmentChosen(3);
  EXPECT_TRUE(TakeRequests().empty());
  w.EquipmentChosen(2);
  std::vector<std::string> sent = TakeRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], std::string("\x96\xC9\xEF\x33\x4E\x00\x08", 7));
  w.CancelClick();
  Frame();
  // With a basic requirement the same product is a plain compose.
  WriteRecipes({{13555, {{kIron, 1}}, 190000, 1}});
  Role->WorkSkills = {};
  for (auto& s : Role->WorkSkills) s.Level = 50;
  OpenRecipeWindow(13);
  Zil_ComChooseForm2->DescribeRecipe(13555);
  Zil_ComChooseForm2->MakeClick();
  sent = TakeRequests();
  ASSERT_EQ(sent.size(), 1u) << (TakeNotices().empty() ? "" : "notice");
  EXPECT_TRUE(IsCompose(sent[0], 1));
  Frame();
}

TEST_F(CraftWindows, AutomaticCraftingRepeatsAtEachCursorFinish) {
  WriteRecipes({{18300, {{kIron, 1}}}, {12601, {{kIron, 2}}}});
  Carry(kIron, 5);
  Carry(kCharm, 1);
  OpenRecipeWindow(18);
  TZil_ComChooseForm2& w = *Zil_ComChooseForm2;
  w.DescribeRecipe(18300);
  w.AutoClick();
  EXPECT_EQ(TakeNotices().back(), "此装备无法自动合成");
  w.CancelClick();
  Frame();
  TZil_ComChooseForm2& a = OpenAndPick(12);
  a.AutoClick();
  ASSERT_TRUE(OKCancelForm && OKCancelForm->AnswerCallback)
      << testing::PrintToString(TakeNotices());
  EXPECT_TRUE(TakeRequests().empty());
  a.AutoCharmAnswer(true);  // yes to both questions
  std::vector<std::string> sent = TakeRequests();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], std::string("\x9E\x39", 2));
  EXPECT_TRUE(IsCompose(sent[1], 2));
  EXPECT_EQ(a.AutoFlag, 1);
  EXPECT_EQ(Cursor->Kind, 48);
  Cursor->FinishTimedAction();
  sent = TakeRequests();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_TRUE(IsCompose(sent[1], 2));
  // The bags still hold 5 units; cancel ends the sequence.
  a.CancelClick();
  Frame();
  Cursor->FinishTimedAction();
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(CraftWindows, TheMedicineBoxStoreStandsInForMissingMaterials) {
  // Recipe `number` makes 12601 from 4 iron; the bags hold 1 iron and the
  // medicine box's store 4. The box stands in for recipes 1064..1179 and
  // 1185..1195 while it is carried.
  const auto press = [this](int32_t number, int32_t kind, bool box, bool automatic) {
    std::vector<RecipeSpec> recipes(static_cast<size_t>(number - 1));
    recipes.push_back({12601, {{kIron, 4}}});
    WriteRecipes(recipes);
    Role->Bags[3] = {};
    Carry(kIron, 1);
    if (box) Carry(kMedicineBox, 1);
    OpenRecipeWindow(kind);
    Frame();
    Zil_ComChooseForm2->DescribeRecipe(12601);
    testing_support::ClickCentreOf(automatic ? *Zil_ComChooseForm2->AutoButton : *Zil_ComChooseForm2->MakeButton);
  };
  const auto close = [this] {
    if (OKCancelForm && OKCancelForm->Visible) OKCancelForm->Cancel();
    if (Zil_ComChooseForm2) Zil_ComChooseForm2->CancelClick();
    Frame();
  };
  Role->ExchangeAdd(kIron, 4);
  const struct {
    int32_t number;
    bool box;
  } refused[] = {{1100, false}, {1180, true}, {1063, true}};
  for (const auto& c : refused) {
    SCOPED_TRACE(c.number);
    press(c.number, 12, c.box, true);
    const std::vector<std::string> notices = TakeNotices();
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.back(), "原料不够");
    close();
    // Kind 58098 skips the make button's count of bag entries.
    press(c.number, 58098, c.box, false);
    EXPECT_TRUE(TakeRequests().empty());
    EXPECT_EQ(TakeNotices().back(), "原料不够");
    close();
  }
  // The automatic button counts 1 + 4 = 5 units: one make.
  press(1185, 12, true, true);
  ASSERT_TRUE(OKCancelForm && OKCancelForm->Visible) << testing::PrintToString(TakeNotices());
  EXPECT_EQ(OKCancelForm->Prompt.rfind("目前身上有1份原料", 0), 0u) << OKCancelForm->Prompt;
  close();
  press(1100, 58098, true, false);
  const std::vector<std::string> sent = TakeRequests();
  ASSERT_EQ(sent.size(), 1u) << testing::PrintToString(TakeNotices());
  EXPECT_TRUE(IsCompose(sent[0], 1100));
  Frame();
}

TEST_F(CraftWindows, HeadquartersProductSendsItemOperationAndCloses) {
  WriteRecipes({{49200, {{kWood, 1}}}});
  Carry(kWood, 1);
  OpenRecipeWindow(49);
  Zil_ComChooseForm2->DescribeRecipe(49200);
  Zil_ComChooseForm2->MakeClick();
  const std::vector<std::string> sent = TakeRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(static_cast<uint8_t>(sent[0][0]), 0x93);
  Frame();
  EXPECT_EQ(Zil_ComChooseForm2, nullptr);
}

TEST_F(CraftWindows, ProductWithoutRecipeSendsNothing) {
  WriteRecipes({{12601, {{kIron, 1}}}});
  Carry(kIron, 1);
  OpenRecipeWindow(12);
  TZil_ComChooseForm2& w = *Zil_ComChooseForm2;
  w.DescribeRecipe(12999);
  EXPECT_TRUE(w.DetailList->Lines.empty());
  w.MakeClick();
  w.AutoClick();
  w.AutoFlag = 1;
  w.MakeNextUnit();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(w.AutoFlag, 0);
  w.CancelClick();
  Frame();
}

}  // namespace craft_windows_test
