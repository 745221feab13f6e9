// The notice messages over the loopback test server: "#notice" and
// "#kinded" put numbered notices on the scrolling notice line and in the
// chat log; "#timedeffect" starts the sample effect, whose start text shows
// its remaining time, and ends it ten seconds later; "#spar" asks the
// sparring question of the scripted walker, which counts down from 60 and
// refuses by itself ([C1 07 02] + inviter + 2); "#killboard" fills the
// kill-value board and "#gift" opens the daily-login window.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>

#include "LoopbackDemo.h"
#include "SessionTestSupport.h"
#include "core/Lifetime.h"
#include "handlers/chat/NoticeTable.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "testkit/NoticeScript.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/rewards/TDay_Login.h"
#include "windows/dialogs/TDru_OKCancelForm.h"
#include "world/items/ItemTable.h"
#include "world/role/TEffectManager.h"
#include "world/role/TEffectTBManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace notice_loopback_test {

using Script = testkit::NoticeScript;

bool Noticed(const std::string& text) {
  for (const TNoteNotice& n : NoteLog->Notices)
    if (n.Text == text) return true;
  for (const auto& m : NoteLog->SystemMessages)
    if (m.Text == text) return true;
  return false;
}

bool InChatLog(const std::string& text) {
  for (const TChatLine& line : NoteLog->ChatLines)
    if (line.Text == text) return true;
  return false;
}

struct NoticeLoopback : session_test::LoopbackDemo {
  void Enter() {
    ASSERT_TRUE(testkit::WriteStartupTables(world.Data().Path()));
    LoadItemTable(0);
    BuildItemIdIndex();
    if (!EffectTBManager) CreateGlobal(ProgramLifetime(), EffectTBManager, "EffectTBManager");
    ASSERT_TRUE(EffectTBManager->Load(world.Data().File("dat\\Effect.dat")));
    if (!EffectManager) CreateGlobal(ProgramLifetime(), EffectManager, "EffectManager");
    ASSERT_TRUE(LogInAtSampleArrival());
    ASSERT_TRUE(StepUntil([] {
      return SceneCtrl && SceneCtrl->SceneChanging == 0 && Role && NoteLog && PlayerManager &&
             PlayerManager->IndexOfId(Script::kInviter) >= 0 && Dru_OKCancelForm;
    })) << world.ErrorLog();
  }
  // Loopback rounds with the notice script's timed steps on the game clock.
  bool StepWithServer(const std::function<bool()>& done) {
    return world.StepUntil(done, 100, [this] { accounts.Notices.Step(server, world.GameClock()); });
  }
  void Frame() {
    MenuHandler->PaintWindows();
    MenuHandler->ProcessDeferred();
  }
};

TEST_F(NoticeLoopback, NumberedAndKindedNoticesScrollAndReachTheChatLog) {
  ASSERT_NO_FATAL_FAILURE(Enter());
  Chat("#notice 1");
  const std::string first = "门派生死场马上开始，请玩家做好准备";
  ASSERT_TRUE(StepUntil([&first] { return Noticed(first); })) << world.ErrorLog();
  // The item notice names the sample sword.
  Chat("#notice 20 1001 x");
  const std::string sword = ItemRecord(1001).Name() + NoticeText(20);
  ASSERT_TRUE(StepUntil([&sword] { return Noticed(sword); })) << world.ErrorLog();
  // The marquee moves the queued notices along.
  const size_t queued = NoteLog->Notices.size();
  ASSERT_GT(queued, 0u);
  const auto scrolled = NoteLog->ScrollPos;
  for (int i = 0; i < 20; ++i) {
    world.Advance(100);
    NoteLog->StepNotices();
  }
  EXPECT_TRUE(NoteLog->Notices.size() < queued || NoteLog->ScrollPos != scrolled);

  Chat("#kinded 1 2");
  const std::string daily = "每日公告: " + NoticeText(2);
  ASSERT_TRUE(StepUntil([&daily] { return InChatLog(daily); })) << world.ErrorLog();
  EXPECT_EQ(accounts.Notices.NumberedSent, 2);
  EXPECT_EQ(accounts.Notices.KindedSent, 1);
  EXPECT_TRUE(server.Faults.empty());
}

TEST_F(NoticeLoopback, TheEffectsStartTextShowsItsRemainingTimeAndItEndsTenSecondsLater) {
  ASSERT_NO_FATAL_FAILURE(Enter());
  const TEffectRecord* record = EffectTBManager->FindById(Script::kEffectId);
  ASSERT_NE(record, nullptr);
  ASSERT_FALSE(record->StartText().empty());
  Chat("#timedeffect");
  const std::string started = record->StartText() + ",剩余时间为10秒";
  ASSERT_TRUE(StepWithServer([&started] { return Noticed(started); })) << world.ErrorLog();
  const std::string ended = record->EffectName() + "效果到达使用时间";
  EXPECT_FALSE(Noticed(ended));
  ASSERT_TRUE(StepWithServer([&ended] { return Noticed(ended); })) << world.ErrorLog();
  EXPECT_EQ(accounts.Notices.EffectsEnded, 1);
}

TEST_F(NoticeLoopback, TheSparringQuestionCountsDownFromSixtyAndRefusesByItself) {
  ASSERT_NO_FATAL_FAILURE(Enter());
  const std::string name = PlayerName(*PlayerManager->PlayerOfId(Script::kInviter));
  Chat("#spar");
  ASSERT_TRUE(StepUntil([] { return Dru_OKCancelForm->Visible && Session->ChallengeDialogOpen == 1; }))
      << world.ErrorLog();
  EXPECT_EQ(Dru_OKCancelForm->Prompt, name + "邀请你单人切磋，需扣除一张比武帖");
  Frame();
  EXPECT_EQ(Dru_OKCancelForm->RemainingSeconds, 60);
  int lowest = 60;
  for (int second = 0; second < 70 && accounts.Notices.SparAnswers.empty(); ++second) {
    world.LoopbackStep(1000);
    Frame();
    if (Dru_OKCancelForm->Counting) lowest = std::min(lowest, Dru_OKCancelForm->RemainingSeconds);
  }
  ASSERT_TRUE(StepUntil([this] { return !accounts.Notices.SparAnswers.empty(); })) << world.ErrorLog();
  EXPECT_EQ(lowest, 1);
  ASSERT_EQ(accounts.Notices.SparAnswers.size(), 1u);
  EXPECT_EQ(accounts.Notices.SparAnswers[0].inviter, Script::kInviter);
  EXPECT_EQ(accounts.Notices.SparAnswers[0].answer, 2);
  EXPECT_EQ(Session->ChallengeDialogOpen, 0);
}

TEST_F(NoticeLoopback, TheKillBoardAndTheDailyGift) {
  ASSERT_NO_FATAL_FAILURE(Enter());
  Chat("#killboard");
  ASSERT_TRUE(StepUntil([] { return Role->SectRanking[1].Value != 0; })) << world.ErrorLog();
  EXPECT_EQ(Role->Rankings[1].OwnValue, Script::kOwnKills);
  for (size_t i = 0; i < std::size(Script::kTopPlayers3); ++i) {
    EXPECT_EQ(Role->Rankings[1].Entries[i].Name, Script::kTopPlayers3[i].first) << i;
    EXPECT_EQ(Role->Rankings[1].Entries[i].Value, Script::kTopPlayers3[i].second) << i;
  }
  EXPECT_EQ(Role->SectRanking[0].SectCode, Script::kTopSects2[0].first);
  EXPECT_EQ(Role->SectRanking[1].Value, Script::kTopSects2[1].second);

  Chat("#gift");
  ASSERT_TRUE(StepUntil([] { return Day_Login && Day_Login->Visible; })) << world.ErrorLog();
  EXPECT_EQ(accounts.Notices.GiftsSent, 1);
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace notice_loopback_test
