// The training and study demo over the loopback: the command panel's
// training command (3001) opens the training window on the demo role's arts,
// a click on 华山剑法 sends the training request [63] and the server's skill
// progress [112] every three seconds raises the row's proficiency; the
// teacher near the arrival point opens the study window on what he
// teaches, a double click on 太极剑法 learns one point ([5E]) and the study
// result [104] raises the own row; "#record" opens the martial-arts record,
// which lists the held 华山剑法 and reports the lost 九阴真经 back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/ScreenInput.h"
#include "SessionTestSupport.h"
#include "NpcTalkSteps.h"
#include "core/Lifetime.h"
#include "platform/Input.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/ChatPermission.h"
#include "session/TGameSession.h"
#include "testkit/AccountScript.h"
#include "testkit/MartialArtsDemo.h"
#include "testkit/SkillTables.h"
#include "testkit/TestGameServer.h"
#include "testkit/TrainingScript.h"
#include "testkit/WorldTableWriters.h"
#include "windows/arts/TDru_DrillWugon.h"
#include "windows/arts/TDru_RecordWugon.h"
#include "windows/arts/TDru_StudyWugon.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "world/arts/LBW_KFManager.h"
#include "world/npcs/Tqo_NPC.h"
#include "world/npcs/NpcTable.h"
#include "world/npcs/Tqo_NPCManager.h"
#include "world/role/Tqo_Role.h"

namespace training_demo_test {

using session_test::SessionWorld;
using Script = testkit::TrainingScript;

constexpr uint16_t kSword = 1201, kTaiji = 1202, kLost = 1022;
constexpr uint8_t kTeacherNumber = 6;

struct TrainingDemo : ::testing::Test {
  TrainingDemo() { ChatAllowed = PublicChatAllowed = 1; }
  ~TrainingDemo() override { ChatAllowed = PublicChatAllowed = 0; }

  bool StepUntil(const std::function<bool()>& done) {
    return world.StepUntil(done, 100, [this] { accounts.Training.Step(server, world.GameClock()); });
  }
  void Chat(const std::string& text) {
    world.Advance(1001);
    Session->SendWorldChat(ChatLinkBlock(), text);
  }
  int32_t OwnRowOf(int32_t code) const {
    for (size_t i = 0; i < Dru_StudyWugon->SkillIds.size(); ++i)
      if (Dru_StudyWugon->SkillIds[i] == code) return static_cast<int32_t>(i);
    return -1;
  }

  SessionWorld world;
  testkit::TestGameServer server;
  testkit::AccountScript accounts{server};
};

TEST_F(TrainingDemo, TrainsAnArtLearnsAPointAndReadsTheRecord) {
  ASSERT_TRUE(testkit::WriteStartupTables(world.Data().Path()));
  ASSERT_TRUE(testkit::WriteSampleMapNpcs(world.Data().Path()));
  // The teacher's kind with what it teaches.
  LoadNpcTable(0);
  BuildNpcIdIndex();
  std::string error;
  ASSERT_TRUE(testkit::WriteSampleSkillTables(world.Data().Path(), error)) << error;
  CreateGlobal(ProgramLifetime(), KFManager, "KFManager");
  KFManager->Create();
  accounts.Accounts["player"] = {"secret1", "侠客"};
  server.MapNumber = 1000;
  server.EnterX = 1100;
  server.EnterY = 1000;
  server.ServerKind = 2;  // an ordinary server: a lesson goes out at once
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  const size_t arts = testkit::DemoRoleArts().size();
  ASSERT_TRUE(StepUntil([&] {
    return SceneCtrl && SceneCtrl->MapNumber == 1000 && SceneCtrl->SceneChanging == 0 && CommandForm && Role &&
           Role->ArtCount == arts && NPCManager && NPCManager->NpcOfNumber(kTeacherNumber);
  })) << world.ErrorLog();

  // The training command: the arts in slot order, 华山剑法 first.
  CommandForm->ExecuteCommand(3001);
  ASSERT_NE(Dru_DrillWugon, nullptr);
  TDru_DrillWugon& drill = *Dru_DrillWugon;
  ASSERT_EQ(drill.SkillIds, (std::vector<uint16_t>{kSword, kTaiji, 1001, 1501}));
  EXPECT_EQ(drill.Names[0], "华山剑法");
  world.Advance(TDru_DrillWugon::kRequestGapMs);
  testing_support::ClickAt(drill.Left + TDru_DrillWugon::kRowLeft + 20, drill.Top + TDru_DrillWugon::kRowTop + 5);
  ASSERT_TRUE(StepUntil([&] { return accounts.Training.Trained.size() == 1; })) << world.ErrorLog();
  // 华山剑法 is of the second kind in the sample tables: class byte 5.
  EXPECT_EQ(accounts.Training.Trained[0], kSword);
  EXPECT_EQ(drill.Idle, 0);
  // Two progress reports, three seconds apart: proficiency 2.
  ASSERT_TRUE(StepUntil([&] { return accounts.Training.ProgressSent >= 2 && Dru_DrillWugon->Proficiencies[0] >= 2; }))
      << world.ErrorLog();
  EXPECT_EQ(Dru_DrillWugon->Levels[0], 30);
  Dru_DrillWugon->Close();
  ASSERT_EQ(Dru_DrillWugon, nullptr);

  // The teacher: his three arts; the own list holds the inner-power basic
  // skill and the four arts.
  Tqo_NPC* teacher = NPCManager->NpcOfNumber(kTeacherNumber);
  ASSERT_TRUE(session_test::PressNpc(world, *teacher));
  ASSERT_TRUE(StepUntil([] { return Dru_StudyWugon != nullptr; })) << world.ErrorLog();
  TDru_StudyWugon& study = *Dru_StudyWugon;
  EXPECT_EQ(study.TeacherSkillIds, (std::vector<int32_t>{kSword, kTaiji, 1701}));
  EXPECT_EQ(study.TeacherMaxLevels, (std::vector<int32_t>{200, 100, 100}));
  ASSERT_GE(OwnRowOf(kTaiji), 0);
  EXPECT_EQ(study.Levels[static_cast<size_t>(OwnRowOf(kTaiji))], 12);
  EXPECT_EQ(OwnRowOf(8006), 0);
  // A double click on 太极剑法 learns one point.
  world.Advance(TDru_StudyWugon::kRepeatMs + 1);
  const int32_t x = study.Left + TDru_StudyWugon::kTeacherRowLeft + 20;
  const int32_t y = study.Top + TDru_StudyWugon::kRowTop + TDru_StudyWugon::kRowStep + 5;
  testing_support::DoubleClickAt(x, y);
  ASSERT_TRUE(StepUntil([&] { return accounts.Training.Studied.size() == 1; })) << world.ErrorLog();
  ASSERT_TRUE(StepUntil([&] { return Dru_StudyWugon && Dru_StudyWugon->Ready == 1; })) << world.ErrorLog();
  EXPECT_EQ(Dru_StudyWugon->Levels[static_cast<size_t>(OwnRowOf(kTaiji))], 13);
  EXPECT_EQ(Role->LearningPoints, accounts.Training.StudyPoints);
  EXPECT_EQ(Role->Essence, Script::kStudyEssence);
  Dru_StudyWugon->Close();
  ASSERT_TRUE(StepUntil([] { return Dru_StudyWugon == nullptr; }));

  // The record: 华山剑法 listed, 九阴真经 reported as lost.
  Chat("#record");
  ASSERT_TRUE(StepUntil([] { return Dru_RecordWugon != nullptr; })) << world.ErrorLog();
  EXPECT_EQ(Dru_RecordWugon->Names, std::vector<std::string>{"华山剑法"});
  EXPECT_EQ(Dru_RecordWugon->Levels, std::vector<uint16_t>{Script::kRecordedHeldLevel});
  ASSERT_TRUE(StepUntil([&] { return accounts.Training.Missing.size() == 1; })) << world.ErrorLog();
  EXPECT_EQ(accounts.Training.Missing[0], std::vector<uint16_t>{kLost});
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace training_demo_test
