// The play assistant: showing and hiding, the settings file, the rules in
// and out of battle, the remembered places and the synthesis tab, on the
// command-panel world with an injected clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CommandTestSupport.h"
#include "battle/model/BattleCommands.h"
#include "battle/model/TVH_Fight.h"
#include "core/Lifetime.h"
#include "net/RequestChecks.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/Input.h"
#include "platform/headless/HeadlessHost.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/CraftData.h"
#include "testkit/LittleEndian.h"
#include "testkit/WorldTableWriters.h"
#include "text/SystemLocale.h"
#include "support/ScreenInput.h"
#include "ui/TN_CheckBox.h"
#include "ui/TN_ComboBox.h"
#include "ui/TN_TabRow.h"
#include "ui/TN_TreeView.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_Label.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/assistant/PlugInHotKeys.h"
#include "windows/assistant/TForm3.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "world/items/ItemTable.h"
#include "world/PlugInEnabled.h"
#include "world/crafting/TZil_ComPos.h"
#include "world/role/Tqo_Role.h"

namespace {

using command_test::CommandWorld;

constexpr uint16_t kLifePill = 31011;     // first entry of the life list
constexpr uint16_t kKillPill = 31122;     // first entry of the killing-spirit list
constexpr uint16_t kPeriodicItem = 28254;  // first entry of the periodic lists
constexpr uint16_t kWood = 37155;
constexpr uint16_t kRed = 0xF800, kBlack = 0x0000;

class Assistant : public CommandWorld {
 protected:
  Assistant() {
    std::string items = testkit::ItemFileHeader();
    for (uint16_t id : {kLifePill, uint16_t{31165}, kKillPill, uint16_t{31139}, kPeriodicItem, uint16_t{28196}, kWood})
      items += testkit::ItemFileRecord(id, "item" + std::to_string(id), 20);
    data_.Write("Dat\\Item3.dat", items);
    LoadItemTable(0);
    BuildItemIdIndex();
    PlugInEnabled = 1;
    Role->MaxQi = 1000;
    Role->Qi = 1000;
    Role->MaxEssence = 100;
    Role->Essence = 100;
    Role->MaxSpirit = 100;
    Role->Spirit = 100;
    CreateGlobal(ProgramLifetime(), Form3, "Form3");
    TakeRequests();
  }
  ~Assistant() override { PlugInEnabled = 0; }

  TForm3& F() { return *Form3; }
  std::string SettingsFile() const { return "mainpic/PlugIn_" + std::to_string(command_test::kOwnId) + ".ini"; }
  void WriteSettings(const std::string& body) { data_.Write(SettingsFile(), "[AutoUse]\n" + body); }
  int ReadSetting(const std::string& key) {
    return platform::IniFile(data_.File(SettingsFile())).ReadInteger("AutoUse", key, -999);
  }
  void Carry(uint16_t item, int count) {
    for (int i = 0; i < count; ++i) ASSERT_TRUE(Role->AddItem(item, 0, 0, 100)) << item;
  }
  // The item uses [0B] among the requests queued so far.
  int TakeUses() {
    int uses = 0;
    for (const std::string& r : TakeRequests())
      if (!r.empty() && r[0] == 0x0B) ++uses;
    return uses;
  }
  void StartBattle() {
    CreateGlobal(StageLifetime(), VH_Fight, "VH_Fight");
    VH_Fight->countA = 1;
    ClearAskedBattleCommands();
  }
  // The rests the battle sent (its state command 222).
  static size_t Rests() {
    return static_cast<size_t>(std::count_if(AskedBattleCommands().begin(), AskedBattleCommands().end(),
                                             [](const TAskedBattleCommand& c) { return c.opcode == 222; }));
  }
  void Enter() {
    F().ToggleWindow(false);  // the role data reader's call
    TakeRequests();
  }
  // A press on the page's tab, as the player chooses a page.
  void PressTab(int32_t page) {
    const TN_TabRow& tabs = *F().PageControl1;
    const TPoint at = tabs.ScreenPos();
    for (int32_t x = at.X; x < at.X + tabs.Width; ++x)
      if (tabs.TabAt(x, at.Y + tabs.Height / 2) == page) {
        testing_support::ClickAt(x + 2, at.Y + tabs.Height / 2);
        ASSERT_EQ(tabs.Active, page);
        return;
      }
    FAIL() << "no tab for page " << page;
  }
};

// --- Window ------------------------------------------------------------------------------

TEST_F(Assistant, DisabledItOnlyNoticesAndItsTickDoesNothing) {
  PlugInEnabled = 0;
  WriteSettings("Check_UseItm1=1\nTime_UseItm1=0\n");
  Carry(kPeriodicItem, 3);
  F().ToggleWindow(true);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{LocalizeText("内挂功能暂时未开放")});
  EXPECT_FALSE(F().Visible);
  EXPECT_TRUE(F().FirstUse) << "nothing read";
  F().ToggleWindow(false);
  EXPECT_TRUE(TakeNotices().empty()) << "the reader's call adds nothing";
  F().CheckBox8->SetChecked(true);
  F().Edit10->SetText("0");
  F().Tick();
  EXPECT_EQ(TakeUses(), 0);
}

TEST_F(Assistant, FirstToggleLoadsAndShowsSecondHidesThirdShowsWithoutReading) {
  WriteSettings("RunTime_Medicine=450\n");
  F().ToggleWindow(true);
  EXPECT_TRUE(F().Visible);
  EXPECT_EQ(F().Edit1->Text, "450");
  EXPECT_TRUE(F().TreeView1->Visible == false) << "only the active tab's controls show";
  EXPECT_TRUE(F().Edit1->Visible);
  F().ToggleWindow(true);
  EXPECT_FALSE(F().Visible);
  WriteSettings("RunTime_Medicine=900\n");
  F().ToggleWindow(true);
  EXPECT_TRUE(F().Visible);
  EXPECT_EQ(F().Edit1->Text, "450");
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(Assistant, WithoutAFileTheControlsKeepTheirDefaults) {
  Enter();
  EXPECT_EQ(F().Edit1->Text, "300");
  for (Tqo_Editor* e : {F().Edit2, F().Edit3, F().Edit4, F().Edit5, F().Edit6, F().Edit7, F().Edit8, F().Edit9})
    EXPECT_EQ(e->Text, "0");
  EXPECT_EQ(F().Edit10->Text, "60");
  EXPECT_EQ(F().Edit11->Text, "60");
  for (TN_CheckBox* b : {F().CheckBox1, F().CheckBox2, F().CheckBox3, F().CheckBox4, F().CheckBox5, F().CheckBox6,
                         F().CheckBox7, F().CheckBox8, F().CheckBox9})
    EXPECT_FALSE(b->Checked);
  for (TN_ComboBox* l : {F().ComboBox1, F().ComboBox2, F().ComboBox3, F().ComboBox4, F().ComboBox5, F().ComboBox6,
                         F().ComboBox7, F().cbb1, F().cbb2})
    EXPECT_EQ(l->ItemIndex, 0);
  EXPECT_FALSE(F().Visible) << "the reader's call does not show it";
}

TEST_F(Assistant, ABoxLoadsTickedOnlyForOneAndOnlyWhileItsItemIsCarried) {
  Carry(kLifePill, 2);
  WriteSettings("Check_Life=2\nCheck_Kill=1\nCheck_InPower=1\nItem_InPower=1\nItem_Spirit=9\nCheck_Spirit=1\n");
  Carry(31165, 1);  // the inner-power list's second entry
  Enter();
  EXPECT_FALSE(F().CheckBox2->Checked) << "2 is not 1";
  EXPECT_FALSE(F().CheckBox4->Checked) << "ticked, but its item is not carried";
  EXPECT_EQ(F().lbl3->Caption, LocalizeText("数量:0"));
  EXPECT_EQ(F().lbl3->TextColor, kRed);
  EXPECT_TRUE(F().CheckBox3->Checked);
  EXPECT_EQ(F().lbl2->Caption, LocalizeText("数量:1"));
  EXPECT_EQ(F().lbl2->TextColor, kBlack);
  EXPECT_EQ(F().ComboBox4->ItemIndex, -1) << "an index outside the list selects nothing";
  EXPECT_FALSE(F().CheckBox5->Checked);
  EXPECT_EQ(TakeUses(), 0) << "the refresh uses nothing";
}

TEST_F(Assistant, TheCloseBoxWritesTheFileHidingDoesNot) {
  F().ToggleWindow(true);
  F().Edit4->SetText("77");
  F().ComboBox3->SetItemIndex(2);
  F().ToggleWindow(true);
  EXPECT_FALSE(platform::FileExists(data_.File(SettingsFile())));
  F().ToggleWindow(true);
  testing_support::ClickCentreOf(*F().CloseBox);
  EXPECT_FALSE(F().Visible);
  EXPECT_EQ(ReadSetting("Value_Life_Low"), 77);
  EXPECT_EQ(ReadSetting("Item_Kill"), 2);
  EXPECT_EQ(ReadSetting("RunTime_Medicine"), 300);
  EXPECT_EQ(ReadSetting("Check_Rest"), 0);
  EXPECT_EQ(ReadSetting("Time_UseItm2"), 60);
  EXPECT_EQ(ReadSetting("Value_Escape_Low"), 0);
}

TEST_F(Assistant, ASettingsFileThatCannotBeWrittenIsLoggedAndTheGameGoesOn) {
  data_.Write("mainpic", "a file where the folder should be");
  F().ToggleWindow(true);
  F().FormClose();
  EXPECT_FALSE(F().Visible);
  EXPECT_NE(logs_.ErrorText().find("settings could not be written"), std::string::npos);
}

TEST_F(Assistant, DisabledByNewRoleDataTheShownWindowStaysButNothingRuns) {
  Carry(kPeriodicItem, 3);
  F().ToggleWindow(true);
  F().CheckBox8->SetChecked(true);
  F().Edit10->SetText("0");
  StorePlugInEnabled(0);
  EXPECT_TRUE(F().Visible);
  F().Tick();
  EXPECT_EQ(TakeUses(), 0);
  F().ToggleWindow(true);
  EXPECT_TRUE(F().Visible);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{LocalizeText("内挂功能暂时未开放")});
}

TEST_F(Assistant, TheSelfStudyListGrowsByTheLearnedArtsAtEveryEnabledToggle) {
  Role->Arts = {};
  Role->Arts[0].SkillId = 101;
  Role->Arts[7].SkillId = 102;
  Role->Arts[49].SkillId = 103;
  PlugInEnabled = 0;
  F().ToggleWindow(true);
  F().ToggleWindow(false);
  EXPECT_TRUE(F().SelfStudyList.empty()) << "nothing while the assistant is disabled";
  PlugInEnabled = 1;
  Enter();
  EXPECT_EQ(F().SelfStudyList.size(), 3u) << "one entry per learned art, free entries skipped";
  F().ToggleWindow(true);
  F().ToggleWindow(true);
  EXPECT_EQ(F().SelfStudyList.size(), 9u) << "never emptied: every toggle adds the arts again";
}

TEST_F(Assistant, OnlyTheThreeWorkingTabsCanBeChosen) {
  EXPECT_EQ(F().PageControl1->Tabs.size(), 6u);
  for (int32_t hidden : {TForm3::kBattlePage, TForm3::kHotKeyPage, TForm3::kGamesPage}) {
    EXPECT_FALSE(F().PageControl1->SetActive(hidden));
  }
  F().ToggleWindow(true);
  F().ShowPage(TForm3::kMoveMapPage);
  EXPECT_TRUE(F().TreeView1->Visible);
  EXPECT_FALSE(F().Edit1->Visible);
  F().ShowPage(TForm3::kSynthesisPage);
  EXPECT_TRUE(F().chk1->Visible);
  EXPECT_FALSE(F().TreeView1->Visible);
}

TEST_F(Assistant, EditorValuesSaturateAndTheDigitFilterPassesDigitsAndBackspace) {
  struct Case {
    const char* text;
    int32_t value;
  } cases[] = {{"", 0},         {"0", 0},          {"300", 300},         {"-5", -5},
               {"12a", 0},      {"-", 0},          {"2147483647", 2147483647}, {"2147483648", 2147483647},
               {"99999999999999999999", 2147483647}, {"-99999999999", -2147483647 - 1}};
  for (const Case& c : cases) {
    F().Edit1->SetText(c.text);
    EXPECT_EQ(TForm3::EditValue(F().Edit1), c.value) << c.text;
  }
  // The editors take digits only.
  F().ToggleWindow(true);
  PressTab(TForm3::kRulesPage);
  testing_support::ClickCentreOf(*F().Edit1);
  ASSERT_EQ(MenuHandler->FocusWidget, F().Edit1);
  F().Edit1->SetText("");
  MenuHandler->KeyPress("x");
  MenuHandler->KeyPress("7");
  EXPECT_EQ(F().Edit1->Text, "7");
}

// --- Rules -------------------------------------------------------------------------------

TEST_F(Assistant, ADetectionIntervalOfZeroEvaluatesOnEveryBattleTick) {
  Carry(kLifePill, 5);
  Enter();
  StartBattle();
  F().Edit1->SetText("0");
  F().Edit4->SetText("1001");
  F().CheckBox2->SetChecked(true);
  for (int i = 0; i < 3; ++i) F().Tick();
  EXPECT_EQ(TakeUses(), 3);
  F().Edit1->SetText("300");
  F().CheckTimer.Start();
  F().Tick();
  Wait(299);
  F().Tick();
  EXPECT_EQ(TakeUses(), 0);
  Wait(1);
  F().Tick();
  EXPECT_EQ(TakeUses(), 1);
}

TEST_F(Assistant, APeriodOfZeroUsesOnEveryTickUntilTheItemRunsOutThenUnticks) {
  Carry(kPeriodicItem, 2);
  Enter();
  F().Edit10->SetText("0");
  F().CheckBox8->SetChecked(true);
  F().Tick();
  EXPECT_EQ(TakeUses(), 1);
  EXPECT_TRUE(F().CheckBox8->Checked);
  EXPECT_EQ(F().lbl6->Caption, LocalizeText("数量:1"));
  ASSERT_TRUE(Role->RemoveItem(kPeriodicItem, 0, 0, 100));  // the server's answer took one
  F().Tick();
  EXPECT_EQ(TakeUses(), 1);
  EXPECT_FALSE(F().CheckBox8->Checked) << "its own use emptied it: off in the same tick";
  EXPECT_EQ(F().lbl6->Caption, LocalizeText("数量:0"));
  EXPECT_EQ(F().lbl6->TextColor, kRed);
  F().Tick();
  EXPECT_EQ(TakeUses(), 0);
}

TEST_F(Assistant, APeriodicRuleWaitsItsPeriodFromTheLoad) {
  Carry(kPeriodicItem, 5);
  Enter();
  F().CheckBox9->SetChecked(true);
  F().Edit11->SetText("2");
  F().ComboBox7->SetItemIndex(0);
  Wait(1999);
  F().Tick();
  EXPECT_EQ(TakeUses(), 0);
  Wait(1);
  F().Tick();
  EXPECT_EQ(TakeUses(), 1);
  F().Edit11->SetText("99999999999");  // a period beyond the range waits the longest
  Wait(100000000);
  F().Tick();
  EXPECT_EQ(TakeUses(), 0);
}

TEST_F(Assistant, AThresholdIsPassedOnlyWhenTheEditorIsAboveTheCurrentValue) {
  Carry(kLifePill, 5);
  Carry(kKillPill, 5);
  Enter();
  StartBattle();
  F().Edit1->SetText("0");
  F().CheckBox2->SetChecked(true);
  F().Edit4->SetText("1000");
  F().Tick();
  EXPECT_EQ(TakeUses(), 0) << "life equal to the threshold";
  Role->KillingSpirit = 10;
  F().CheckBox4->SetChecked(true);
  F().Edit6->SetText("11");
  F().Tick();
  EXPECT_EQ(TakeUses(), 1);
  F().Edit6->SetText("");
  F().Tick();
  EXPECT_EQ(TakeUses(), 0) << "an empty editor never passes";
}

TEST_F(Assistant, OutsideABattleOnlyThePeriodicRulesRun) {
  Carry(kLifePill, 5);
  Carry(kPeriodicItem, 5);
  Enter();
  F().Edit1->SetText("0");
  F().Edit2->SetText("2000");
  F().Edit3->SetText("900");
  F().CheckBox1->SetChecked(true);
  F().CheckBox2->SetChecked(true);
  F().Edit4->SetText("5000");
  F().CheckBox8->SetChecked(true);
  F().Edit10->SetText("0");
  F().Tick();
  EXPECT_EQ(TakeUses(), 1);
  EXPECT_EQ(F().lbl1->Caption, LocalizeText("数量:5")) << "the life rule did not run";
  StartBattle();
  VH_Fight->countA = 0;
  F().Tick();
  EXPECT_EQ(TakeUses(), 1) << "a battle without fighters counts as none";
  EXPECT_EQ(VH_Fight->commandUi.hoveredButton, 0) << "no command asked";
}

TEST_F(Assistant, RestCommandsFollowLifeSpiritAndTheArena) {
  Enter();
  StartBattle();
  F().Edit1->SetText("0");
  F().CheckBox1->SetChecked(true);
  F().Edit2->SetText("500");
  F().Edit3->SetText("800");
  Role->Qi = 400;
  F().Tick();
  EXPECT_EQ(Rests(), 0u) << "the first rest comes 500 ms after the load";
  Wait(500);
  F().Tick();
  F().Tick();
  EXPECT_EQ(Rests(), 1u) << "500 ms between rest commands";
  EXPECT_EQ(VH_Fight->commandUi.hoveredButton, 9);
  Wait(500);
  F().Tick();
  EXPECT_EQ(Rests(), 2u);

  // The arena battle on map 2807: skipped silently.
  VH_Fight->warKind = 12;
  VH_Fight->WarSubKind = 3;
  VH_Fight->WarModeValue = 100;
  SceneCtrl->MapNumber = TForm3::kArenaMap;
  EXPECT_FALSE(F().RestAllowedHere());
  Wait(500);
  F().Tick();
  EXPECT_EQ(Rests(), 2u);
  EXPECT_TRUE(F().CheckBox1->Checked);
  SceneCtrl->MapNumber = command_test::kHomeMap;
  EXPECT_TRUE(F().RestAllowedHere());

  // Spirit at 19% of its maximum: the box goes off, no command.
  Role->Essence = 19;
  Wait(500);
  F().Tick();
  EXPECT_FALSE(F().CheckBox1->Checked);
  EXPECT_EQ(Rests(), 2u);
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(Assistant, ZeroMaximaNeverDivideAndAnUntilValueAboveTheMaximumIsEmptied) {
  Enter();
  StartBattle();
  F().Edit1->SetText("0");
  F().CheckBox1->SetChecked(true);
  F().Edit2->SetText("500");
  F().Edit3->SetText("1001");
  Role->Qi = 400;
  Role->MaxEssence = 0;
  Role->Essence = 0;
  Role->MaxSpirit = 0;
  Role->Spirit = 0;
  Wait(500);
  F().Tick();
  EXPECT_EQ(F().Edit3->Text, "") << "above the maximum life";
  // The assistant asks for the rest; the battle refuses it (zero maximums).
  EXPECT_EQ(VH_Fight->commandUi.hoveredButton, 9) << "the same evaluation still rests";
  EXPECT_EQ(Rests(), 0u);
  EXPECT_TRUE(F().CheckBox1->Checked);
  VH_Fight->commandUi.hoveredButton = 0;
  Wait(500);
  F().Tick();
  EXPECT_EQ(VH_Fight->commandUi.hoveredButton, 0) << "idle until Edit3 is filled again";
}

TEST_F(Assistant, ChoosingAnItemNotCarriedUnticksTheRuleAndTheButtonsUseOnce) {
  Carry(kKillPill, 1);
  Carry(kPeriodicItem, 2);
  Enter();
  F().CheckBox4->SetChecked(true);
  F().ComboBox3->Choose(0);
  EXPECT_TRUE(F().CheckBox4->Checked);
  F().ComboBox3->Choose(3);
  EXPECT_FALSE(F().CheckBox4->Checked);
  EXPECT_EQ(F().ItemOfBox(F().ComboBox3), 31139);
  EXPECT_EQ(F().ItemOfBox(F().cbb1), 0) << "not a rule list";
  F().ToggleWindow(true);
  testing_support::ClickCentreOf(*F().Button1);
  EXPECT_EQ(TakeUses(), 1);
  EXPECT_EQ(F().lbl6->Caption, LocalizeText("数量:1"));
  EXPECT_FALSE(F().CheckBox8->Checked) << "the box is not touched";
  F().ComboBox7->SetItemIndex(1);  // 28196, not carried
  F().Button2Click();
  EXPECT_EQ(TakeUses(), 0);
}

// --- Move map ------------------------------------------------------------------------------

class AssistantMoveMap : public Assistant {
 protected:
  void Load(const std::vector<testkit::MoveMapEntry>& records) {
    data_.Write("Dat\\PlugIn_MoveMap.dat", testkit::MoveMapFile(records));
    FreeGlobal(&Form3);
    platform::headless().ClearMessageBoxes();
    CreateGlobal(ProgramLifetime(), Form3, "Form3");
    TakeRequests();
  }
  // A double click on the node's row of the places' page (the window
  // shown and the page chosen first, as the player does).
  void DoubleClick(int32_t node) {
    if (!F().Visible) F().ToggleWindow(true);
    if (F().PageControl1->Active != TForm3::kMoveMapPage) PressTab(TForm3::kMoveMapPage);
    const TN_TreeView& tree = *F().TreeView1;
    const TPoint at = testing_support::ScreenPointIn(tree, 5, tree.RowOf(node) * TN_TreeView::kRowHeight + 3);
    testing_support::DoubleClickAt(at.X, at.Y);
  }
  static std::string Travel(int32_t position, uint16_t map, int32_t x, int32_t y) {
    return std::string("\xC1\x03\x02", 3) + testkit::Le32(static_cast<uint32_t>(kPlugInReportCheck)) +
           testkit::Le32(static_cast<uint32_t>(position)) + testkit::Le16(map) + testkit::Le32(static_cast<uint32_t>(x)) +
           testkit::Le32(static_cast<uint32_t>(y));
  }
};

TEST_F(AssistantMoveMap, PlacesBeforeAnyHeadingHangUnderTheFirstPlace) {
  Load({{0, 77, "甲", 1000, 10, 20}, {0, 0, "乙", 1000, 11, 21}, {1, 0, "城镇", 0, 0, 0}, {0, 0, "丙", 1001, 12, 22}});
  const TN_TreeView& tree = *F().TreeView1;
  ASSERT_EQ(tree.Count(), 4);
  EXPECT_EQ(tree.Nodes[0].Parent, -1);
  EXPECT_EQ(tree.Nodes[1].Parent, 0);
  EXPECT_EQ(tree.Nodes[2].Parent, -1);
  EXPECT_EQ(tree.Nodes[3].Parent, 2);
  EXPECT_EQ(tree.Nodes[2].Text, "城镇");
  EXPECT_EQ(tree.RowOf(3), 3);
  EXPECT_TRUE(platform::headless().MessageBoxes().empty());
}

TEST_F(AssistantMoveMap, ADoubleClickOnAPlaceAsksOnceAndLocksTheListForThreeSeconds) {
  Load({{1, 0, "城镇", 0, 0, 0}, {0, 0, "长安城", 1000, 1100, 1000}, {0, 0, "洛阳城", 1001, 1200, 900}});
  F().ToggleWindow(false);
  DoubleClick(1);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Travel(1, 1000, 1100, 1000)});
  EXPECT_FALSE(F().TreeView1->Enabled);
  Wait(1000);
  DoubleClick(2);
  EXPECT_TRUE(TakeRequests().empty());
  F().Tick();
  EXPECT_FALSE(F().TreeView1->Enabled);
  Wait(1999);
  F().Tick();
  EXPECT_FALSE(F().TreeView1->Enabled);
  Wait(1);
  F().Tick();
  EXPECT_TRUE(F().TreeView1->Enabled) << "3 s after the first";
  // A heading does nothing and leaves the timer alone.
  Wait(3000);
  DoubleClick(1);
  TakeRequests();
  Wait(2000);
  DoubleClick(0);
  Wait(1000);
  F().Tick();
  DoubleClick(2);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Travel(2, 1001, 1200, 900)});
  // Nothing selected yet (a fresh list) and a double click below the rows:
  // nothing.
  Load({{1, 0, "城镇", 0, 0, 0}, {0, 0, "长安城", 1000, 1100, 1000}});
  F().ToggleWindow(false);
  F().ToggleWindow(true);
  PressTab(TForm3::kMoveMapPage);
  const TPoint below = testing_support::ScreenPointIn(*F().TreeView1, 5, 3 * TN_TreeView::kRowHeight + 3);
  testing_support::DoubleClickAt(below.X, below.Y);
  EXPECT_EQ(F().TreeView1->Selected, -1);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(AssistantMoveMap, CountZeroGivesAnEmptyTreeWithoutAMessage) {
  Load({});
  EXPECT_EQ(F().TreeView1->Count(), 0);
  EXPECT_TRUE(platform::headless().MessageBoxes().empty());
}

TEST_F(AssistantMoveMap, AMapNumberBeyondSixteenBitsIsNeverSent) {
  Load({{0, 0, "远方", 70000, 1, 2}, {0, 0, "负", -1, 1, 2}});
  for (int32_t node : {0, 1}) {
    Wait(3000);
    DoubleClick(node);
    EXPECT_TRUE(TakeRequests().empty()) << node;
    EXPECT_TRUE(F().TreeView1->Enabled) << node;
  }
  EXPECT_NE(logs_.ErrorText().find("does not fit"), std::string::npos);
}

// --- Synthesis -----------------------------------------------------------------------------

class AssistantSynthesis : public Assistant {
 protected:
  AssistantSynthesis() {
    testkit::InstallCraftRecipes(testkit::CraftRecipeRecord({.product = 49009}) +
                                 testkit::CraftRecipeRecord({.product = 49010, .rank = 3}) +
                                 testkit::CraftRecipeRecord({.product = 49011, .rank = 7}));
    Enter();
    F().chk1->SetChecked(true);
  }
  int TakeSyntheses() {
    int n = 0;
    for (const std::string& r : TakeRequests())
      if (r.compare(0, 3, std::string("\xC1\x03\x03", 3)) == 0) ++n;
    return n;
  }
  // Selects the product by its place in the product list.
  void Choose(uint16_t product) {
    const std::pair<uint16_t, int32_t> places[] = {{49060, 7}, {49009, 11}, {49010, 12}, {49011, 13}, {49012, 14}};
    for (const auto& [id, at] : places)
      if (id == product) F().cbb1->SetItemIndex(at);
  }
  const int32_t recipeOf49009_ = 1;  // the first record
};

TEST_F(AssistantSynthesis, AnIntervalBelowOneSecondSendsNothing) {
  Choose(49009);
  F().edt1->SetText("500");
  for (int i = 0; i < 10; ++i) {
    Wait(1000);
    F().Tick();
  }
  EXPECT_EQ(TakeSyntheses(), 0);
  EXPECT_EQ(F().SynthesisItem, 0);
}

TEST_F(AssistantSynthesis, OneRequestEveryIntervalWithTheRecipeNumber) {
  Choose(49009);
  F().edt1->SetText("2500");
  Wait(2499);
  F().Tick();
  EXPECT_EQ(TakeSyntheses(), 0);
  Wait(1);
  F().Tick();
  const std::vector<std::string> sent = TakeRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 9), std::string("\xC1\x03\x03", 3) + testkit::Le32(kSynthesisCheck) +
                                      testkit::Le16(static_cast<uint32_t>(recipeOf49009_)));
  EXPECT_EQ(F().SynthesisItem, 49009);
  Wait(2500);
  F().Tick();
  EXPECT_EQ(TakeSyntheses(), 1);
}

TEST_F(AssistantSynthesis, AnUnrequestedProductOrOneWithoutARecipeSendsNothing) {
  F().edt1->SetText("1000");
  Choose(49009);
  Wait(1000);
  F().Tick();
  EXPECT_EQ(TakeSyntheses(), 1);
  Choose(49060);
  F().chk1->SetChecked(true);
  Wait(1000);
  F().Tick();
  EXPECT_EQ(TakeSyntheses(), 0);
  EXPECT_EQ(F().SynthesisItem, 49009) << "kept";
  Choose(49012);  // no recipe
  Wait(1000);
  F().Tick();
  EXPECT_EQ(TakeSyntheses(), 0);
  EXPECT_EQ(F().SynthesisItem, 49012);
  EXPECT_NE(logs_.LogText().find("has no recipe"), std::string::npos);
  F().SynthesisItem = 0;
  F().StartSynthesis();
  EXPECT_FALSE(F().chk1->Checked);
}

TEST_F(AssistantSynthesis, OutsideAnOrganisationOnlyRanksFromFiveAreRequested) {
  F().edt1->SetText("1000");
  Choose(49010);  // rank 3
  Wait(1000);
  F().Tick();
  EXPECT_EQ(TakeSyntheses(), 0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{LocalizeText("组织位阶不够")});
  EXPECT_TRUE(F().chk1->Checked) << "the check repeats";
  Choose(49011);  // rank 7
  Wait(1000);
  F().Tick();
  EXPECT_EQ(TakeSyntheses(), 1);
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(AssistantSynthesis, GivingMaterialsUsesAtMostWhatIsCarried) {
  Carry(kWood, 4);
  F().cbb2->Choose(0);
  EXPECT_EQ(F().lbl12->Caption, LocalizeText("数量:4"));
  F().Edit16->SetText("10");
  F().ToggleWindow(true);
  PressTab(TForm3::kSynthesisPage);
  testing_support::ClickCentreOf(*F().btn1);
  EXPECT_EQ(TakeUses(), 4);
  EXPECT_EQ(F().lbl12->Caption, LocalizeText("数量:0"));
  EXPECT_EQ(F().lbl12->TextColor, kRed);
  F().Edit16->SetText("0");
  F().btn1Click();
  EXPECT_EQ(TakeUses(), 0);
  EXPECT_EQ(F().MaterialOfBox(F().ComboBox1), 0);
  F().cbb2->SetItemIndex(3);
  EXPECT_EQ(F().MaterialOfBox(F().cbb2), 37153);
}

TEST_F(AssistantSynthesis, AnotherProductResetsBothCountersAndStops) {
  F().SuccessCount = 3;
  F().FailureCount = 2;
  F().cbb1->Choose(12);
  EXPECT_FALSE(F().chk1->Checked);
  EXPECT_EQ(F().SuccessCount, 0);
  EXPECT_EQ(F().FailureCount, 0);
  EXPECT_EQ(F().lbl10->Caption, LocalizeText("成功：0"));
  EXPECT_EQ(F().lbl11->Caption, LocalizeText("失败：0"));
}

TEST_F(AssistantSynthesis, MoneyGoesToAndComesFromTheOrganisation) {
  F().edt2->SetText("");
  F().btn2Click();
  EXPECT_TRUE(TakeRequests().empty());
  F().edt2->SetText("1500");
  F().btn2Click();
  F().btn3Click();
  EXPECT_EQ(TakeRequests().size(), 2u);
}

// --- Keys ----------------------------------------------------------------------------------

TEST_F(Assistant, WithEmptyRowsNoKeyIsUsedInABattle) {
  StartBattle();
  for (uint16_t key : {uint16_t{'A'}, uint16_t{platform::VK_F1}, uint16_t{platform::VK_CONTROL}})
    for (uint8_t shift : {uint8_t{0}, uint8_t{platform::ssCtrl}, uint8_t{platform::ssAlt}})
      EXPECT_FALSE(F().HotKeys(key, shift)) << key << " " << int(shift);
  uint16_t key = 'A';
  MenuHandler->KeyDown(key, platform::ssCtrl);
  EXPECT_EQ(key, 'A') << "the key goes on to the game";
}

// The assistant's key filter asks the hot-key rows first: a row that fires
// carries out its battle command and the game never sees the key.
TEST_F(Assistant, AHotKeyRowThatFiresTakesTheKeyBeforeTheGame) {
  CreateGlobal(ProgramLifetime(), PlugInHotKeys, "PlugInHotKeys");
  PlugInHotKeys->Texts[0] = "Ctrl + A";
  StartBattle();
  EXPECT_TRUE(F().HotKeys('A', platform::ssCtrl));
  EXPECT_EQ(VH_Fight->commandUi.hoveredButton, 1);
  EXPECT_EQ(VH_Fight->ExecutedCommand, 1);
  VH_Fight->ExecutedCommand = 0;
  EXPECT_FALSE(F().HotKeys('B', platform::ssCtrl));
  EXPECT_EQ(VH_Fight->ExecutedCommand, 0);
}

}  // namespace
