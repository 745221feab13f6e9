// The receive dispatcher: which handler each opcode reaches, the split of
// opcode 151, the battle opcodes, the unknown ones, the stages in which a
// message may reach its handler, a failing handler that does not stop the
// messages after it, and a world handler that its own unit registers.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "SessionTestSupport.h"
#include "core/ProtocolError.h"
#include "handlers/games/LotteryLetterMessages.h"
#include "handlers/MessageRoutines.h"
#include "handlers/games/NumberLottoMessages.h"
#include "handlers/chat/NoticeMessages.h"
#include "handlers/WorldMessages.h"
#include "net/Tqo_Commute.h"
#include "session/TGameSession.h"
#include "shell/MessageTable.h"
#include "shell/Tqo_StageCtrl.h"
#include "windows/dialogs/Tqo_MessageForm.h"
#include "world/social/Tqo_RankUnion.h"

using session_test::SessionWorld;
using Kind = TMessageRoute::Kind;

namespace {

const std::set<int> kUnknownOpcodes = {0,   12,  14,  15,  18,  25,  59,  65,  146, 160, 163, 192, 193,
                                       195, 196, 197, 200, 201, 202, 203, 204, 205, 206, 207, 208, 254};

// The handler of every opcode with one handler of its own (the battle
// opcodes share one, 151 is split by its first byte).
const std::map<int, std::string> kHandlerNames = {
    {1, "OnLoginResult"}, {2, "OnCharactersAppear"}, {3, "OnIgnoredMessage"}, {4, "OnChatMessage"},
    {5, "OnDisconnectReason"}, {6, "OnCharactersWalk"}, {7, "OnCharacterMove"}, {8, "OnSceneEnter"},
    {9, "OnShopPrices"}, {10, "OnShopBuyResult"}, {11, "OnItemUsed"}, {13, "OnItemsDropped"},
    {16, "OnPickupConfirmed"}, {17, "OnGroundItemTaken"}, {19, "OnEmote"}, {20, "OnServerNotice"},
    {21, "OnNicknameChanged"}, {22, "OnPasswordResult"}, {23, "OnEquipPieces"}, {24, "OnEquipPiecesCleared"},
    {26, "OnStatusNotice"}, {27, "OnShopOpen"}, {28, "OnLeaderWalk"}, {29, "OnCharacterDied"}, {30, "OnEnterWorld"},
    {31, "OnTradeRequest"}, {32, "OnTradeItem"}, {33, "OnTradeMoney"}, {34, "OnTradeDone"}, {35, "OnTradeConfirm"},
    {36, "OnItemsGranted"}, {37, "OnRoleNameResult"}, {38, "OnBankMoney"}, {39, "OnBankItem"}, {40, "OnBankList"},
    {41, "OnLootPermission"}, {42, "OnPartyFounded"}, {43, "OnPartyDissolved"}, {44, "OnKickedFromTeam"},
    {45, "OnLeftTeam"}, {46, "OnTeamInvitation"}, {47, "OnTeamJoin"}, {48, "OnCharactersUpdate"},
    {49, "OnSceneReady"}, {50, "OnChallengeMessage"}, {51, "OnOnlineTime"}, {52, "OnShopSellResult"},
    {53, "OnGroundItemsGone"}, {54, "OnDeleteRoleResult"}, {55, "OnAuctionOffer"}, {56, "OnSellList"},
    {57, "OnTopTenBoard"}, {58, "OnAuctionBid"}, {60, "OnAuctionState"}, {61, "OnGroundItemList"}, {62, "OnMailList"},
    {63, "OnMailNotice"}, {64, "OnPlayerList"}, {66, "OnCorpseList"}, {67, "OnFactionList"},
    {68, "OnOrganisationList"}, {69, "OnPartyList"}, {70, "OnMailRead"}, {71, "OnWorkItem"}, {72, "OnJobReward"},
    {73, "OnConsignmentsReceived"}, {74, "OnConsigned"}, {75, "OnItemsGiven"}, {76, "OnJobItem"}, {77, "OnJobList"},
    {78, "OnOrgRecommend"}, {79, "OnOrgFounded"}, {80, "OnOrgLeaderHandover"}, {81, "OnOrgRankChange"},
    {82, "OnOrgFunds"}, {83, "OnOrgTitle"}, {84, "OnOrgInvite"}, {85, "OnOrgJoinAnswer"}, {86, "OnOrgExpel"},
    {87, "OnOrgLeave"}, {88, "OnOrgRankList"}, {89, "OnOrgRules"}, {90, "OnOrgRecallVote"}, {91, "OnOrgRecallResult"},
    {92, "OnOrgMembersOnline"}, {93, "HandleNoticeMessage"}, {94, "OnTalkText"}, {95, "OnRest"},
    {96, "OnFriendsOnline"}, {97, "OnPlayersAppear"}, {98, "OnCharacterLeft"}, {99, "OnEnergyMaxima"},
    {100, "OnWorkResult"}, {101, "OnWorkSpots"}, {102, "OnSowResult"}, {103, "OnFarmPlotUse"}, {104, "OnStudyResult"},
    {105, "OnAdvancedSkillWork"}, {106, "OnToolUse"}, {107, "OnJobFailed"}, {108, "OnFarmPlots"},
    {109, "OnWorkSpotGroups"}, {110, "OnSkillSwitched"}, {111, "OnInnerPower"}, {112, "OnTrainingResult"},
    {113, "OnCharacterPlaced"}, {114, "OnIndexedValues"}, {115, "OnBountyList"}, {116, "OnBountyLicence"},
    {117, "OnFightAssessment"}, {118, "OnTableValues"}, {119, "OnItemsReceived"}, {120, "OnSellChat"},
    {121, "OnGmOnlineList"}, {122, "OnSkillsDeleted"}, {123, "OnAttributes"}, {124, "OnLeaveSect"},
    {125, "OnEventDecision"}, {126, "OnFightMark"}, {127, "OnIntimidate"}, {128, "OnSkillRecord"},
    {129, "OnEventResult"}, {130, "OnWorkState"}, {131, "OnCorpsesAdded"}, {132, "OnCorpsePickupRefused"},
    {133, "OnOrgDissolved"}, {134, "OnCartChange"}, {135, "OnEffectMark"}, {136, "OnStorageFee"},
    {137, "OnPlayTimeCount"}, {138, "OnPlayerValues"}, {139, "OnInnRestPrice"}, {140, "OnModeration"},
    {141, "OnPlayerAddress"}, {142, "OnChecksumRequest"}, {143, "OnSkillUseResult"}, {144, "OnMentorList"},
    {145, "OnMentorRecommended"}, {147, "OnEquipWear"}, {148, "OnReferrerPrompt"}, {149, "OnMapMarks"},
    {150, "OnFactionChanged"}, {152, "OnOrgMassMail"}, {153, "OnSpeedState"}, {154, "OnDiceGame"},
    {155, "OnDiceResult"}, {156, "OnLockedAccounts"}, {157, "OnRoleFlags"}, {158, "OnItemEffect"},
    {159, "OnMainValues"}, {161, "OnHunterTargets"}, {162, "OnHuntersTargetSelf"}, {164, "OnLotteryBought"},
    {165, "OnLotteryDrawn"}, {166, "OnLotteryBroadcast"}, {167, "OnLookSwitch"}, {168, "OnPickupRefused"},
    {169, "OnContest"}, {170, "OnSkillTable"}, {171, "OnGambleRound"}, {172, "OnGmPlayerInfo"}, {173, "OnOrgNews"},
    {174, "OnWeddingMessage"}, {175, "OnJail"}, {176, "OnTransmigration"}, {177, "OnFireEffect"}, {178, "OnBegging"},
    {179, "OnPartnerBond"}, {180, "OnHeadquartersMessage"}, {181, "OnServiceMessage"}, {182, "OnSkillCreation"},
    {183, "OnMercenary"}, {184, "OnMiscFeatures"}, {185, "OnCartAndMentor"}, {186, "OnBoat"},
    {187, "OnHouseFurniture"}, {188, "OnLandAndHouse"}, {189, "OnResourceArea"}, {190, "OnCoupleMessage"},
    {191, "OnSect"}, {194, "OnSeaZoneBase"}, {199, "OnServiceChat"}, {209, "OnBattleStart"},
    {252, "HandleWarModeMessage"}, {255, "OnShowPayloadLength"},
};

// The session's messages, handled from the login on; every other message
// only in the game.
const std::set<int> kSessionOpcodes = {1, 3, 5, 22, 30, 37, 54, 90, 137, 142, 148, 255};

bool IsBattleOpcode(int opcode) { return opcode == 198 || opcode == 253 || (opcode >= 210 && opcode <= 251); }

// Queues a received message as the connection's read path does.
void Receive(uint8_t opcode, const std::string& payload) {
  Commute->ReceivedOpcodes.push_back(opcode);
  Commute->ReceivedPayloads.push_back(payload);
}

}  // namespace

TEST(Dispatch, EveryListedOpcodeHasOneRouteAndTheOthersNone) {
  std::set<std::string> names;
  int routed = 0;
  for (int opcode = 0; opcode <= 255; ++opcode) {
    SCOPED_TRACE(opcode);
    TMessageRoute r = Tqo_StageCtrl::RouteOf(static_cast<uint8_t>(opcode), std::string(1, '\x01'));
    if (kUnknownOpcodes.count(opcode)) {
      EXPECT_EQ(r.kind, Kind::None);
      continue;
    }
    ++routed;
    ASSERT_NE(r.kind, Kind::None);
    if (IsBattleOpcode(opcode)) {
      EXPECT_EQ(r.kind, Kind::Battle);
      EXPECT_STREQ(r.name, "OnBattleMessage");
      EXPECT_EQ(r.scope, TMessageScope::World);
    } else if (opcode != 151) {
      EXPECT_TRUE(names.insert(r.name).second) << r.name << " reached by two opcodes";
    }
  }
  EXPECT_EQ(routed, 230);
  EXPECT_EQ(names.size(), 185u);
}

TEST(Dispatch, OpcodesReachTheirNamedHandlers) {
  ASSERT_EQ(kHandlerNames.size(), 185u);
  for (int opcode = 0; opcode <= 255; ++opcode) {
    if (opcode == 151) continue;  // split by its first byte, below
    SCOPED_TRACE(opcode);
    auto named = kHandlerNames.find(opcode);
    std::string name = named != kHandlerNames.end() ? named->second : IsBattleOpcode(opcode) ? "OnBattleMessage" : "";
    ASSERT_EQ(name.empty(), kUnknownOpcodes.count(opcode) == 1) << "the two tables of this test disagree";
    TMessageRoute r = Tqo_StageCtrl::RouteOf(static_cast<uint8_t>(opcode), "x");
    EXPECT_STREQ(r.name, name.c_str());
    if (!name.empty()) {
      EXPECT_EQ(r.scope, kSessionOpcodes.count(opcode) ? TMessageScope::Session : TMessageScope::World);
    }
  }
  EXPECT_EQ(Tqo_StageCtrl::RouteOf(1, "").method, &Tqo_StageCtrl::OnLoginResult);
  EXPECT_EQ(Tqo_StageCtrl::RouteOf(30, "").method, &Tqo_StageCtrl::OnEnterWorld);
  EXPECT_EQ(Tqo_StageCtrl::RouteOf(93, "").routine, &HandleNoticeMessage);
  EXPECT_EQ(Tqo_StageCtrl::RouteOf(252, "").routine, &HandleWarModeMessage);
  EXPECT_EQ(Tqo_StageCtrl::RouteOf(49, "").kind, Kind::SceneReady);
}

TEST(Dispatch, Opcode151IsSplitByItsFirstByte) {
  struct Case {
    int first;
    const char* name;
  } cases[] = {{1, "OnShortMessageResult"},   {10, "OnShortMessageResult"},    {11, "OnLotteryLetters"},
               {30, "OnLotteryLetters"}, {31, "OnNumberLotto"}, {50, "OnNumberLotto"},
               {0, ""},                       {51, ""},                        {255, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    TMessageRoute r = Tqo_StageCtrl::RouteOf(151, std::string(1, static_cast<char>(c.first)) + "rest");
    EXPECT_STREQ(r.name, c.name);
  }
  EXPECT_EQ(Tqo_StageCtrl::RouteOf(151, "\x0B").routine, &OnLotteryLetters);
  EXPECT_EQ(Tqo_StageCtrl::RouteOf(151, "\x1F").routine, &OnNumberLotto);
  EXPECT_EQ(Tqo_StageCtrl::RouteOf(151, "\x05").routine, &OnShortMessageResult);
  EXPECT_THROW(Tqo_StageCtrl::RouteOf(151, ""), TProtocolError);
}

TEST(Dispatch, UnknownOpcodesAreDroppedAndCounted) {
  SessionWorld world;
  world.EnterGame();
  Tqo_StageCtrl& stage = world.Stage();
  for (int opcode : {12, 59, 254}) stage.DispatchMessage(static_cast<uint8_t>(opcode), "payload");
  stage.DispatchMessage(151, std::string(1, '\x33'));  // 151 with 51: ignored as well
  EXPECT_EQ(stage.UnknownMessages, 4u);
  EXPECT_EQ(stage.FailedMessages, 0u);
  EXPECT_EQ(MessageForm->ShownCount, 0);
}

TEST(Dispatch, AFailingHandlerLosesOnlyItsOwnMessage) {
  SessionWorld world;
  world.EnterGame();
  Tqo_StageCtrl& stage = world.Stage();
  stage.ReferrerValue = 77;
  Receive(148, "\x01\x02");     // the referrer value needs 4 bytes
  Receive(151, std::string());  // 151 needs its first byte
  Receive(255, std::string(12, 'x'));
  world.Tick();
  EXPECT_EQ(stage.FailedMessages, 2u);
  EXPECT_EQ(stage.ReferrerValue, 77);
  EXPECT_EQ(MessageForm->Text, "12");
  std::string log = world.ErrorLog();
  EXPECT_NE(log.find("message 148 (2 bytes) dropped"), std::string::npos) << log;
  // The second line differs only in its numbers: within the second it is
  // counted, not written.
  EXPECT_EQ(log.find("message 151 (0 bytes) dropped"), std::string::npos) << log;
}

TEST(Dispatch, WorldMessagesWaitForTheGameStage) {
  SessionWorld world;
  Tqo_StageCtrl& stage = world.Stage();
  // The news picture stage has no connection: nothing is handled.
  stage.DispatchMessage(255, "abc");
  EXPECT_EQ(stage.StageDropped, 1u);
  EXPECT_EQ(MessageForm->ShownCount, 0);

  stage.LeaveStage();  // login
  for (int opcode : {2, 4, 50, 198, 211, 252}) stage.DispatchMessage(static_cast<uint8_t>(opcode), "\x0C\x01\x02\x03\x04\x05");
  EXPECT_EQ(stage.StageDropped, 7u);
  stage.DispatchMessage(255, "abc");
  EXPECT_EQ(MessageForm->Text, "3");

  // Message 30 enters the game; a world message of the same tick is handled.
  Session->OwnId = 5000;
  stage.NextStage = Tqo_StageCtrl::kGameStage;
  Receive(30, session_test::EnterWorldPayload(1, 5000, "own", 1001));
  Receive(211, "battle");
  Receive(4, std::string("\x02\x0F\x27\x00\x00\x00" "chat", 10));  // channel 2 from id 9999, no links
  world.Tick();
  EXPECT_EQ(stage.CurrentStage, Tqo_StageCtrl::kGameStage);
  EXPECT_EQ(stage.StageDropped, 7u);
  EXPECT_EQ(stage.FailedMessages, 0u);
}

// Message 181 (its rank-record sub-code) belongs to the world's unit, which
// enters it in the table itself; the dispatcher then runs it in the game
// stage only.
TEST(Dispatch, AWorldHandlerRegisteredByItsOwnUnitRunsInTheGameStage) {
  TMessageTable own;
  RegisterWorldMessages(own);
  TMessageRoute mine = own.Find(181, "");
  EXPECT_STREQ(mine.name, "OnServiceMessage");
  EXPECT_EQ(mine.routine, &OnServiceMessage);
  EXPECT_EQ(mine.scope, TMessageScope::World);
  EXPECT_EQ(own.Find(1, "").kind, Kind::None) << "the world's unit enters only the world's opcodes";
  TMessageRoute dispatched = Tqo_StageCtrl::RouteOf(181, "");
  EXPECT_STREQ(dispatched.name, "OnServiceMessage");
  EXPECT_EQ(dispatched.routine, &OnServiceMessage);

  SessionWorld world;
  Tqo_RankUnion record;
  RankUnion = &record;
  struct Reset {
    ~Reset() { RankUnion = nullptr; }
  } reset;
  const std::string rank = testing_support::Bytes({35, 7, 0, 0, 0, 0x39, 0x30, 0, 0, 1, 4, 0}) + "Hero";
  Tqo_StageCtrl& stage = world.Stage();
  stage.LeaveStage();  // login: no world yet
  stage.DispatchMessage(181, rank);
  EXPECT_EQ(stage.StageDropped, 1u);
  EXPECT_EQ(record.OrgId, 0);

  world.EnterGame();
  stage.DispatchMessage(181, rank);
  EXPECT_EQ(stage.StageDropped, 1u);
  EXPECT_EQ(stage.FailedMessages, 0u);
  EXPECT_EQ(record.OrgId, 7);
  EXPECT_EQ(record.ChampionId, 12345);
  EXPECT_EQ(record.ChampionName, "Hero");
}
