// The world's presence messages in the game stage: deaths and corpses,
// cart, mark, work, look and speed changes, the monsters' targets, the
// placement, rest and map-mark messages, the map entry's war-mode and stall
// steps, the scene-ready message with the resume record, the event
// decision, the chat text check and the answers of the stage controller's
// questions; end to end, the loopback server's probes.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "SessionTestSupport.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "core/ProgramRandom.h"
#include "net/RequestChecks.h"
#include "platform/Clock.h"
#include "platform/TcpSocket.h"
#include "scene/TZil_Draw.h"
#include "scene/TZil_EventPack.h"
#include "scene/TZil_Work.h"
#include "scene/Tqo_SceneCtrl.h"
#include "sea/model/TDru_BoatManager.h"
#include "sea/model/TDru_CtrlBoat.h"
#include "session/TControlBarState.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "shell/Tqo_StageCtrl.h"
#include "testkit/AccountScript.h"
#include "testkit/LittleEndian.h"
#include "testkit/MapCharacters.h"
#include "testkit/SkillTables.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"
#include "text/DGL_DirtyWord.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/arts/TDru_DrillWugon.h"
#include "windows/services/TZil_EditMailForm.h"
#include "handlers/services/StrongBoxMessages.h"
#include "windows/travel/TFal_MapForm.h"
#include "windows/travel/TZil_MapForm.h"
#include "windows/controlbar/Tqo_BirdButton.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/character/Tqo_InfoForm.h"
#include "windows/character/Tqo_InfoForm2.h"
#include "windows/items/Tqo_ItemForm.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "windows/controlbar/Tqo_SysForm.h"
#include "windows/gm/Trov_Warkind_19_Form.h"
#include "world/items/ItemTable.h"
#include "world/arts/LBW_KFManager.h"
#include "world/objects/TDru_ItemNpcManager.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/map/Tqo_BodyManager.h"
#include "world/characters/Tqo_Car.h"
#include "world/social/Tqo_GroupManager.h"
#include "world/npcs/Tqo_HunterManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

using session_test::ExpectedHex;
using session_test::SessionWorld;

namespace {

constexpr int32_t kPresenceOwnId = 5000;

using testkit::Byte;
using testkit::Le16;
using testkit::Le32;

Tqo_Man* PresenceManOf(int32_t id) { return qo_Mans->ManAt(qo_Mans->IndexOfId(id)); }

std::vector<std::string> PresenceNotices() {
  std::vector<std::string> out;
  for (const TSystemMessage& m : NoteLog->SystemMessages) out.push_back(m.Text);
  return out;
}

struct World : ::testing::Test {
  World() {
    world.EnterGame();
    world.TakeQueued();
  }
  Tqo_StageCtrl& Stage() { return world.Stage(); }
  void Send(uint8_t opcode, const std::string& payload) { Stage().DispatchMessage(opcode, payload); }
  Tqo_Man* Add(int32_t id) {
    testkit::ScriptedCharacter c;
    c.id = static_cast<uint32_t>(id);
    c.map = 1001;
    c.x = 300;
    c.y = 400;
    c.name = "甲";
    Send(2, testkit::AppearPayload({c}, false));
    return PresenceManOf(id);
  }
  SessionWorld world;
};

}  // namespace

// --- Characters ------------------------------------------------------------------------------

TEST_F(World, ADeathLeavesTheCorpseOnlyWhenTheWholeMessageIsThere) {
  Add(7001);
  const std::string head = Le32(7001) + Le16(30001) + Le16(5) + Le16(100) + Le16(200);
  // Count 1 with its entry, but the cut block is short: nothing changes.
  const std::string bag = Le16(1) + Le16(1002) + Le16(3) + Byte(9);
  Send(29, head + bag + std::string(49, '\0'));
  EXPECT_EQ(Stage().FailedMessages, 1u);
  EXPECT_NE(PresenceManOf(7001), nullptr);
  EXPECT_EQ(BodyManager->Count, 0);
  Send(29, head + bag + std::string(50, '\0'));
  EXPECT_EQ(PresenceManOf(7001), nullptr);
  ASSERT_EQ(BodyManager->Count, 1);
  const Tqo_Body& body = *BodyManager->BodyAt(0);
  EXPECT_EQ(std::make_tuple(body.Owner, body.ItemId, body.Extra, body.X, body.Y),
            std::make_tuple(7001, 30001, 5, 100, 200));
  EXPECT_EQ(body.Name, "甲的骸骨");
  // Item 0 leaves no corpse; owner 0 is nameless.
  Send(29, Le32(7002) + Le16(0) + std::string(6, '\0') + Le16(0) + std::string(50, '\0'));
  Send(29, Le32(0) + Le16(30002) + std::string(6, '\0') + Le16(0) + std::string(50, '\0'));
  Send(29, Le32(7003) + Le16(30003) + std::string(6, '\0') + Le16(0) + std::string(50, '\0'));
  ASSERT_EQ(BodyManager->Count, 3);
  EXPECT_EQ(BodyManager->BodyAt(1)->Name, "无名骸骨");
  EXPECT_EQ(BodyManager->BodyAt(2)->Name, "某人的骸骨");  // the directory does not know 7003
}

TEST_F(World, AnExpressionShowsOnlyWhileTheOptionIsOn) {
  Tqo_Man* man = Add(7001);
  uint8_t& shown = GameSet->OptionSwitches[Tqo_GameSet::kExpressionSwitch - 1];
  shown = 0;
  Send(19, Le32(7001) + Le32(7002) + Byte(3));
  EXPECT_EQ(man->EmoteOn, 0);
  shown = 1;
  Send(19, Le32(7001) + Le32(7002));  // cut: dropped, nothing shown
  EXPECT_EQ(man->EmoteOn, 0);
  EXPECT_EQ(Stage().FailedMessages, 1u);
  Send(19, Le32(7999) + Le32(7002) + Byte(3));  // not on the map: nothing
  Send(19, Le32(7001) + Le32(7002) + Byte(3));
  EXPECT_EQ(man->EmoteOn, 1);
  EXPECT_EQ(Stage().FailedMessages, 1u);
}

TEST_F(World, CartMarkWorkAndLookChangesReachTheCharacter) {
  Tqo_Man* man = Add(7001);
  Send(134, Le32(7001) + Le16(43002));
  ASSERT_NE(man->Car, nullptr);
  EXPECT_EQ(man->Car->Kind, 43002);
  Send(134, Le32(7001) + Le16(0));
  EXPECT_EQ(man->Car, nullptr);
  Send(135, Le32(7001) + Byte(3));
  EXPECT_EQ(man->TrainingKind, 4);
  Send(135, Le32(7001) + Byte(0));
  EXPECT_EQ(man->TrainingKind, 0);
  man->StatusByte = 2;
  Send(130, Le32(7001) + Byte(5) + Byte(0x21));
  EXPECT_EQ(std::make_tuple(man->OldStatusByte, man->StatusByte, man->ShapeFlags), std::make_tuple(2, 5, 0x21));
  Send(167, Le32(7001) + Byte(1) + Byte(7));
  Send(167, Le32(7001) + Byte(2) + Byte(8));
  Send(167, Le32(7001) + Byte(3) + Byte(9));
  EXPECT_EQ(man->Uniform, 7);
  EXPECT_EQ(man->RankTitle, 8);
  // Unknown ids and cut messages change nothing.
  Send(134, Le32(9999) + Le16(43002));
  Send(130, Le32(7001) + Byte(6));
  Send(167, Le32(7001) + Byte(1));
  EXPECT_EQ(man->StatusByte, 5);
  EXPECT_EQ(man->Uniform, 7);
  EXPECT_EQ(Stage().FailedMessages, 2u);
}

TEST_F(World, ALeaveOfAnIdNotOnTheMapChangesNothing) {
  Add(7001);
  const int32_t count = qo_Mans->Count;
  Send(98, Le32(9999));
  EXPECT_EQ(qo_Mans->Count, count);
  Send(98, Le32(7001));
  EXPECT_EQ(qo_Mans->Count, count - 1);
  EXPECT_EQ(Stage().FailedMessages, 0u);
}

TEST_F(World, PieceKindsOfAnotherCharacterNamingNoPieceChangeNothing) {
  Tqo_Man* man = Add(7001);
  // Places 1, 3 and 6 are the three pieces; other places and the special
  // record are ignored for another character.
  Send(23, Le32(7001) + Byte(1) + Le16(12020) + Le16(0) + Byte(200) + Byte(2) + Le16(13000) + Le16(0) + Byte(1) +
               Byte(6) + Le16(18000) + Le16(0) + Byte(2) + Byte(255) + Le16(14000) + Le16(0) + Byte(3));
  EXPECT_EQ(man->Pieces[0].ItemId, 12020);
  EXPECT_EQ(man->Pieces[2].ItemId, 18000);
  EXPECT_EQ(man->Pieces[1].ItemId, 0);
  struct Case {
    uint8_t kind;
    int16_t piece0, piece1, piece2;
  } cases[] = {{7, 12020, 0, 18000},  {200, 12020, 0, 18000}, {255, 12020, 0, 18000},
               {26, 12020, 0, 0},     {10, 0, 0, 0}};
  for (const Case& c : cases) {
    Send(24, Le32(7001) + Byte(c.kind));
    EXPECT_EQ(man->Pieces[0].ItemId, c.piece0) << int(c.kind);
    EXPECT_EQ(man->Pieces[1].ItemId, c.piece1) << int(c.kind);
    EXPECT_EQ(man->Pieces[2].ItemId, c.piece2) << int(c.kind);
  }
  EXPECT_EQ(Stage().FailedMessages, 0u);
}

TEST_F(World, AnAutomaticWorkStateAsksForWhatIsMissing) {
  mek_HighLevelSkill->AutoOn = 1;
  Send(130, Le32(kPresenceOwnId) + Byte(4) + Byte(0));
  EXPECT_EQ(world.TakeQueuedHex(), (std::vector<std::string>{"9E 27 04", "9E 27 03"}));
  Send(130, Le32(kPresenceOwnId) + Byte(6) + Byte(0));  // not a gathering state
  mek_HighLevelSkill->AutoOn = 0;
  Send(130, Le32(kPresenceOwnId) + Byte(3) + Byte(0));
  EXPECT_TRUE(world.TakeQueued().empty());
}

TEST_F(World, TheEndOfTheOwnWorkGoesOnWithTheArmedStepOrEndsTheAutomaticWork) {
  // A hand-started work whose next step is armed goes on: without a tool to
  // go on with, the cursor says so and lets go.
  Cursor->ActivityByte2 = 2;
  Cursor->ToolMode = 1;
  Send(130, Le32(kPresenceOwnId) + Byte(0) + Byte(0));
  EXPECT_EQ(PresenceNotices().back(), "取消做技能");
  EXPECT_EQ(Cursor->ToolMode, 0);
  // Another character's end of work touches nothing of the own.
  Add(7001);
  Cursor->ActivityByte2 = 2;
  Cursor->ToolMode = 1;
  Send(130, Le32(7001) + Byte(0) + Byte(0));
  EXPECT_EQ(Cursor->ToolMode, 1);
  // An automatic work whose tool is gone ends: the role, the cursor and
  // the map's work marker let go, with one notice; after the waiting
  // state 6 it is left running.
  struct Case {
    uint8_t oldState;
    bool ends;
  } cases[] = {{3, true}, {6, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int{c.oldState});
    Send(130, Le32(kPresenceOwnId) + Byte(c.oldState) + Byte(0));
    Role->AutoSkillMode = 2;
    Role->AutoMode = 2;
    Role->AdvancedToolId = 45002;  // not in the bags
    Role->WorkActivity = 5;
    Role->WorkActivity2 = 2;
    Cursor->SetKind(22);
    Cursor->ActivityByte2 = 0;
    Zil_Draw->WorkTargeting = true;
    const size_t before = PresenceNotices().size();
    Send(130, Le32(kPresenceOwnId) + Byte(0) + Byte(0));
    EXPECT_EQ(Role->AutoSkillMode, c.ends ? 0 : 2);
    EXPECT_EQ(Role->WorkActivity, c.ends ? 0 : 5);
    EXPECT_EQ(Role->WorkActivity2, c.ends ? 0 : 2);
    EXPECT_EQ(Cursor->Kind, c.ends ? 0 : 22);
    EXPECT_EQ(Zil_Draw->WorkTargeting, !c.ends);
    EXPECT_EQ(PresenceNotices().size(), before + (c.ends ? 1 : 0));
    if (c.ends) {
      EXPECT_EQ(PresenceNotices().back(), "取消自动");
    }
    Role->AutoSkillMode = 0;
  }
  EXPECT_EQ(Stage().FailedMessages, 0u);
}

TEST_F(World, SpeedStatesNoticeTheOwnCharacterAndSetTheLevel) {
  Tqo_Man* other = Add(7001);
  Send(153, Byte(5) + Le32(kPresenceOwnId) + Byte(20));
  EXPECT_EQ(PresenceNotices().back(), "轻功效果已结束");
  EXPECT_EQ(NoteLog->SystemMessages.back().Colour, 1);
  EXPECT_EQ(qo_Mans->MyRole->Speed, 20 * 14 - 20);
  Send(153, Byte(5) + Le32(kPresenceOwnId) + Byte(21));
  EXPECT_EQ(PresenceNotices().back(), "你感到身轻如燕...");
  const size_t before = PresenceNotices().size();
  Send(153, Byte(5) + Le32(7001) + Byte(30));  // another character: no notice
  Send(153, Byte(6) + Le32(kPresenceOwnId) + Byte(25));
  EXPECT_EQ(PresenceNotices().size(), before);
  EXPECT_EQ(other->Speed, 30 * 14 - 20);
  EXPECT_EQ(qo_Mans->MyRole->Speed, 25 * 14 - 20);
  Send(153, Byte(1));
  EXPECT_EQ(Role->GuardianSmoke, 1);
  EXPECT_EQ(PresenceNotices().back(), "使用守护者之烟");
  Send(153, Byte(2));
  EXPECT_EQ(Role->GuardianSmoke, 0);
  Send(153, Byte(3));
  EXPECT_EQ(Session->MatchRunning, 1);
  Send(153, Byte(5) + Le32(kPresenceOwnId));  // cut: nothing
  EXPECT_EQ(Stage().FailedMessages, 1u);
}

TEST_F(World, MonsterTargetsAreTakenRecordByRecord) {
  Send(161, Le16(3) + Byte(1) + Le32(7001) + Le16(4) + Byte(4) + Le32(0) + Byte(9));  // a trailing byte
  Send(162, Le16(8) + Le16(9));
  ASSERT_EQ(HunterManager->Targets.size(), 4u);
  EXPECT_EQ(HunterManager->Targets[0].Target, 7001);
  EXPECT_EQ(HunterManager->Targets[1].Kind, 4);
  EXPECT_EQ(std::make_tuple(HunterManager->Targets[3].Monster, HunterManager->Targets[3].Kind,
                            HunterManager->Targets[3].Target),
            std::make_tuple(9, 1, kPresenceOwnId));
  Send(51, Le32(100) + Le32(1300));
  EXPECT_EQ(HunterManager->Resets, 1);
  EXPECT_EQ(Session->OnlineSeconds, 1300);
}

// --- Movement and placement ------------------------------------------------------------------

TEST_F(World, ProbeRecordsAreAnsweredAndMoveNobody) {
  Tqo_Man* man = Add(7001);
  Send(6, testkit::WalkPayload({{7001, kWalkProbeX, kWalkProbeY, 900, 900}}));
  EXPECT_EQ(man->X(), 300);
  EXPECT_EQ(man->State, Tqo_Man::kStanding);
  Send(7, testkit::PlacePayload(7001, 10, 20, kFacingProbe));
  EXPECT_EQ(man->X(), 300);
  const std::vector<std::string> replies = world.TakeQueued();
  EXPECT_EQ(replies, (std::vector<std::string>{std::string(kWalkProbeReply), std::string(kFacingProbeReply)}));
  // A mail-notice probe is answered the same way.
  Send(63, Le32(0) + Byte(kMailNoticeProbe));
  EXPECT_EQ(world.TakeQueued(), std::vector<std::string>{std::string(kMailNoticeProbeReply)});
}

TEST_F(World, APlacementOfTheOwnCharacterChangesTheScene) {
  Tqo_Man* man = Add(7001);
  Send(113, Le32(7001) + Le16(1002) + Le16(50) + Le16(60) + Byte(3));
  EXPECT_EQ(std::make_tuple(man->X(), man->Y(), man->MapNo), std::make_tuple(50, 60, 1002));
  EXPECT_EQ(SceneCtrl->MapNumber, 1001);
  world.Advance(40);
  Send(113, Le32(kPresenceOwnId) + Le16(1003) + Le16(70) + Le16(80) + Byte(2));
  EXPECT_EQ(SceneCtrl->MapNumber, 1003);
  EXPECT_EQ(qo_Mans->MyRole->MapNo, 1003);
  EXPECT_EQ(MenuHandler->SceneChangeTime, GameClockMs());
}

TEST_F(World, EnteringTheStallMapClosesTheStallOnce) {
  Role->AutoSkillMode = 2;
  Send(8, testkit::SceneEnterPayload(66, 100, 100, 4));
  EXPECT_EQ(world.TakeQueuedHex(), ExpectedHex("[A0 19]"));
  EXPECT_EQ(Role->AutoSkillMode, 0) << "the automatic work ends";
  Send(8, testkit::SceneEnterPayload(1001, 100, 100, 4));
  EXPECT_TRUE(world.TakeQueued().empty());
}

TEST_F(World, LeavingAWarModeMapFreesThePanelAndShowsTheBottomBar) {
  Send(8, testkit::SceneEnterPayload(17050, 100, 100, 4));
  ASSERT_NE(rov_Warkind_19_Form, nullptr);
  EXPECT_TRUE(rov_Warkind_19_Form->Visible);
  EXPECT_FALSE(ControlForm->Visible);
  Send(8, testkit::SceneEnterPayload(17002, 100, 100, 4));  // war mode to war mode: the same panel
  EXPECT_NE(rov_Warkind_19_Form, nullptr);
  Send(8, testkit::SceneEnterPayload(1001, 100, 100, 4));
  EXPECT_EQ(rov_Warkind_19_Form, nullptr);
  EXPECT_TRUE(ControlForm->Visible);
}

TEST_F(World, TheTeamWarMapsHideTheSideWindows) {
  ASSERT_NE(CommandForm, nullptr);
  ASSERT_NE(SysForm, nullptr);
  struct Case {
    uint16_t map;
    bool hidden;
  } cases[] = {{17011, true}, {17090, true}, {17002, false}, {17128, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.map);
    for (Tqo_GrBasic* w : std::initializer_list<Tqo_GrBasic*>{InfoForm, InfoForm2, CommandForm, SysForm, ItemForm})
      if (w) w->SetVisible(true);
    Role->HeroChosen = 1;
    Send(8, testkit::SceneEnterPayload(c.map, 100, 100, 4));
    EXPECT_EQ(Role->HeroChosen, 0);
    for (Tqo_GrBasic* w : std::initializer_list<Tqo_GrBasic*>{InfoForm, InfoForm2, CommandForm, SysForm, ItemForm})
      if (w) {
        EXPECT_EQ(w->Visible, !c.hidden);
      }
  }
  // The roster outlasts the war maps and goes with the first other map.
  WarRoster[14] = {7001, 3};
  Send(8, testkit::SceneEnterPayload(17003, 100, 100, 4));
  EXPECT_EQ(WarRoster[14].PlayerId, 7001);
  Send(8, testkit::SceneEnterPayload(1001, 100, 100, 4));
  EXPECT_EQ(WarRoster[14].PlayerId, 0);
  EXPECT_EQ(WarRoster[14].Hero, 0);
  // Map 17347 (not a war map) clears the hero flag too; others keep it.
  Role->HeroChosen = 1;
  Send(8, testkit::SceneEnterPayload(1002, 100, 100, 4));
  EXPECT_EQ(Role->HeroChosen, 1);
  Send(8, testkit::SceneEnterPayload(17347, 100, 100, 4));
  EXPECT_EQ(Role->HeroChosen, 0);
}

TEST_F(World, TheShipObjectsStayOnlyOnTheSeaMaps) {
  CreateGlobal(StageLifetime(), Dru_BoatManager, "Dru_BoatManager");
  CreateGlobal(StageLifetime(), Dru_CtrlBoat, "Dru_CtrlBoat");
  EnsureItemNpcManager().AddObject(7, TDru_ItemNpc::kCampFire, 300, 300, TDru_ItemNpc::kNoGrill, 0);
  Send(8, testkit::SceneEnterPayload(9857, 100, 100, 4));
  EXPECT_NE(Dru_BoatManager, nullptr);
  EXPECT_NE(Dru_CtrlBoat, nullptr);
  ASSERT_NE(Dru_ItemNpcManager, nullptr) << "the table lives with the game stage";
  EXPECT_EQ(Dru_ItemNpcManager->ObjectAt(0), nullptr) << "the world objects belong to the old map";
  EXPECT_EQ(Dru_ItemNpcManager->highWater, 1) << "Clear keeps the bound";
  Send(8, testkit::SceneEnterPayload(9899, 100, 100, 4));
  EXPECT_NE(Dru_BoatManager, nullptr);
  Send(8, testkit::SceneEnterPayload(9900, 100, 100, 4));
  EXPECT_EQ(Dru_BoatManager, nullptr);
  EXPECT_EQ(Dru_CtrlBoat, nullptr);
}

TEST_F(World, TheRestMessagesNoticeAndSetTheMoney) {
  Role->Money = 500;
  Send(95, Byte(2) + Byte(1));  // no money field: none
  EXPECT_EQ(Role->Money, 0u);
  Role->MaxQi = 90;
  Send(95, Byte(2) + Byte(1) + Le32(1234));
  EXPECT_EQ(Role->Money, 1234u);
  EXPECT_EQ(Role->Qi, 90);
  EXPECT_EQ(PresenceNotices().back(), "结束休息,你感到精神饱满.");
  Send(95, Byte(1) + Byte(2));
  EXPECT_EQ(PresenceNotices().back(), "休息失败");
  Send(95, Byte(1) + Byte(1));
  EXPECT_EQ(PresenceNotices().back(), "过夜休息...");
  EXPECT_EQ(Resting, 1);
}

TEST_F(World, MapMarksKeepAtMostTenWholeRecords) {
  std::string seventy;
  for (int i = 0; i < 11; ++i) seventy += Le16(static_cast<uint16_t>(i)) + Le16(2) + Le16(3);
  seventy.resize(70);
  Send(149, seventy);
  EXPECT_EQ(Zil_MapForm->MarkCount, 10);
  EXPECT_EQ(Zil_MapForm->Marks[9][0], 9);
  Send(149, std::string(5, '\1'));
  EXPECT_EQ(Zil_MapForm->MarkCount, 0);
}

TEST_F(World, MapMarksArePlacedByTheSmallMapWhenItExists) {
  Send(149, Le16(1000) + Le16(2) + Le16(3));
  EXPECT_EQ(Zil_MapForm->MarkCount, 1);
  ASSERT_EQ(Fal_MapForm, nullptr);
  CreateGlobalWindow(Fal_MapForm, "Fal_MapForm", false);
  Fal_MapForm->Area = 1;
  MenuHandler->SetFocus(Zil_MapForm);  // the world map's visibility plays no part
  Send(149, Le16(1310) + Le16(2) + Le16(3) + Le16(9601) + Le16(0) + Le16(0));
  EXPECT_EQ(Zil_MapForm->MarkCount, 2);
  EXPECT_EQ(Fal_MapForm->PointMarks, (std::vector<TPoint>{{760, 310}, {0, 0}}));
}

// --- Scene ready and the resume record ---------------------------------------------------------

TEST_F(World, SceneReadyWithoutAChangeInProgressOnlyAnswersTheTransfer) {
  Session->Resume.Kind = TResumeRecord::kPractice;
  Session->Resume.Value = 63200;
  Send(49, "");
  EXPECT_TRUE(world.TakeQueued().empty());
  EXPECT_EQ(mek_HighLevelSkill->PracticeBook, 0);
}

TEST_F(World, SceneReadyRestartsABookPractice) {
  Session->Resume.Kind = TResumeRecord::kPractice;
  Session->Resume.Value = 63200;
  Session->Resume.InPlace = 3;
  Session->Resume.Step = 2;
  SceneCtrl->ChangeScene(1002);
  world.TakeQueued();
  Send(49, "");
  EXPECT_EQ(world.TakeQueuedHex(), (std::vector<std::string>{"24 05 01", "72", "9E 59 E0 F6"}));
  EXPECT_EQ(mek_HighLevelSkill->PracticeBook, 63200);
  EXPECT_EQ(mek_HighLevelSkill->PracticeLevel, 3);
  // A skill number practises by number and level.
  Session->Resume.Value = 12;
  SceneCtrl->ChangeScene(1003);
  world.TakeQueued();
  Send(49, "");
  EXPECT_EQ(world.TakeQueuedHex(), (std::vector<std::string>{"24 05 01", "72", "9E 31 0C 03"}));
}

TEST_F(World, SceneReadyTellsTheServerWhereAGroupMemberStands) {
  Add(7001);
  GroupManager->AddGroup(7001, "队");
  GroupManager->AddToGroup(7001, qo_Mans->MyRole);
  ASSERT_NE(qo_Mans->MyRole->Group, nullptr);
  SceneCtrl->ChangeScene(1002);
  world.TakeQueued();
  Send(49, "");
  const std::vector<std::string> sent = world.TakeQueuedHex();
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[0], "24 05 01");
  EXPECT_EQ(sent[1], "72");  // the scene is taken
  EXPECT_EQ(sent[2], "12 03");
  EXPECT_EQ(sent[3].substr(0, 5), "07 01");
}

TEST_F(World, SceneReadyCapsTheBattleValueByTheBattleFlag) {
  struct Case {
    uint8_t flag;
    uint32_t value, after;
  } cases[] = {{0, 900, 750}, {0, 751, 750}, {0, 750, 750}, {0, 12, 12}, {1, 900, 0}, {1, 12, 0}, {2, 900, 900}};
  for (const Case& c : cases) {
    Role->BattleFlag = c.flag;
    Role->BattleValue = c.value;
    Role->SceneWaitValue = 7;
    Send(49, "");  // no scene change: nothing
    EXPECT_EQ(Role->BattleValue, c.value);
    EXPECT_EQ(Role->SceneWaitValue, 7);
    SceneCtrl->ChangeScene(1002);
    Send(49, "");
    EXPECT_EQ(Role->BattleValue, c.after) << int(c.flag) << " " << c.value;
    EXPECT_EQ(Role->SceneWaitValue, 0);
  }
}

TEST_F(World, SceneReadyAtTheTournamentVenueTakesOffHeadquartersEquipment) {
  constexpr uint16_t kHeadquartersItem = 12020;
  Role->Equipment[1].ItemId = kHeadquartersItem;
  Role->Equipment[2].ItemId = 13000;  // not headquarters equipment
  Send(8, testkit::SceneEnterPayload(64, 100, 100, 4));
  world.TakeQueued();
  // Only once the scene is complete.
  EXPECT_EQ(Role->Equipment[1].ItemId, kHeadquartersItem);
  Send(49, "");
  EXPECT_EQ(Role->Equipment[1].ItemId, 0);
  EXPECT_EQ(Role->Equipment[2].ItemId, 13000);
  EXPECT_EQ(PresenceNotices().back(), "进入武林大会会场，卸下总坛装备");
  const std::vector<std::string> sent = world.TakeQueuedHex();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent[1], "16 01");  // after the scene state, before the ready request
  // Elsewhere it stays on.
  Role->Equipment[1].ItemId = kHeadquartersItem;
  Send(8, testkit::SceneEnterPayload(1001, 100, 100, 4));
  Send(49, "");
  EXPECT_EQ(Role->Equipment[1].ItemId, kHeadquartersItem);
}

TEST_F(World, TheSceneEntryCancelsTheAdvancedStepAndSetsTheMapTimer) {
  mek_HighLevelSkill->Step = 3;
  world.Advance(500);
  Send(8, testkit::SceneEnterPayload(2496, 100, 100, 4));
  EXPECT_EQ(mek_HighLevelSkill->Step, 0);
  EXPECT_EQ(ControlBarState->WarningTime, GameClockMs());
  ASSERT_NE(ControlBarState->WarningTime, 0u);
  Send(8, testkit::SceneEnterPayload(1001, 100, 100, 4));
  EXPECT_EQ(ControlBarState->WarningTime, 0u);
}

TEST_F(World, SavingTheResumeRecordTakesTheOwnCharacterFromTheMapTable) {
  Cursor->ToolMode = 2;
  qo_Mans->MyRole->StatusByte = 5;  // gathering
  GameSet->ShortcutSlots[0] = 0x39;  // page 1 slot 0: item 12345
  GameSet->ShortcutSlots[1] = 0x30;
  EXPECT_TRUE(Stage().SaveResumeState());
  EXPECT_EQ(Session->Resume.Kind, TResumeRecord::kGatherTree);
  EXPECT_EQ(Session->Resume.InPlace, 2);
  EXPECT_EQ(Session->Resume.Shortcuts[0][0].ItemId, 12345);
  // The owl alone reports true and keeps the kind; options stay over saves.
  Session->ClearResumeState();
  EXPECT_EQ(Session->Resume.Kind, 0);
  EXPECT_EQ(Session->Resume.InPlace, 2);  // kept by the clear
  Cursor->ToolMode = 0;
  mek_HighLevelSkill->Owl = 3;
  EXPECT_TRUE(Stage().SaveResumeState());
  EXPECT_EQ(Session->Resume.Kind, 0);
  EXPECT_EQ(Session->Resume.Options, TResumeRecord::kOwlOut);
  mek_HighLevelSkill->Owl = 0;
  EXPECT_FALSE(Stage().SaveResumeState());
  EXPECT_EQ(Session->Resume.Options, TResumeRecord::kOwlOut);
}

TEST_F(World, SavingAutomaticWorkTakesTheKindFromTheMapState) {
  constexpr uint8_t kWorking = 5;
  Role->WorkActivity = kWorking;
  Role->RoleId = kPresenceOwnId;
  struct Case {
    uint8_t mapState;
    int32_t workTool;
    bool stored;
    uint8_t kind, noCursor;
  } cases[] = {{3, 0, true, TResumeRecord::kGatherMine, 0},
               {4, 0, true, TResumeRecord::kGatherFish, 0},
               {4, kPresenceOwnId, true, TResumeRecord::kGatherFish, 1},
               {5, 0, true, TResumeRecord::kGatherTree, 0},
               {6, 0, true, TResumeRecord::kSkillWork, 0},
               {2, 0, false, TResumeRecord::kNone, 0}};
  for (const Case& c : cases) {
    Session->ClearResumeState();
    Session->Resume.InPlace = 9;
    Session->Resume.NoCursor = 0;
    Cursor->ToolMode = 2;  // the automatic work comes first
    qo_Mans->MyRole->StatusByte = c.mapState;
    Role->WorkToolId = c.workTool;
    EXPECT_EQ(Stage().SaveResumeState(), c.stored) << int(c.mapState);
    EXPECT_EQ(Session->Resume.Kind, c.kind) << int(c.mapState);
    EXPECT_EQ(Session->Resume.NoCursor, c.noCursor) << int(c.mapState);
    EXPECT_EQ(Session->Resume.InPlace, 0) << int(c.mapState);  // restarted from the tool
  }
}

TEST_F(World, SavingTheTrainingWindowAndThePageBoy) {
  CreateGlobalWindow(Dru_DrillWugon, "Dru_DrillWugon", false);
  // The refill toggle on: training, while a request runs.
  Dru_DrillWugon->RefillOn = 1;
  Dru_DrillWugon->Idle = 0;
  EXPECT_TRUE(Stage().SaveResumeState());
  EXPECT_EQ(Session->Resume.Kind, TResumeRecord::kTraining);
  EXPECT_EQ(Session->Resume.Options, 0);
  Session->ClearResumeState();
  Dru_DrillWugon->Idle = 1;
  EXPECT_FALSE(Stage().SaveResumeState());
  // With the page boy hired the training goes on with the refill on, over
  // any other activity, and the book-boy bit is added.
  Dru_DrillWugon->Idle = 0;
  Dru_DrillWugon->RefillOn = 0;
  Role->PageBoyHired = 1;
  mek_HighLevelSkill->WorkStart = 100;
  mek_HighLevelSkill->Step = 4;
  EXPECT_TRUE(Stage().SaveResumeState());
  EXPECT_EQ(Session->Resume.Kind, TResumeRecord::kTraining);
  EXPECT_EQ(Session->Resume.TrainingToggle, 1);
  EXPECT_EQ(Dru_DrillWugon->RefillOn, 1);
  EXPECT_EQ(Session->Resume.Options, TResumeRecord::kBookBoy);
  // A furnace switch bit already set keeps the book-boy bit out.
  Session->ClearResumeState();
  FreeGlobal(&Dru_DrillWugon);
  Session->Resume.Options = TResumeRecord::kFurnaceOn;
  EXPECT_TRUE(Stage().SaveResumeState());
  EXPECT_EQ(Session->Resume.Kind, TResumeRecord::kAdvancedWork);
  EXPECT_EQ(Session->Resume.Options, TResumeRecord::kFurnaceOn);
  Session->ClearResumeState();
  EXPECT_TRUE(Stage().SaveResumeState());
  EXPECT_EQ(Session->Resume.Options, TResumeRecord::kBookBoy);
}

TEST_F(World, ResumingAdvancedWorkHiresThePageBoyWhenTheMoneyCovers) {
  struct Case {
    uint32_t money;
    const char* sent;
    uint8_t hired;
  } cases[] = {{1000, "9E 37 01", 1}, {999, nullptr, 0}};
  for (const Case& c : cases) {
    Role->PageBoyHired = 0;
    Role->Money = c.money;
    Session->Resume.Kind = TResumeRecord::kAdvancedWork;
    Session->Resume.Options = TResumeRecord::kBookBoy;
    SceneCtrl->ChangeScene(1002);
    world.TakeQueued();
    Send(49, "");
    const std::vector<std::string> sent = world.TakeQueuedHex();
    if (c.sent) EXPECT_EQ(sent.back(), c.sent);
    else
      EXPECT_EQ(PresenceNotices().back(), "金钱不足 无法雇用书僮");
    EXPECT_EQ(Role->PageBoyHired, c.hired) << c.money;
  }
}

TEST_F(World, ResumingGatheringWorkInPlaceArmsTheCursorAndTheTimer) {
  struct Case {
    uint8_t kind;
    uint8_t noCursor;
    bool armed;
  } cases[] = {{TResumeRecord::kGatherTree, 0, true},  {TResumeRecord::kGatherMine, 1, true},
               {TResumeRecord::kGatherFish, 0, true},  {TResumeRecord::kGatherFish, 1, false},
               {TResumeRecord::kSkillWork, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int{c.kind});
    Cursor->SetKind(0);
    Cursor->ActivityByte2 = 0;
    SceneCtrl->ActionRunning = 0;
    Role->WorkActivity2 = 0;
    Session->Resume.Kind = c.kind;
    Session->Resume.NoCursor = c.noCursor;
    Session->Resume.InPlace = 3;
    Session->Resume.ToolItem = 45002;
    SceneCtrl->ChangeScene(1002);
    world.Advance(40);
    Send(49, "");
    EXPECT_EQ(Role->AdvancedToolId, 45002) << "the work tool comes back";
    EXPECT_EQ(Role->WorkActivity2, 2);
    EXPECT_EQ(Cursor->Kind, c.armed ? 22 : 0);
    EXPECT_EQ(SceneCtrl->ActionRunning, c.armed ? 1 : 0);
    if (!c.armed) continue;
    EXPECT_EQ(SceneCtrl->ActionStartTime, static_cast<uint32_t>(GameClockMs()));
    EXPECT_EQ(Cursor->WorkToolItem, 45002);
    EXPECT_EQ(Cursor->ToolMode, 3);
    EXPECT_EQ(Cursor->ActivityByte2, 1);
  }
}

TEST_F(World, ResumingAutomaticWorkRestartsItFromTheHeldTool) {
  // Trees: the gathering work's flag is set and the automatic work starts
  // again; without the tool in the bags it ends at once ("取消自动").
  Zil_Work->SpecialMiningAllowed = 0;
  Session->Resume.Kind = TResumeRecord::kGatherTree;
  Session->Resume.InPlace = 0;
  Session->Resume.AutoWorkMode = 2;
  Session->Resume.ToolItem = 45001;
  SceneCtrl->ChangeScene(1002);
  world.Advance(40);
  Send(49, "");
  EXPECT_EQ(Zil_Work->SpecialMiningAllowed, 1);
  EXPECT_EQ(PresenceNotices().back(), "取消自动");
  EXPECT_EQ(Role->AutoSkillMode, 0);
  EXPECT_EQ(Session->Resume.Kind, TResumeRecord::kNone) << "the stopped work forgets the record";
  EXPECT_EQ(Cursor->Kind, 22);
  // Fishing without the rod cursor neither restarts nor sets the flag.
  Zil_Work->SpecialMiningAllowed = 0;
  Cursor->SetKind(0);
  Session->Resume.Kind = TResumeRecord::kGatherFish;
  Session->Resume.NoCursor = 1;
  Session->Resume.AutoWorkMode = 2;
  const size_t notices = PresenceNotices().size();
  SceneCtrl->ChangeScene(1003);
  world.Advance(40);
  Send(49, "");
  EXPECT_EQ(PresenceNotices().size(), notices);
  EXPECT_EQ(Role->AutoSkillMode, 2);
  EXPECT_EQ(Zil_Work->SpecialMiningAllowed, 0);
  EXPECT_EQ(Cursor->Kind, 0);
}

TEST_F(World, TheFirstArtListChunkReopensAResumedTraining) {
  // One fist art, trained bare-handed: a pick sends [63] with class 12.
  if (!KFManager) CreateGlobal(ProgramLifetime(), KFManager, "KFManager");
  testkit::SkillAttributeSpec fist;
  fist.id = 1801;
  fist.kind = 11;
  fist.weaponClasses = {12, 0, 0};
  KFManager->LoadAttributeTable(testkit::EncodeSkillAttributes({fist}));
  Role->Arts = {};
  Role->Arts[0] = {0, 50, 9, 1801};
  Role->Equipment[6] = {};
  Role->BasicSkills[11] = {100, 1};
  Role->EquippedArts[11] = 1801;
  Role->LearningPoints = 100;
  Role->Essence = 500;
  Role->CombatExp = 1000000;
  const int32_t rowX = TDru_DrillWugon::kLeft + 30, rowY = TDru_DrillWugon::kTop + TDru_DrillWugon::kRowTop + 5;

  Send(182, Byte(3));
  EXPECT_EQ(Dru_DrillWugon, nullptr) << "no training to resume";
  Session->Resume.Kind = TResumeRecord::kTraining;
  Session->Resume.TrainingToggle = 1;
  Session->Resume.TrainingClickX = rowX;
  Session->Resume.TrainingClickY = rowY;
  Session->Resume.Options = TResumeRecord::kBookBoy;
  Role->Money = 1000;
  Role->AutoMode = 0;
  Send(182, Byte(4) + Byte(1));
  EXPECT_EQ(Dru_DrillWugon, nullptr) << "another sub-code";
  Send(182, Byte(3));
  ASSERT_NE(Dru_DrillWugon, nullptr);
  EXPECT_TRUE(Dru_DrillWugon->Visible);
  EXPECT_EQ(Dru_DrillWugon->RefillOn, 1);
  EXPECT_EQ(Dru_DrillWugon->SelectedRow, 0) << "the saved row picked again";
  EXPECT_EQ(Role->AutoMode, 1);
  EXPECT_EQ(Role->WorkActivity2, 1);
  EXPECT_EQ(Role->PageBoyHired, 1);
  const std::vector<std::string> sent = world.TakeQueuedHex();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].substr(0, 11), "63 09 07 0B") << "1801 with class 12";
  EXPECT_EQ(sent[1], "9E 37 01");
  // While the window is open a second chunk changes nothing.
  Send(182, Byte(3));
  EXPECT_TRUE(world.TakeQueued().empty());
  // The window's close forgets the training to resume.
  Dru_DrillWugon->Close();
  EXPECT_EQ(Session->Resume.Kind, TResumeRecord::kNone);
  EXPECT_EQ(Role->AutoMode, 0);
}

TEST_F(World, AResumeOnTheBannedMapWithoutArtsThereLeavesNoWindow) {
  Role->Arts = {};
  Role->Arts[0] = {0, 50, 9, 1801};
  qo_Mans->MyRole->SetMapNo(10718);
  Session->Resume.Kind = TResumeRecord::kTraining;
  Session->Resume.TrainingToggle = 1;
  Role->AutoMode = 0;
  Send(182, Byte(3));
  EXPECT_EQ(Dru_DrillWugon, nullptr);
  EXPECT_EQ(PresenceNotices().back(), "『修练等级不符』！");
  EXPECT_EQ(Role->AutoMode, 0) << "no refill without a window";
  EXPECT_EQ(Session->Resume.Kind, TResumeRecord::kNone);
}

// --- Event decision and skill record ------------------------------------------------------------

TEST_F(World, TheEventDecisionEndsTheWaitAndTakesTheChosenEffects) {
  Zil_Event->WaitDecision = 1;
  Send(125, Le32(65536));
  EXPECT_EQ(Zil_Event->WaitDecision, 0);
  EXPECT_TRUE(world.TakeQueued().empty());
  // An empty payload is malformed: dropped, nothing sent.
  Zil_Event->WaitDecision = 1;
  Send(125, "");
  EXPECT_EQ(Zil_Event->WaitDecision, 1);
  EXPECT_TRUE(world.TakeQueued().empty());
  Send(125, Le32(3));
  EXPECT_EQ(Zil_Event->WaitDecision, 0);
  EXPECT_EQ(world.TakeQueuedHex(), ExpectedHex("[24 05 01]"));
  Send(125, Le32(3) + Le16(4) + Le16(5) + Byte(1));
  EXPECT_EQ(Zil_Event->PendingEffects, (std::vector<int32_t>{4, 5}));
  EXPECT_EQ(world.TakeQueuedHex(), ExpectedHex("[24 05 01]"));
}

TEST_F(World, ASkillRecordOfLevelAndProficiencyZeroRemovesTheSkill) {
  Send(128, Le16(2001) + Le16(5) + Le32(700));
  EXPECT_EQ(Role->SkillLevel(2001), 5);
  Send(128, Le16(2001) + Le16(0) + Le32(0));
  EXPECT_EQ(Role->SkillLevel(2001), 0);
}

// --- Chat text check and answers -----------------------------------------------------------------

TEST_F(World, TheChatTextCheck) {
  if (!DirtyWords) CreateGlobal(ProgramLifetime(), DirtyWords, "DirtyWords");
  DirtyWords->Add("坏话");
  struct Case {
    const char* text;
    bool ok;
  } cases[] = {{"", false}, {" 系统 ", false}, {"系统", false}, {"系统公告", true}, {"你好", true},
               {"说坏话了", false}, {"a\tb", false}};
  for (const Case& c : cases) EXPECT_EQ(Stage().CheckChatText(c.text), c.ok) << c.text;
  Session->ServerNumber = 250;  // no word filter
  EXPECT_TRUE(Stage().CheckChatText("说坏话了"));
}

TEST_F(World, TheSectMailAnswerAddressesTheWholeSect) {
  EXPECT_EQ(SectMailComposeForm, nullptr);
  EXPECT_EQ(ControlForm->MailBird->MailMode, 0);
  OpenSectMassMail();
  ASSERT_NE(SectMailComposeForm, nullptr);
  EXPECT_EQ(SectMailComposeForm->RecipientEditor->Text, "全门派人员");
  EXPECT_FALSE(SectMailComposeForm->RecipientEditor->Enabled);
  EXPECT_EQ(SectMailComposeForm->TitleEditor->Text, "");
  EXPECT_EQ(MenuHandler->FocusWidget, SectMailComposeForm->TitleEditor);
  EXPECT_EQ(ControlForm->MailBird->MailMode, 3);
  EXPECT_EQ(ControlForm->MailBird->MailWindowState, 3);
  // A second yes reuses the window and empties the title again.
  TZil_EditMailForm* form = SectMailComposeForm;
  form->TitleEditor->SetText("旧标题");
  OpenSectMassMail();
  EXPECT_EQ(SectMailComposeForm, form);
  EXPECT_EQ(form->TitleEditor->Text, "");
}

TEST_F(World, TheRentAnswerSendsOnlyWhatTheMoneyCovers) {
  Role->Money = 100;
  OnRentRenewAnswered(true, 101);
  EXPECT_TRUE(world.TakeQueued().empty());
  EXPECT_EQ(PresenceNotices().back(), "你的金钱不足 缴月租费失败");
  OnRentRenewAnswered(false, 10);
  EXPECT_TRUE(world.TakeQueued().empty());
  OnRentRenewAnswered(true, 100);
  EXPECT_EQ(world.TakeQueuedHex(), ExpectedHex("[99 28 01]"));
}

TEST_F(World, TheCombinedSkillAnswers) {
  SetProgramRandomHook([](int32_t range) { return range - 1; });
  Stage().AnswerComboSkillInvite(false, 7001);
  EXPECT_EQ(world.TakeQueuedHex(), (std::vector<std::string>{"96 06 59 1B 00 00 02", "96 0A"}));
  Stage().AnswerComboSkillInvite(true, 7001);
  const std::vector<std::string> sent = world.TakeQueuedHex();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1], ExpectedHex("[96 06] + uint32 7001 + [01]")[0]);
  EXPECT_EQ(SceneCtrl->FightRequestPending, 1);
  SetProgramRandomHook(nullptr);
}

TEST_F(World, LeavingASectRemovesOneOfEachSectItem) {
  std::string items = testkit::ItemFileHeader();
  for (uint16_t id : {53818, 53842}) items += testkit::ItemFileRecord(id, "item", 5);
  world.Data().Write("Dat\\Item3.dat", items);
  LoadItemTable(0);
  BuildItemIdIndex();
  for (uint16_t id : {53818, 53818, 53842}) ASSERT_TRUE(Role->AddItem(id, 0, Tqo_Role::kNormal, 200));
  EXPECT_EQ(Role->SlotCountOfItem(53818), 2);
  Stage().RemoveSectItems();
  EXPECT_EQ(Role->SlotCountOfItem(53818), 1);
  EXPECT_EQ(Role->SlotCountOfItem(53842), 0);
}

// --- End to end ----------------------------------------------------------------------------------

TEST(WorldPresence, EndToEndTheServersProbesAreAnswered) {
  SessionWorld world;
  testkit::TestGameServer server;
  testkit::AccountScript accounts(server);
  accounts.Accounts["player"] = {"secret1", "侠客"};
  const int port = server.Start();
  ASSERT_GT(port, 0);
  Tqo_StageCtrl& stage = world.Stage();
  stage.LeaveStage();
  Session->ServerHost = "127.0.0.1";
  Session->ServerPort = port;
  stage.ConnectAndLogin("player", "secret1");
  auto answered = [&] { return accounts.Probes.WalkReplies == 1 && accounts.Probes.FacingReplies == 1; };
  for (int i = 0; i < 400 && !answered(); ++i) {
    world.TickAfter(100);
    platform::PollSockets(2);
    world.Tick();
  }
  EXPECT_TRUE(answered());
  EXPECT_EQ(stage.FailedMessages, 0u);
  EXPECT_TRUE(server.Faults.empty());
}
