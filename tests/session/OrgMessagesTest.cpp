// The organisation messages (78-92), their diplomacy and mass mail (173,
// 152) and the headquarters messages (180), each received through the
// dispatcher in the game stage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SessionTestSupport.h"
#include "core/Lifetime.h"
#include "handlers/SecondLevelRoutines.h"
#include "scene/TZil_KBuildingNPC.h"
#include "scene/TZil_KDraw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "shell/Tqo_StageCtrl.h"
#include "support/TextInputSteps.h"
#include "testkit/LittleEndian.h"
#include "ui/Tqo_Editor.h"
#include "windows/headquarters/HeadquartersWindows.h"
#include "windows/storage/LBW_BankForms.h"
#include "windows/storage/LBW_BankListBox.h"
#include "windows/organisations/OrgWindows.h"
#include "windows/organisations/TDru_OrgsNews.h"
#include "windows/organisations/Tux_OrgMemberForm.h"
#include "windows/organisations/Tqo_AskJoinOrgForm.h"
#include "windows/organisations/Tqo_OrgManOnLine.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/services/TZil_EditMailForm.h"
#include "windows/controlbar/Tqo_BirdButton.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/organisations/Tqo_OrgRuleForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/organisations/Tqo_ViewOrgRankForm.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

using session_test::SessionWorld;

namespace {

using testkit::Byte;
using testkit::Le16;
using testkit::Le32;
std::string Le64(uint64_t v) { return Le32(static_cast<uint32_t>(v)) + Le32(static_cast<uint32_t>(v >> 32)); }

constexpr int32_t kOwn = 5000;
constexpr int32_t kAnn = 777;
constexpr int32_t kBob = 778;
constexpr int32_t kCid = 779;
constexpr uint16_t kGuild = 12;

class OrgMessages : public ::testing::Test {
 protected:
  OrgMessages() {
    world.EnterGame();
    Name(kAnn, "Ann");
    Name(kBob, "Bob");
    Name(kCid, "Cid");
    NoteLog->Notices.clear();
  }

  static void Name(int32_t id, const std::string& name) {
    SetPlayerName(*PlayerManager->PlayerAt(PlayerManager->AddPlayer(id)), name);
  }
  void Send(uint8_t opcode, const std::string& payload) { world.Stage().DispatchMessage(opcode, payload); }
  uint32_t Failed() { return world.Stage().FailedMessages; }
  static std::vector<std::string> Notices() {
    std::vector<std::string> out;
    for (const TSystemMessage& m : NoteLog->SystemMessages) out.push_back(m.Text);
    NoteLog->Notices.clear();
    return out;
  }
  // A guild in the table with the own character as its leader.
  Tqo_Organization& OwnGuild() {
    Send(79, Le32(kOwn) + Le16(kGuild) + "长风");
    Notices();
    return *OrgManager->OrgOfId(kGuild);
  }

  SessionWorld world;
};

TEST_F(OrgMessages, FoundingSetsTheOwnGuildAndNamesItsFirstRecord) {
  ASSERT_EQ(Role->RoleId, kOwn);
  Role->RecommendValue = 31;
  // 21 bytes: the last character would be cut in half at 20.
  const std::string name = "ABCDEFGHIJKLMNOPQRS" + std::string("长");
  Send(79, Le32(kOwn) + Le16(kGuild) + name);
  EXPECT_EQ(Role->OrgId(), kGuild);
  EXPECT_EQ(Role->RecommendValue, 0);
  const Tqo_Organization* org = OrgManager->OrgOfId(kGuild);
  ASSERT_NE(org, nullptr);
  EXPECT_EQ(org->Name, "ABCDEFGHIJKLMNOPQRS");
  EXPECT_EQ(org->Places[0].PlayerId, kOwn);
  EXPECT_EQ(org->Places[0].Rank, 1);
  EXPECT_EQ(Notices(), std::vector<std::string>{"own创立ABCDEFGHIJKLMNOPQRS组织"});

  // The same id again: a second record; name and leader go to the first.
  const int32_t count = OrgManager->Count;
  Send(79, Le32(kAnn) + Le16(kGuild) + "Other");
  EXPECT_EQ(OrgManager->Count, count + 1);
  EXPECT_EQ(OrgManager->OrgOfId(kGuild)->Name, "Other");
  EXPECT_EQ(OrgManager->OrgOfId(kGuild)->Places[0].PlayerId, kAnn);
  EXPECT_EQ(PlayerManager->PlayerOfId(kAnn)->OrgId, kGuild);
  EXPECT_EQ(Failed(), 0u);
}

TEST_F(OrgMessages, RecommendationsCountForTheRecommendedAndSpendTheRight) {
  Role->RecommendRight = 1;
  Send(78, Le32(kAnn) + Le32(kOwn));
  Send(78, Le32(kBob) + Le32(kOwn));
  EXPECT_EQ(Role->RecommendValue, 2);
  Send(78, Le32(kOwn) + Le32(kAnn));
  EXPECT_EQ(Role->RecommendRight, 0);
  EXPECT_EQ(Notices(), (std::vector<std::string>{"有人推举你，目前举荐值是1", "有人推举你，目前举荐值是2", "推举成功"}));
  Send(78, Le32(kAnn));  // cut short
  EXPECT_EQ(Failed(), 1u);
}

TEST_F(OrgMessages, RankChangesFollowTheirPlaces) {
  Tqo_Organization& org = OwnGuild();
  org.Places[3] = {kAnn, 3};
  org.Places[6] = {kAnn, 4};
  // Rank 5 takes the member out of both places.
  Send(81, Le32(kAnn) + Byte(5) + Le16(kGuild));
  EXPECT_EQ(org.Places[3].PlayerId, 0);
  EXPECT_EQ(org.Places[6].PlayerId, 0);
  // A member in no place takes the first empty one, only that one.
  Send(81, Le32(kBob) + Byte(3) + Le16(kGuild));
  EXPECT_EQ(org.Places[1].PlayerId, kBob);
  EXPECT_EQ(org.Places[1].Rank, 3);
  int holding = 0;
  for (const auto& place : org.Places) holding += place.PlayerId == kBob;
  EXPECT_EQ(holding, 1);
  EXPECT_EQ(PlayerManager->PlayerOfId(kBob)->OrgId, kGuild);
  // Every place taken: nothing is stored.
  for (int i = 1; i < Tqo_Organization::kPlaceCount; ++i) org.Places[static_cast<size_t>(i)] = {100 + i, 4};
  Send(81, Le32(kCid) + Byte(2) + Le16(kGuild));
  for (const auto& place : org.Places) EXPECT_NE(place.PlayerId, kCid);
  // An unknown member is named by the remembered name.
  SceneCtrl->PendingName = "Dan";
  Send(81, Le32(9999) + Byte(2) + Le16(kGuild));
  EXPECT_EQ(Notices(), (std::vector<std::string>{"Ann在帮里的位阶改变", "Bob在帮里的位阶改变", "Cid在帮里的位阶改变",
                                                 "Dan在帮里的位阶改变"}));
}

TEST_F(OrgMessages, HandOverLeavingExpellingAndRecallMoveThePlaces) {
  Tqo_Organization& org = OwnGuild();
  org.Places[2] = {kAnn, 2};
  org.Places[4] = {kBob, 3};
  PlayerManager->PlayerOfId(kAnn)->OrgId = kGuild;
  PlayerManager->PlayerOfId(kBob)->OrgId = kGuild;
  Send(80, Le32(kOwn) + Le32(kAnn) + Le16(kGuild));
  EXPECT_EQ(org.Places[0].PlayerId, kAnn);
  EXPECT_EQ(org.Places[2].PlayerId, 0);
  EXPECT_EQ(org.Places[2].Rank, 2);  // the rank stays with the emptied place
  Send(91, Le32(kAnn) + Le32(kBob) + Le16(kGuild));
  EXPECT_EQ(org.Places[0].PlayerId, kBob);
  EXPECT_EQ(org.Places[4].PlayerId, 0);
  EXPECT_EQ(org.Places[4].Rank, 0);
  Send(86, Le32(kBob) + Le32(kAnn));
  EXPECT_EQ(PlayerManager->PlayerOfId(kAnn)->OrgId, 0);
  Send(87, Le32(kBob));
  EXPECT_EQ(org.Places[0].PlayerId, 0);
  EXPECT_EQ(PlayerManager->PlayerOfId(kBob)->OrgId, 0);
  Send(87, Le32(kOwn));
  EXPECT_EQ(Role->OrgId(), 0);
  EXPECT_EQ(Notices(), (std::vector<std::string>{"「长风」的own将帮主的位置让给Ann", "Ann的帮主位置被罢免，由Bob来继任",
                                                 "Bob将Ann逐出组织", "Bob已经脱离组织", "own已经脱离组织"}));
  Send(87, Le32(0xFFFFFFFF));  // a negative id
  EXPECT_EQ(Failed(), 1u);
}

TEST_F(OrgMessages, JoinAnswersFundsTitlesAndVotes) {
  OwnGuild();
  Send(85, Le32(kAnn) + Byte(0) + Le16(kGuild));
  Send(85, Le32(kAnn) + Byte(1) + Le16(kGuild));
  EXPECT_EQ(PlayerManager->PlayerOfId(kAnn)->OrgId, kGuild);
  Send(82, Le32(900) + Le64(5000000000LL));
  EXPECT_EQ(Role->Money, 900u);
  Send(83, Le32(kOwn) + Le32(kAnn) + "大侠");
  Send(90, Byte(1));
  Send(90, Byte(2));
  EXPECT_EQ(Notices(), (std::vector<std::string>{"Ann拒绝加入组织", "Ann同意加入组织", "目前尚余：900 组织尚余：5000000000",
                                                 "own赠与Ann'大侠'封号", "own投下罢免票", "own撤销罢免"}));
  Send(82, Le32(0xFFFFFFFF) + Le64(1));  // negative money
  EXPECT_EQ(Failed(), 1u);
  EXPECT_EQ(Role->Money, 900u);
}

TEST_F(OrgMessages, OneInvitationRankListRulesAndMemberListAtATime) {
  Send(84, Le32(kAnn) + Byte(4) + "来吧");
  ASSERT_NE(AskJoinOrgForm, nullptr);
  EXPECT_EQ(AskJoinOrgForm->InviterName, "Ann");
  EXPECT_EQ(AskJoinOrgForm->OrgName(), "来吧");
  Tqo_AskJoinOrgForm* first = AskJoinOrgForm;
  Send(84, Le32(kBob) + Byte(4) + "也来");
  EXPECT_EQ(AskJoinOrgForm, first);
  EXPECT_EQ(AskJoinOrgForm->InviterName, "Ann");
  EXPECT_EQ(AskJoinOrgForm->OrgName(), "来吧");
  world.TakeQueued();
  AskJoinOrgForm->Answer(true);
  EXPECT_EQ(AskJoinOrgForm, nullptr);
  EXPECT_EQ(world.TakeQueuedHex(), std::vector<std::string>{"4F 01 09 03 00 00"});

  Send(88, Le16(3) + Le64(1234) + Le16(9) + Byte(3) + "Ann" + Byte(1) + Byte(0));
  ASSERT_NE(ViewOrgRankForm, nullptr);
  EXPECT_EQ(ViewOrgRankForm->SecondValue, 1234);
  Send(88, Le16(4) + Le64(1) + Le16(1) + Byte(3) + "Bob" + Byte(2) + Byte(0));
  EXPECT_EQ(ViewOrgRankForm->SecondValue, 1234);
  ASSERT_EQ(ViewOrgRankForm->Entries.size(), 1u);
  EXPECT_EQ(ViewOrgRankForm->Entries[0].Name, std::string(7, ' ') + "Ann");  // ((140 - 24) / 2) / 8 blanks
  Send(89, Byte(2) + Byte(5) + "rules");
  Send(89, Byte(2) + Byte(5) + "other");
  EXPECT_EQ(OrgRuleForm->RuleText(2), "2.rules");
  Send(92, Byte(3) + "Ann" + Byte(2) + Byte(0));
  Send(92, Byte(3) + "Bob" + Byte(5) + Byte(0));
  EXPECT_EQ(OrgManOnLine->Names, std::vector<std::string>{"Ann"});
  EXPECT_TRUE(Notices().empty());
  // The rules window's rank button asks for the rank list, then reports the
  // window left.
  OrgRuleForm->ViewRanks();
  EXPECT_EQ(world.TakeQueuedHex(), (std::vector<std::string>{"51 02", "24 05 01"}));
}

TEST_F(OrgMessages, DiplomacyNewsTellsWhoAskedAndAsksTheQuestions) {
  OwnGuild();
  CommandForm->DiplomacyFlag = 1;
  Send(173, Byte(4) + Byte(0) + "黑风");
  EXPECT_EQ(CommandForm->DiplomacyFlag, 2);
  EXPECT_EQ(CommandForm->AskingOrgName, "黑风");
  Send(173, Byte(7) + Byte(1) + "白云");
  Send(173, Byte(9) + "青龙");
  EXPECT_EQ(Notices(), (std::vector<std::string>{"黑风不接受我方宣战", "我方接受白云结盟", "青龙与长风解除同盟"}));

  world.TakeQueued();
  Send(173, Byte(1) + "赤虎");
  ASSERT_TRUE(OKCancelForm->Visible);
  EXPECT_EQ(OKCancelForm->Prompt, "赤虎向我方宣战，是否接受？");
  OKCancelForm->Confirm();
  EXPECT_EQ(world.TakeQueuedHex(), std::vector<std::string>{testing_support::ToHex("\x89\x01\x01" + std::string("赤虎"))});

  Send(173, Byte(10) + "news");
  ASSERT_NE(Dru_OrgsNews, nullptr);
  EXPECT_TRUE(Dru_OrgsNews->Visible);
  EXPECT_EQ(Dru_OrgsNews->Record.substr(0, 4), "news");
  Send(173, Byte(16) + Byte(1) + Byte(2) + "AB");
  ASSERT_NE(Ux_OrgMemberForm, nullptr);
  EXPECT_EQ(Ux_OrgMemberForm->Items, std::vector<std::string>{"第1位阶  AB"});
  SceneCtrl->FeatureListPending = true;
  // While the expel list is asked for, the member list is the expulsion
  // list of the list dialog: the records after the sub-code.
  Send(173, Byte(16) + Byte(3) + Byte(2) + "CD" + Byte(4) + Byte(2) + "EF");
  EXPECT_FALSE(SceneCtrl->FeatureListPending);
  ASSERT_NE(Dru_Form, nullptr);
  EXPECT_TRUE(Dru_Form->Shown);
  EXPECT_EQ(Dru_Form->Title, "请选取所要「开除」的帮众");
  EXPECT_EQ(Dru_Form->Lines, (std::vector<std::string>{"第3位阶  CD", "第4位阶  EF"}));
  EXPECT_EQ(Dru_Form->LineData, (std::vector<std::string>{"CD", "EF"}));
  EXPECT_FALSE(Dru_Form->CloseOnClick);
  Dru_Form->Close();
  EXPECT_EQ(Failed(), 0u);
}

TEST_F(OrgMessages, MassMailOpensTheMailAndFollowsTheMailMode) {
  Tqo_BirdButton& bird = *ControlForm->MailBird;
  bird.MailMode = 0;
  Send(152, Byte(2) + Le32(300));
  EXPECT_EQ(bird.MailMode, 0);
  Send(152, Byte(1) + Le32(500));
  ASSERT_NE(OrgMailComposeForm, nullptr);
  EXPECT_EQ(OrgMailComposeForm->RecipientEditor->Text, "全组织人员");
  EXPECT_FALSE(OrgMailComposeForm->RecipientEditor->Enabled);
  EXPECT_EQ(bird.MailMode, 3);
  EXPECT_EQ(bird.MailWindowState, 3);
  Send(152, Byte(2) + Le32(300));
  EXPECT_EQ(bird.MailMode, 0);
  Send(152, Byte(3) + Le32(12));
  Send(152, "");
  Send(152, Byte(9));
  EXPECT_EQ(Notices(), (std::vector<std::string>{"组织里的钱不够，需花费：300", "寄信给全组织人员，共需花费：500",
                                                 "组织里的钱不够，需花费：300", "已经成功寄给12人"}));
  EXPECT_EQ(Failed(), 0u);
}

// --- Headquarters ----------------------------------------------------------------------------

class Headquarters : public OrgMessages {
 protected:
  void OnMap(uint16_t map) { OwnMan()->SetMapNo(map); }
  static std::string StoreList(uint16_t map, std::initializer_list<uint8_t> kinds) {
    std::string body = Byte(7) + Le16(map) + Le32(0);
    for (uint8_t k : kinds) body += Byte(k) + Le16(1) + Le16(2);
    return body;
  }
};

TEST_F(Headquarters, StorageListOnlyForTheOwnMapAndWithoutTheSeaHiddenKinds) {
  OnMap(9610);
  Send(180, StoreList(9611, {42, 96}));
  EXPECT_EQ(Zil_ZoneStoreForm, nullptr);
  Send(180, StoreList(9610, {42, 96, 5}));
  ASSERT_NE(Zil_ZoneStoreForm, nullptr);
  EXPECT_EQ(Zil_ZoneStoreForm->Entries,
            (std::vector<TZil_ZoneStoreForm::TEntry>{{96, 1, 2}, {5, 1, 2}}));
  // Kinds 96 and 5 have no category name: no rows.
  ASSERT_NE(Zil_ZoneStoreForm->List, nullptr);
  EXPECT_TRUE(Zil_ZoneStoreForm->List->Lines.empty());
  Send(180, StoreList(9610, {7}));  // the open window is only refreshed
  EXPECT_EQ(Zil_ZoneStoreForm->Entries.size(), 2u);
  FreeGlobal(&Zil_ZoneStoreForm);
  std::vector<uint8_t> many(80, 5);
  std::string body = Byte(7) + Le16(9610) + Le32(0);
  for (uint8_t k : many) body += Byte(k) + Le16(1) + Le16(2);
  Send(180, body);
  EXPECT_EQ(Zil_ZoneStoreForm->Entries.size(), 71u);
  EXPECT_EQ(Failed(), 0u);
}

TEST_F(Headquarters, StorageRowsNameTheKindsFromTheNamedZonesTableFirst) {
  const auto pad = [](std::string text, size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
  };
  const auto row = [&](const std::string& name, int first, int second) {
    return pad(name, 20) + pad(std::to_string(first), 14) + pad(std::to_string(first - second), 14);
  };
  OnMap(9606);
  Send(180, StoreList(9606, {12, 1}));
  ASSERT_NE(Zil_ZoneStoreForm, nullptr);
  EXPECT_EQ(Zil_ZoneStoreForm->List->Lines, std::vector<std::string>{row("石柱", 1, 2)}) << "kind 12 not on 9606";
  FreeGlobal(&Zil_ZoneStoreForm);
  OnMap(9601);
  std::string body = Byte(7) + Le16(9601) + Le32(0);
  body += Byte(12) + Le16(30) + Le16(5);
  body += Byte(77) + Le16(7) + Le16(9);
  body += Byte(1) + Le16(2) + Le16(0);
  body += Byte(96) + Le16(2) + Le16(0);
  Send(180, body);
  ASSERT_NE(Zil_ZoneStoreForm, nullptr);
  EXPECT_EQ(Zil_ZoneStoreForm->List->Lines,
            (std::vector<std::string>{row("木制箭塔", 30, 5), row("石门", 7, 9), row("石柱", 2, 0)}));
  Zil_ZoneStoreForm->ListDown();
  EXPECT_EQ(Zil_ZoneStoreForm->List->Lines.size(), 2u);
  Zil_ZoneStoreForm->ListUp();
  Zil_ZoneStoreForm->ListUp();
  EXPECT_EQ(Zil_ZoneStoreForm->TopRow, 0);
  EXPECT_EQ(Zil_ZoneStoreForm->List->Lines.size(), 3u);
  EXPECT_EQ(Failed(), 0u);
}

TEST_F(Headquarters, TheBoxMenuStoresOrTakesByTheCabinetsLockAndRemovesItself) {
  for (const auto& [locked, request] : {std::pair<uint8_t, const char*>{1, "93 0A 01"}, {0, "93 0A 00"}}) {
    Zil_KDraw->BoxIsLocked = locked;
    Zil_KDraw->SetMouse(200, 150);
    Send(180, Byte(9) + Byte(0) + Byte(0));
    ASSERT_NE(Zil_BoxSelectMenu, nullptr);
    EXPECT_EQ(Zil_BoxSelectMenu->Left, 200);
    EXPECT_EQ(Zil_BoxSelectMenu->Top, 150);
    TZil_BoxSelectMenu* first = Zil_BoxSelectMenu;
    Zil_KDraw->SetMouse(300, 250);
    Send(180, Byte(9) + Byte(0) + Byte(0));
    EXPECT_EQ(Zil_BoxSelectMenu, first) << "one menu, moved";
    EXPECT_EQ(Zil_BoxSelectMenu->Left, 300);
    ASSERT_NE(Zil_BoxSelectMenu->List, nullptr);
    EXPECT_EQ(Zil_BoxSelectMenu->List->Lines, (std::vector<std::string>{"储存物品", "领取物品", "取消"}));
    world.TakeQueuedHex();
    Zil_BoxSelectMenu->Choose(1);
    EXPECT_EQ(world.TakeQueuedHex(), std::vector<std::string>{request});
    EXPECT_EQ(Zil_BoxSelectMenu, nullptr);
  }
  Send(180, Byte(9) + Byte(0) + Byte(0));
  ASSERT_NE(Zil_BoxSelectMenu, nullptr);
  Zil_BoxSelectMenu->Choose(2);
  EXPECT_TRUE(world.TakeQueuedHex().empty());
  EXPECT_EQ(Zil_BoxSelectMenu, nullptr);
}

TEST_F(Headquarters, ReceivedGoodsFillTheWindowOrCloseIt) {
  // Refused with two records: the notice, then the window is filled.
  Send(180, Byte(10) + Byte(0) + Byte(1) + Le16(1001) + Le16(0) + Byte(150) + Byte(2) + Le16(1002) + Le16(3) +
                Byte(200) + Byte(1));
  ASSERT_NE(BankReciveObjForm, nullptr);
  EXPECT_EQ(BankReciveObjForm->List->Lines.size(), 2u);
  EXPECT_EQ(BankHandle->Units.size(), 3u);
  EXPECT_EQ(Notices(), std::vector<std::string>{"你无权使用此柜"});
  // No records: the notice and the window closes.
  Send(180, Byte(10) + Byte(0) + Byte(0));
  EXPECT_EQ(BankReciveObjForm, nullptr);
  EXPECT_EQ(Notices(), std::vector<std::string>{"您没有任何物品"});
  EXPECT_EQ(Failed(), 0u);
  // A record of no units, a partial record and too many records are dropped.
  Send(180, Byte(10) + Byte(0) + Byte(0) + Le16(1001) + Le16(0) + Byte(1) + Byte(0));
  Send(180, Byte(10) + Byte(0) + Byte(0) + Le16(1001) + Le16(0) + Byte(1) + Byte(2) + Le16(7));
  std::string tooMany = Byte(10) + Byte(0) + Byte(0);
  for (int i = 0; i < 1002; ++i) tooMany += Le16(1001) + Le16(0) + Byte(1) + Byte(255);
  Send(180, tooMany);
  EXPECT_EQ(Failed(), 3u);
  EXPECT_EQ(BankReciveObjForm, nullptr);
  EXPECT_TRUE(Notices().empty());
}

TEST_F(Headquarters, BiddingLayoutAndCabinetResults) {
  Send(180, Byte(2) + Byte(3) + Byte(1) + Le64(700000));
  Send(180, Byte(2) + Byte(8) + Byte(0) + Le64(5));
  Send(180, Byte(3) + Byte(1) + Le64(42));
  Send(180, Byte(6) + Byte(1));
  Send(180, Byte(6) + Byte(3));  // nothing
  Send(180, Byte(9) + Byte(0) + Byte(1));
  Send(180, Byte(12));
  EXPECT_EQ(Notices(), (std::vector<std::string>{"竞标「天魁城」成功，目前最高标价：700000", "竞标「五毒城」失败，目前最高标价：5",
                                                 "组织竞标「破军城」被取代，退回标价钱：42", "布置总坛成功", "你无权使用此柜",
                                                 "您已经成功提出"}));
  EXPECT_EQ(Zil_BoxSelectMenu, nullptr);
  Send(180, Byte(9) + Byte(0) + Byte(0));
  ASSERT_NE(Zil_BoxSelectMenu, nullptr);
  EXPECT_TRUE(Zil_BoxSelectMenu->Visible);
  Send(180, Byte(2) + Byte(9) + Byte(1) + Le64(5));  // no such city: no notice
  EXPECT_EQ(Failed(), 1u);
  EXPECT_TRUE(Notices().empty());

  // The zone layout: items placed in order; a partial record after them.
  ASSERT_NE(Zil_KDraw, nullptr);
  Send(180, Byte(8) + Byte(4) + Byte(10) + Byte(11) + Byte(5) + Byte(12) + Byte(13) + Byte(9));
  ASSERT_NE(Zil_KBuildingNPC, nullptr);
  const TZil_Item& first = Zil_KBuildingNPC->Record(TZil_KBuildingNPC::kShown, 0);
  const TZil_Item& second = Zil_KBuildingNPC->Record(TZil_KBuildingNPC::kShown, 1);
  EXPECT_EQ(std::vector<int32_t>({first.Kind, first.U, first.V, second.Kind, second.U, second.V}),
            std::vector<int32_t>({4, 10, 11, 5, 12, 13}));
  // Then the fixed items off the headquarters maps: the eight banners.
  EXPECT_EQ(Zil_KBuildingNPC->Record(TZil_KBuildingNPC::kShown, 2).Kind, 42);
  EXPECT_EQ(Zil_KBuildingNPC->Counts[TZil_KBuildingNPC::kShown], 10);
  EXPECT_EQ(Failed(), 2u);
  // The layout editor opens from the view: catalogue counts, mode 7.
  SceneCtrl->SceneMode = 6;
  Send(180, Byte(5) + Byte(1) + Byte(75) + Le16(3) + Byte(9) + Le16(4));
  ASSERT_NE(Zil_ZoneWorkForm, nullptr);
  // Kind 75 counts as the wooden gate's row 76; kind 9 has no row.
  EXPECT_EQ(Zil_KDraw->GroundCategories[4].FirstKind, 76);
  EXPECT_EQ(Zil_KDraw->GroundCategories[4].Stock, 3);
  for (const TZilCategory& row : Zil_KDraw->GroundCategories)
    if (row.FirstKind != 76) {
      EXPECT_EQ(row.Stock, 0) << row.FirstKind;
    }
  EXPECT_EQ(SceneCtrl->SceneMode, 7);
  Send(180, Byte(5) + Byte(2) + Le32(kAnn));
  EXPECT_EQ(SceneCtrl->SceneMode, 6);
  EXPECT_EQ(Notices(), std::vector<std::string>{"Ann正在布置总坛"});
  // A player the directory does not know: no notice, the editing ends.
  SceneCtrl->SceneMode = 7;
  Send(180, Byte(5) + Byte(2) + Le32(999999));
  EXPECT_EQ(SceneCtrl->SceneMode, 6);
  EXPECT_TRUE(Notices().empty());
  // A rejected layout asks to edit again, with the own map.
  qo_Mans->MyRole->MapNo = 9601;
  world.TakeQueuedHex();
  Send(180, Byte(6) + Byte(2));
  EXPECT_EQ(Notices(), std::vector<std::string>{"布置总坛失败"});
  EXPECT_EQ(world.TakeQueuedHex(), std::vector<std::string>{"93 04 81 25"});
}

}  // namespace

TEST_F(OrgMessages, AMergerInvitationAsksThePasswordMaskedAndAnswersTheAskingLeader) {
  const std::string invitation = Byte(11) + Le16(30) + Le32(kAnn) + "白云";
  GameSet->OptionSwitches[13] = 0;  // "组织合并" off
  OKCancelForm->Visible = false;
  Send(173, invitation);
  EXPECT_FALSE(OKCancelForm->Visible) << "the merger switch is off";
  EXPECT_EQ(Session->OrgMergeLeader, 0);
  GameSet->OptionSwitches[13] = 1;
  Send(173, invitation);
  ASSERT_TRUE(OKCancelForm->Visible);
  EXPECT_EQ(Session->OrgMergeLeader, kAnn);
  EXPECT_EQ(OKCancelForm->Prompt, "白云组织(人数:30人)的帮主Ann询问你是否愿意合并组织?(合并后你的组织会消失!!!)");
  world.TakeQueued();
  OKCancelForm->Confirm();
  ASSERT_TRUE(TextInputForm->Visible);
  EXPECT_EQ(TextInputForm->Prompt, "欲合并组织请输入密码");
  EXPECT_TRUE(TextInputForm->MaskedEditor->Visible);
  testing_support::AnswerTextInput(*TextInputForm, true, "pw");
  EXPECT_EQ(world.TakeQueuedHex(), std::vector<std::string>{testing_support::ToHex("\x4F\x05" + Le32(kAnn) + "pw")});
  // Yes, then Cancel in the password input: refused all the same.
  world.TickAfter(300);
  Send(173, invitation);
  OKCancelForm->Confirm();
  testing_support::AnswerTextInput(*TextInputForm, false, "");
  EXPECT_EQ(world.TakeQueuedHex(), std::vector<std::string>{testing_support::ToHex("\x4F\x06" + Le32(kAnn))});
  world.TickAfter(300);
  Send(173, invitation);
  OKCancelForm->Cancel();
  EXPECT_EQ(world.TakeQueuedHex(), std::vector<std::string>{testing_support::ToHex("\x4F\x06" + Le32(kAnn))});
  EXPECT_EQ(Failed(), 0u);
}

TEST_F(OrgMessages, MergerResultsAreToldAndAMergeMovesTheAbsorbedMembers) {
  OwnGuild();
  Send(79, Le32(kAnn) + Le16(40) + "白云");
  Notices();
  const struct {
    std::string payload;
    std::string notice;
  } cases[] = {
      {Byte(12) + Le16(25) + "白云", "你的组织与白云(人数:25人)组织合并"},
      {Byte(13), "双方组织合并后的人数超过最大上限,合并失败!"},
      {Byte(14), "对方帮主不在线上,无法合并组织"},
      {Byte(15) + "白云", "白云组织拒绝与你们合并"},
  };
  for (const auto& c : cases) {
    Send(173, c.payload);
    EXPECT_EQ(Notices(), std::vector<std::string>{c.notice});
  }
  Send(173, Byte(17) + Le16(kGuild) + Le16(40));
  EXPECT_EQ(Notices(), std::vector<std::string>{"长风组织合并了白云组织"});
  EXPECT_EQ(OrgManager->OrgOfId(40), nullptr);
  EXPECT_EQ(PlayerManager->PlayerOfId(kAnn)->OrgId, kGuild);
  EXPECT_EQ(Failed(), 0u);
}

TEST_F(OrgMessages, TheRankTitlesAreOrderedByTheirFirstDigit) {
  auto record = [](uint8_t rank, const std::string& title) {
    return Byte(rank) + Byte(static_cast<uint8_t>(title.size())) + title;
  };
  Send(173, Byte(16) + record(1, "帮主") + record(12, "X") + record(3, "Y"));
  ASSERT_NE(Ux_OrgMemberForm, nullptr);
  EXPECT_EQ(Ux_OrgMemberForm->Items, (std::vector<std::string>{"第1位阶  帮主", "第12位阶  X", "第3位阶  Y"}));
  EXPECT_EQ(Ux_OrgMemberForm->RowsToShow, 14);
  EXPECT_EQ(Ux_OrgMemberForm->Kind, Tux_AirLightList::kMemberKind);
  EXPECT_EQ(Ux_OrgMemberForm->ShownRows, 3);
  EXPECT_EQ(Ux_OrgMemberForm->Left, 90);
  EXPECT_EQ(Ux_OrgMemberForm->Top, 60);
  // A cut record is a protocol error; the members before it are shown.
  Send(173, Byte(16) + record(3, "Z") + Byte(2) + Byte(5) + "AB");
  EXPECT_EQ(Failed(), 1u);
  EXPECT_EQ(Ux_OrgMemberForm->Items, std::vector<std::string>{"第3位阶  Z"});
}
