// The headquarters sieges over the loopback: the guard of 破军城 on the
// sample map 1000 is asked for the siege times (the leader's guard talk opens), the booking window
// books the first slot and the server's success comes back as a notice,
// the ranking, the bidding list and the war news are read, and the server
// recorded every request.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ScreenInput.h"
#include "LoopbackDemo.h"
#include "NpcTalkSteps.h"
#include "SessionTestSupport.h"
#include "platform/Input.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/ServerWire.h"
#include "testkit/SiegeScript.h"
#include "testkit/WorldTableWriters.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/headquarters/TDru_IntegrationRankOrg.h"
#include "windows/chat/TDru_NpcTalk.h"
#include "windows/headquarters/TDru_OrgCompetePrice.h"
#include "windows/headquarters/TDru_OrgFightTimePop.h"
#include "windows/organisations/TDru_OrgsNews.h"
#include "windows/headquarters/TDru_SetOrgFightDay.h"
#include "windows/headquarters/TDru_ViewOrgFightDay.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/chat/Tqo_TalkForm.h"
#include "world/npcs/Tqo_NPC.h"
#include "world/npcs/Tqo_NPCManager.h"
#include "world/social/Tqo_OrgManager.h"

namespace siege_demo_test {

using Script = testkit::SiegeScript;
using SiegeDemo = session_test::LoopbackDemo;

constexpr int32_t kHeadquarters = 1;  // 破军城, the own guild's
constexpr uint16_t kGuardNumber = 7;   // 破军城守卫 of the sample map 1000
constexpr int32_t kQueryChoice = 0, kBidListChoice = 1;

// The guard clicked and one of his talk's three choices taken.
void AskGuard(session_test::SessionWorld& world, int32_t choice) {
  ASSERT_TRUE(session_test::ClickNpcTalk(world, kGuardNumber, 3));
  EXPECT_EQ(TalkForm->ChoiceTexts[0], "查询攻坛时间");
  session_test::PressTalkChoice(choice);
}

// A press on row `row` (0-based) of the open talk.
void PressTalkRow(int32_t row) {
  ASSERT_NE(Dru_NpcTalk, nullptr);
  using T = TDru_NpcTalk;
  testing_support::ClickAt(Dru_NpcTalk->Left + T::kRowX + 4, Dru_NpcTalk->Top + T::kRowY + T::kRowStep * row + 2);
}

// Whether the server took the encounter reaction [9E 36 03].
bool EncounterChoiceReached(const testkit::TestGameServer& server) {
  for (const testkit::ClientRequest& r : server.Requests)
    if (r.request == "\x9E\x36\x03") return true;
  return false;
}

TEST_F(SiegeDemo, TheGuardTheBookingTheRankingTheBidsTheNewsAndAnEncounter) {
  ASSERT_TRUE(testkit::WriteSampleMapNpcs(world.Data().Path()));
  accounts.Accounts["player"] = {"secret1", "侠客"};
  server.MapNumber = 1000;
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] {
    return SceneCtrl && SceneCtrl->MapNumber == 1000 && SceneCtrl->SceneChanging == 0 && CommandForm && OrgManager &&
           OrgManager->OwnRankTitle() == 1 && NPCManager && NPCManager->NpcOfNumber(kGuardNumber) && !MenuHandler->ModalOn;
  })) << world.ErrorLog();
  world.Advance(1001);

  // The guard asked: the leader gets the guard talk of kind 1, whose first
  // row shows the siege days the guard's answer carried (the scripted
  // role's siege switch is on).
  ASSERT_NO_FATAL_FAILURE(AskGuard(world, kQueryChoice));
  ASSERT_TRUE(StepUntil([] { return Dru_NpcTalk != nullptr; })) << world.ErrorLog();
  EXPECT_EQ(OrgManager->SiteChoice, kHeadquarters);
  EXPECT_EQ(Dru_NpcTalk->TalkKind, 1);
  PressTalkRow(0);
  ASSERT_TRUE(StepUntil([] { return Dru_NpcTalk == nullptr && Dru_ViewOrgFightDay != nullptr; })) << world.ErrorLog();
  EXPECT_FALSE(Dru_ViewOrgFightDay->DateTexts[0].empty());
  EXPECT_FALSE(Dru_ViewOrgFightDay->DateTexts[4].empty());
  EXPECT_TRUE(Dru_ViewOrgFightDay->DateTexts[1].empty());
  Dru_ViewOrgFightDay->Close();
  ASSERT_TRUE(StepUntil([] { return Dru_ViewOrgFightDay == nullptr && !MenuHandler->ModalOn; }));

  // The booking: 破军城 is ours, its reservation is the current booking;
  // the first slot is booked.
  Chat(Script::kSiegeCommand);
  ASSERT_TRUE(StepUntil([] { return Dru_SetOrgFightDay != nullptr; })) << world.ErrorLog();
  ASSERT_TRUE(StepUntil([] { return Dru_NpcTalk != nullptr; })) << world.ErrorLog();
  EXPECT_EQ(Dru_NpcTalk->TalkKind, 2);
  PressTalkRow(3);  // the join talk of [181] 10, "4.取消"
  ASSERT_TRUE(StepUntil([] { return Dru_NpcTalk == nullptr; }));
  TDru_SetOrgFightDay& booking = *Dru_SetOrgFightDay;
  EXPECT_EQ(booking.FirstDateText, "2023-3-25");
  EXPECT_EQ(booking.BookingText, "2023-3-25   22:00\xA1\xE3" "23:30");
  booking.OpenSelector(1);
  EXPECT_TRUE(booking.IsSlotTaken(2));
  EXPECT_EQ(booking.SlotOwnerText(2), "巽风城已预定");
  TDru_OrgFightTimePop& pop = *booking.Pop;
  testing_support::ClickAt(pop.Left + 20, pop.Top + 15);
  EXPECT_EQ(booking.FirstChosenText, "14:00?5:30");
  booking.Confirm();
  ASSERT_TRUE(StepUntil([] { return session_test::NoticeQueued("00:00\xA1\xE3" "01:30  预定成功"); }))
      << world.ErrorLog();
  EXPECT_EQ(Dru_SetOrgFightDay, nullptr);
  EXPECT_EQ(accounts.Sieges.Booked, std::vector<uint8_t>{1});

  // The ranking.
  Chat(Script::kRankingCommand);
  ASSERT_TRUE(StepUntil([] { return Dru_IntegrationRankOrg != nullptr; })) << world.ErrorLog();
  EXPECT_EQ(Dru_IntegrationRankOrg->Ranks[0].Points, 1200);
  EXPECT_EQ(Dru_IntegrationRankOrg->Ranks[1].OrgId, 0);
  {
    const std::vector<TDrawnText> texts = Dru_IntegrationRankOrg->FrameTexts();
    EXPECT_NE(FindDrawnText(texts, "长风镖局"), nullptr);
  }
  Dru_IntegrationRankOrg->Close();
  ASSERT_TRUE(StepUntil([] { return Dru_IntegrationRankOrg == nullptr && !MenuHandler->ModalOn; }));

  // The bids of 破军城.
  ASSERT_NO_FATAL_FAILURE(AskGuard(world, kBidListChoice));
  ASSERT_TRUE(StepUntil([] { return Dru_OrgCompetePrice != nullptr; })) << world.ErrorLog();
  EXPECT_EQ(Dru_OrgCompetePrice->Title, "「破军城」竞标情况");
  EXPECT_EQ(Dru_OrgCompetePrice->Names, (std::vector<std::string>{"1_黑风寨", "2_青龙会"}));
  EXPECT_EQ(Dru_OrgCompetePrice->Seconds, (std::vector<std::string>{"50000", "42000"}));
  Dru_OrgCompetePrice->Close();
  ASSERT_TRUE(StepUntil([] { return Dru_OrgCompetePrice == nullptr && !MenuHandler->ModalOn; }));

  // The news: the war declared on us, our call for help, two allies.
  Chat(Script::kNewsCommand);
  ASSERT_TRUE(StepUntil([] { return Dru_OrgsNews != nullptr; })) << world.ErrorLog();
  ASSERT_GE(Dru_OrgsNews->RowCount, 3);
  EXPECT_EQ(Dru_OrgsNews->Names[0], "黑风寨(宣战)");
  EXPECT_EQ(Dru_OrgsNews->Seconds[0], "黑风寨向我方宣战_本组织向青龙会求援，战争结束时间：3月5日巳时3刻");
  EXPECT_EQ(Dru_OrgsNews->Names[Dru_OrgsNews->Names.size() - 2], "白虎堂");
  EXPECT_EQ(Dru_OrgsNews->Seconds.back(), "\xB5\xB2\xB7\xF9");
  Dru_OrgsNews->Close();
  ASSERT_TRUE(StepUntil([] { return Dru_OrgsNews == nullptr; }));

  // A roadside encounter: the bearded passer-by of encounter 1, the
  // outcome the server chose (2, a fight) shown whatever the reaction; the
  // reaction goes to the server.
  Chat(std::string(Script::kEncounterCommand) + " 1 2");
  ASSERT_TRUE(StepUntil([] { return Dru_NpcTalk != nullptr; })) << world.ErrorLog();
  EXPECT_EQ(Dru_NpcTalk->TalkKind, 6);
  EXPECT_EQ(Dru_NpcTalk->TalkText, "有位大胡子路人以不友善的眼神瞟你。");
  PressTalkRow(2);
  ASSERT_TRUE(StepUntil([&] { return EncounterChoiceReached(server); })) << world.ErrorLog();
  EXPECT_EQ(Dru_NpcTalk->Lines, std::vector<std::string>{"跟路人一言不合打起架来。"});
  EXPECT_TRUE(Dru_NpcTalk->ArrowShown());
  Dru_NpcTalk->Close();
  ASSERT_TRUE(StepUntil([] { return Dru_NpcTalk == nullptr && !MenuHandler->ModalOn; }));

  EXPECT_EQ(accounts.Sieges.Requests,
            (std::vector<std::string>{"\x94\x08", "\x94\x0A\x01", std::string("\x92\x01\x01", 3)}));
  EXPECT_TRUE(server.Faults.empty()) << server.Faults.front();
}

}  // namespace siege_demo_test
