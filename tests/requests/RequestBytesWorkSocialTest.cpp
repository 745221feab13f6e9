// The bytes of the requests 0x57-0x96: rest, gathering work, learning,
// map events, game-master commands, table games, marriage, jail,
// headquarters and the families 0x93, 0x94 and 0x96 (the study and the
// attribute windows' requests: tests/windowrequests).
#include "battle/model/TVH_Fight.h"
#include "scene/SceneRequests.h"
#include "session/GameMasterCommands.h"
#include "support/RequestTestSupport.h"
#include "world/role/RoleRequests.h"

namespace request_test {
namespace {

using S = Tqo_MsgSender;

TEST(RequestBytes, RestWorkLearningAndMapEvents) {
  RunRequestCases({
      {"[57 01] rest accepted", [](S& s) { s.SendRestAccept(); }, "[57 01] + seq + chk"},
      {"[57 02] rest done", [](S& s) { s.SendRestDone(); }, "[57 02] + seq + chk"},
      {"[57 03] rest request", [](S& s) { s.SendRestRequest(); }, "[57 03] + seq + chk"},
      {"[57 04] overnight rest", [](S& s) { s.SendRestBegun(); }, "[57 04] + seq + chk"},
      {"[57 05] item 48013", [](S& s) { s.Send5705(); }, "[57 05] + seq + chk"},
      {"[57 06] item 48014", [](S& s) { s.Send5706(); }, "[57 06] + seq + chk"},
      {"[5A] gathering start", [](S& s) { s.SendGatherWork(1, 2, 9, 45006, 1, 4); },
       "[5A] + seq + uint8 1 + uint8 2 + uint8 9 + uint16 45006 + uint16 1 + uint8 4 + chk"},
      {"[5A] stop sends every other field as 0", [](S& s) { s.SendGatherWork(3, 2, 9, 45006, 1, 4); },
       "[5A] + seq + [03] + [00 00 00 00 00 00 00] + chk"},
      {"[5B] sow", [](S& s) { s.SendSowSeed(4, 30001); }, "[5B] + uint8 4 + uint16 30001"},
      {"[5C] till", [](S& s) { s.SendTillPlot(4, 45011, 1, 2); },
       "[5C] + seq + uint8 4 + [01] + uint16 45011 + uint16 1 + uint8 2 + chk"},
      {"[5D] change scene in the area", [](S& s) { s.SendChangeSceneInArea(1002, 504, 264, 2); },
       "[5D] + uint16 1002 + uint16 504 + uint16 264 + uint8 2 + seq + chk"},
      {"[5F] use on target marks the item in use", [](S&) { RequestUseItemOnTarget(45006, 0, 60); },
       "[5F] + uint16 45006 + uint16 0 + uint8 60", nullptr,
       [](SenderWorld&) { EXPECT_EQ(Role->PendingItem, 45006); }},
      {"[5F] refused: nothing marked", [](S&) { RequestUseItemOnTarget(45006, 0, 300); }, "", nullptr,
       [](SenderWorld&) { EXPECT_EQ(Role->PendingItem, 0); }},
      {"[60] special item", [](S& s) { s.SendUseSpecialItem(35041, 1, 2); }, "[60] + uint16 35041 + uint16 1 + uint8 2"},
      {"[61] category of skill 5500", [](S& s) { s.SendSelectSkill(7, 5500); }, "[61] + uint8 11 + uint16 5500"},
      {"[61] skill 5506 keeps the category", [](S& s) { s.SendSelectSkill(7, 5506); }, "[61] + uint8 7 + uint16 5506"},
      {"[61] category 0 of skill 5517", [](S& s) { s.SendSelectSkill(7, 5517); }, "[61] + uint8 0 + uint16 5517"},
      {"[61] category 1 of skill 5522", [](S& s) { s.SendSelectSkill(7, 5522); }, "[61] + uint8 1 + uint16 5522"},
      {"[61] other skill keeps the category", [](S& s) { s.SendSelectSkill(7, 120); }, "[61] + uint8 7 + uint16 120"},
      {"[62] without target: 7 bytes", [](S& s) { s.SendUseInnerPower(1, 0); }, "[62] + uint8 1 + seq + chk"},
      {"[62] target after the check byte", [](S& s) { s.SendUseInnerPower(10, 5001); },
       "[62] + uint8 10 + seq + chk + uint32 5001"},
      {"[62] negative target refused", [](S& s) { s.SendUseInnerPower(10, -5); }, ""},
      {"[62] use code past a byte refused", [](S& s) { s.SendUseInnerPower(256, 0); }, ""},
      {"[64] bounty", [](S& s) { s.SendBounty("bob", 1000); }, "[64] + str8 \"bob\" + uint32 1000"},
      {"[64] negative money refused", [](S& s) { s.SendBounty("bob", -1); }, ""},
      {"[65] hunter licence", [](S& s) { s.SendHunterLicenceRequest(); }, "[65]"},
      {"[66] appraise", [](S& s) { s.SendAppraise(100000123); }, "[66] + uint32 100000123"},
      {"[67] leave the sect", [](S& s) { s.SendLeaveSect("PW", "CODE"); }, "[67] + seq + str8 \"PW\" + str8 \"CODE\""},
      {"[68] intimidate", [](S& s) { s.SendIntimidateNpc(300); }, "[68] + uint32 300"},
      {"[6A] delete a life skill", [](S& s) { s.SendDeleteSkill("PW", "CODE", "sel", 3); },
       "[6A] + uint8 3 + str8 \"PW\" + str8 \"CODE\" + text \"sel\""},
      {"[6B] event with a negative value",
       [](S& s) { s.SendEventHappened(OwnMapNo(), 7, std::vector<int32_t>{1, 2}, -1, std::vector<int32_t>{3}); },
       "[6B] + sum + uint16 1001 + seq + uint16 7 + chk + [00 FF FF FF FF] + uint8 2 + uint16 1 + uint16 2 + "
       "uint16 3"},
      {"[6B] value 5 as signed5", [](S& s) { s.SendEventHappened(OwnMapNo(), 8, {}, 5, {}); },
       "[6B] + sum + uint16 1001 + seq + uint16 8 + chk + [01 05 00 00 00] + uint8 0"},
      {"[6B] condition beyond 16 bits refused",
       [](S& s) { s.SendEventHappened(OwnMapNo(), 7, std::vector<int32_t>{70000}, 0, {}); }, ""},
      {"[6D] call for help with nobody in view", [](S& s) { s.SendCallForHelp(std::string(1, '\0')); }, "[6D 00]"},
      {"[6E] mini-game result", [](S&) { ReportMiniGameResult(2, 5); }, "[6E] + seq + uint8 2 + uint8 5 + chk"},
      {"[6E] during a battle: nothing", [](S&) { ReportMiniGameResult(2, 5); }, "",
       [](SenderWorld&) { CreateGlobal(StageLifetime(), VH_Fight, "VH_Fight"); },
       [](SenderWorld&) { FreeGlobal(&VH_Fight); }},
      {"[6E] in the battle scene mode: nothing", [](S&) { ReportMiniGameResult(2, 5); }, "",
       [](SenderWorld&) { SceneCtrl->SceneMode = 2; }},
      {"[6F] event effect", [](S& s) { s.SendEventEffect(OwnMapNo(), 7, 3); }, "[6F] + sum + uint16 1001 + seq + uint16 7 + chk + uint16 3"},
      {"[6F] no own character: nothing", [](S& s) { s.SendEventEffect(OwnMapNo(), 7, 3); }, "",
       [](SenderWorld&) { qo_Mans->MyRole = nullptr; }},
  });
}

TEST(RequestBytes, GameMasterAndTableGames) {
  std::vector<int32_t> stakes(26, 0);
  stakes[0] = 100;
  stakes[25] = 7;
  RunRequestCases({
      {"[70] training state", [](S& s) { s.SendTrainingState(1); }, "[70] + uint8 1 + seq"},
      {"[70] kind 2: nothing", [](S& s) { s.SendTrainingState(2); }, ""},
      {"[70] kind 3", [](S& s) { s.SendTrainingState(3); }, "[70] + uint8 3 + seq"},
      {"[71] bank storage", [](S& s) { s.SendBankStoreItem(40001, 2, 3); }, "[71] + uint16 40001 + uint16 2 + uint8 3"},
      {"[72] scene arrived", [](S& s) { s.SendReady(); }, "[72]"},
      {"[73] jail, recorded", [](S&) { RequestGmJail(5001, 10, 3); }, "[73] + uint32 5001 + uint8 10 + uint8 3", nullptr,
       [](SenderWorld&) {
         EXPECT_EQ(MenuHandler->LastGmCommand.PlayerId, 5001u);
         EXPECT_EQ(MenuHandler->LastGmCommand.Command, 10);
         EXPECT_EQ(MenuHandler->LastGmCommand.Count, 3);
       }},
      {"[73] give item, recorded", [](S&) { RequestGmGiveItem(5001, 12, 40001, 5); },
       "[73] + uint32 5001 + uint8 12 + uint16 40001 + uint8 5", nullptr,
       [](SenderWorld&) {
         EXPECT_EQ(MenuHandler->LastGmCommand.Number, 40001);
         EXPECT_EQ(MenuHandler->LastGmCommand.Count, 5);
       }},
      {"[73] give item beyond 16 bits: nothing, not recorded", [](S&) { RequestGmGiveItem(5001, 12, 70000, 5); }, "",
       nullptr, [](SenderWorld&) { EXPECT_EQ(MenuHandler->LastGmCommand.PlayerId, 0u); }},
      {"[73] command with an empty remembered text: 6 bytes", [](S&) { RequestGmCommand(5001, 3, GMForm->RememberedText); },
       "[73] + uint32 5001 + uint8 3"},
      {"[73] command with the remembered name", [](S&) { RequestGmCommand(5001, 3, GMForm->RememberedText); },
       "[73] + uint32 5001 + uint8 3 + text \"bob\"", [](SenderWorld&) { GMForm->RememberedText = "bob"; },
       [](SenderWorld&) { EXPECT_EQ(MenuHandler->LastGmCommand.Text, "bob"); }},
      {"[73] text command", [](S&) { RequestGmTextCommand(5001, 13, "org"); }, "[73] + uint32 5001 + uint8 13 + text \"org\""},
      {"[73] number command", [](S&) { RequestGmItemCommand(5001, 5, 60); },
       "[73] + uint32 5001 + uint8 5 + uint16 60 + [01]", nullptr,
       [](SenderWorld&) { EXPECT_EQ(MenuHandler->LastGmCommand.Number, 60); }},
      {"[73] negative player refused", [](S&) { RequestGmItemCommand(-1, 5, 60); }, ""},
      {"[74] checksums", [](S& s) { s.SendDataChecksum(2, "abc"); }, "[74] + uint8 2 + text \"abc\""},
      {"[75] recommend mentor", [](S& s) { s.SendRecommendMentor(5001); }, "[75] + uint32 5001"},
      {"[76] command switch", [](S& s) { s.SendCommandSwitch(3); }, "[76 03]"},
      {"[77]", [](S& s) { s.SendCommand77(); }, "[77]"},
      {"[79] referrer, value plus 5", [](S& s) { s.SendReferrer(1000, 0); }, "[79 E8 03 00 00 05 00 00 00]"},
      {"[79] value plus 5 overflowing: nothing", [](S& s) { s.SendReferrer(1000, 2147483643); }, ""},
      {"[7A] world map", [](S& s) { s.SendWorldMapOpened(); }, "[7A]"},
      {"[7D] recreation", [](S& s) { s.SendRecreation(2); }, "[7D 02]"},
      {"[7E] stakes on fields 0 and 25", [stakes](S& s) { s.SendDiceStakes(stakes); }, "[7E 00 64 00 19 07 00]"},
      {"[80] flower", [](S& s) { s.SendGiveFlower(123, 40304); }, "[80 70 9D 00 00 C8 7B 00 00 00]"},
      {"[82] hunter caught", [](S& s) { s.SendHunterContact(std::vector<int32_t>{12}); }, "[82] + uint16 12"},
      {"[83] hunter released", [](S& s) { s.SendHunterRelease(std::vector<int32_t>{13}); }, "[83] + uint16 13"},
      {"[84] lottery numbers", [](S& s) { s.SendLotteryNumbers(1, 2, 31); }, "[84 01 02 1F]"},
      {"[85] lottery ticket", [](S& s) { s.SendLotteryTicketPlay(); }, "[85]"},
      {"[87] dice amount", [](S& s) { s.SendTeamDiceValue(1, 5000); }, "[87] + uint8 1 + uint32 5000"},
      {"[87] negative amount refused", [](S& s) { s.SendTeamDiceValue(5, -1); }, ""},
      {"[87] dice step", [](S& s) { s.SendTeamDiceStep(2); }, "[87 02]"},
  });
}

TEST(RequestBytes, OrganisationsMarriageAndHeadquarters) {
  RunRequestCases({
      {"[88] diplomacy", [](S& s) { s.SendOrgDiplomacy(1, "org"); }, "[88] + uint8 1 + text \"org\""},
      {"[89] diplomacy answer", [](S& s) { s.SendOrgDiplomacyAnswer(2, 1, "org"); }, "[89 02 01] + text \"org\""},
      {"[8A] marriage payload", [](S& s) { s.SendMarriage(testing_support::Hex("01")); }, "[8A 01]"},
      {"[8A 06] choose", [](S& s) { s.SendMarriageChoose(5001); }, "[8A 06] + uint32 5001"},
      {"[8A 06] negative player refused", [](S& s) { s.SendMarriageChoose(-3); }, ""},
      {"[8A 07] accepted proposal", [](S& s) { s.SendMarriageAnswer(10003, 1); }, "[8A 07] + int32 10003 + uint8 1"},
      {"[8A 07] refused proposal", [](S& s) { s.SendMarriageAnswer(-7, 2); }, "[8A 07] + int32 -7 + uint8 2"},
      {"[8A 02] wedding slot", [](S& s) { s.SendWeddingBooking(36336); }, "[8A 02] + uint32 36336"},
      {"[8A 02] slot past 32 bits refused", [](S& s) { s.SendWeddingBooking(int64_t{1} << 32); }, ""},
      {"[8A 0A] item 40386", [](S& s) { s.SendItemUse8A(40386, 1, 0); }, "[8A 0A] + uint16 40386 + uint16 1 + uint8 0"},
      {"[8A 0B] divorce", [](S& s) { s.SendDivorce(5002); }, "[8A 0B] + uint32 5002"},
      {"[8A 0C] divorce answer", [](S& s) { s.SendDivorceAnswer(5002, 2); }, "[8A 0C] + uint32 5002 + uint8 2"},
      {"[8A 0E] target", [](S& s) { s.SendMarriageTarget0E(5003); }, "[8A 0E] + uint32 5003"},
      {"[8A 12] exactly two bytes", [](S& s) { s.SendFamily8A(0x12, ""); }, "[8A 12]"},
      {"[8B 01] jail list", [](S& s) { s.SendJailListRequest(1309); }, "[8B 01] + uint16 1309"},
      {"[8B 02] rescue choice", [](S& s) { s.SendJailRescueChoice(1309, 5004); }, "[8B 02] + uint16 1309 + uint32 5004"},
      {"[8B 02] jail beyond 16 bits refused", [](S& s) { s.SendJailRescueChoice(70000, 5004); }, ""},
      {"[8B 03] arrest", [](S& s) { s.SendArrestEnemy(5005); }, "[8B 03] + uint32 5005"},
      {"[8C] organisation news", [](S& s) { s.SendOrgInfoRequest(); }, "[8C]"},
      {"[8E] firework with nobody in reach", [](S& s) { s.SendFirework(5, 37013, 1, 0, 1000, 800, 3, 1, {}, ""); },
       "[8E] + uint8 5 + uint16 37013 + uint16 1 + uint8 0 + uint32 1000 + uint32 800 + uint8 3 + uint8 1 + chk + "
       "uint8 0"},
      {"[8E] written firework",
       [](S& s) { s.SendFirework(2, 37012, 1, 0, 1000, 800, 6, 6, std::vector<int32_t>{11, 12}, "hi"); },
       "[8E] + uint8 2 + uint16 37012 + uint16 1 + uint8 0 + uint32 1000 + uint32 800 + uint8 6 + uint8 6 + chk + "
       "uint8 2 + uint32 11 + uint32 12 + text \"hi\""},
      {"[8F] beg", [](S& s) { s.SendBegNpc(300); }, "[8F] + uint32 300"},
      {"[90 01] rapport invite", [](S& s) { s.SendRapportInvite(5006); }, "[90 01] + uint32 5006"},
      {"[90 02] rapport answer", [](S& s) { s.SendRapportAnswer(5006, 1); }, "[90 02] + uint32 5006 + uint8 1"},
      {"[90] rapport command", [](S& s) { s.SendRapportCommand(3); }, "[90 03]"},
      {"[91] kind 0 ends after the check byte", [](S& s) { s.SendFaceOff(12, 3, 0); }, "[91] + uint8 12 + uint8 3 + seq + chk"},
      {"[91] kind 3 ends with 03", [](S& s) { s.SendFaceOff(12, 3, 3); }, "[91] + uint8 12 + uint8 3 + seq + chk + [03]"},
      {"[92 01] bid value", [](S& s) { s.SendBid(1, 7); }, "[92 01 07]"},
      {"[92 02] site 4, price 1000", [](S& s) { s.SendBid(2, 4, 1000); }, "[92 02 04 E8 03 00 00 00 00 00 00]"},
      {"[92] other type: nothing", [](S& s) { s.SendBid(3, 4, 1000); }, ""},
      {"[93 01]", [](S& s) { s.SendItemOperation(1, 0, "x"); }, "[93 01]"},
      {"[93 02] goods", [](S& s) { s.SendItemOperation(2, 0, "goods"); }, "[93 02] + text \"goods\""},
      {"[93 03] product", [](S& s) { s.SendItemOperation(3, 18751, ""); }, "[93 03] + uint16 18751 + seq + chk"},
      {"[93 04] zone map", [](S& s) { s.SendItemOperation(4, 9601, "x"); }, "[93 04] + uint16 9601"},
      {"[93 05] layout", [](S& s) { s.SendItemOperation(5, 9601, testing_support::Hex("01 02 03")); },
       "[93 05] + uint16 9601 + text [01 02 03]"},
      {"[93 06] goods query", [](S& s) { s.SendItemOperation(6, 9702, ""); }, "[93 06] + uint16 9702"},
      {"[93 07] cancel editing", [](S& s) { s.SendItemOperation(7, 9601, ""); }, "[93 07] + uint16 9601"},
      {"[93 09] zone object", [](S& s) { s.SendItemOperation(9, 0, ""); }, "[93 09 00]"},
      {"[93 0A] list entry", [](S& s) { s.SendItemOperation(10, 1, ""); }, "[93 0A 01]"},
      {"[93 0E] goods", [](S& s) { s.SendItemOperation(14, 0, testing_support::Hex("41 9C 00 00 01 02")); },
       "[93 0E 41 9C 00 00 01 02]"},
      {"[93 0F] resources", [](S& s) { s.SendItemOperation(15, 0, testing_support::Hex("01 05")); }, "[93 0F 01 05]"},
      {"[93] type 0: the byte alone", [](S& s) { s.SendItemOperation(0, 5, "x"); }, "[93]"},
      {"[93] type 200: the byte alone", [](S& s) { s.SendItemOperation(200, 5, "x"); }, "[93]"},
      {"[94 01] train together", [](S& s) { s.SendFamily94(1, 5001, "", 0); }, "[94 01] + uint32 5001"},
      {"[94 02] answer", [](S& s) { s.SendFamily94(2, 5001, "", 1); }, "[94 02] + uint32 5001 + uint8 1"},
      {"[94 03] clicked object", [](S& s) { s.SendFamily94(3, 77, "", 0); }, "[94 03] + uint32 77"},
      {"[94 04]", [](S& s) { s.SendFamily94(4, 1, "x", 1); }, "[94 04]"},
      {"[94 05] cursor mode", [](S& s) { s.SendFamily94(5, 1, "x", 1); }, "[94 05]"},
      {"[94 08] whatever value", [](S& s) { s.SendFamily94(8, 0, "", 99); }, "[94 08]"},
      {"[94 0A] siege day", [](S& s) { s.SendFamily94(10, 0, "", 3); }, "[94 0A 03]"},
      {"[94 0C] known player", [](S& s) { s.SendFamily94(12, 5001, "", 0); }, "[94 0C] + uint32 5001"},
      {"[94 0E] answers", [](S& s) { s.SendFamily94(14, 0, "abc", 0); }, "[94 0E] + text \"abc\""},
      {"[94 0F] gift", [](S& s) { s.SendFamily94(15, 0, "", 50); }, "[94 0F 32]"},
      {"[94 10] answer of the second kind", [](S& s) { s.SendFamily94(16, 0, "ab", 2); }, "[94 10 02] + text \"ab\""},
      {"[94 11] item name", [](S& s) { s.SendFamily94(17, 0, "item", 0); }, "[94 11] + text \"item\""},
      {"[94 12] new name", [](S& s) { s.SendFamily94(18, 0, "name", 0); }, "[94 12] + text \"name\""},
      {"[94 13]", [](S& s) { s.SendFamily94(19, 0, "", 0); }, "[94 13]"},
      {"[94 16] cursor mode", [](S& s) { s.SendFamily94(22, 0, "", 0); }, "[94 16]"},
      {"[94 17] known player", [](S& s) { s.SendFamily94(23, 5001, "", 0); }, "[94 17] + uint32 5001"},
      {"[94] type 0: nothing", [](S& s) { s.SendFamily94(0, 1, "x", 1); }, ""},
      {"[94] type 24: nothing", [](S& s) { s.SendFamily94(24, 1, "x", 1); }, ""},
      {"[94] negative id refused", [](S& s) { s.SendFamily94(1, -1, "", 0); }, ""},
      {"[95] headquarters scene", [](S&) { RequestGmHqScene(); }, "[95 05] + uint16 120",
       [](SenderWorld&) {
         MenuHandler->HqSceneNumber = 9605;
         MenuHandler->HqSceneSeconds = 120;
       },
       [](SenderWorld&) { EXPECT_TRUE(SceneCtrl->HeadquartersCheckOff); }},
      {"[95] corrected scene and seconds", [](S&) { RequestGmHqScene(); }, "[95 02] + uint16 300",
       [](SenderWorld&) {
         MenuHandler->HqSceneNumber = 9700;
         MenuHandler->HqSceneSeconds = 0;
       },
       [](SenderWorld&) {
         EXPECT_EQ(MenuHandler->HqSceneNumber, 9602);
         EXPECT_EQ(MenuHandler->HqSceneSeconds, 300);
       }},
      {"[95] seconds beyond 16 bits refused", [](S&) { RequestGmHqScene(); }, "",
       [](SenderWorld&) {
         MenuHandler->HqSceneNumber = 9605;
         MenuHandler->HqSceneSeconds = 70000;
       },
       [](SenderWorld&) { EXPECT_FALSE(SceneCtrl->HeadquartersCheckOff); }},
      {"[96 02] watch a player, slot cleared", [](S&) { RequestGmWatch(2, 5001); }, "[96 02] + uint32 5001",
       [](SenderWorld&) { VH->WatchSlots[2] = 9; }, [](SenderWorld&) { EXPECT_EQ(VH->WatchSlots[2], 0); }},
      {"[96 03] watch a battle", [](S&) { RequestGmWatch(3, 20); }, "[96 03] + uint16 20"},
      {"[96 00] sub alone", [](S&) { RequestGmWatch(0, 20); }, "[96 00]"},
      {"[96] sub above 3: nothing", [](S&) { RequestGmWatch(4, 20); }, ""},
      {"[96 0A] exactly two bytes", [](S& s) { s.SendComboSkillRequest(0x0A, ""); }, "[96 0A]"},
      {"[96 05] combined skill invitation", [](S& s) { s.SendComboSkillRequest(0x05, testing_support::Hex("89 13 00 00 01")); },
       "[96 05] + uint32 5001 + uint8 1"},
  });
}

}  // namespace
}  // namespace request_test
