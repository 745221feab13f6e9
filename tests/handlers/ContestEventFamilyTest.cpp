// The contest and event family (opcode 169) through its dispatch: the
// sub-codes that never reach it or have no handling, the sign-up results,
// the sparring invitations and outcomes, the event opening times, the
// horse race, the rewards, rings, summons and the small one-field messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/ByteCodecs.h"
#include "core/Lifetime.h"
#include "core/NetCommon.h"
#include "core/ProtocolError.h"
#include "handlers/contests/ContestEventMessages.h"
#include "handlers/contests/ContestSmallMessages.h"
#include "handlers/RoutedMessages.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TCommandPanelState.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "testkit/WorldTableWriters.h"
#include "text/StringTables.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Cursor.h"
#include "windows/arts/TDru_DrillWugon.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/dialogs/TDru_OKCancelForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/items/ItemTable.h"
#include "world/social/Tqo_GroupManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/npcs/Tqo_NPC.h"
#include "world/npcs/Tqo_NPCManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace contest_event_family_test {
namespace {

using command_test::kOwnId;
constexpr int32_t kInviter = 10002;
constexpr const char* kInviterName = "小李";
constexpr uint16_t kRing = 23045, kSword = 3001;

std::string B(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}
std::string I32(int32_t v) { return Int32ToBytes(static_cast<uint32_t>(v)); }
std::string I16(uint16_t v) { return Int16ToBytes(v); }
std::string Sub(int sub, const std::string& fields = {}) { return B({sub}) + fields; }

class ContestEventFamily : public command_test::CommandWorld {
 protected:
  ContestEventFamily() {
    data_.Write("Dat\\Item3.dat", testkit::ItemFileHeader() + testkit::ItemFileRecord(kSword, "木剑"));
    LoadItemTable(0);
    BuildItemIdIndex();
    if (!Session) CreateGlobal(ProgramLifetime(), Session, "Session");
    Session->OwnId = kOwnId;
    if (!CommandPanelState) CreateGlobal(StageLifetime(), CommandPanelState, "CommandPanelState");
    if (!StringTables) CreateGlobal(StageLifetime(), StringTables, "StringTables");
    StringTables->RovNpcMartials[0] = {"英雄1", "绝技1"};
    Own().Player = PlayerManager->PlayerAt(PlayerManager->AddPlayer(kOwnId));
    SetPlayerName(*Own().Player, "我");
    AddMan(kInviter, 400, 400, kInviterName);
    TakeNotices();
    TakeRequests();
  }
  static void Receive(const std::string& payload) { OnContest(payload); }
};

// --- Dispatch ----------------------------------------------------------------------------

TEST_F(ContestEventFamily, SubCodesOutsideTheTableAndWithoutHandlingChangeNothing) {
  Role->Money = 1000;
  for (int sub : {0, 11, 50, 61, 69, 74, 76, 79, 87, 89, 95, 96, 216, 230, 255}) {
    OnContestEvent(Sub(sub, I32(kInviter) + B({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})));
    EXPECT_TRUE(TakeNotices().empty()) << sub;
    EXPECT_TRUE(TakeRequests().empty()) << sub;
    EXPECT_FALSE(Dru_OKCancelForm->Visible) << sub;
  }
  EXPECT_EQ(Role->Money, 1000u);
  OnContestEvent("");
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(ContestEventFamily, TheFirstTwoSubCodesStayWithTheContestHandler) {
  // Sub-code 2 would be an unhandled row; at the contest handler it is the refused sign-up.
  Receive(Sub(2));
  EXPECT_TRUE(TakeNotices().empty()) << "no contest-event notice";
  // A sign-up result passes through the contest handler to the table.
  Receive(Sub(3, B({0, 2})));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"报名成功"});
}

// --- Tournaments -------------------------------------------------------------------------

TEST_F(ContestEventFamily, SignUpResultsShowOneNoticeEach) {
  struct Case {
    std::string payload;
    std::vector<std::string> notices;
  };
  const Case cases[] = {
      {Sub(3, B({9, 0})), {"您的实战不满足要求, 报名失败"}}, {Sub(3, B({9, 1})), {"目前未办比赛或报名结束"}},
      {Sub(3, B({9, 2})), {"报名成功"}},                      {Sub(3, B({9, 4})), {"已经报名过"}},
      {Sub(3, B({9, 5})), {}},                                {Sub(4, B({0, 0})), {}},
      {Sub(4, B({0, 2})), {"取消报名成功"}},                  {Sub(4, B({0, 3})), {"你未参加比赛"}},
      {Sub(12, B({2})), {"报名成功"}},                        {Sub(12, B({5})), {"资格不符小队非五人"}},
      {Sub(12, B({6})), {"小队名字已有人使用"}},              {Sub(12, B({7})), {}},
      {Sub(13, B({2})), {"删除成功"}},                        {Sub(13, B({4})), {"人数不对"}},
      {Sub(13, B({0})), {}},
  };
  for (const Case& c : cases) {
    OnContestEvent(c.payload);
    EXPECT_EQ(TakeNotices(), c.notices) << int(c.payload[0]) << " " << int(c.payload.back());
  }
  EXPECT_THROW(OnContestEvent(Sub(3, B({9}))), TProtocolError) << "a result cut off";
}

TEST_F(ContestEventFamily, TheBoutsEndFillsThePoolsAndKeepsConditionSeventeen) {
  Role->MaxQi = 500;
  Role->Qi = 3;
  Role->MaxInnerForce = 80;
  Role->Conditions[Tqo_Role::kComaCondition] = 40;
  Role->Conditions[17] = 9;
  OnContestEvent(Sub(10));
  EXPECT_EQ(Role->Qi, 500);
  EXPECT_EQ(Role->InnerForce, 80);
  EXPECT_EQ(Role->Conditions[Tqo_Role::kComaCondition], 0);
  EXPECT_EQ(Role->Conditions[17], 9);
}

// --- Invitations -------------------------------------------------------------------------

TEST_F(ContestEventFamily, ASingleInvitationAsksWithTheArenaTextOnlyOnTheArenaMap) {
  for (const uint16_t map : {uint16_t{2807}, uint16_t{100}}) {
    CommandPanelState->SparringMode = 1;
    SceneCtrl->MapNumber = map;
    Dru_Form->ShowList(1);
    OnContestEvent(Sub(33, I32(kInviter)));
    ASSERT_TRUE(Dru_OKCancelForm->Visible) << map;
    const std::string expected = std::string(kInviterName) + "邀请你单人切磋" + (map == 2807 ? "，需扣除一张生死帖" : "");
    EXPECT_EQ(Dru_OKCancelForm->Prompt, expected);
    EXPECT_EQ(Dru_OKCancelForm->RemainingSeconds, 60);
    EXPECT_EQ(Dru_OKCancelForm->IntTag, kInviter);
    EXPECT_EQ(Dru_OKCancelForm->CancelButton->Left, 100);
    EXPECT_EQ(CommandPanelState->SparringMode, 0);
    EXPECT_FALSE(Dru_Form->Visible) << "the list dialog closes";
    Dru_OKCancelForm->Confirm();
    EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[9B 15] + int32 10002 + uint8 1")});
  }
}

TEST_F(ContestEventFamily, AGroupInvitationSharesTheRoutineAndSetsTheGroupMode) {
  CommandPanelState->SparringMode = 0;
  OnContestEvent(Sub(35, I32(kInviter)));
  ASSERT_TRUE(Dru_OKCancelForm->Visible);
  EXPECT_EQ(Dru_OKCancelForm->Prompt, kInviterName) << "in no group the name alone";
  EXPECT_EQ(CommandPanelState->SparringMode, 1);
  Dru_OKCancelForm->Cancel();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[9B 18] + int32 10002 + uint8 2")});

  GroupManager->AddGroup(kOwnId, "队");
  Own().GroupId = kOwnId;
  GroupManager->AddToGroup(kOwnId, &Own());
  OnContestEvent(Sub(35, I32(kInviter)));
  EXPECT_EQ(Dru_OKCancelForm->Prompt, std::string(kInviterName) + "邀请你团体切磋");
}

TEST_F(ContestEventFamily, AMerchantOrAnUnknownInviterOpensNoDialog) {
  CommandPanelState->SparringMode = 1;
  Own().SetPlayerBattleLook(12);
  OnContestEvent(Sub(33, I32(kInviter)));
  EXPECT_FALSE(Dru_OKCancelForm->Visible);
  EXPECT_EQ(CommandPanelState->SparringMode, 0) << "the mode is set before the merchant test";
  Own().SetPlayerBattleLook(0);
  OnContestEvent(Sub(35, I32(777)));
  EXPECT_FALSE(Dru_OKCancelForm->Visible);
  EXPECT_EQ(CommandPanelState->SparringMode, 0) << "an unknown inviter keeps the mode";
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(ContestEventFamily, OutcomesTellTheResultAndCloseThePendingWaitingDialog) {
  struct Case {
    int sub;
    int result;
    std::string notice;
  };
  const Case cases[] = {
      {34, 1, std::string(kInviterName) + "不同意切磋"}, {34, 5, "对方状态忙碌中,稍后再试"},
      {36, 6, "开战"},                                    {36, 7, std::string(kInviterName) + "没有生死帖，不能进行生死擂台"},
      {36, 9, std::string(kInviterName) + "不同意比武"},  {34, 0, ""},
      {34, 10, ""},
  };
  for (const Case& c : cases) {
    Dru_OKCancelForm->AskWithCountdown(0, "等待", 60, [](bool, int32_t) { Notice("answered"); }, nullptr);
    Session->WaitingForAnswer = 1;
    OnContestEvent(Sub(c.sub, I32(kInviter) + B({c.result})));
    std::vector<std::string> expected;
    if (!c.notice.empty()) expected.push_back(c.notice);
    expected.push_back("answered");
    EXPECT_EQ(TakeNotices(), expected) << c.result;
    EXPECT_EQ(Session->WaitingForAnswer, 0);
  }
  // Without a pending invitation the dialog stays; an unknown player has no name.
  Dru_OKCancelForm->AskWithCountdown(0, "等待", 60, [](bool, int32_t) { Notice("answered"); }, nullptr);
  OnContestEvent(Sub(34, I32(777) + B({2})));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"不在线上"});
  EXPECT_TRUE(Dru_OKCancelForm->Visible);
}

// --- Race and opening times --------------------------------------------------------------

TEST_F(ContestEventFamily, OpeningTimesTellTheNextTimeAndTheRaceAlsoThatTheHorsesRest) {
  const std::string date = DoubleToBytes(45000.5 + 61.0 / 86400);  // 2023-03-15 12:01:01
  for (int sub : {39, 71, 80}) {
    OnContestEvent(Sub(sub, date));
    const std::string next = std::string(sub == 80 ? "马匹正在休息中.." : "") + "下次开启时间为: 2023/3/15 , 12:01:01";
    EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"启动与加入时间不对", next})) << sub;
  }
  EXPECT_THROW(OnContestEvent(Sub(39, date.substr(0, 7))), TProtocolError);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"启动与加入时间不对"});
}

std::string Racer(int32_t id, int speed, int horse) { return I32(id) + B({speed, horse}); }

TEST_F(ContestEventFamily, TheLineUpStoresServerHorsesByTheirEntryAndTakesTheFee) {
  Role->Money = 300;
  Role->RouteFigureOffset = 9;
  Role->RouteFigures[6] = {4444, 1, 1};
  const std::string lineUp = Racer(100000001, 3, 1) + Racer(kOwnId, 4, 2) + Racer(kInviter, 5, 3) +
                             Racer(123456789, 6, 4) + Racer(100000005, 7, 5) + Racer(4444 + 1, 8, 6) +
                             Racer(199999999, 9, 7) + Racer(kInviter, 1, 1);
  OnContestEvent(Sub(81, lineUp));
  const auto& e = Role->RouteFigures;
  EXPECT_EQ(e[1].RacerId, 100020708);
  EXPECT_EQ(e[2].RacerId, kOwnId);
  EXPECT_EQ(e[3].RacerId, kInviter);
  EXPECT_EQ(e[3].RacerSpeed, 5);
  EXPECT_EQ(e[3].RacerHorse, 2);
  EXPECT_EQ(e[4].RacerId, 100020709) << "a server horse in entry 4 whatever its id";
  EXPECT_EQ(e[5].RacerId, 100020708);
  EXPECT_EQ(e[6].RacerId, 4444) << "a player not on the map keeps the old entry";
  EXPECT_EQ(e[7].RacerId, 100020708);
  EXPECT_EQ(e[7].RacerHorse, 6);
  EXPECT_EQ(Role->Map6457FlagA, 1);
  EXPECT_EQ(Role->RouteFigureOffset, 0);
  EXPECT_EQ(Role->Money, 0u);
  Role->Money = 299;
  OnContestEvent(Sub(81, lineUp));
  EXPECT_EQ(Role->Money, 299u);
}

TEST_F(ContestEventFamily, TheStartTheSprintAndTheStanding) {
  OnContestEvent(Sub(82, B({1})));
  EXPECT_EQ(Role->RaceSprintAllowance, 1);
  Role->RaceSprinting = true;
  OnContestEvent(Sub(83, B({4})));
  EXPECT_EQ(Role->RaceNumber, 4);
  EXPECT_TRUE(Role->RacersShown);
  EXPECT_TRUE(Role->Map6457FlagB);
  EXPECT_FALSE(Role->RaceSprinting);

  Role->RouteFigures[2] = {kOwnId, 5, 0};
  OnContestEvent(Sub(84, I32(kOwnId) + B({8})));
  EXPECT_TRUE(Role->RaceSprinting);
  EXPECT_EQ(Role->RaceSprintAllowance, 0);
  OnContestEvent(Sub(84, I32(kOwnId) + B({5})));
  EXPECT_FALSE(Role->RaceSprinting);
  OnContestEvent(Sub(84, I32(kInviter) + B({9})));
  OnContestEvent(Sub(84, I32(100000003) + B({9})));
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"我加速冲刺", "我恢复一般速度"}));

  for (int place : {0, 8}) {
    OnContestEvent(Sub(85, I32(100000001) + I32(kInviter) + I32(777) + B({place})));
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{std::string("赛马目前领先名次: 1.英雄1 2.") + kInviterName + " 3."});
  }
  OnContestEvent(Sub(85, I32(kOwnId) + I32(kInviter) + I32(777) + B({7})));
  const std::vector<std::string> notices = TakeNotices();
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(notices[1], "您目前排名第七");
  EXPECT_EQ(NoteLog->SystemMessages.back().Colour, 2);
}

TEST_F(ContestEventFamily, OnlyAnotherRiderOnTheMapMoves) {
  Tqo_Man& other = *ManOfId(kInviter);
  OnContestEvent(Sub(86, I32(kInviter) + I16(600) + I16(420) + I16(610) + I16(430)));
  EXPECT_EQ(other.X(), 500) << "halfway from 400 to the reported 600";
  const int32_t ownX = Own().X();
  OnContestEvent(Sub(86, I32(kOwnId) + I16(900) + I16(420) + I16(910) + I16(430)));
  EXPECT_EQ(Own().X(), ownX);
  EXPECT_THROW(OnContestEvent(Sub(86, I32(kInviter) + I16(600))), TProtocolError);
}

// --- Rewards, rings, summons and the small messages ---------------------------------------

TEST_F(ContestEventFamily, ARewardTellsTheMoneyAndEachItemInMessageOrder) {
  OnContestEvent(Sub(44, I32(500) + I32(0) + I16(kSword) + B({3}) + I16(9999) + B({1}) + B({7})));
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"获得奖励金: 500", "获得: 木剑X3个", "获得: X1个"}));
  OnContestEvent(Sub(44, I32(1) + I32(20)));
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"获得奖励金: 1", "钱庄获得奖励金: 20"}));
}

TEST_F(ContestEventFamily, TheWorkMasterRefusesByTheSkillsName) {
  OnContestEvent(Sub(52, B({10})));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"『厨师』技能师,条件或所携物品不符"});
  EXPECT_EQ(NoteLog->SystemMessages.back().Colour, 2);
  OnContestEvent(Sub(52, B({11})));
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(ContestEventFamily, TheDropRequestIsAllZeroAndTheKillTallyIsKept) {
  OnContestEvent(Sub(56));
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{B({0x0D, 0, 0, 0, 0, 0, 0, 0, 0, 0})});
  OnContestEvent(Sub(59, I16(321)));
  EXPECT_EQ(Role->WarKind15Kills, 321);
}

TEST_F(ContestEventFamily, ARingOfferIsAnsweredOnlyForTheCoupleRings) {
  OnContestEvent(Sub(90, I32(kInviter) + I16(kRing)));
  ASSERT_TRUE(OKCancelForm->Visible);
  EXPECT_EQ(OKCancelForm->Prompt, std::string("『") + kInviterName + "』询问你是否愿意接受他的对戒");
  EXPECT_EQ(Cursor->RingItemNumber, kRing);
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[9B 34] + int32 10002 + uint8 1 + uint16 23045")});
  for (uint16_t ring : {uint16_t{23044}, uint16_t{23047}, uint16_t{0}}) {
    Cursor->RingItemNumber = ring;
    AnswerRingOffer(true, kInviter);
    EXPECT_TRUE(TakeRequests().empty()) << ring;
  }
  Cursor->RingItemNumber = 23046;
  AnswerRingOffer(false, kInviter);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[9B 34] + int32 10002 + uint8 2 + uint16 23046")});

  OnContestEvent(Sub(91, I32(kInviter) + B({1})));
  OnContestEvent(Sub(91, I32(kInviter) + B({2})));
  OnContestEvent(Sub(91, I32(777) + B({1})));
  OnContestEvent(Sub(91, I32(kInviter) + B({3})));
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{std::string("『") + kInviterName + "』同意收下你的对戒",
                                                     std::string("『") + kInviterName + "』拒绝收下你的对戒"}));
  OnContestEvent(Sub(94, I16(kRing) + I16(7) + B({2})));
  EXPECT_EQ(Role->RingSlot.ItemNumber, kRing);
  EXPECT_EQ(Role->RingSlot.Value, 7);
  EXPECT_EQ(Role->RingSlot.Extra, 2);
}

TEST_F(ContestEventFamily, ASummonsIsAskedOrAnsweredBusy) {
  OnContestEvent(Sub(92, I32(kInviter)));
  ASSERT_TRUE(OKCancelForm->Visible);
  EXPECT_EQ(OKCancelForm->Prompt, std::string("是否愿意接受『") + kInviterName + "』的召唤");
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[9B 36] + int32 10002 + uint8 1")});

  OKCancelForm->SetVisible(false);
  Own().GroupId = 4242;
  OnContestEvent(Sub(92, I32(kInviter)));
  EXPECT_FALSE(OKCancelForm->Visible) << "busy: no question";
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[9B 36] + int32 10002 + uint8 3")});
  Own().GroupId = 0;
  Own().StatusByte = 0x08;
  OnContestEvent(Sub(92, I32(kInviter)));
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[9B 36] + int32 10002 + uint8 3")});
  Own().StatusByte = 0;
  CreateGlobalWindow(Dru_DrillWugon, "Dru_DrillWugon", false);
  OnContestEvent(Sub(92, I32(kInviter)));
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[9B 36] + int32 10002 + uint8 3")});

  OnContestEvent(Sub(93, I32(kInviter) + B({2})));
  OnContestEvent(Sub(93, I32(kInviter) + B({3})));
  OnContestEvent(Sub(93, I32(kInviter) + B({4})));
  OnContestEvent(Sub(93, I32(777) + B({4})));
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{std::string("『") + kInviterName + "』不同意被召唤",
                                                     std::string("『") + kInviterName + "』忙碌中...", "场景位置不对"}));
}

TEST_F(ContestEventFamily, TheMapFlagIsMirroredOntoTheEventNpcOfItsMap) {
  const int32_t slot = NPCManager->AddNpc(1, 40210, "旗");
  ASSERT_GE(slot, 0);
  Tqo_NPC& npc = *NPCManager->NpcAt(slot);
  OnContestEvent(Sub(99, B({1})));
  EXPECT_EQ(Own().MapFlag, 1);
  EXPECT_EQ(npc.Flag17, 0) << "not on map 15000";
  Own().SetMapNo(15000);
  OnContestEvent(Sub(99, B({7})));
  EXPECT_EQ(Own().MapFlag, 1) << "another byte keeps the flag";
  EXPECT_EQ(npc.Flag17, 1);
  OnContestEvent(Sub(99, B({2})));
  EXPECT_EQ(Own().MapFlag, 0);
  EXPECT_EQ(npc.Flag17, 0);
}

}  // namespace
}  // namespace contest_event_family_test
