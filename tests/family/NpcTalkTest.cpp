// The NPC talk window: the guard's siege query and siege joining, the
// summit guard, the summoned merchant, the roadside encounters with their
// outcome and fight, the contest stories with their pages, speakers, end
// pop-up and time-outs, and the handlers that open the encounter and story
// talks.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "NpcTalkWorld.h"
#include "battle/model/TVH.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "platform/Input.h"
#include "scene/Tqo_SceneCtrl.h"
#include "scene/NpcServiceHooks.h"
#include "session/TCommandPanelState.h"
#include "testkit/MrgWriter.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/chat/NpcTalkTables.h"
#include "windows/services/ServiceWindows.h"
#include "windows/chat/TDru_NpcTalk.h"
#include "windows/headquarters/TDru_ViewOrgFightDay.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/trade/TZil_Store.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/role/Tqo_Role.h"

namespace npc_talk_test {

using W = TDru_NpcTalk;
namespace tables = npc_talk_tables;
using NpcTalk = npc_talk_world::NpcTalkWorld;
using npc_talk_world::kHostFigure;

// --- The guard ------------------------------------------------------------------------

TEST_F(NpcTalk, TheGuardsQueryWaitsForTheSiegesToOpen) {
  Role->HeadquartersLevel = 0;
  W& talk = Open(1, "payload");
  EXPECT_EQ(talk.TalkText, "您好，想查询什么？");
  EXPECT_EQ(talk.Lines, (std::vector<std::string>{"1.查询攻坛时间", "2.取消"}));
  EXPECT_EQ(talk.SpeakerName, "总坛看守员");
  EXPECT_EQ(MenuHandler->ModalWindow, &talk);
  EXPECT_EQ(talk.NextArrow, nullptr);
  Choose(0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"尚未开放"});
  EXPECT_EQ(Dru_ViewOrgFightDay, nullptr);
  EXPECT_TRUE(ClosedAfterFrame());
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);

  // The siege days of the opening message: headquarters 2 on day 45010
  // at 20:00, the others none.
  std::string days(8 * TDru_ViewOrgFightDay::kEntryBytes, '\0');
  const double date = 45010 + 20.0 / 24;
  std::memcpy(&days[TDru_ViewOrgFightDay::kEntryBytes + 1], &date, sizeof date);
  Role->HeadquartersLevel = 1;
  Open(1, days);
  Choose(0);
  EXPECT_TRUE(TakeNotices().empty());
  ASSERT_NE(Dru_ViewOrgFightDay, nullptr);
  EXPECT_EQ(Dru_ViewOrgFightDay->DateTexts[1], "2023/03/25 , 20:00:00") << "the opening message's payload";
  EXPECT_TRUE(Dru_ViewOrgFightDay->DateTexts[0].empty());
  EXPECT_TRUE(ClosedAfterFrame());
}

TEST_F(NpcTalk, ASiegeTalkOutsideTheEightHeadquartersClosesUnfilled) {
  Headquarters(9);
  EXPECT_EQ(OpenNewNpcTalk(2), nullptr);
  EXPECT_TRUE(ClosedAfterFrame());
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
}

TEST_F(NpcTalk, InATeamTheSiegeIsWatchedButNotJoined) {
  GoTo(9608);
  Headquarters(3);
  Role->Team.InTeam = true;
  for (int32_t row : {0, 1}) {
    Open(2);
    Choose(row);
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{"组队不能进入"}) << row;
    EXPECT_TRUE(TakeRequests().empty()) << row;
    EXPECT_TRUE(ClosedAfterFrame());
  }
  Open(2);
  Choose(2);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(MenuHandler->SiegeTargetMap, 9608);
  EXPECT_EQ(VH->requestMode, 6) << "the watching entry";
  EXPECT_EQ(VH->battleMapId, 9608);
  EXPECT_FALSE(TakeRequests().empty());
  EXPECT_TRUE(ClosedAfterFrame());
}

TEST_F(NpcTalk, TheDefendersMayNotJoinTheAttack) {
  GoTo(9608);
  Headquarters(3);
  Join(1);
  OrgManager->SiteHolders[3] = static_cast<uint16_t>(Role->OrgId());
  Open(2);
  Choose(0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"守方不能加入攻方"});
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_TRUE(ClosedAfterFrame());

  OrgManager->SiteHolders[3] = static_cast<uint16_t>(Role->OrgId() + 1);
  Open(2);
  Choose(0);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(VH->requestMode, 5) << "the attack entry";
  EXPECT_EQ(VH->requestByte4, 2) << "the attackers' side";
}

TEST_F(NpcTalk, TheDefenceSetsTheTargetMapAndEntersTheDefendersSide) {
  GoTo(9608);
  Headquarters(3);
  MenuHandler->SiegeTargetMap = 0;
  Open(2);
  Choose(1);
  EXPECT_EQ(MenuHandler->SiegeTargetMap, 9608);
  EXPECT_EQ(VH->warKind, 5);
  EXPECT_EQ(VH->requestMode, 5);
  EXPECT_EQ(VH->requestByte4, 1) << "the defenders' side";
  EXPECT_EQ(VH->battleMapId, 9608);
  EXPECT_TRUE(ClosedAfterFrame());
  Open(2);
  Choose(3);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_TRUE(ClosedAfterFrame()) << "cancel";
}

TEST_F(NpcTalk, AReservedCharacterOnlyClosesTheSiegeEntries) {
  Role->RoleId = 100;
  GoTo(9608);
  Headquarters(3);
  VH->battleMapId = 0;
  Open(2);
  Choose(1);
  EXPECT_EQ(VH->battleMapId, 0);
  EXPECT_TRUE(ClosedAfterFrame());
}

// --- The summit guard -------------------------------------------------------------------

TEST_F(NpcTalk, TheSummitTalkJoinsOrWatches) {
  W& talk = Open(3);
  ASSERT_EQ(talk.Lines.size(), 3u);
  EXPECT_EQ(talk.Lines[1], "2.观战");
  Role->Team.InTeam = true;
  Choose(0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"组队不能进入"});
  EXPECT_TRUE(ClosedAfterFrame());
  Role->Team.InTeam = false;
  Open(3);
  Choose(0);
  EXPECT_EQ(VH->requestMode, 8) << "joins the summit battle";
  EXPECT_EQ(VH->battleMapId, 611100);
  EXPECT_TRUE(ClosedAfterFrame());
  Open(3);
  Choose(1);
  EXPECT_EQ(VH->requestMode, 6) << "watches";
  EXPECT_TRUE(ClosedAfterFrame());
}

TEST_F(NpcTalk, TheSummitWarningHasOnlyTheArrow) {
  W& talk = Open(4);
  EXPECT_FALSE(talk.TalkText.empty());
  EXPECT_TRUE(talk.Lines.empty());
  ASSERT_NE(talk.NextArrow, nullptr);
  EXPECT_TRUE(talk.ArrowShown());
  // The arrow's own press, through the window manager.
  Frame();
  const TPoint origin = talk.GetClientOrigin();
  MoveTo(origin.X + W::kArrowX + 5, origin.Y + W::kArrowY + 5);
  MenuHandler->MouseDown(platform::mbLeft, 0, origin.X + W::kArrowX + 5, origin.Y + W::kArrowY + 5);
  EXPECT_TRUE(ClosedAfterFrame());
}

// --- The merchant -----------------------------------------------------------------------

TEST_F(NpcTalk, TheMerchantsRestSendsTheRestRequest) {
  W& talk = Open(5);
  EXPECT_EQ(talk.SpeakerName, "商人");
  EXPECT_EQ(talk.TalkText, "旅途还好吗？有什么需要我帮忙的？");
  Choose(0);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[57 03] + seq + chk")});
  EXPECT_EQ(CommandPanelState->NpcKind, 58204);
  EXPECT_TRUE(ClosedAfterFrame());
}

TEST_F(NpcTalk, TheMerchantsShopIsCalledAfterTheQuestion) {
  CommandPanelState->RememberedBag3Slot = 7;
  Open(5);
  Choose(1);
  EXPECT_TRUE(TakeRequests().empty());
  ASSERT_NE(Dru_NpcTalk, nullptr);
  EXPECT_FALSE(Dru_NpcTalk->Visible) << "hidden while the question is asked";
  EXPECT_EQ(OKCancelForm->Prompt, "确定现在要呼叫商人购买物品？");
  OKCancelForm->Confirm();
  Frame();
  const std::vector<std::string> sent = TakeRequests();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], Request("[A3 0F 01 07]"));
  EXPECT_EQ(sent[1].substr(0, 3), Request("[09] + uint16 36 + seq + chk").substr(0, 3));
  EXPECT_NE(Zil_Store, nullptr);
  EXPECT_EQ(CommandPanelState->NpcKind, 58204);
  EXPECT_EQ(Dru_NpcTalk, nullptr);
}

TEST_F(NpcTalk, ARefusedOrUnsendableMerchantCallSendsNothing) {
  Open(5);
  Choose(1);
  OKCancelForm->Cancel();
  Frame();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(Dru_NpcTalk, nullptr);
  CommandPanelState->RememberedBag3Slot = 300;
  Open(5);
  Choose(1);
  OKCancelForm->Confirm();
  Frame();
  EXPECT_TRUE(TakeRequests().empty()) << "a slot the byte cannot carry";
  EXPECT_EQ(Dru_NpcTalk, nullptr);
  Open(5);
  Choose(2);
  EXPECT_TRUE(ClosedAfterFrame());
}

// --- The roadside encounters --------------------------------------------------------------

TEST_F(NpcTalk, AnEncounterShowsTheServersOutcomeAndFightsFromTheArrow) {
  W& talk = Open(6, {}, 2);
  EXPECT_EQ(talk.TalkText, "有位大胡子路人以不友善的眼神瞟你。");
  EXPECT_EQ(talk.Lines[0], "1.走过去质问他要做什么。");
  EXPECT_EQ(talk.Lines[3], "4.莫名其妙的人真多，懒得理他。");
  EXPECT_EQ(talk.SpeakerName, "阿飞") << "the own character speaks";
  EXPECT_FALSE(talk.ArrowShown());
  EXPECT_TRUE(talk.CountdownRunning);
  talk.NextPage();
  Frame();
  ASSERT_NE(Dru_NpcTalk, nullptr) << "the arrow is hidden";
  Choose(2);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[9E 36 03]")});
  EXPECT_EQ(talk.Lines, std::vector<std::string>{"跟路人一言不合打起架来。"});
  EXPECT_TRUE(talk.ArrowShown());
  EXPECT_FALSE(talk.CountdownRunning);
  Choose(0);
  EXPECT_TRUE(TakeRequests().empty()) << "answered";
  talk.NextPage();
  EXPECT_EQ(VH->battleMapId, 14015) << "the encounter fight";
  EXPECT_EQ(VH->warKind, 3);
  EXPECT_EQ(VH->Encounter.OpponentFigure, 14015);
  EXPECT_EQ(SceneCtrl->FightRequestPending, 1);
  const std::vector<std::string> sent = TakeRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(static_cast<uint8_t>(sent[0][0]), 0x30);
  EXPECT_TRUE(ClosedAfterFrame());
}

TEST_F(NpcTalk, TheOutcomeIsTheOpenersNotTheChoices) {
  struct Case {
    int32_t kind;
    uint8_t outcome;
    int32_t choice;
  };
  for (const Case c : {Case{7, 3, 0}, Case{7, 3, 3}, Case{6, 1, 1}, Case{16, 4, 0}}) {
    SCOPED_TRACE(c.kind);
    W& talk = Open(c.kind, {}, c.outcome);
    Choose(c.choice);
    TakeRequests();
    EXPECT_EQ(talk.Lines, std::vector<std::string>{tables::EncounterOutcome(4 * (c.kind - 6) + c.outcome)});
    VH->battleMapId = 0;
    talk.NextPage();
    EXPECT_TRUE(TakeRequests().empty()) << "no fight";
    EXPECT_EQ(VH->battleMapId, 0);
    EXPECT_TRUE(ClosedAfterFrame());
  }
  EXPECT_EQ(tables::EncounterOutcome(7), "叮的一声，一颗石子被你挡落。(什么事都没发生)") << "encounter 2, outcome 3";
}

TEST_F(NpcTalk, AnUnansweredEncounterClosesAfterFiveMinutes) {
  W& talk = Open(9, {}, 1);
  Wait(1500);
  EXPECT_EQ(talk.SecondsLeft(), 299);
  Wait(W::kEncounterMs - 1501);
  EXPECT_FALSE(ClosedAfterFrame());
  EXPECT_EQ(MenuHandler->ModalWindow, &talk);
  Wait(1);
  EXPECT_TRUE(ClosedAfterFrame());
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(NpcTalk, StoryPagesTurnWithTheirSpeakers) {
  W& talk = Open(17);
  EXPECT_TRUE(talk.TalkText.empty());
  EXPECT_EQ(talk.Lines.size(), 5u);
  EXPECT_EQ(talk.SpeakerName, "主持人") << "page 0: 58098";
  EXPECT_FALSE(talk.PlayerFigure) << "figure 1200 is an NPC's";
  EXPECT_EQ(talk.FigureNumber, kHostFigure);
  talk.NextPage();
  EXPECT_EQ(talk.Value, 1);
  EXPECT_EQ(talk.SpeakerName, "少侠") << "page 1: 58120";
  EXPECT_TRUE(talk.PlayerFigure) << "figure 12 is a player's look";
  talk.NextPage();
  EXPECT_EQ(talk.SpeakerName, "阿飞") << "page 2: 0, the own character";
  EXPECT_TRUE(talk.OwnFigure);
  EXPECT_EQ(talk.NameLeft, W::kNameX - 13) << "trunc(3.4 x 4)";
  EXPECT_EQ(talk.NameTop, W::kNameY);
}

TEST_F(NpcTalk, APageWithoutSpeakerShowsNoPortraitFigureOrName) {
  W& talk = Open(23);
  for (int32_t i = 0; i < 4; ++i) talk.NextPage();
  EXPECT_EQ(talk.Value, 4);
  EXPECT_EQ(talk.PortraitPicture, W::kNoPicture);
  EXPECT_EQ(talk.FigureNumber, -1);
  EXPECT_TRUE(talk.SpeakerName.empty());
  Frame();
  talk.NextPage();
  EXPECT_FALSE(talk.SpeakerName.empty());
}

TEST_F(NpcTalk, TheLastPageHandsTheCountdownToTheContestPopup) {
  W& talk = Open(17);
  Wait(30500);
  for (int32_t i = 0; i < 5; ++i) talk.NextPage();
  ASSERT_NE(Rov_Pop_5, nullptr);
  EXPECT_EQ(Rov_Pop_5->Kind, 3);
  EXPECT_EQ(Rov_Pop_5->RowCount, 2);
  EXPECT_EQ(Rov_Pop_5->RemainingSeconds, 150);
  EXPECT_EQ(Rov_Pop_5->DecisionStart, talk.CountdownStart);
  EXPECT_TRUE(ClosedAfterFrame());

  // With the pop-up open, a story's end stays.
  W& second = Open(18);
  for (int32_t i = 0; i < 7; ++i) second.NextPage();
  EXPECT_EQ(Dru_NpcTalk, &second);
  EXPECT_EQ(Rov_Pop_5->Kind, 3);
}

TEST_F(NpcTalk, TheFinalStoryEndsTheStageAndTimesOutSilently) {
  W& talk = Open(27);
  for (int32_t i = 0; i < 3; ++i) talk.NextPage();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[9B 1C 02 05]")});
  EXPECT_EQ(Rov_Pop_5, nullptr);
  EXPECT_TRUE(ClosedAfterFrame());

  Open(27);
  Wait(W::kStoryMs);
  EXPECT_TRUE(ClosedAfterFrame());
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(NpcTalk, AStoryLeftAloneEndsItsStageAfterThreeMinutes) {
  W& talk = Open(29);
  Wait(W::kStoryMs - 1);
  EXPECT_FALSE(ClosedAfterFrame());
  EXPECT_EQ(talk.SecondsLeft(), 1);
  Wait(1);
  EXPECT_TRUE(ClosedAfterFrame());
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[9B 1C 02 06]")});
}

TEST_F(NpcTalk, EveryStoryAndEncounterHasItsTexts) {
  for (int32_t kind = tables::kFirstStoryKind; kind <= 38; ++kind) {
    const std::vector<std::string> lines = tables::StoryTalkLines(kind);
    ASSERT_EQ(static_cast<int32_t>(lines.size()), tables::StoryLineCount(kind)) << kind;
    for (const std::string& line : lines) EXPECT_FALSE(line.empty()) << kind;
  }
  EXPECT_EQ(tables::StoryLineCount(39), 7);
  EXPECT_EQ(tables::StoryLineCount(40), 5);
  EXPECT_EQ(tables::StoryLineCount(16), 0);
  for (int32_t i = 1; i <= 44; ++i) {
    EXPECT_FALSE(tables::EncounterReaction(i).empty()) << i;
    EXPECT_FALSE(tables::EncounterOutcome(i).empty()) << i;
  }
  EXPECT_TRUE(tables::EncounterOutcome(45).empty());
  EXPECT_TRUE(tables::EncounterScene(0).empty());
  EXPECT_EQ(tables::StoryTalkPortrait(21, 6), 56966);
  EXPECT_EQ(tables::StoryTalkPortrait(23, 4), tables::kNoSpeaker);
  EXPECT_EQ(tables::StoryTalkPortrait(17, 11), tables::kNoSpeaker);
}

TEST_F(NpcTalk, TheEncounterFightReadsItsOpponentsTwoRecords) {
  std::string entry(52, '\0');
  entry[0] = 11;
  entry[25] = 12;
  entry[26] = 21;
  entry[51] = 22;
  testkit::MrgWriter archive;
  archive.Add("14015", entry + "tail");
  data_.Write("rol\\Lim.mrg", archive.Build());
  W& talk = Open(6, {}, 2);
  Choose(1);
  talk.NextPage();
  const auto& fighters = VH->Encounter.Fighters;
  EXPECT_EQ(fighters[0][0], 11);
  EXPECT_EQ(fighters[0][25], 12);
  EXPECT_EQ(fighters[1][0], 21);
  EXPECT_EQ(fighters[1][25], 22);
  EXPECT_EQ(VH->Encounter.FightKind, 3);
  EXPECT_EQ(TakeRequests().size(), 2u) << "the reaction and the fight request";

  // An entry of one record fills the first and leaves the second.
  testkit::MrgWriter shorter;
  shorter.Add("14015", std::string(30, '\x05'));
  data_.Write("rol\\Lim.mrg", shorter.Build());
  Frame();
  W& again = Open(6, {}, 2);
  Choose(0);
  again.NextPage();
  EXPECT_EQ(fighters[0][0], 5);
  EXPECT_EQ(fighters[0][25], 5);
  EXPECT_EQ(fighters[1][0], 21) << "the second record as it was";
  EXPECT_TRUE(ClosedAfterFrame());
}

TEST_F(NpcTalk, TheSummitEffectsHooksOpenTheTalk) {
  InstallServiceWindowHooks();
  EXPECT_FALSE(ServiceWindowHooks.NpcTalkOpen());
  CommandPanelState->NpcKind = npc_talk_world::kGuard;
  ServiceWindowHooks.OpenNpcTalk(4);
  ASSERT_NE(Dru_NpcTalk, nullptr);
  EXPECT_EQ(Dru_NpcTalk->TalkKind, 4);
  EXPECT_EQ(Dru_NpcTalk->SpeakerName, "看守员") << "the effect's NPC speaks";
  EXPECT_TRUE(ServiceWindowHooks.NpcTalkOpen());
  W* first = Dru_NpcTalk;
  ServiceWindowHooks.OpenNpcTalk(3);
  EXPECT_EQ(Dru_NpcTalk, first);
}

TEST_F(NpcTalk, ThePaintDrawsTheTalkAndTheRowUnderTheMouse) {
  W& talk = Open(1);
  MoveTo(W::kLeft + W::kRowX + 10, W::kTop + W::kRowY + 4);
  EXPECT_EQ(talk.RowAt(MenuHandler->MouseX, MenuHandler->MouseY), 0);
  EXPECT_GT(LitPixels(W::kLeft + W::kRowX, W::kTop + W::kRowY, 120, 16), 0);
  EXPECT_EQ(talk.RowAt(W::kLeft + W::kRowX + 10, W::kTop + W::kRowY + W::kRowHeight + 1), -1) << "between rows";
  EXPECT_EQ(talk.RowAt(W::kLeft + W::kRowRight, W::kTop + W::kRowY + 4), -1);
  EXPECT_EQ(talk.RowAt(W::kLeft + W::kRowX + 10, W::kTop + W::kRowY + 2 * W::kRowStep + 4), -1) << "past the lines";
}

}  // namespace npc_talk_test
