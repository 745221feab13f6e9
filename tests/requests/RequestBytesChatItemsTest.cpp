// The bytes of the requests 0x02-0x63: chat, movement, items, states,
// teams, fights, bank, auction, mail, escort agency and organisations
// (the drill window's request: tests/windowrequests).
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "support/RequestTestSupport.h"
#include "world/role/RoleRequests.h"
#include "world/role/Tqo_Role.h"

namespace request_test {
namespace {

using S = Tqo_MsgSender;

TEST(RequestBytes, ChatMovementAndItems) {
  const std::vector<TMemberPlace> two = {{7, 30, 40}, {8, 50, 60}};
  const std::vector<TMemberPlace> seven(7, TMemberPlace{7, 30, 40});
  RunRequestCases({
      {"[02] channel chat carries the editor's links", [](S& s) { s.SendChannelChat(1, EditorLinks(), "hi"); },
       "[02] + uint8 1 + links + text \"hi\""},
      {"[02 FF] server address, empty while not connected", [](S& s) { s.SendServerAddress(); }, "[02 FF]"},
      {"[03] whisper", [](S& s) { s.SendWhisper(77, EditorLinks(), "yo"); }, "[03] + uint32 77 + links + text \"yo\""},
      {"[03] negative target refused", [](S& s) { s.SendWhisper(-1, EditorLinks(), "yo"); }, ""},
      {"[04] near chat", [](S& s) { s.SendNearChat(EditorLinks(), "x"); }, "[04] + links + text \"x\""},
      {"[04 FF] friends chat: marked friends found among the players",
       [](S& s) { s.SendSpecialChat(ChatPartnerIds(), EditorLinks(), "t"); }, "[04 FF] + uint8 2 + uint32 11 + uint32 44 + links + text \"t\"",
       [](SenderWorld&) {
         GameSet->FriendNames = {"Ann", "Bob", "Cid", "dee"};
         GameSet->FriendTags = {"“", "__", "“", "“"};
         SetPlayerName(*PlayerManager->PlayerAt(PlayerManager->AddPlayer(11)), "ann");
         SetPlayerName(*PlayerManager->PlayerAt(PlayerManager->AddPlayer(22)), "Bob");
         SetPlayerName(*PlayerManager->PlayerAt(PlayerManager->AddPlayer(44)), "DEE");
       }},
      {"[04 FF] no marked friend found: nothing", [](S& s) { s.SendSpecialChat(ChatPartnerIds(), EditorLinks(), "t"); }, "",
       [](SenderWorld&) {
         GameSet->FriendNames = {"Ann"};
         GameSet->FriendTags = {"“"};
       }},
      {"[04 FF] 300 marked friends: exactly 255 ids", [](S& s) { s.SendSpecialChat(ChatPartnerIds(), EditorLinks(), "t"); },
       [] {
         std::string n = "[04 FF] + uint8 255";
         for (int i = 0; i < 255; ++i) n += " + uint32 " + std::to_string(1000 + i);
         return n + " + links + text \"t\"";
       }(),
       [](SenderWorld&) {
         for (int i = 0; i < 300; ++i) {
           std::string name = "f" + std::to_string(i);
           GameSet->FriendNames.push_back(name);
           GameSet->FriendTags.push_back("“");
           SetPlayerName(*PlayerManager->PlayerAt(PlayerManager->AddPlayer(1000 + i)), name);
         }
       }},
      {"[05] quit", [](S& s) { s.SendQuit(); }, "[05]"},
      {"[06] first walk measures from (0, 0)", [](S& s) { s.SendWalkPath(1000, 800, 1200, 900, kOwnX, kOwnY, kOwnMap); },
       "[06] + uint16 1000 + uint16 800 + uint16 1200 + uint16 900 + uint16 1280 + chk"},
      {"[07 01] move step clears the pending walk and becomes the walk target",
       [](S&) { RequestMoveStep(1010, 790, 3); }, "[07 01] + uint16 1010 + uint16 790 + uint8 3 + chk",
       [](SenderWorld&) { Session->PendingWalk = true; },
       [](SenderWorld& w) {
         EXPECT_FALSE(Session->PendingWalk);
         EXPECT_EQ(w.Sender().LastWalkX, 1010);
         EXPECT_EQ(w.Sender().WalkOwnY, 790);
       }},
      {"[07 01] move to the last walk target: nothing", [](S&) { RequestMoveStep(1200, 900, 3); }, "",
       [](SenderWorld& w) {
         w.Sender().LastWalkX = 1200;
         w.Sender().LastWalkY = 900;
         Session->PendingWalk = true;
       },
       [](SenderWorld&) { EXPECT_TRUE(Session->PendingWalk); }},
      {"[07 01] coordinate beyond 16 bits refused, state kept", [](S&) { RequestMoveStep(70000, 790, 3); }, "",
       nullptr, [](SenderWorld& w) { EXPECT_EQ(w.Sender().LastWalkX, 0); }},
      {"[07 02] group move", [two](S& s) { s.SendMoveSpecial(10, 20, 2, two); },
       "[07 02] + uint16 10 + uint16 20 + uint8 2 + uint32 7 + uint16 30 + uint16 40 + uint32 8 + uint16 50 + "
       "uint16 60"},
      {"[07 02] more than six members refused", [seven](S& s) { s.SendMoveSpecial(10, 20, 2, seven); }, ""},
      {"[08] change scene within 30 minutes carries no marker", [](S& s) { s.SendChangeScene(1001, 480, 360, 4); },
       "[08] + seq + uint16 1001 + uint16 480 + uint16 360 + uint8 4 + chk"},
      {"[09] buy from an NPC shop", [](S& s) { s.SendBuyFromNpc(12); }, "[09] + uint16 12 + seq + chk"},
      {"[0A] shop purchase", [](S& s) { s.SendShopBuy(std::vector<TShopPick>{{100, 0, 5000}, {101, 2, 7}}); },
       "[0A] + uint16 100 + uint16 0 + uint32 5000 + uint16 101 + uint16 2 + uint32 7"},
      {"[0B] use item", [](S& s) { s.SendUseItem(40001, 7, 3, 1, 0); },
       "[0B] + uint16 40001 + uint16 7 + uint8 3 + uint8 1 + seq + chk + uint32 0"},
      {"[0B] negative target refused", [](S& s) { s.SendUseItem(40001, 7, 3, 1, -2); }, ""},
      {"[0B] item beyond 16 bits refused, not cut", [](S& s) { s.SendUseItem(65536, 7, 3, 1, 0); }, ""},
      {"[0D] drop item", [](S& s) { s.SendDropItem(40001, 7, 3, 1000, 802); },
       "[0D] + uint16 40001 + uint16 7 + uint8 3 + uint16 1000 + uint16 802"},
      {"[0D] drop records", [](S& s) { s.SendDropItems(testing_support::Hex("41 9C 07 00 03 E8 03 22 03")); },
       "[0D] + text [41 9C 07 00 03 E8 03 22 03]"},
      {"[0F] pick up", [](S& s) { s.SendPickUpItem(1000, 802, 3, 40001, 7); },
       "[0F] + uint16 1000 + uint16 802 + uint8 3 + uint16 40001 + uint16 7 + chk"},
      {"[11] action to the characters in view", [](S& s) { s.SendValueList11(0, 27, std::vector<int32_t>{5, 6}); },
       "[11] + uint32 0 + uint8 27 + uint32 5 + uint32 6"},
      {"[12] team state", [](S& s) { s.SendTeamState(3); }, "[12] + uint8 3"},
      {"[13] nickname", [](S& s) { s.SendNickname("nick"); }, "[13] + text \"nick\""},
      {"[14] change password, blanks removed and lower-cased",
       [](S& s) { s.SendChangePassword("My Acc", "Old P", "NEW"); },
       "[14] + str \"myacc\" + str \"oldp\" + str \"new\""},
      {"[15] equip", [](S& s) { s.SendEquip(9, 20056, 0, 200); }, "[15] + uint8 9 + uint16 20056 + uint16 0 + uint8 200"},
      {"[16] unequip", [](S& s) { s.SendUnequip(1); }, "[16] + uint8 1"},
      {"[18] client check", [](S& s) { s.SendClientCheck(); },
       "[18] + uint32 0x5156434C + uint8 " + std::to_string(kSessionCheck ^ 0x96) +
           " + uint32 0x0002A3E1 + uint32 0x7F3A1C05"},
      {"[19] enter the game", [](S& s) { s.SendEnterGame(1, ""); }, "[19] + uint8 1"},
      {"[19] new character data", [](S& s) { s.SendEnterGame(2, testing_support::Hex("05 61 62")); },
       "[19] + uint8 2 + text [05 61 62]"},
      {"[1A] echo value", [](S& s) { s.SendEchoValue(123456); }, "[1A] + uint32 123456"},
      {"[1B] compose", [](S& s) { s.SendCompose(301, 0, 0, 0); },
       "[1B] + uint16 301 + seq + chk + uint16 0 + uint16 0 + uint8 0"},
      {"[1C] trade request", [](S& s) { s.SendTradeRequest(5001, OwnRoleId()); }, "[1C 01 01] + int32 5001"},
      {"[1C] trade request from a game master: nothing", [](S& s) { s.SendTradeRequest(5001, OwnRoleId()); }, "",
       [](SenderWorld&) { Role->RoleId = 100; }},
      {"[1C 01 02] trade button", [](S& s) { s.SendTradeButton(3); }, "[1C 01 02] + uint8 3"},
      {"[1C 01 03] trade item", [](S& s) { s.SendTradeItem(1, 1000, 3, 2); }, "[1C 01 03 01 04 00 E8 03 03 00 02 01]"},
      {"[1C 01 03] count beyond 16 bits: nothing", [](S& s) { s.SendTradeItem(1, 1000, 65536, 2); }, ""},
      {"[1C 01 05] trade coins", [](S& s) { s.SendTradeCoins(0x01020304); }, "[1C 01 05 04 03 02 01]"},
      {"[1C 01 06] trade points", [](S& s) { s.SendTradePoints(65535); }, "[1C 01 06 FF FF 00 00]"},
      {"[1C 01 04] trade money", [](S& s) { s.SendTradeMoney(5000); }, "[1C 01 04] + uint32 5000"},
  });
}

TEST(RequestBytes, StatesTeamsBankAndMail) {
  auto members = [](int n) {
    std::vector<TMemberPlace> m;
    for (int i = 0; i < n; ++i) m.push_back({100 + i, 10 * i, 20 * i});
    return m;
  };
  std::string six;
  for (int i = 0; i < 6; ++i)
    six += " + uint32 " + std::to_string(100 + i) + " + uint16 " + std::to_string(10 * i) + " + uint16 " +
           std::to_string(20 * i);
  RunRequestCases({
      {"[20] name check", [](S& s) { s.SendNameCheck(2, "name"); }, "[20] + uint8 2 + text \"name\""},
      {"[21] deposit", [](S& s) { s.SendBankMoney(1, 5000); }, "[21] + uint8 1 + uint32 5000 + seq + chk"},
      {"[21] negative amount refused", [](S& s) { s.SendBankMoney(0, -5); }, ""},
      {"[21] remittance", [](S& s) { s.SendRemittance(2, 5000, "bob"); },
       "[21] + uint8 2 + uint32 5000 + seq + chk + text \"bob\""},
      {"[22] storage item", [](S& s) { s.SendStorageItem(0, 40001, 7, 3, 20); },
       "[22] + uint8 0 + uint16 40001 + uint16 7 + uint8 3 + uint16 20 + seq + chk"},
      {"[23] open bank", [](S&) { RequestOpenBank(); }, "[23]"},
      {"[23] locked money: nothing, one notice", [](S&) { RequestOpenBank(); }, "",
       [](SenderWorld&) { Role->MoneyLocked = true; },
       [](SenderWorld&) {
         ASSERT_EQ(NoteLog->SystemMessages.size(), 1u);
         EXPECT_EQ(NoteLog->SystemMessages[0].Text, "钱装上锁，请开通手机锁");
         EXPECT_EQ(NoteLog->SystemMessages[0].Colour, 0);
       }},
      {"[24] states", [](S& s) { s.SendStates(std::vector<TByteSetting>{{7, 1}, {6, 2}}); },
       "[24] + uint8 7 + uint8 1 + uint8 6 + uint8 2"},
      {"[24 02] leave auction", [](S& s) { s.SendLeaveAuction(); }, "[24 02]"},
      {"[24 05] scene state", [](S& s) { s.SendSceneState(2); }, "[24 05] + uint8 2"},
      {"[24] state clear", [](S& s) { s.SendStateClear(5); }, "[24] + uint8 5 + [01]"},
      {"[24] state set", [](S& s) { s.SendStateSet(5); }, "[24] + uint8 5 + [02]"},
      {"[24] state value", [](S& s) { s.SendStateValue(5, 2); }, "[24] + uint8 5 + uint8 2"},
      {"[25] corpse grant", [](S& s) { s.SendCorpseGrant(0); }, "[25] + uint32 0"},
      {"[26] create team", [](S& s) { s.SendCreateTeam("t"); }, "[26] + text \"t\""},
      {"[27] disband team", [](S& s) { s.SendDisbandTeam(); }, "[27]"},
      {"[28] expel member", [](S& s) { s.SendTeamExpel(9); }, "[28] + uint32 9"},
      {"[29] leave team", [](S& s) { s.SendLeaveTeam(); }, "[29]"},
      {"[2A] channel settings", [](S& s) { s.SendChannelSettings(std::vector<TByteSetting>{{1, 1}, {2, 0}}); },
       "[2A] + uint8 1 + uint8 1 + uint8 2 + uint8 0"},
      {"[2B] shop list done", [](S& s) { s.SendShopListDone(); }, "[2B]"},
      {"[2C] recruit", [](S& s) { s.SendTeamRecruit(500); }, "[2C] + uint32 500"},
      {"[2D] team answer", [](S& s) { s.SendTeamRequest(1, 600); }, "[2D] + uint8 1 + uint32 600"},
      {"[2E] group positions", [members](S& s) { s.SendGroupPositions(members(1)); }, "[2E] + uint32 100 + uint16 0 + uint16 0"},
      {"[2E] empty group refused", [members](S& s) { s.SendGroupPositions(members(0)); }, ""},
      {"[2F] group scene change with six members", [members](S& s) { s.SendGroupSceneChange(1001, 4, members(6)); },
       "[2F] + seq + uint16 1001 + uint8 4 + chk" + six},
      {"[2F] with one member", [members](S& s) { s.SendGroupSceneChange(1002, 1, members(1)); },
       "[2F] + seq + uint16 1002 + uint8 1 + chk + uint32 100 + uint16 0 + uint16 0"},
      {"[30] fight request", [](S& s) { s.SendFightRequest(5001, 1, 2, 3, 4, 5, 1, 300, 65000, 0, 0, OwnRoleId()); },
       "[30] + uint32 5001 + uint8 1 + uint8 2 + uint8 3 + uint8 4 + uint8 5 + uint8 1 + uint32 300 + "
       "uint32 65000 + uint16 0 + uint16 0 + seq + chk"},
      {"[30] value 1 set drops the opponent", [](S& s) { s.SendFightRequest(5001, 0, 0, 0, 0, 0, 2, 7, 8, 40333, 9, OwnRoleId()); },
       "[30] + uint32 0 + [00 00 00 00 00] + uint8 2 + uint32 7 + uint32 8 + uint16 40333 + uint16 9 + seq + chk"},
      {"[30] game master, kind other than 6: nothing",
       [](S& s) { s.SendFightRequest(5001, 0, 0, 0, 0, 0, 1, 7, 8, 0, 0, OwnRoleId()); }, "",
       [](SenderWorld&) { Role->RoleId = 300; }},
      {"[30] game master, kind 6: sent", [](S& s) { s.SendFightRequest(5001, 0, 0, 0, 0, 0, 6, 7, 8, 0, 0, OwnRoleId()); },
       "[30] + uint32 5001 + [00 00 00 00 00] + uint8 6 + uint32 7 + uint32 8 + uint16 0 + uint16 0 + seq + chk",
       [](SenderWorld&) { Role->RoleId = 300; }},
      {"[31] duel answer", [](S& s) { s.SendDuelAnswer(2, 700); }, "[31] + uint8 2 + uint32 700"},
      {"[31 5B] the practice arts, 0 for a column without one", [](S& s) { s.SendRebirthPracticeArts(5529, 0, 4247); },
       "[31 5B] + uint16 5529 + uint16 0 + uint16 4247"},
      {"[31 5B] ids past the low byte", [](S& s) { s.SendRebirthPracticeArts(0x1234, 0xABCD, 0xFFFF); },
       "[31 5B 34 12 CD AB FF FF]"},
      {"[31 AA] service request", [](S& s) { s.SendServiceRequest(1); }, "[31 AA] + uint8 1"},
      {"[31 AA 02] mail fee", [](S& s) { s.SendMailFee(2); }, "[31 AA 02] + uint8 2"},
      {"[31 10] skill-point caps", [](S& s) { s.SendSkillPointCaps(); }, "[31 10]"},
      {"[31 0E] allocation with 2-byte points",
       [](S& s) { EXPECT_TRUE(s.SendSkillPointAllocation(0x0E, true, std::vector<TPointAllocation>{{1001, 41}, {2202, 10000}})); },
       "[31 0E] + uint16 1001 + uint16 41 + uint16 2202 + uint16 10000"},
      {"[31 5C] allocation with 4-byte points",
       [](S& s) { s.SendSkillPointAllocation(0x5C, false, std::vector<TPointAllocation>{{1201, 2500000}, {65535, 1}}); },
       "[31 5C] + uint16 1201 + uint32 2500000 + uint16 65535 + uint32 1"},
      {"[31 0E] points past 16 bits: nothing",
       [](S& s) { EXPECT_FALSE(s.SendSkillPointAllocation(0x0E, true, std::vector<TPointAllocation>{{1001, 65536}})); }, ""},
      {"[31 5C] negative points: nothing",
       [](S& s) { s.SendSkillPointAllocation(0x5C, false, std::vector<TPointAllocation>{{1001, -1}}); }, ""},
      {"[31 5C] no entries: nothing",
       [](S& s) { EXPECT_FALSE(s.SendSkillPointAllocation(0x5C, false, {})); }, ""},
      {"[32] shop sale", [](S& s) { s.SendShopSell(std::vector<TSellEntry>{{40001, 7, 3, 20}}); },
       "[32] + uint16 40001 + uint16 7 + uint8 3 + uint32 20"},
      {"[33 01] delete role", [](S& s) { s.SendDeleteRole("PASS", "CODE"); }, "[33 01] + str8 \"PASS\" + text \"CODE\""},
      {"[34] enter auction", [](S& s) { s.SendEnterAuction(); }, "[34]"},
      {"[35] auction offer, slot plus 1", [](S& s) { s.SendAuctionOffer(0, 40001, 7, 3, 2, 1000); },
       "[35] + uint8 1 + uint16 40001 + uint16 7 + uint8 3 + uint8 2 + uint32 1000 + chk"},
      {"[36] bid, lot 0 sent as 1", [](S& s) { s.SendAuctionBid(0, 1500); }, "[36] + uint8 1 + uint32 1500 + chk"},
      {"[37 FF] mail", [](S& s) { s.SendMail(std::vector<std::string>{"a", "bb"}, "mail"); },
       "[37 FF] + uint8 2 + str8 \"a\" + str8 \"bb\" + text \"mail\""},
      {"[38] fetch mail", [](S& s) { s.SendFetchMail(); }, "[38]"},
      {"[3A] list choice", [](S& s) { s.SendReadMail(std::vector<int32_t>{2}); }, "[3A 02]"},
      {"[3B] post office", [](S& s) { s.SendPostOfficeOpen(); }, "[3B]"},
      {"[3C] post office delivery", [](S& s) { s.SendPostOfficeDeliver(40001, 7, 3); },
       "[3C] + uint16 40001 + uint16 7 + uint8 3 + seq + chk"},
  });
}

TEST(RequestBytes, EscortAgencyAndOrganisations) {
  RunRequestCases({
      {"[3D] consign", [](S& s) { s.SendConsignItem("bob", 40001, 7, 3, 2); },
       "[3D] + str8 \"bob\" + uint16 40001 + uint16 7 + uint8 3 + uint8 2"},
      {"[3E] receivable", [](S& s) { s.SendAskReceivable(); }, "[3E]"},
      {"[3F] check byte before the list", [](S& s) { s.SendTakeConsignments(testing_support::Hex("01 03")); },
       "[3F] + chk + text [01 03]"},
      {"[40] escort mode", [](S& s) { s.SendEscortMode(4); }, "[40] + uint8 4"},
      {"[41] escort delivery", [](S& s) { s.SendEscortDeliver(40001, 7, 3); },
       "[41] + uint16 40001 + uint16 7 + uint8 3 + seq + chk"},
      {"[42] no marked mail is the single byte", [](S& s) { s.SendDeleteMails({}); }, "[42]"},
      {"[42] marked mails", [](S& s) { s.SendDeleteMails(std::vector<int32_t>{0, 3}); }, "[42] + uint8 0 + uint8 3"},
      {"[43] accept job", [](S& s) { s.SendAcceptJob(1, 900); }, "[43] + uint8 1 + uint32 900 + seq + chk"},
      {"[44] nominate", [](S& s) { s.SendOrgNominate(55); }, "[44] + uint32 55"},
      {"[45] create organisation", [](S& s) { s.SendCreateOrg("org"); }, "[45] + text \"org\""},
      {"[46] rule set: number, length and text of each, an empty one its length 0",
       [](S& s) { s.SendOrgRules(std::vector<std::string>{"ab", "", "c"}); },
       "[46] + uint8 1 + str8 \"ab\" + uint8 2 + uint8 0 + uint8 3 + str8 \"c\""},
      {"[46] a rule over 255 bytes refuses the set",
       [](S& s) { s.SendOrgRules(std::vector<std::string>{"a", std::string(256, 'x')}); }, ""},
      {"[47] hand over", [](S& s) { s.SendOrgHandOver(56); }, "[47] + uint32 56"},
      {"[48] unknown member: id 0 and the name", [](S& s) { s.SendOrgSetRank(0, 3, "bob"); },
       "[48] + uint32 0 + uint8 3 + text \"bob\""},
      {"[48] known member: the id, no name", [](S& s) { s.SendOrgSetRank(57, 3, "bob"); }, "[48] + uint32 57 + uint8 3"},
      {"[49 01] take money", [](S& s) { s.SendOrgTakeMoney(100); }, "[49 01] + uint32 100"},
      {"[49 02] donate", [](S& s) { s.SendOrgDonate(200); }, "[49 02] + uint32 200"},
      {"[4D] title", [](S& s) { s.SendOrgTitle(58, "title"); }, "[4D] + uint32 58 + text \"title\""},
      {"[4E] recruit", [](S& s) { s.SendOrgRecruit(59); }, "[4E] + uint32 59"},
      {"[4F] join answer", [](S& s) { s.SendOrgJoinAnswer(1, 60); }, "[4F] + uint8 1 + uint32 60"},
      {"[4F 02] dissolve", [](S& s) { s.SendOrgDissolve("pw"); }, "[4F 02] + text \"pw\""},
      {"[4F 04] merge with", [](S& s) { s.SendOrgRequest(4, "other", 0); }, "[4F 04] + text \"other\""},
      {"[4F 05] accept merger", [](S& s) { s.SendOrgRequest(5, "pw", 61); }, "[4F 05] + uint32 61 + text \"pw\""},
      {"[4F 06] refuse merger", [](S& s) { s.SendOrgRequest(6, "x", 62); }, "[4F 06] + uint32 62"},
      {"[4F] other type: nothing", [](S& s) { s.SendOrgRequest(7, "x", 62); }, ""},
      {"[4F 07] member list", [](S& s) { s.SendOrgCommand7(); }, "[4F 07]"},
      {"[50] expel", [](S& s) { s.SendOrgExpel(0, "bob"); }, "[50] + uint32 0 + text \"bob\""},
      {"[51] rank request", [](S& s) { s.SendOrgRankRequest(2); }, "[51] + uint8 2"},
      {"[52] impeach", [](S& s) { s.SendOrgImpeach(1); }, "[52] + uint8 1"},
      {"[53] inner power", [](S& s) { s.SendInnerPower(50); }, "[53] + uint8 50"},
      {"[54] mail to all", [](S& s) { s.SendOrgMailAll(); }, "[54]"},
      {"[55] organisation mail", [](S& s) { s.SendOrgMail("m"); }, "[55] + text \"m\""},
      {"[56] board", [](S& s) { s.SendBoardRequest(9); }, "[56] + uint8 9"},
      {"[56 01] board 01", [](S& s) { s.SendBoardRequest01(); }, "[56 01]"},
      {"[58] second password", [](S& s) { s.SendSecondPassword("Ab C123", "XY Z9"); },
       "[58] + str \"abc123\" + str \"xyz9\""},
      {"[63] training with a practice item", [](S& s) { s.SendPracticeSkill(3862, 5, 58000); },
       "[63] + uint16 3862 + uint8 5 + seq + chk + uint16 58000"},
      {"[63] a skill id beyond 16 bits: nothing", [](S& s) { s.SendPracticeSkill(70000, 5, 0); }, ""},
  });
}

}  // namespace
}  // namespace request_test
