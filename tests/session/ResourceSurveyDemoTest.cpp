// The prospecting and repair tools as the player uses them over the loopback
// test server: the item button opens the inventory, a right press on the
// prospecting tool's cell of bag 3 lists the resources the mining record
// reaches, a click on a name sends the choice, and the server's radar
// reading opens the radar, which sweeps in twelve steps of 400 ms, then runs
// its strength bar and beeps; at level 3 only the cancel button comes, and
// only after five minutes. The repair tool's cell arms the work click, and a
// click on a character outside a team invites it; the server's open reply
// then opens the repair window on the repairer's side.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BagClickDemo.h"
#include "SessionTestSupport.h"
#include "core/Lifetime.h"
#include "media/TsoundForm.h"
#include "platform/Input.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TCommandPanelState.h"
#include "shell/Tqo_StageCtrl.h"
#include "testkit/AdvancedToolScript.h"
#include "testkit/AdvancedWorkScript.h"
#include "testkit/RadarPictures.h"
#include "testkit/RequestNotation.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_Button.h"
#include "ui/TDru_Grid.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/lifeskills/Tmek_HighLevelSkillRepair.h"
#include "windows/lifeskills/Tmek_Radar.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/items/Tqo_ItemForm.h"
#include "windows/items/Tqo_ItemImage.h"
#include "windows/controlbar/Tqo_SysButton.h"
#include "windows/controlbar/Tqo_SysForm.h"
#include "world/items/ItemTable.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/social/Tqo_GroupManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace prospect_demo_test {

using session_test::NoticeQueued;
using Tools = testkit::AdvancedToolScript;
using R = Tmek_Radar;

constexpr uint8_t kMining = 6, kSwordCasting = 8, kSunGrade = 1;
// The mining record's level 30 reaches seven names of the sun list.
const std::vector<std::string> kMiningNames = {"日烁石", "日耀石", "日辉石", "日影石", "日彩石", "日夕石", "日雨石"};
constexpr uint16_t kMiningBase = 59000;
constexpr int32_t kPickedLine = 3;  // "日辉石"
constexpr uint32_t kOutsideTeam = 10003;  // 赵灵儿, in no team
constexpr int32_t kLeaveTeamCommand = 2011;  // "脱离队伍"
// The system button column's system button, the system window's sound
// switch.
constexpr size_t kSystemButton = 4, kSoundButton = 5;

struct ResourceSurveyDemo : session_test::BagClickDemo {
  ResourceSurveyDemo() {
    UseItemRecords(testkit::AdvancedWorkDemoItemFile());
    std::string error;
    EXPECT_TRUE(testkit::WriteRadarSounds(world.Data().Path(), error)) << error;
    CreateGlobal(ProgramLifetime(), SoundForm, "SoundForm", SoundArchives());
    accounts.Accounts["player"] = {"secret1", "侠客"};
  }

  // The tool's cell of bag 3, used.
  void UseBagTool(uint16_t tool) { UseBagItem(3, tool); }
  int Beeps() const { return SoundForm->PlayingEffects(); }
};

TEST_F(ResourceSurveyDemo, TheToolListsTheNamesThePickIsAnsweredAndTheRadarSweepsThenBeeps) {
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] {
    return SceneCtrl && SceneCtrl->SceneChanging == 0 && mek_HighLevelSkill && Dru_Form && ItemForm &&
           SysButtonColumn && CommandForm && GroupManager && GroupManager->OwnGroup &&
           Tmek_HighLevelSkill::FindAdvancedRecord(kMining, kSunGrade) != nullptr &&
           Role->SlotCountOfItem(testkit::kAdvancedDemoProspector) == 1;
  })) << world.ErrorLog();

  // In the scripted party no tool works; the panel's "脱离队伍" ends it.
  UseBagTool(testkit::kAdvancedDemoProspector);
  EXPECT_TRUE(NoticeQueued("组队中 不能工作"));
  EXPECT_FALSE(Dru_Form->Shown);
  CommandForm->ExecuteCommand(kLeaveTeamCommand);
  ASSERT_TRUE(StepUntil([] { return GroupManager->OwnGroup == nullptr; })) << world.ErrorLog();

  // The beeps need the sound effects, off by default: the system window's
  // sound button turns them on.
  ClickOn(*SysButtonColumn->SysButtons[kSystemButton]);
  ASSERT_TRUE(SysForm && SysForm->Visible);
  ClickOn(*SysForm->Buttons[kSoundButton]);
  // The button acts when its press has shown, and closes the window.
  ASSERT_TRUE(RoundsUntil([] { return NoticeQueued("音效打开"); }));
  Round(100);
  EXPECT_FALSE(SysForm->Visible);
  ASSERT_EQ(SoundForm->SoundEffectsOn(), 1);

  // The prospecting tool: the seven names its record's tier reaches.
  UseBagTool(testkit::kAdvancedDemoProspector);
  ASSERT_TRUE(Dru_Form->Shown) << world.ErrorLog();
  Round(100);
  EXPECT_FALSE(ItemForm->Visible) << "the use hides the inventory";
  EXPECT_EQ(Dru_Form->Lines, kMiningNames);
  EXPECT_EQ(CommandPanelState->UsedItemNumber, testkit::kAdvancedDemoProspector);

  // A click on the third name sends the tool and the name's resource code.
  const TLineBox box = Dru_Form->LineBoxOf(kPickedLine - 1);
  ClickAt(Dru_Form, box.Left + 4, box.Top + 8);
  EXPECT_FALSE(Dru_Form->Shown);
  ASSERT_TRUE(StepUntil([this] { return mek_Radar != nullptr; })) << world.ErrorLog();
  EXPECT_EQ(accounts.AdvancedTools.Prospects, std::vector<uint16_t>{kMiningBase + kPickedLine});
  EXPECT_EQ(Arrived("\xA0\x01"), Requests("[A0 01] + uint16 45201 + uint16 1 + uint8 100 + uint16 59003"));

  // The reading: level 3, direction 5, the server's zone.
  R& radar = *mek_Radar;
  EXPECT_TRUE(MenuHandler->HasWindow(mek_Radar));
  EXPECT_EQ(radar.Level, Tools::kProspectLevel);
  EXPECT_EQ(radar.Direction, Tools::kProspectDirection);
  EXPECT_EQ(radar.ZoneId, accounts.AdvancedTools.ProspectZone);
  EXPECT_EQ(radar.CellOffset, R::DirectionOffset(Tools::kProspectDirection));
  const uint32_t opened = radar.OpenTime;

  // The sweep: one step per 401 ms round, silent, the bar not yet running.
  const int beepsBefore = Beeps();
  for (int step = 1; step <= R::kSweepSteps; ++step) {
    ASSERT_LT(radar.SweepCount, step);
    Round(R::kSweepStepMs + 1);
    ASSERT_EQ(radar.SweepCount, step) << "after " << step << " rounds";
    EXPECT_EQ(radar.BarFrame, 0);
  }
  EXPECT_EQ(Beeps(), beepsBefore);
  EXPECT_FALSE(radar.ApplyButton->Visible);
  EXPECT_FALSE(radar.CancelButton->Visible);

  // Then the strength bar steps every 200 ms and "radars3" sounds after
  // 1,000 ms.
  const Tmek_Radar::TLevelRow& row = R::LevelRow(Tools::kProspectLevel);
  ASSERT_EQ(std::string(row.Sound), "radars3");
  Round(row.FrameMs + 1);
  EXPECT_EQ(radar.BarFrame, 1);
  EXPECT_EQ(Beeps(), beepsBefore);
  const uint32_t sweepEnd = radar.SoundTime;
  ASSERT_TRUE(RoundsUntil([&] { return radar.SoundTime != sweepEnd; })) << world.ErrorLog();
  EXPECT_GT(radar.SoundTime - sweepEnd, row.SoundMs);
  EXPECT_EQ(Beeps(), beepsBefore + 1);
  EXPECT_GT(radar.BarFrame, 1);

  // At level 3 the apply button never shows; the cancel button only once
  // more than 300,000 ms passed since the reading. Clicks on their places
  // before then send nothing.
  ClickOn(*radar.ApplyButton);
  ClickOn(*radar.CancelButton);
  EXPECT_TRUE(Arrived("\xA0\x02").empty());
  ASSERT_TRUE(RoundsUntil([&] { return world.GameClock() - opened >= R::kCancelLockMs - 1000; }, 1000))
      << world.ErrorLog();
  Round(static_cast<int64_t>(R::kCancelLockMs) - (world.GameClock() - opened));
  ASSERT_EQ(world.GameClock() - opened, R::kCancelLockMs);
  EXPECT_FALSE(radar.ApplyButton->Visible);
  EXPECT_FALSE(radar.CancelButton->Visible) << "exactly five minutes still lock it";
  Round(1);
  EXPECT_FALSE(radar.ApplyButton->Visible);
  ASSERT_TRUE(radar.CancelButton->Visible);
  ClickOn(*radar.ApplyButton);
  EXPECT_TRUE(Arrived("\xA0\x02").empty()) << "no apply at level 3";
  EXPECT_GT(Beeps(), beepsBefore + 1) << "the beeps went on";

  // The cancel button answers the server and leaves the radar open.
  ClickOn(*radar.CancelButton);
  ASSERT_TRUE(StepUntil([this] { return !Arrived("\xA0\x02").empty(); })) << world.ErrorLog();
  EXPECT_EQ(Arrived("\xA0\x02"), Requests("[A0 02] + uint16 2101 + uint8 2"));
  EXPECT_EQ(mek_Radar, &radar);
  EXPECT_TRUE(server.Faults.empty());
  EXPECT_EQ(world.Stage().FailedMessages, 0);
}

TEST_F(ResourceSurveyDemo, TheRepairToolInvitesTheClickedCharacter) {
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] {
    return SceneCtrl && SceneCtrl->SceneChanging == 0 && mek_HighLevelSkill && ItemForm && SysButtonColumn &&
           CommandForm && Cursor && GroupManager && GroupManager->OwnGroup && ManOfId(kOutsideTeam) &&
           Tmek_HighLevelSkill::FindAdvancedRecord(kSwordCasting, kSunGrade) != nullptr &&
           Role->SlotCountOfItem(testkit::kAdvancedDemoRepairTool) == 1;
  })) << world.ErrorLog();
  CommandForm->ExecuteCommand(kLeaveTeamCommand);
  ASSERT_TRUE(StepUntil([] { return GroupManager->OwnGroup == nullptr; })) << world.ErrorLog();

  // The repair tool (usable with the sword-casting record) arms the work
  // click with its cursor.
  UseBagTool(testkit::kAdvancedDemoRepairTool);
  Round(100);
  EXPECT_FALSE(ItemForm->Visible);
  ASSERT_TRUE(Cursor->ClickHandlerArmed());
  constexpr int32_t kWorkClickCursor = 6;
  EXPECT_EQ(Cursor->Kind, kWorkClickCursor);
  EXPECT_EQ(CommandPanelState->UsedItemNumber, testkit::kAdvancedDemoRepairTool);

  // The click on 赵灵儿 (the pointer on her figure) invites her.
  constexpr int32_t kMapX = 400, kMapY = 250;
  ClickAt(ManOfId(kOutsideTeam), kMapX, kMapY);
  EXPECT_FALSE(Cursor->ClickHandlerArmed()) << "one click";
  EXPECT_EQ(mek_HighLevelSkill->IsRepairer, 1);
  EXPECT_EQ(mek_HighLevelSkill->RepairsOwnItem, 0);
  ASSERT_TRUE(StepUntil([this] { return accounts.AdvancedTools.RepairInvitations == 1; })) << world.ErrorLog();
  EXPECT_EQ(accounts.AdvancedTools.RepairTargets, std::vector<int32_t>{static_cast<int32_t>(kOutsideTeam)});
  EXPECT_EQ(Arrived("\xA0\x0B"), Requests("[A0 0B] + int32 10003 + uint16 45233 + uint16 1 + uint8 100"));
  // The scripted repairer opens the repair window on the repairer's side.
  ASSERT_TRUE(StepUntil([] { return mek_HighLevelSkillRepair != nullptr; })) << world.ErrorLog();
  EXPECT_EQ(accounts.Repairs.Opened, 1);
  EXPECT_TRUE(mek_HighLevelSkillRepair->GivenGrid->Locked);
  EXPECT_EQ(mek_HighLevelSkill->IsRepairer, 1);
  EXPECT_TRUE(server.Faults.empty());
  EXPECT_EQ(world.Stage().FailedMessages, 0);
}

}  // namespace prospect_demo_test
