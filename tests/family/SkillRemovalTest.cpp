// The skill-removal window: its two tabs, the tick list and the level
// chooser, the request text and advanced entries it prepares, the password
// confirmation that sends them, the art table's compaction and the refresh
// after the server's answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "support/ScreenInput.h"
#include "core/Lifetime.h"
#include "platform/Input.h"
#include "scene/NpcServiceHooks.h"
#include "testkit/SkillTables.h"
#include "ui/StageWindows.h"
#include "ui/TDru_ScrollBar.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/lifeskills/LBW_DelSKillForm.h"
#include "windows/services/ServiceWindows.h"
#include "windows/lifeskills/LBW_DelSkillListBox.h"
#include "windows/lifeskills/Tmek_PickSkillPtForm.h"
#include "windows/controlbar/Tqo_DeleteRoleForm.h"
#include "world/arts/LBW_KFManager.h"
#include "world/role/Tqo_Role.h"

namespace skill_removal_test {

using W = LBW_DelSKillForm;
using L = LBW_DelSkillListBox;

constexpr int32_t kListX = W::kLeft + 39, kListY = W::kTop + 116;

class SkillRemoval : public command_test::CommandWorld {
 protected:
  SkillRemoval() {
    std::vector<testkit::SkillNameSpec> names;
    for (uint16_t id = 1001; id <= 1012; ++id) names.push_back({id, "武" + std::to_string(id)});
    names.push_back({1100, std::string(30, 'N')});
    CreateGlobal(ProgramLifetime(), KFManager, "KFManager");
    KFManager->LoadNameTable(testkit::EncodeSkillNames(names));
    for (size_t i = 0; i < Role->WorkSkills.size(); ++i)
      Role->WorkSkills[i].Level = static_cast<uint16_t>(100 + i);
  }
  static W& Open() {
    CreateGlobalWindow(DelSKillForm, "DelSKillForm", false);
    MenuHandler->SetWindowVisible(DelSKillForm, true);
    MenuHandler->SetModal(true, DelSKillForm);
    return *DelSKillForm;
  }
  // The arts (id, level) in the first entries and the art count.
  static void Learn(std::initializer_list<std::pair<uint16_t, uint16_t>> arts) {
    Role->Arts = {};
    size_t i = 0;
    for (auto [id, level] : arts) Role->Arts[i++] = {0, level, 7, id};
    Role->ArtCount = static_cast<uint8_t>(i);
  }
  static void ClickRow(int32_t row, uint8_t button = platform::mbLeft) {
    const int32_t x = kListX + 40, y = kListY + 10 + 15 * row + 5;
    testing_support::ClickAt(x, y, button);
  }
  static void ClickChoice(int32_t choice) {
    ASSERT_NE(PickSkillPtForm, nullptr);
    const int32_t x = Tmek_PickSkillPtForm::kLeft + (choice < 5 ? 10 : 90) + 5;
    const int32_t y = Tmek_PickSkillPtForm::kTop + 45 + 20 * (choice % 5) + 5;
    testing_support::ClickAt(x, y);
  }
  // The remove button, then the password confirmation.
  std::vector<std::string> RemoveAndConfirm() {
    DelSKillForm->DeleteSelected();
    EXPECT_NE(DeleteRoleForm, nullptr);
    if (!DeleteRoleForm) return {};
    EXPECT_EQ(DeleteRoleForm->Mode, 3);
    DeleteRoleForm->Editors[0]->SetText("pw");
    DeleteRoleForm->Editors[1]->SetText("pin");
    DeleteRoleForm->Apply();
    Frame();
    return TakeRequests();
  }
};

std::string Line(const std::string& name, int32_t value) { return name + std::string(25, ' ') + std::to_string(value); }

TEST_F(SkillRemoval, OpensOnTheLifeSkillTabWithTheElevenSkillsAndTheirLevels) {
  W& w = Open();
  EXPECT_EQ(w.Mode, W::kLifeSkillMode);
  ASSERT_EQ(w.List->Lines.size(), 11u);
  EXPECT_EQ(w.List->Lines[0], Line("伐木技能", 100));
  EXPECT_EQ(w.List->Lines[6], Line("打铁技能", 106));
  EXPECT_EQ(w.List->Lines[10], Line("厨师技能", 110));
  EXPECT_EQ(w.ScrollBar->Count, 11);
  EXPECT_TRUE(w.LifeTab->Selected);
  EXPECT_FALSE(w.ArtTab->Selected);
}

TEST_F(SkillRemoval, AdvancedLinesShowTheirOwnEntriesAndTickingTheSecondSendsEntryTwo) {
  Role->SecondTierSkills[0] = {1, 6, 55, 0};   // (日)采矿, value 55
  Role->SecondTierSkills[2] = {0, 11, 77, 0};  // 厨师 without a rank, value 77
  W& w = Open();
  ASSERT_EQ(w.List->Lines.size(), 13u);
  EXPECT_EQ(w.List->Lines[11], Line("(日)采矿", 55));
  EXPECT_EQ(w.List->Lines[12], Line("厨师", 77));
  EXPECT_EQ(w.AdvancedNumbers, (std::vector<int32_t>{0, 2}));
  // The second advanced line: scrolled into view, it ticks without the
  // level chooser.
  w.ScrollBar->SetPosition(2);
  Frame();
  EXPECT_EQ(w.List->FirstShown, 2);
  ClickRow(12 - 2);
  EXPECT_TRUE(w.List->IsSelected(12));
  EXPECT_EQ(PickSkillPtForm, nullptr);
  EXPECT_EQ(w.Mode, W::kLifeSkillMode);
  w.DeleteSelected();
  EXPECT_EQ(w.AdvancedEntries, std::vector<std::string>{std::string("\x00\x0B", 2)});
  EXPECT_EQ(w.RequestText, "");
  EXPECT_FALSE(w.Visible) << "hidden while the confirmation asks";
  EXPECT_FALSE(MenuHandler->HasWindow(&w));
  DeleteRoleForm->Editors[0]->SetText("pw");
  DeleteRoleForm->Editors[1]->SetText("pin");
  DeleteRoleForm->Apply();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[A0 05] + str8 \"PW\" + str8 \"PIN\" + [00 0B]")});
  EXPECT_EQ(DelSKillForm, nullptr);
  Frame();
}

TEST_F(SkillRemoval, AdvancedLinesNameTheirRanks) {
  Role->SecondTierSkills[3] = {2, 3, 40, 0};
  Role->SecondTierSkills[7] = {3, 2, 9, 0};
  Role->SecondTierSkills[9] = {4, 1, 8, 0};   // no such rank: the short name alone
  Role->SecondTierSkills[15] = {1, 12, 3, 0};  // no such life skill: no name, read safely
  W& w = Open();
  ASSERT_EQ(w.List->Lines.size(), 15u);
  EXPECT_EQ(w.List->Lines[11], Line("(月)织布", 40));
  EXPECT_EQ(w.List->Lines[12], Line("(星)工匠", 9));
  EXPECT_EQ(w.List->Lines[13], Line("伐木", 8));
  EXPECT_EQ(w.List->Lines[14], Line("(日)", 3));
}

TEST_F(SkillRemoval, WoodcuttingThirtyAndFishingAHundredMakeTheirRequestText) {
  W& w = Open();
  ClickRow(0);
  EXPECT_EQ(w.Mode, W::kChoosingMode);
  ASSERT_NE(PickSkillPtForm, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, PickSkillPtForm);
  ClickChoice(2);
  EXPECT_EQ(PickSkillPtForm, nullptr);
  EXPECT_EQ(w.Mode, W::kLifeSkillMode);
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  Frame();
  ClickRow(9);
  ClickChoice(9);
  Frame();
  EXPECT_EQ(w.List->FlagOf(0)->Levels, 30);
  EXPECT_EQ(w.List->FlagOf(9)->Levels, 100);
  const std::vector<std::string> sent = RemoveAndConfirm();
  EXPECT_EQ(sent, std::vector<std::string>{Request("[6A 03] + str8 \"PW\" + str8 \"PIN\" + [00 00 1E 09 00 64]")});
}

TEST_F(SkillRemoval, ClosingTheLevelChooserWithoutAChoiceUnticksTheLine) {
  W& w = Open();
  ClickRow(4);
  ASSERT_NE(PickSkillPtForm, nullptr);
  EXPECT_TRUE(w.List->IsSelected(4));
  testing_support::ClickCentreOf(*PickSkillPtForm->CancelButton);
  EXPECT_EQ(PickSkillPtForm, nullptr);
  EXPECT_FALSE(w.List->IsSelected(4));
  EXPECT_EQ(w.Mode, W::kLifeSkillMode);
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  Frame();
  // Removing now sends nothing: nothing is ticked.
  EXPECT_TRUE(RemoveAndConfirm().empty());
  EXPECT_EQ(DelSKillForm, nullptr);
}

TEST_F(SkillRemoval, ATickedLineWithoutAChosenCountCarriesNoLevels) {
  W& w = Open();
  // Ticked on the martial-art tab's list and back: the flag stays, never
  // given a count.
  w.List->FlagOf(3)->Selected = true;
  EXPECT_EQ(RemoveAndConfirm(), std::vector<std::string>{Request("[6A 03] + str8 \"PW\" + str8 \"PIN\" + [03 00 00]")});
}

TEST_F(SkillRemoval, TheMartialArtTabListsTheArtsAndSendsTheTickedIds) {
  Learn({{1001, 50}, {1100, 9}, {1003, 120}});
  W& w = Open();
  w.ShowMartialArts();
  EXPECT_EQ(w.Mode, W::kArtMode);
  EXPECT_TRUE(w.ArtTab->Selected);
  EXPECT_FALSE(w.LifeTab->Selected);
  ASSERT_EQ(w.List->Lines.size(), 3u);
  EXPECT_EQ(w.List->Lines[0], "武1001" + std::string(31 - 6, ' ') + "50");
  EXPECT_EQ(w.List->Lines[1], std::string(30, 'N') + " 9") << "a name of the longest kind keeps one blank";
  // Art lines tick without the chooser.
  ClickRow(0);
  ClickRow(2);
  EXPECT_EQ(PickSkillPtForm, nullptr);
  // A right click on a shown row unticks it.
  ClickRow(0, platform::mbRight);
  EXPECT_FALSE(w.List->IsSelected(0));
  ClickRow(1);
  EXPECT_EQ(RemoveAndConfirm(),
            std::vector<std::string>{Request("[6A 02] + str8 \"PW\" + str8 \"PIN\" + uint16 1100 + uint16 1003")});
}

TEST_F(SkillRemoval, BackToTheLifeSkillTabDropsTheAdvancedEntries) {
  Role->SecondTierSkills[1] = {2, 3, 40, 0};
  W& w = Open();
  w.AdvancedEntries = {"xx"};
  w.ShowMartialArts();
  w.ShowLifeSkills();
  EXPECT_EQ(w.Mode, W::kLifeSkillMode);
  EXPECT_TRUE(w.AdvancedEntries.empty());
  EXPECT_EQ(w.AdvancedNumbers, std::vector<int32_t>{1});
  EXPECT_EQ(w.List->Lines.size(), 12u);
  EXPECT_EQ(w.List->Lines[11], Line("(月)织布", 40));
}

TEST_F(SkillRemoval, ClickingTheEleventhRowOfATenLineListDoesNothing) {
  Learn({{1001, 1}, {1002, 2}, {1003, 3}, {1004, 4}, {1005, 5}, {1006, 6}, {1007, 7}, {1008, 8}, {1009, 9}, {1010, 10}});
  W& w = Open();
  w.ShowMartialArts();
  ASSERT_EQ(w.List->LineCount, 10);
  ClickRow(10);
  for (int32_t line = 0; line < L::kFlagCount; ++line) EXPECT_FALSE(w.List->IsSelected(line));
  EXPECT_EQ(w.List->Anchor, -1);
  EXPECT_EQ(w.PickedLine, -1);
  // Rows below the page take no click either.
  ClickRow(11);
  EXPECT_EQ(w.List->Anchor, -1);
  ClickRow(9);
  EXPECT_TRUE(w.List->IsSelected(9));
}

TEST_F(SkillRemoval, LinesBeyondTheFlagsShowButTakeNoTick) {
  W& w = Open();
  w.List->Clear();
  for (int32_t i = 0; i < 250; ++i) w.List->AddLine("line" + std::to_string(i));
  // The scroll bar scrolls the list as the window draws.
  w.ScrollBar->SetCount(250);
  w.ScrollBar->SetPosition(235);
  Frame();
  ASSERT_EQ(w.List->FirstShown, 235);
  for (int32_t row = 0; row < 11; ++row) ClickRow(row);
  for (int32_t line = 235; line < 240; ++line) EXPECT_TRUE(w.List->IsSelected(line)) << line;
  for (int32_t line = 240; line < 250; ++line) EXPECT_FALSE(w.List->IsSelected(line)) << line;
  EXPECT_EQ(w.List->FlagOf(240), nullptr);
  EXPECT_EQ(w.List->Anchor, 239);
  testing_support::ClickAt(kListX + 40, kListY + 10 + 15 * 10 + 5, platform::mbRight);
  EXPECT_TRUE(w.List->IsSelected(239));
}

TEST_F(SkillRemoval, CompactionLeavesAFullTableUnchanged) {
  for (size_t i = 0; i < 49; ++i) Role->Arts[i] = {0, static_cast<uint16_t>(i), 1, static_cast<uint16_t>(1001 + i)};
  Role->Arts[49] = {};
  W::CompactSkills();
  for (size_t i = 0; i < 49; ++i) EXPECT_EQ(Role->Arts[i].SkillId, 1001 + i);
  EXPECT_EQ(Role->Arts[49].SkillId, 0);
}

TEST_F(SkillRemoval, CompactionWithSeveralGapsLeavesNoArtTwice) {
  struct Case {
    std::vector<size_t> gaps;
  } cases[] = {{{1, 3}}, {{0, 2, 4, 49}}, {{1}}, {{48}}, {{0, 1, 2}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.gaps));
    std::vector<uint16_t> expected;
    for (size_t i = 0; i < 50; ++i) {
      const bool gap = std::find(c.gaps.begin(), c.gaps.end(), i) != c.gaps.end();
      Role->Arts[i] = gap ? TArt{} : TArt{0, static_cast<uint16_t>(i), 3, static_cast<uint16_t>(2000 + i)};
      if (!gap) expected.push_back(static_cast<uint16_t>(2000 + i));
    }
    W::CompactSkills();
    std::set<uint16_t> seen;
    for (size_t i = 0; i < 50; ++i) {
      const uint16_t id = Role->Arts[i].SkillId;
      if (i < expected.size()) {
        EXPECT_EQ(id, expected[i]) << i;
        EXPECT_EQ(Role->Arts[i].Level, id - 2000) << "the entry moved whole";
      } else {
        EXPECT_EQ(id, 0) << i;
        EXPECT_EQ(Role->Arts[i].Level, 0) << i;
      }
      if (id != 0) EXPECT_TRUE(seen.insert(id).second) << id;
    }
  }
}

TEST_F(SkillRemoval, RefreshCompactsAndRefillsTheCurrentTab) {
  Learn({{1001, 5}, {1002, 6}, {1003, 7}});
  W& w = Open();
  w.ShowMartialArts();
  Role->Arts[1] = {};
  Role->ArtCount = 2;
  w.Refresh();
  EXPECT_EQ(w.Mode, W::kArtMode);
  ASSERT_EQ(w.List->Lines.size(), 2u);
  EXPECT_EQ(w.List->Lines[1], "武1003" + std::string(25, ' ') + "7");
  w.Mode = W::kLifeSkillMode;
  Role->WorkSkills[2].Level = 3;
  w.Refresh();
  ASSERT_EQ(w.List->Lines.size(), 11u);
  EXPECT_EQ(w.List->Lines[2], Line("织布技能", 3));
  EXPECT_TRUE(w.LifeTab->Selected);
}

TEST_F(SkillRemoval, TheCloseBoxFreesTheWindowAndItsChooser) {
  W& w = Open();
  ClickRow(1);
  ASSERT_NE(PickSkillPtForm, nullptr);
  w.Close();
  Frame();
  EXPECT_EQ(DelSKillForm, nullptr);
  EXPECT_EQ(PickSkillPtForm, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
}

TEST_F(SkillRemoval, TheNpcServiceOpensTheWindowShownAndModal) {
  InstallServiceWindowHooks();
  ASSERT_TRUE(ServiceWindowHooks.ShowSkillRemoval.IsSet());
  ServiceWindowHooks.ShowSkillRemoval();
  ASSERT_NE(DelSKillForm, nullptr);
  EXPECT_TRUE(DelSKillForm->Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, DelSKillForm);
  Frame();
  EXPECT_GT(LitPixels(0, 0, 800, 600), 0);
}

TEST_F(SkillRemoval, WordBytesAreLittleEndian) {
  EXPECT_EQ(W::WordBytes(0x1234), std::string("\x34\x12", 2));
  EXPECT_EQ(W::WordBytes(0), std::string(2, '\0'));
}

}  // namespace skill_removal_test
