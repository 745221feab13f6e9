// The directory's sub-coded lists (47), nicknames, sects and battle values
// of known players, the own skill table and active skills, the challenge
// question and the contest sign-up, the attribute-point window and the
// partner bond, each through the receive dispatcher in the game stage.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SessionTestSupport.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "core/Lifetime.h"
#include "core/NetCommon.h"
#include "net/Tqo_Commute.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "shell/Tqo_StageCtrl.h"
#include "testkit/AccountScript.h"
#include "testkit/LittleEndian.h"
#include "testkit/TeamScript.h"
#include "testkit/TestGameServer.h"
#include "ui/Tqo_Label.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/character/LBWTransmigration.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/contests/Tqo_JoinRaceForm.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_CardButton.h"
#include "windows/arts/Tqo_WugonForm.h"
#include "world/social/Tqo_FactionManager.h"
#include "world/social/Tqo_GroupManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

using session_test::SessionWorld;
using testing_support::Bytes;

namespace {

using testkit::Le16;
using testkit::Le32;
std::string Ids(std::initializer_list<int32_t> ids) {
  std::string out;
  for (int32_t id : ids) out += Le32(id);
  return out;
}

class PlayersAndBonds : public ::testing::Test {
 protected:
  PlayersAndBonds() {
    // The battle controller, which the program's start-up makes.
    if (!VH) CreateGlobal(ProgramLifetime(), VH, "VH");
    world.EnterGame();
    world.TakeQueued();
  }
  Tqo_StageCtrl& Stage() { return world.Stage(); }
  void Send(uint8_t opcode, const std::string& payload) { Stage().DispatchMessage(opcode, payload); }
  // A known player, named, on the map when `onMap`.
  Tqo_Player& Known(int32_t id, const std::string& name, bool onMap) {
    Tqo_Player* p = PlayerManager->PlayerOfId(id);
    if (!p) p = PlayerManager->PlayerAt(PlayerManager->AddPlayer(id));
    SetPlayerName(*p, name);
    if (onMap) qo_Mans->ManAt(qo_Mans->AddMan(id))->Player = p;
    return *p;
  }
  std::string LastNotice() const {
    return NoteLog->SystemMessages.empty() ? std::string() : NoteLog->SystemMessages.back().Text;
  }
  size_t NoticeCount() const { return NoteLog->SystemMessages.size(); }
  bool Asked() const { return static_cast<bool>(OKCancelForm->AnswerCallback); }

  SessionWorld world;
};

}  // namespace

// --- The directory's lists ------------------------------------------------------------------------

TEST_F(PlayersAndBonds, MarkedListsTakeUpToTheirSizeAndAFirstZeroBecomesOne) {
  Send(47, Bytes({4}) + Ids({0}));
  EXPECT_EQ(PlayerManager->FirstMarkedIds, (std::array<int32_t, 3>{1, 0, 0}));
  Send(47, Bytes({9}) + Ids({7, 8, 9, 10}));
  EXPECT_EQ(PlayerManager->SecondMarkedIds, (std::array<int32_t, 3>{7, 8, 9}));
  Send(47, Bytes({10}) + Ids({0, 4}));
  EXPECT_EQ(PlayerManager->NumberedMarkedIds, (std::array<int32_t, 4>{1, 4, 0, 0}));
  // The id lists and their common ids, in the first list's order.
  Send(47, Bytes({11}) + Ids({5, 7, 9}));
  Send(47, Bytes({12}) + Ids({9, 5}));
  EXPECT_EQ(PlayerManager->FirstIdList, (std::vector<int32_t>{5, 7, 9}));
  EXPECT_EQ(PlayerManager->CommonIdList, (std::vector<int32_t>{5, 9}));
  EXPECT_EQ(Stage().FailedMessages, 0u);
}

TEST_F(PlayersAndBonds, SectGatesTheLeadingGuildAndALentBattleLook) {
  Send(47, Bytes({3}) + Le16(77));
  EXPECT_EQ(OrgManager->TopOrgId, 77);
  Send(47, Bytes({6, 1}));
  EXPECT_TRUE(FactionManager->HomesLocked);
  Send(47, Bytes({6, 3}));
  EXPECT_TRUE(FactionManager->HomesLocked) << "other values leave the lock";
  Send(47, Bytes({6, 2}));
  EXPECT_FALSE(FactionManager->HomesLocked);
  const uint16_t gate = FactionManager->SectGates[3].SectId;
  Send(47, Bytes({7, 1}) + Le16(gate));
  EXPECT_EQ(FactionManager->SectGates[3].Open, 1);
  Send(47, Bytes({7, 2}) + Le16(gate));
  EXPECT_EQ(FactionManager->SectGates[3].Open, 0);

  // Sub-code 8 lends the first marked player a look and gives it back.
  Tqo_Player& p = Known(6100, "marked", false);
  p.BattleLook = 33;
  Send(47, Bytes({4}) + Ids({6100}));
  Send(47, Bytes({8, 1}));
  EXPECT_EQ(PlayerManager->SavedBattleLook, 33);
  EXPECT_EQ(PlayerManager->FollowedId, 6100);
  p.BattleLook = 90;
  Send(47, Bytes({8, 1}));
  EXPECT_EQ(PlayerManager->SavedBattleLook, 33) << "saved once";
  Send(47, Bytes({8, 0}));
  EXPECT_EQ(p.BattleLook, 33);
  EXPECT_EQ(PlayerManager->SavedBattleLook, 0);
  EXPECT_EQ(PlayerManager->FollowedId, 0);
}

TEST_F(PlayersAndBonds, NicknamesSectsAndBattleValuesOfKnownPlayers) {
  Tqo_Player& p = Known(6200, "other", false);
  const size_t notices = NoticeCount();
  Send(21, Le32(6200) + "小虾");
  EXPECT_EQ(p.SecondName, "小虾");
  EXPECT_EQ(NoticeCount(), notices) << "no notice for another player";
  Send(21, Le32(5000) + "大侠");
  EXPECT_EQ(LastNotice(), "外号更改为 大侠");
  Send(150, Le32(6200) + Le16(31));
  EXPECT_EQ(p.SectId, 31);
  Send(150, Le32(6999) + Le16(31));  // unknown: skipped
  Send(138, Bytes({3}) + Ids({6200, 4321, 6999, 7}) + Bytes({1, 2, 3}));
  EXPECT_EQ(p.BattleValue, 4321u);
  EXPECT_EQ(Stage().FailedMessages, 0u);
}

// --- Own values -----------------------------------------------------------------------------------

TEST_F(PlayersAndBonds, TheSkillTableKeepsFiftyEntriesAndSwitchingTheSameSkillFails) {
  std::string records;
  for (int i = 0; i < 60; ++i) records += Le16(static_cast<uint16_t>(1000 + i)) + Le16(static_cast<uint16_t>(i)) + Le32(i * 10);
  Send(170, records + "\x01");
  EXPECT_EQ(Role->ArtCount, 50);
  EXPECT_EQ(Role->Arts[49].SkillId, 1049);
  EXPECT_EQ(Role->Arts[49].Exp, 490);
  Send(170, Le16(1201) + Le16(3) + Le32(4));
  EXPECT_EQ(Role->ArtCount, 1);
  EXPECT_EQ(Role->Arts[1].SkillId, 0) << "the table is cleared first";

  // Each answer refreshes the martial-arts window: without a catalogue the
  // art falls into no list and the cards are hidden again.
  auto showCard = [] {
    if (WugonForm) WugonForm->Cards[0]->SetVisible(true);
  };
  auto refreshed = [] { return !WugonForm || !WugonForm->Cards[0]->Visible; };
  const size_t notices = NoticeCount();
  showCard();
  Send(110, Bytes({2}) + Le16(1201));
  EXPECT_EQ(Role->EquippedArts[2], 1201);
  EXPECT_EQ(NoticeCount(), notices);
  EXPECT_TRUE(refreshed());
  showCard();
  Send(110, Bytes({2}) + Le16(1201));
  EXPECT_EQ(LastNotice(), "武功切换失败, 请稍候再试");
  EXPECT_EQ(Role->EquippedArts[2], 1201);
  EXPECT_TRUE(refreshed());
  Send(110, Bytes({15}) + Le16(1301));  // outside the slots: ignored
  EXPECT_EQ(Stage().FailedMessages, 0u);
  // In a battle the skill buttons are assigned again.
  VH->EnterBattle();
  Send(110, Bytes({1}) + Le16(1301));
  ASSERT_NE(VH_Fight, nullptr);
  EXPECT_EQ(VH_Fight->SkillAssignments, 1);
}

TEST_F(PlayersAndBonds, TableEntriesOutsideTheirTablesAreIgnored) {
  world.TakeQueued();
  const std::string wide = std::string("\x01\x05\x00\x00\x00", 5);
  // Entry 15 of the sect skills and 50 of the skill table, then a good one.
  Send(118, std::string("\x64\x0F\x03", 3) + wide + std::string("\xB5\x32\x02", 3) + wide +
                std::string("\x64\x01\x01", 3) + wide);
  EXPECT_TRUE(world.TakeQueued().empty()) << "no request for an entry outside the table";
  EXPECT_EQ(Role->BasicSkills[1].Level, 5);
  Send(114, std::string("\x55\x0F", 2) + wide + std::string("\x55\x00", 2) + wide);
  EXPECT_EQ(Role->EquippedArts[0], 5);
  EXPECT_EQ(Stage().FailedMessages, 0u);
  // Table 100 field 3 asks the server and changes nothing.
  const uint16_t level = Role->BasicSkills[1].Level;
  Send(118, std::string("\x64\x01\x03", 3) + wide);
  EXPECT_EQ(world.TakeQueuedHex(), std::vector<std::string>{"2D 03"});
  EXPECT_EQ(Role->BasicSkills[1].Level, level);
}

TEST_F(PlayersAndBonds, RoleFlagsAndLeavingTheSect) {
  Send(157, Bytes({3}));
  EXPECT_EQ(Role->NoThirst, 1);
  Send(157, Bytes({4}));
  EXPECT_EQ(Role->NoThirst, 0);
  Send(157, Bytes({5}));
  EXPECT_EQ(LastNotice(), "你已服用过千年灵蛇胆");

  Tqo_Player* own = OwnPlayer();
  ASSERT_NE(own, nullptr);
  own->SectId = 12;
  SetPlayerSectTitle(*own, "title");
  FactionManager->OwnSectState = {1, 1, 1};
  Role->BasicSkills[0].Level = 100;
  Send(124, Bytes({3}));
  EXPECT_EQ(Role->BasicSkills[0].Level, 80);
  EXPECT_EQ(own->SectId, 12) << "result 3 keeps the membership";
  EXPECT_EQ(FactionManager->OwnSectState, (std::array<uint8_t, 3>{}));
  Send(124, Bytes({1}));
  EXPECT_EQ(Role->BasicSkills[0].Level, 40);
  EXPECT_EQ(LastNotice(), "你已经脱离门派");
  EXPECT_EQ(own->SectId, 0);
  EXPECT_EQ(own->SectTitle, "");
}

// --- Challenges and the contest sign-up ----------------------------------------------------------

TEST_F(PlayersAndBonds, AChallengeIsAskedOnlyWhenFreeAndOnlyForSubCodes0And2) {
  Known(6300, "挑战者", false);
  Send(50, Bytes({0}) + Le32(6300));
  ASSERT_TRUE(Asked());
  EXPECT_EQ(OKCancelForm->Prompt, "挑战者想向你挑战，接战否？");
  EXPECT_EQ(OKCancelForm->IntTag, 6300);
  OKCancelForm->AnswerCallback(false, 6300);
  EXPECT_FALSE(world.TakeQueued().empty()) << "the answer goes to the server";
  OKCancelForm->AnswerCallback = nullptr;

  for (uint8_t sub : {1, 5, 11}) {
    Send(50, Bytes({sub}) + Le32(6300));
    EXPECT_FALSE(Asked()) << int(sub);
  }
  // Walking behind another leader: not free.
  GroupManager->AddGroup(6301, "band");
  GroupManager->GroupOfLeader(6301)->AddMember(OwnMan());
  Send(50, Bytes({2}) + Le32(6300));
  EXPECT_FALSE(Asked());
  GroupManager->RemoveGroup(6301);
  Send(50, Bytes({2}) + Le32(6300));
  EXPECT_TRUE(Asked());
  EXPECT_EQ(Stage().FailedMessages, 0u);
}

TEST_F(PlayersAndBonds, AChallengerIdIsReadOnlyWhenItsFourBytesAreThere) {
  Known(6300, "挑战者", false);
  Send(50, Bytes({0, 1}));  // id 0: nobody
  EXPECT_EQ(Stage().FailedMessages, 0u);
  Send(50, Bytes({0, 1, 2}));
  Send(50, Bytes({0, 1, 2, 3}));
  EXPECT_EQ(Stage().FailedMessages, 2u);
  Send(50, Bytes({0}) + Le32(-5));
  EXPECT_EQ(Stage().FailedMessages, 3u);
  EXPECT_FALSE(Asked());
}

TEST_F(PlayersAndBonds, ActivitySubCodesPassOnEvenInABattle) {
  VH->EnterBattle();
  Commute->WcgMode = 0;
  Send(50, Bytes({66}));
  EXPECT_EQ(Commute->WcgMode, 1) << "the cross-server activity was handled";
  Commute->WcgMode = 0;
  Known(6300, "挑战者", false);
  Send(50, Bytes({0}) + Le32(6300));
  EXPECT_TRUE(Asked()) << "a challenge is asked in a battle too";
}

TEST_F(PlayersAndBonds, TheSignUpWindowShowsTheTextsAndIsReused) {
  Send(169, Bytes({1}) + "account001" + "password01");
  ASSERT_NE(JoinRaceForm, nullptr);
  const Tqo_JoinRaceForm* first = JoinRaceForm;
  EXPECT_EQ(JoinRaceForm->AccountLabel->Caption, "account001");
  EXPECT_EQ(JoinRaceForm->PasswordLabel->Caption, "password01");
  EXPECT_EQ(MenuHandler->ModalWindow, JoinRaceForm);
  Send(169, Bytes({1}) + "other");  // cut: the texts present
  EXPECT_EQ(JoinRaceForm, first);
  EXPECT_EQ(JoinRaceForm->AccountLabel->Caption, "other");
  EXPECT_EQ(JoinRaceForm->PasswordLabel->Caption, "");
  EXPECT_EQ(Stage().FailedMessages, 0u);
}

// --- The attribute-point window ------------------------------------------------------------------

TEST_F(PlayersAndBonds, OpeningMessagesSetTheModeAndASecondOpeningReplacesTheWindow) {
  Send(176, Bytes({5, 10, 11, 12, 13, 14, 15, 16}));
  ASSERT_NE(Transmigration, nullptr);
  EXPECT_EQ(Transmigration->Mode, 5);
  EXPECT_EQ(Transmigration->UnassignedPoints, 1);
  EXPECT_EQ(Transmigration->Values[6], 16);
  EXPECT_EQ(Transmigration->StartValues[0], 10);
  EXPECT_EQ(MenuHandler->ModalWindow, Transmigration);
  Transmigration->UnassignedPoints = 9;  // marks the first window
  Send(176, Bytes({19, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(Transmigration->UnassignedPoints, 0) << "a new window, as created";
  EXPECT_EQ(Transmigration->Mode, 10);
  EXPECT_TRUE(MenuHandler->HasWindow(Transmigration));
  EXPECT_EQ(MenuHandler->ModalWindow, Transmigration);
}

TEST_F(PlayersAndBonds, ResultsCloseTheWindowWithOrWithoutANotice) {
  struct Case {
    uint8_t sub, result;
    const char* notice;  // nullptr: none
    bool closes;
  } cases[] = {{16, 1, nullptr, true},
               {2, 4, nullptr, false},
               {6, 4, nullptr, true},
               {2, 3, "设定属性成功", true},
               {8, 1, "一生最多吃10颗", true},
               {25, 4, "已佩戴用于属性的装备，无法使用此物品", true},
               {25, 9, nullptr, true},
               {2, 0, nullptr, false},
               {3, 4, nullptr, false},
               {3, 200, nullptr, false},
               {3, 1, "您已经使用过易筋洗髓丹", true},
               {3, 2, "您所设定的属性值不符合规定", true},
               {25, 0, nullptr, true},
               {25, 2, "已拥有基本武功，无法使用此物品", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.sub) << "/" << int(c.result));
    Send(176, Bytes({1, 1, 1, 1, 1, 1, 1, 1}));
    const size_t notices = NoticeCount();
    Send(176, Bytes({c.sub, c.result}));
    EXPECT_EQ(Transmigration == nullptr, c.closes);
    if (c.notice) EXPECT_EQ(LastNotice(), c.notice);
    else EXPECT_EQ(NoticeCount(), notices);
  }
  EXPECT_EQ(Stage().FailedMessages, 0u);
}

TEST_F(PlayersAndBonds, TheEvenResultsFromSixCloseTheWindowWhateverTheStatus) {
  for (uint8_t sub = 6; sub <= 24; sub += 2) {
    for (uint8_t result : {0, 4, 255}) {
      SCOPED_TRACE(testing::Message() << int(sub) << "/" << int(result));
      Send(176, Bytes({1, 1, 1, 1, 1, 1, 1, 1}));
      const size_t notices = NoticeCount();
      Send(176, Bytes({sub, result}));
      EXPECT_EQ(Transmigration, nullptr);
      EXPECT_EQ(NoticeCount(), notices);
    }
  }
  EXPECT_EQ(Stage().FailedMessages, 0u);
}

TEST_F(PlayersAndBonds, AnOpeningWithoutItsSevenValuesMakesNoWindow) {
  Send(176, Bytes({5, 10, 11, 12, 13, 14, 15}));
  EXPECT_EQ(Transmigration, nullptr);
  Send(176, Bytes({21}));
  EXPECT_EQ(Transmigration, nullptr);
}

TEST_F(PlayersAndBonds, OpeningFivePlacingOnePointAndOkSendsTheValuesWithItemCodeTwo) {
  Send(176, Bytes({5, 30, 20, 15, 26, 25, 40, 18}));
  ASSERT_NE(Transmigration, nullptr);
  world.TakeQueued();
  Transmigration->PlusClick(3);
  Transmigration->OkClick();
  // 30, 20, 15, 26 + 1, 25, 40, 18 and the item code 02.
  EXPECT_EQ(world.TakeQueuedHex(), std::vector<std::string>{"8D 1E 14 0F 1B 19 28 12 02"});
  EXPECT_NE(Transmigration, nullptr) << "open until the result";
  Send(176, Bytes({6, 3}));
  EXPECT_EQ(Transmigration, nullptr);
  EXPECT_EQ(LastNotice(), "设定属性成功");
}

// --- The partner bond ----------------------------------------------------------------------------

TEST_F(PlayersAndBonds, APartnerInvitationIsAskedOnlyWithTheSwitchOnAndAnsweredWithTheInviter) {
  Known(6400, "伙伴", true);
  GameSet->OptionSwitches[10] = 0;
  Send(179, Bytes({1}) + Le32(6400));
  EXPECT_FALSE(Asked());
  EXPECT_TRUE(world.TakeQueued().empty());
  GameSet->OptionSwitches[10] = 1;
  Send(179, Bytes({1}) + Le32(6400));
  ASSERT_TRUE(Asked());
  EXPECT_EQ(OKCancelForm->Prompt, "伙伴想要邀你成为合体对象");
  OKCancelForm->AnswerCallback(false, OKCancelForm->IntTag);
  EXPECT_EQ(world.TakeQueuedHex(), std::vector<std::string>{"90 02 " + testing_support::ToHex(Le32(6400)) + " 02"});
  OKCancelForm->AnswerCallback(true, 0);
  EXPECT_EQ(world.TakeQueuedHex(), std::vector<std::string>{"90 02 " + testing_support::ToHex(Le32(6400)) + " 01"});
}

TEST_F(PlayersAndBonds, BondNoticesAndValues) {
  Known(6400, "伙伴", true);
  Send(179, Bytes({9}) + Le32(6400));
  EXPECT_EQ(Role->PartnerId, 6400);
  EXPECT_EQ(LastNotice(), "伙伴与您成为合体对象");
  Send(179, Bytes({3}) + Le32(6999));  // not on the map: skipped
  EXPECT_EQ(LastNotice(), "伙伴与您成为合体对象");
  Send(179, Bytes({11}) + Le32(6401) + Bytes({30, 40}));
  EXPECT_EQ(Role->PartnerId, 6401);
  EXPECT_EQ(Role->Cooperation, 30);
  EXPECT_EQ(Role->Rapport, 40);
  EXPECT_EQ(LastNotice(), "目前的配合度:30 目前默契值:40");
  Send(179, Bytes({11}) + Le32(-1) + Bytes({1, 2}));
  EXPECT_EQ(Role->PartnerId, 6401);
  Send(179, Bytes({12, 55}));
  EXPECT_EQ(Role->Cooperation, 55);
  Send(179, Bytes({6}));
  EXPECT_EQ(LastNotice(), "配合度不足");
  Send(179, Bytes({11}) + Le32(6401) + Bytes({30}));  // cut
  EXPECT_EQ(Stage().FailedMessages, 1u);
}

// --- End to end -----------------------------------------------------------------------------------

TEST(PlayersAndBattleEndToEnd, ARecruitJoinsTheGroupAndAnAcceptedChallengeStartsTheBattle) {
  SessionWorld world;
  testkit::TestGameServer server;
  testkit::AccountScript accounts(server);
  accounts.Accounts["player"] = {"secret1", "侠客"};
  const int port = server.Start();
  ASSERT_GT(port, 0);
  auto stepUntil = [&](const std::function<bool()>& done) { return world.StepUntil(done, 100); };
  Tqo_StageCtrl& stage = world.Stage();
  if (!VH) CreateGlobal(ProgramLifetime(), VH, "VH");
  world.LoginAtLoopback(port);
  ASSERT_TRUE(stepUntil([] {
    return SceneCtrl && SceneCtrl->SceneChanging == 0 && GroupManager && GroupManager->OwnGroup &&
           qo_Mans->IndexOfId(testkit::TeamScript::kRecruit) >= 0;
  }));
  Tqo_Group* own = GroupManager->OwnGroup;
  const int32_t members = own->Count;

  // The recruit answers [47] 01 and walks as a member of the own group.
  MsgSender->SendTeamRecruit(static_cast<int32_t>(testkit::TeamScript::kRecruit));
  ASSERT_TRUE(stepUntil([&] { return own->Count == members + 1; }));
  EXPECT_EQ(qo_Mans->ManAt(qo_Mans->IndexOfId(testkit::TeamScript::kRecruit))->Group, own);

  // The challenge is asked; yes starts the battle.
  Session->SendWorldChat(ChatLinkBlock(), "#challenge");
  ASSERT_TRUE(stepUntil([] { return OKCancelForm->Visible && OKCancelForm->IntTag == 10002; }));
  EXPECT_EQ(OKCancelForm->Prompt, "李逍遥想向你挑战，接战否？");
  OKCancelForm->Confirm();
  ASSERT_TRUE(stepUntil([] { return SceneCtrl->SceneMode == Tqo_SceneCtrl::kBattleMode; }));
  EXPECT_NE(VH_Fight, nullptr);
  EXPECT_EQ(VH->battleNumber, 7);
  EXPECT_EQ(accounts.Teams.BattlesStarted, 1);
  EXPECT_TRUE(server.Faults.empty());
  EXPECT_EQ(stage.FailedMessages, 0u);
}
