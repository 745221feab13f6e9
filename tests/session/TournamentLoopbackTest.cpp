// The sect contest queried at its NPC over the loopback server: the
// herald's talk choice opens the contest window of his sect, the own schedule's item
// sends [9B 07], and the server's answer [169] 8 is read into the window's
// lines; the hero list query and its answer [169] 9 follow.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NpcTalkSteps.h"
#include "SessionTestSupport.h"
#include "core/TextUtils.h"
#include "platform/Input.h"
#include "scene/TEffectSource.h"
#include "scene/TZil_EventPack.h"
#include "scene/Tqo_SceneCtrl.h"
#include "support/ScreenInput.h"
#include "support/TextInputSteps.h"
#include "testkit/StagePictures.h"
#include "testkit/AccountScript.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/contests/Tqo_FactionHistoryForm.h"
#include "windows/contests/Tqo_FactionRaceForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/chat/Tqo_TalkForm.h"
#include "windows/contests/Trov_NpcRaceForm.h"
#include "world/npcs/Tqo_NPC.h"
#include "world/npcs/Tqo_NPCManager.h"
#include "world/role/Tqo_Role.h"

using session_test::SessionWorld;

namespace {

constexpr int32_t kContestService = 9;  // the sect contest window of the parameter's sect
constexpr int32_t kTournamentSect = 23;
constexpr uint16_t kHeraldNumber = 26;  // 比武使者 of the sample map 1000

struct TournamentLoopback : ::testing::Test {
  SessionWorld world;
  testkit::TestGameServer server;
  testkit::AccountScript accounts{server};

  void LogIn() {
    ASSERT_TRUE(testkit::WriteSampleMapNpcs(world.Data().Path()));
    accounts.Accounts["player"] = {"secret1", "侠客"};
    server.MapNumber = 1000;
    ASSERT_GT(server.Start(), 0);
    world.LoginAtLoopback(server.Port());
    ASSERT_TRUE(world.StepUntil(
        [] { return SceneCtrl && SceneCtrl->MapNumber == 1000 && SceneCtrl->SceneChanging == 0; }, 20));
    // The tournament windows take the mouse over their picture's opaque
    // pixels.
    session_test::UseMenuPictures(
        world, {testkit::UiPicture("ash004", TTournamentForm::kWidth, TTournamentForm::kHeight, 0x2945)});
  }
  // The NPC's contest service (type 27, code 9, the sect as parameter)
  // queued as its click queues it; the scene runs it in its frame.
  static void QueueContestService(Tqo_NPC* npc) {
    TZil_Effect* e = SceneCtrl->AddEffect(TEffectSource::OfNpc(npc));
    e->EffType = 27;
    e->CodeArg = kContestService;
    e->EventArg = kTournamentSect;
  }
  // A press on item i of a tournament window.
  static void PressItem(TTournamentForm& w, int32_t i) {
    testing_support::ClickIn(w, TTournamentForm::kItemX + 4, w.ItemsTop + 20 * i + 4);
  }
};

}  // namespace

TEST_F(TournamentLoopback, TheSectContestIsQueriedAtItsNpcAndItsAnswerRead) {
  LogIn();
  Role->SetProfession(kTournamentSect);
  // The herald of the sample map, clicked; his talk's first choice.
  world.Advance(1001);
  ASSERT_TRUE(session_test::ClickNpcTalk(world, kHeraldNumber, 4));
  EXPECT_EQ(TalkForm->ChoiceTexts[0], "门派竞技");
  session_test::PressTalkChoice(0);
  ASSERT_TRUE(world.StepUntil([] { return FactionRaceForm && FactionRaceForm->Visible; }, 50));
  EXPECT_EQ(FactionRaceForm->Heading, "全真教门派竞技");

  PressItem(*FactionRaceForm, 0);
  ASSERT_TRUE(world.StepUntil([] { return FactionRaceForm->Lines.size() >= 5; }, 200));
  EXPECT_EQ(accounts.Tournaments.Queries, (std::vector<std::string>{std::string("\x07\x17\x00\x01", 4)}));
  EXPECT_EQ(FactionRaceForm->Lines,
            (std::vector<std::string>{"个人预定赛程", "对手 对手丙", "比赛正在进行或已无赛程", "预计比赛时间",
                                      "  " + DateTimeToLocalText(testkit::TournamentScript::kBoutTime)}));

  // A player's results, the name asked.
  PressItem(*FactionRaceForm, 2);
  ASSERT_TRUE(world.StepUntil([] { return TextInputForm && TextInputForm->Visible; }, 20));
  testing_support::AnswerTextInput(*TextInputForm, true, "Bob");
  ASSERT_TRUE(world.StepUntil([] { return FactionRaceForm->Lines.size() == 3; }, 200));
  EXPECT_EQ(FactionRaceForm->Lines, (std::vector<std::string>{"比赛成绩", "选手 Bob", "  5 胜 1 负"}));
  EXPECT_TRUE(server.Faults.empty());
}

TEST_F(TournamentLoopback, TheTeamQueryAndTheSectHeroListOverTheLoopback) {
  LogIn();
  QueueContestService(NPCManager->NpcOfNumber(2));
  ASSERT_TRUE(world.StepUntil([] { return FactionRaceForm && FactionRaceForm->Visible; }, 50));
  Role->SetProfession(12);
  PressItem(*FactionRaceForm, 0);
  world.StepUntil([] { return false; }, 10);
  EXPECT_TRUE(accounts.Tournaments.Queries.empty()) << "another sect's own schedule is not asked";

  // The hero list: the edition is asked; the answer makes the list window.
  auto& history = GlobalWindowOnce(FactionHistoryForm, "FactionHistoryForm");
  history.ShowHistory(kTournamentSect, 1, 1, "");
  PressItem(history, 0);
  ASSERT_TRUE(world.StepUntil([] { return TextInputForm && TextInputForm->Visible; }, 20));
  testing_support::AnswerTextInput(*TextInputForm, true, "2");
  ASSERT_TRUE(world.StepUntil([] { return FactionHistoryForm->Lines.size() == 9; }, 200));
  EXPECT_EQ(FactionHistoryForm->Lines[1], " 第 2 届 比赛成绩");
  EXPECT_EQ(FactionHistoryForm->Lines[8], "   7 英雄7");

  // The team window: the own team's query answered with three messages.
  GlobalWindowOnce(NpcRaceForm, "NpcRaceForm").Show();
  PressItem(*NpcRaceForm, 0);
  ASSERT_TRUE(world.StepUntil([] { return NpcRaceForm->Lines.size() == 6 && NpcRaceForm->Lines[0] == "团队的成员"; }, 200));
  EXPECT_EQ(NpcRaceForm->Lines[5], "队员: 队员5");
  EXPECT_TRUE(server.Faults.empty());
}
