// The openers of the NPC talk among the received messages: the guard's
// NPC query and siege call (181/9 for a leader, 181/10), the roadside
// encounter (188/61) and the contest story (169/46), with their malformed
// forms.
#include <gtest/gtest.h>

#include <string>

#include "family/NpcTalkWorld.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "handlers/contests/ContestEventMessages.h"
#include "handlers/housing/LandAndHouseMessages.h"
#include "handlers/WorldMessages.h"
#include "shell/MessageTable.h"
#include "ui/StageWindows.h"
#include "windows/chat/NpcTalkTables.h"
#include "windows/arts/TDru_DrillWugon.h"
#include "windows/chat/TDru_NpcTalk.h"
#include "world/social/Tqo_OrgManager.h"

namespace npc_talk_openers_test {

using W = TDru_NpcTalk;
namespace tables = npc_talk_tables;
using NpcTalkOpeners = npc_talk_world::NpcTalkWorld;

TEST_F(NpcTalkOpeners, TheLeadersNpcQueryOpensTheGuardsTalkOnce) {
  Join(1);
  OnServiceMessage(std::string{9, 'a', 'b'});
  ASSERT_NE(Dru_NpcTalk, nullptr);
  EXPECT_EQ(Dru_NpcTalk->TalkKind, 1);
  EXPECT_EQ(Dru_NpcTalk->PayloadText, "ab");
  W* first = Dru_NpcTalk;
  OnServiceMessage(std::string{10, 'c'});
  EXPECT_EQ(Dru_NpcTalk, first) << "a talk is open: the siege call is dropped";
  first->Close();
  Frame();
  Headquarters(2);
  OnServiceMessage(std::string{10, 'c'});
  ASSERT_NE(Dru_NpcTalk, nullptr);
  EXPECT_EQ(Dru_NpcTalk->TalkKind, 2);
  EXPECT_EQ(Dru_NpcTalk->TalkText, "贪狼城总坛攻防战时间已到，欲加入何方？");
}

TEST_F(NpcTalkOpeners, TheLandMessageOpensOrReusesTheEncounterTalk) {
  OnLandAndHouse(std::string{61, 2, 3});
  ASSERT_NE(Dru_NpcTalk, nullptr);
  EXPECT_EQ(Dru_NpcTalk->TalkKind, 7);
  EXPECT_EQ(Dru_NpcTalk->Value, 3);
  W* first = Dru_NpcTalk;
  OnLandAndHouse(std::string{61, 5, 1});
  EXPECT_EQ(Dru_NpcTalk, first);
  EXPECT_EQ(Dru_NpcTalk->TalkKind, 7) << "an open talk keeps its kind";
  EXPECT_EQ(Dru_NpcTalk->Value, 1);
  first->Close();
  Frame();
  // A kind past the forty or a cut message opens no talk.
  for (const std::string& bad : {std::string{61, 36, 1}, std::string{61, static_cast<char>(251), 1}, std::string{61, 1}, std::string{61}}) {
    EXPECT_THROW(OnLandAndHouse(bad), TProtocolError);
    EXPECT_EQ(Dru_NpcTalk, nullptr);
  }
  CreateGlobalWindow(Dru_DrillWugon, "Dru_DrillWugon", false);
  OnLandAndHouse(std::string{61, 1, 1});
  EXPECT_EQ(Dru_NpcTalk, nullptr) << "ignored while training";
  FreeGlobal(&Dru_DrillWugon);
}

// --- The contest stories -------------------------------------------------------------------

TEST_F(NpcTalkOpeners, TheContestMessageOpensTheStoryOfItsStage) {
  OnContestEvent(std::string{46, 5, 8});
  ASSERT_NE(Dru_NpcTalk, nullptr);
  EXPECT_EQ(Dru_NpcTalk->TalkKind, 38);
  W* first = Dru_NpcTalk;
  OnContestEvent(std::string{46, 2, 1});
  EXPECT_EQ(Dru_NpcTalk, first) << "one talk at a time";
  first->Close();
  Frame();
  for (const std::string& bad : {std::string{46, 1, 0}, std::string{46, 1, 11}, std::string{46, 1, 1},
                                 std::string{46, 9, 10}, std::string{46, 3}}) {
    EXPECT_THROW(OnContestEvent(bad), TProtocolError);
    EXPECT_EQ(Dru_NpcTalk, nullptr);
  }
  EXPECT_EQ(tables::StoryKindOf(2, 1), 17);
  EXPECT_EQ(tables::StoryKindOf(3, 10), 40);
  EXPECT_EQ(tables::StoryKindOf(255, 10), 0);
}

TEST_F(NpcTalkOpeners, TheReceivedEncounterAndStoryReachTheirTalks) {
  const TMessageRoute land = ReceivedMessageTable().Find(188, std::string{61, 1, 2});
  ASSERT_EQ(land.kind, TMessageRoute::Kind::Routine);
  land.routine(std::string{61, 1, 2});
  ASSERT_NE(Dru_NpcTalk, nullptr);
  EXPECT_EQ(Dru_NpcTalk->TalkKind, 6);
  Dru_NpcTalk->Close();
  Frame();
  const TMessageRoute contest = ReceivedMessageTable().Find(169, std::string{46, 2, 3});
  ASSERT_EQ(contest.kind, TMessageRoute::Kind::Routine);
  contest.routine(std::string{46, 2, 3});
  ASSERT_NE(Dru_NpcTalk, nullptr);
  EXPECT_EQ(Dru_NpcTalk->TalkKind, 21);
  EXPECT_EQ(Dru_NpcTalk->Lines.size(), 7u);
}

}  // namespace npc_talk_openers_test
