// The bytes of the request families 0x97 to 0xC7 and the raw sender (the
// study window's and the bottom bar's requests: tests/windowrequests).
#include "scene/SceneRequests.h"
#include "scene/TZil_Effect.h"
#include "session/TCommandPanelState.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "support/RequestTestSupport.h"
#include "world/RoleRequests.h"

namespace request_test {
namespace {

using S = Tqo_MsgSender;
using testing_support::Hex;

const std::string kEntries = Hex("41 9C 02 00 03");  // item 40001, count 2, kind 3

TEST(RequestBytes, Family97) {
  RunRequestCases({
      {"[97 01] hire", [](S& s) { s.SendMercenaryHire(3, "name"); }, "[97 01 03] + text \"name\""},
      {"[97 01] kind not in the list: nothing", [](S& s) { s.SendMercenaryHire(0, "name"); }, ""},
      {"[97 02]", [](S& s) { s.SendMercenaryCommand(); }, "[97 02]"},
      {"[97 03]", [](S& s) { s.SendMercenaryListRequest(); }, "[97 03]"},
      {"[97 04] claim", [](S& s) { s.SendMercenaryClaim(2); }, "[97 04 02]"},
      {"[97 05] dismiss", [](S& s) { s.SendMercenaryDismiss(1); }, "[97 05 01]"},
      {"[97 06] list entry", [](S& s) { s.SendListEntryChoice(7); }, "[97 06 07]"},
      {"[97 07 01] buy a pet", [](S& s) { s.SendPetStoreBuy(1, 5); }, "[97 07 01 05]"},
      {"[97 07 02] whatever code", [](S& s) { s.SendPetStoreBuy(2, 9); }, "[97 07 02]"},
      {"[97 07] other kind: nothing", [](S& s) { s.SendPetStoreBuy(3, 9); }, ""},
      {"[97 08] rename", [](S& s) { s.SendQPetRename("pet"); }, "[97 08] + text \"pet\""},
      {"[97 09]", [](S& s) { s.SendQPetClaim(); }, "[97 09]"},
      {"[97 0A]", [](S& s) { s.SendQPetFoster(); }, "[97 0A]"},
      {"[97 0B] boarding", [](S& s) { s.SendQPetBoardingTake(2); }, "[97 0B 02]"},
      {"[97 0C] abandon", [](S& s) { s.SendQPetAbandon(1); }, "[97 0C 01]"},
      {"[97 0D] pet item", [](S& s) { s.SendQPetUseItem(54001); }, "[97 0D] + uint16 54001"},
      {"[97 0E]", [](S& s) { s.SendQPetUseItem0E(); }, "[97 0E]"},
      {"[97 0F]", [](S& s) { s.SendQPetUseItem0F(54009); }, "[97 0F] + uint16 54009"},
      {"[97 10]", [](S& s) { s.SendQPetPunish(); }, "[97 10]"},
      {"[97 11]", [](S& s) { s.SendQPetScold(); }, "[97 11]"},
      {"[97 12] third attribute raised by 2", [](S& s) { s.SendQPetGrowthPoints(Hex("03 02")); }, "[97 12 03 02]"},
      {"[97 13]", [](S& s) { s.SendQPetHeal(); }, "[97 13]"},
      {"[97 14]", [](S& s) { s.SendQPetRest(); }, "[97 14]"},
      {"[97 15] trade invite", [](S& s) { s.SendQPetTradeInvite(5001); }, "[97 15] + uint32 5001"},
      {"[97 16] trade button", [](S& s) { s.SendQPetTradeButton(1); }, "[97 16 01]"},
      {"[97 17] trade items", [](S& s) { s.SendQPetTradeItems(1, Hex("41 9C 00 00 03 01")); },
       "[97 17 01 41 9C 00 00 03 01]"},
      {"[97 18] trade money", [](S& s) { s.SendQPetTradeMoney(300); }, "[97 18] + uint32 300"},
      {"[97 19]", [](S& s) { s.SendQPetInfoRequest(); }, "[97 19]"},
      {"[97 1A]", [](S& s) { s.SendMercenaryRequest(); }, "[97 1A]"},
      {"[97 1B] skill kind", [](S& s) { s.SendPetSkillRequest(Hex("02")); }, "[97 1B 02]"},
      {"[97 1C] put into the pet's bag, remembered", [](S&) { RequestPetBank(28, kEntries, 0); },
       "[97 1C] + text [41 9C 02 00 03]", nullptr,
       [](SenderWorld&) { EXPECT_EQ(Session->PetBankPutText, kEntries); }},
      {"[97 1D] kind 29 leaves the kind-28 text alone", [](S&) { RequestPetBank(29, kEntries, 0); },
       "[97 1D] + text [41 9C 02 00 03]", [](SenderWorld&) { Session->PetBankPutText = "old"; },
       [](SenderWorld&) {
         EXPECT_EQ(Session->PetBankTakeText, kEntries);
         EXPECT_EQ(Session->PetBankPutText, "old");
       }},
      {"[97 1F] money to the pet", [](S& s) { s.SendPetBank(31, kEntries, 500); }, "[97 1F] + uint32 500"},
      {"[97 20] money from the pet", [](S& s) { s.SendPetBank(32, "", 400); }, "[97 20] + uint32 400"},
      {"[97] pet bank kind 30: nothing", [](S& s) { s.SendPetBank(30, kEntries, 1); }, ""},
      {"[97 1E] errand on items, remembered", [](S&) { RequestPetErrand(2, 0, kEntries); },
       "[97 1E 02] + text [41 9C 02 00 03]", nullptr,
       [](SenderWorld&) { EXPECT_EQ(Session->PetErrandText, kEntries); }},
      {"[97 1E 05] errand to a friend", [](S& s) { s.SendPetErrand(5, 5001, kEntries); },
       "[97 1E 05] + uint32 5001 + text [41 9C 02 00 03]"},
      {"[97 1E 06] the player and no entries", [](S&) { RequestPetErrand(6, 5001, kEntries); },
       "[97 1E 06] + uint32 5001", [](SenderWorld&) { Session->PetErrandText = "old"; },
       [](SenderWorld&) { EXPECT_EQ(Session->PetErrandText, "old"); }},
      {"[97 1E] kind 7: nothing", [](S& s) { s.SendPetErrand(7, 5001, kEntries); }, ""},
      {"[97 21]", [](S& s) { s.SendCommand9721(); }, "[97 21]"},
      {"[97 22]", [](S& s) { s.SendQPetErrandOver(); }, "[97 22]"},
      {"[97 23]", [](S& s) { s.SendQPetSendOut(); }, "[97 23]"},
      {"[97 28] devil name", [](S& s) { s.SendDevilText(0x28, "imp"); }, "[97 28] + text \"imp\""},
      {"[97 2A] devil name", [](S& s) { s.SendDevilText(0x2A, "imp"); }, "[97 2A] + text \"imp\""},
      {"[97 29] devil command", [](S& s) { s.SendDevilPetCommand(0x29); }, "[97 29]"},
      {"[97 2B] devil food", [](S& s) { s.SendDevilItem(0x2B, 46012, 1, 3); }, "[97 2B] + uint16 46012 + uint16 3 + uint8 1"},
      {"[97 2C]", [](S& s) { s.SendFamily97(0x2C, "x", 1, 2); }, "[97 2C]"},
      {"[97 2D] ends with the target bytes", [](S& s) { s.SendFamily97(0x2D, Hex("AA e2 00 00 01"), 3, 9); },
       "[97 2D AA E2 00 00 01 03 09]"},
      {"[97 2E]", [](S& s) { s.SendFamily97(0x2E, "x", 1, 2); }, "[97 2E]"},
      {"[97] sub 2F: nothing", [](S& s) { s.SendFamily97(0x2F, "x", 1, 2); }, ""},
  });
}

TEST(RequestBytes, Family98) {
  RunRequestCases({
      {"[98 05] drops the payload", [](S& s) { s.SendFamily98(5, "abc"); }, "[98 05]"},
      {"[98 16] closing a table game", [](S& s) { s.SendFamily98(22, Hex("05 00")); }, "[98 16 05 00]"},
      {"[98 02] payload", [](S& s) { s.SendFamily98(2, "abc"); }, "[98 02] + text \"abc\""},
      {"[98 0D] refused sub", [](S& s) { s.SendFamily98(13, "abc"); }, ""},
      {"[98 01] lantern subject padded to 8 bytes", [](S& s) { s.SendSkyLantern(5001, 2, "abc"); },
       "[98 01] + uint32 5001 + uint16 2 + text \"abc     \""},
      {"[98 01] subject of 8 bytes unchanged", [](S& s) { s.SendSkyLantern(5001, 2, "abcdefgh"); },
       "[98 01] + uint32 5001 + uint16 2 + text \"abcdefgh\""},
      {"[98 01] subject longer than 8 bytes: nothing", [](S& s) { s.SendSkyLantern(5001, 2, "abcdefghi"); }, ""},
      {"[98 01] negative player: nothing", [](S& s) { s.SendSkyLantern(-1, 2, "abc"); }, ""},
      {"[98 0D] castration", [](S& s) { s.SendSelfCastration("PW", "CODE"); }, "[98 0D] + str8 \"PW\" + str8 \"CODE\""},
      {"[98 29] value", [](S& s) { s.SendFamily98Value(0x29, 7, "ignored"); }, "[98 29 03 07]"},
      {"[98 2B] value and text", [](S& s) { s.SendFamily98Value(0x2B, 4, "t"); }, "[98 2B 03 04] + text \"t\""},
      {"[98 35] value and text", [](S& s) { s.SendFamily98Value(0x35, 4, ""); }, "[98 35 03 04]"},
      {"[98 2A] other sub: nothing", [](S& s) { s.SendFamily98Value(0x2A, 4, "t"); }, ""},
      {"[98 3C] chess", [](S& s) { s.SendChessRequest3C(Hex("05 01")); }, "[98 3C 05 01]"},
      {"[98 3D] chess", [](S& s) { s.SendChessRequest3D(Hex("05")); }, "[98 3D 05]"},
      {"[98 3E] chess", [](S& s) { s.SendChessRequest3E(Hex("05")); }, "[98 3E 05]"},
      {"[98 3F] chess", [](S& s) { s.SendChessRequest3F(Hex("05")); }, "[98 3F 05]"},
      {"[98 41] chess", [](S& s) { s.SendChessRequest41(Hex("05")); }, "[98 41 05]"},
      {"[98 42] chess", [](S& s) { s.SendChessRequest42(Hex("05 02")); }, "[98 42 05 02]"},
      {"[98 96] shortcut action", [](S& s) { s.SendShortcutAction96(Hex("01 00 04")); }, "[98 96 01 00 04]"},
      {"[98 AA] quick study", [](S& s) { s.SendQuickStudyStart(); }, "[98 AA]"},
      {"[98 B0] child action", [](S& s) { s.SendChildAction(Hex("01 00 02")); }, "[98 B0 01 00 02]"},
      {"[98 A3] caught count masked with the check byte", [](S& s) { s.SendCatchManResult(17); },
       "[98 A3] + chk + masked 17"},
      {"[98 A3] count beyond 16 bits: nothing", [](S& s) { s.SendCatchManResult(70000); }, ""},
      {"[98 50] Go stone", [](S& s) { s.SendGoStone(5, 1, 2, 3, 4); }, "[98 50 05 01 02 03 04]"},
      {"[98 51] Go pass", [](S& s) { s.SendGoPass(5, 2); }, "[98 51 05 02]"},
      {"[98 52] Go time-out", [](S& s) { s.SendGoTimeOut(5, 1); }, "[98 52 05 01 04 00]"},
      {"[98 53] Go answer", [](S& s) { s.SendGoAnswer(5, 2); }, "[98 53 05 02]"},
      {"[98 70] five-in-a-row answer", [](S& s) { s.SendGoBangAnswer(5, 1); }, "[98 70 05 01]"},
      {"[98 6F] five-in-a-row time-out", [](S& s) { s.SendGoBangTimeOut(5, 2); }, "[98 6F 05 02 03 00]"},
      {"[98 6E] five-in-a-row stone", [](S& s) { s.SendGoBangStone(5, 2, 1, 7, 8); }, "[98 6E 05 02 01 07 08]"},
      {"[98 71] five in a row", [](S& s) { s.SendGoBangFive(5, 2, 1, 7, 8, 3); }, "[98 71 05 02 01 07 08 03]"},
  });
}

TEST(RequestBytes, Family99) {
  auto pending = [](uint8_t slot) { return [slot](SenderWorld&) { Role->FamilyValue = slot; }; };
  auto slotIs = [](uint8_t slot) { return [slot](SenderWorld&) { EXPECT_EQ(Role->FamilyValue, slot); }; };
  RunRequestCases({
      {"[99] payload", [](S& s) { s.SendFamily99(Hex("2A 01 00 00 00")); }, "[99 2A 01 00 00 00]"},
      {"[99 06] look-up", [](S& s) { s.SendMentorLookup(5001); }, "[99 06] + uint32 5001"},
      {"[99 07] apprentice request", [](S& s) { s.SendApprenticeRequest(5001); }, "[99 07] + uint32 5001"},
      {"[99 08] take apprentice", [](S& s) { s.SendTakeApprentice(5001); }, "[99 08] + uint32 5001"},
      {"[99 09] expel apprentice", [](S& s) { s.SendExpelApprentice(5001); }, "[99 09] + uint32 5001"},
      {"[99 09] negative apprentice refused", [](S& s) { s.SendExpelApprentice(-9); }, ""},
      {"[99 0A] warning", [](S& s) { s.SendWarningLetter("bob"); }, "[99 0A] + text \"bob\""},
      {"[99 0B] cancel warning", [](S& s) { s.SendCancelWarning("bob"); }, "[99 0B] + text \"bob\""},
      {"[99 0C] teaching list", [](S& s) { s.SendTeachingList(Hex("10 27 05 00")); }, "[99 0C 10 27 05 00]"},
      {"[99 0D] teaching intro", [](S& s) { s.SendTeachingIntro("intro"); }, "[99 0D] + text \"intro\""},
      {"[99 0E] learning conditions", [](S& s) { s.SendLearnConditions(Hex("1A 10 27 00 00")); }, "[99 0E 1A 10 27 00 00]"},
      {"[99 0F] become master", [](S& s) { s.SendBecomeMaster(); }, "[99 0F]"},
      {"[99 10] mentor answer", [](S& s) { s.SendMentorAnswer(Hex("89 13 00 00 01")); }, "[99 10 89 13 00 00 01]"},
      {"[99 11] offer answer", [](S& s) { s.SendTeachingOfferAnswer(Hex("89 13 00 00 02")); }, "[99 11 89 13 00 00 02]"},
      {"[99 13] leave the mentor", [](S& s) { s.SendLeaveMentor("PW", "CODE"); }, "[99 13] + str8 \"PW\" + str8 \"CODE\""},
      {"[99 14] mentor query", [](S& s) { s.SendMentorQuery(Hex("88 13 00 00")); }, "[99 14 88 13 00 00]"},
      {"[99 1E] no pending place: value and the used item's quality", [](S&) { RequestFamily99Value(0x1E, 4); },
       "[99 1E 04 09]", [](SenderWorld&) { CommandPanelState->UsedItemQuality = 9; }},
      {"[99 1F] no pending place", [](S&) { RequestFamily99Value(0x1F, 4); }, "[99 1F 00]"},
      {"[99 20] no pending place", [](S&) { RequestFamily99Value(0x20, 4); }, "[99 20 00]"},
      {"[99 21] no pending place", [](S&) { RequestFamily99Value(0x21, 4); }, "[99 21 00]"},
      {"[99 22] no pending place", [](S&) { RequestFamily99Value(0x22, 2); }, "[99 22 02]"},
      {"[99 2B] no pending place: exactly two bytes", [](S&) { RequestFamily99Value(0x2B, 4); }, "[99 2B]"},
      {"[99 21] pending place 3 sent and cleared", [](S&) { RequestFamily99Value(0x21, 4); }, "[99 21 03]",
       pending(3), slotIs(0)},
      {"[99 22] pending place 2 whatever the value", [](S&) { RequestFamily99Value(0x22, 1); }, "[99 22 00 02]",
       pending(2), slotIs(2)},
      {"[99 1E] pending place: nothing, place kept", [](S&) { RequestFamily99Value(0x1E, 4); }, "", pending(2),
       slotIs(2)},
      {"[99 24] rent strong box", [](S& s) { s.SendStrongBoxRent("CODE"); }, "[99 24] + str8 \"CODE\""},
      {"[99 25] porter store", [](S& s) { s.SendPorterStore(Hex("41 9C 00 00 03 32 00")); }, "[99 25 41 9C 00 00 03 32 00]"},
      {"[99 26] strong box withdraw", [](S& s) { s.SendStrongBoxWithdraw(Hex("02 41 42 01 00 02 00 03 01")); },
       "[99 26 02 41 42 01 00 02 00 03 01]"},
      {"[99 27] storage", [](S& s) { s.SendStoragePut(40001, 2, 0); }, "[99 27] + uint16 40001 + uint16 2 + uint8 0"},
      {"[99 28] renew", [](S& s) { s.SendStrongBoxRenew(Hex("01")); }, "[99 28 01]"},
      {"[99 2C] cancel strong box", [](S& s) { s.SendStrongBoxCancel("CODE"); }, "[99 2C] + str8 \"CODE\""},
  });
}

// The housing family: each builder with its own leading bytes.
TEST(RequestBytes, Family9EHousingAndPorter) {
  const std::string p = "\x05\x06";
  RunRequestCases({
      {"[9E 01]", [p](S& s) { s.SendBuyPlot(p); }, "[9E 01 05 06]"},
      {"[9E 02]", [p](S& s) { s.SendBuildHouse(p); }, "[9E 02 05 06]"},
      {"[9E 03]", [](S& s) { s.SendSellHouse(); }, "[9E 03]"},
      {"[9E 04]", [](S& s) { s.SendHouseAuthoriseName("bob"); }, "[9E 04] + text \"bob\""},
      {"[9E 05]", [](S& s) { s.SendHouseRevokeName("bob"); }, "[9E 05] + text \"bob\""},
      {"[9E 06]", [](S& s) { s.SendHouseRevokeAll(); }, "[9E 06]"},
      {"[9E 07]", [](S& s) { s.SendHouseAuthorisationList(); }, "[9E 07]"},
      {"[9E 08 01]", [](S& s) { s.SendHouseAuthoriseOrganisation(); }, "[9E 08 01]"},
      {"[9E 08 02]", [](S& s) { s.SendHouseRevokeOrganisation(); }, "[9E 08 02]"},
      {"[9E 09 00] cleared sign line", [](S& s) { s.SendHouseName(Hex("00")); }, "[9E 09 00]"},
      {"[9E 0A]", [p](S& s) { s.SendHouseAttribute0A(p); }, "[9E 0A 05 06]"},
      {"[9E 0B]", [p](S& s) { s.SendHouseOffer(p); }, "[9E 0B 05 06]"},
      {"[9E 0C]", [p](S& s) { s.SendHouseOfferAnswer(p); }, "[9E 0C 05 06]"},
      {"[9E 0D]", [](S& s) { s.SendPayLoan(); }, "[9E 0D]"},
      {"[9E 0F]", [p](S& s) { s.SendPayHouseTax(p); }, "[9E 0F 05 06]"},
      {"[9E 10]", [](S& s) { s.SendFurnishing10(); }, "[9E 10]"},
      {"[9E 11]", [p](S& s) { s.SendPurchaseStallEntry(p); }, "[9E 11 05 06]"},
      {"[9E 12]", [p](S& s) { s.SendPurchaseStallCancel(p); }, "[9E 12 05 06]"},
      {"[9E 13]", [p](S& s) { s.SendPurchaseStallSell(p); }, "[9E 13 05 06]"},
      {"[9E 14]", [](S& s) { s.SendFurnishing14(); }, "[9E 14]"},
      {"[9E 15]", [p](S& s) { s.SendVendingStallPut(p); }, "[9E 15 05 06]"},
      {"[9E 16]", [p](S& s) { s.SendVendingStallCancel(p); }, "[9E 16 05 06]"},
      {"[9E 17]", [p](S& s) { s.SendVendingStallOrder(p); }, "[9E 17 05 06]"},
      {"[9E 18]", [](S& s) { s.SendHomeCommand(); }, "[9E 18]"},
      {"[9E 19]", [p](S& s) { s.SendSellPlot(p); }, "[9E 19 05 06]"},
      {"[9E 1A]", [p](S& s) { s.SendSellPlotToPlayer(p); }, "[9E 1A 05 06]"},
      {"[9E 1B]", [p](S& s) { s.SendPlotOfferAnswer(p); }, "[9E 1B 05 06]"},
      {"[9E 1C]", [](S& s) { s.SendCloseVendingStall(); }, "[9E 1C]"},
      {"[9E 1D]", [](S& s) { s.SendClosePurchaseStall(); }, "[9E 1D]"},
      {"[9E 1E]", [p](S& s) { s.SendPayTax(p); }, "[9E 1E 05 06]"},
      {"[9E 1F]", [p](S& s) { s.SendGameBoardUsePrice(p); }, "[9E 1F 05 06]"},
      {"[9E 20]", [p](S& s) { s.SendRestFurnishingUsePrice(p); }, "[9E 20 05 06]"},
      {"[9E 21]", [](S& s) { s.SendFurnishing21(); }, "[9E 21]"},
      {"[9E 22]", [](S& s) { s.SendFurnishing22(); }, "[9E 22]"},
      {"[9E 23]", [](S& s) { s.SendFurnishingRest(); }, "[9E 23]"},
      {"[9E 24]", [](S& s) { s.SendFurnishing24(); }, "[9E 24]"},
      {"[9E 25]", [](S& s) { s.SendCommand9E25(); }, "[9E 25]"},
      {"[9E 26] then the porter notice", [](S&) { RequestHirePorter(); }, "[9E 26]", nullptr,
       [](SenderWorld&) {
         ASSERT_EQ(NoteLog->SystemMessages.size(), 1u);
         EXPECT_EQ(NoteLog->SystemMessages[0].Text, "脚夫功能已取消");
       }},
      {"[9E 27] missing item", [](S& s) { s.SendPorterMissingItem(4); }, "[9E 27 04]"},
      {"[9E 28]", [](S& s) { s.SendExpress28(); }, "[9E 28]"},
      {"[9E 29]", [p](S& s) { s.SendPracticeStart(p); }, "[9E 29 05 06]"},
      {"[9E 2A]", [](S& s) { s.SendExpress2A(); }, "[9E 2A]"},
      {"[9E 2B 02] grant to x", [](S& s) { s.SendPracticeGrant(2, "x"); }, "[9E 2B 02 78]"},
      {"[9E 2B 01] grant", [](S& s) { s.SendPracticeGrant(1, "bob"); }, "[9E 2B 01] + text \"bob\""},
      {"[9E 2B] other kind: nothing", [](S& s) { s.SendPracticeGrant(3, "bob"); }, ""},
      {"[9E 2C]", [](S& s) { s.SendExpress2C(); }, "[9E 2C]"},
      {"[9E 2D]", [](S& s) { s.SendListChoice2D("line"); }, "[9E 2D] + text \"line\""},
      {"[9E 2E]", [p](S& s) { s.SendPracticeFor(p); }, "[9E 2E 05 06]"},
      {"[9E 2F]", [](S& s) { s.SendExpress2F(); }, "[9E 2F]"},
      {"[9E 30]", [](S& s) { s.SendWorkTick(Hex("03")); }, "[9E 30 03]"},
      {"[9E 31]", [](S& s) { s.SendSkillPractice(Hex("03 01")); }, "[9E 31 03 01]"},
      {"[9E 32]", [](S& s) { s.SendOwlGet(); }, "[9E 32]"},
  });
}

TEST(RequestBytes, Family9EServantsSiegesAnd9D) {
  const std::string p = "\x05\x06";
  RunRequestCases({
      {"[9E 33] owl", [](S& s) { s.SendOwlCommand(4); }, "[9E 33 04]"},
      {"[9E 34]", [](S& s) { s.SendCommand9E34(); }, "[9E 34]"},
      {"[9E 35]", [](S& s) { s.SendServantDismiss(); }, "[9E 35]"},
      {"[9E 36] talk choice", [](S& s) { s.SendNpcTalkChoice(255); }, "[9E 36 FF]"},
      {"[9E 36] entry 256: nothing", [](S& s) { s.SendNpcTalkChoice(256); }, ""},
      {"[9E 37] book boy", [](S& s) { s.SendSkillCreation(1); }, "[9E 37 01]"},
      {"[9E 38]", [](S& s) { s.SendMeridianRelax(); }, "[9E 38]"},
      {"[9E 39]", [](S& s) { s.SendCraftAid(); }, "[9E 39]"},
      {"[9E 3A]", [](S& s) { s.SendSectMergeInvite(Hex("89 13 00 00")); }, "[9E 3A 89 13 00 00]"},
      {"[9E 3B]", [](S& s) { s.SendSectMergeAnswer(Hex("01")); }, "[9E 3B 01]"},
      {"[9E 3C]", [](S& s) { s.SendFactionAnswer3C(Hex("02")); }, "[9E 3C 02]"},
      {"[9E 3D]", [](S& s) { s.SendSectSupportReached(); }, "[9E 3D]"},
      {"[9E 3E]", [](S& s) { s.SendWishText("\x03wish"); }, "[9E 3E 03] + text \"wish\""},
      {"[9E 3F]", [](S& s) { s.SendWishLantern(Hex("03")); }, "[9E 3F 03]"},
      {"[9E 40]", [](S& s) { s.Send9E40(); }, "[9E 40]"},
      {"[9E 41]", [p](S& s) { s.SendJewelBoxPut(p); }, "[9E 41 05 06]"},
      {"[9E 42]", [p](S& s) { s.SendJewelBoxTake(p); }, "[9E 42 05 06]"},
      {"[9E 43]", [p](S& s) { s.SendSeaZoneEquipment(p); }, "[9E 43 05 06]"},
      {"[9E 44]", [p](S& s) { s.SendBoatCommand44(p); }, "[9E 44 05 06]"},
      {"[9E 45]", [p](S& s) { s.SendBoat45(p); }, "[9E 45 05 06]"},
      {"[9E 46] siege entry", [](S&) { RequestSiegeJoin(0x46, "x"); }, "[9E 46]"},
      {"[9E 46] blocked: nothing, one notice", [](S&) { RequestSiegeJoin(0x46, "x"); }, "",
       [](SenderWorld&) { CommandPanelState->HqEntryBlock = true; },
       [](SenderWorld&) {
         ASSERT_EQ(NoteLog->SystemMessages.size(), 1u);
         EXPECT_EQ(NoteLog->SystemMessages[0].Text, "不是总坛组织人员或开战时间无法进入");
       }},
      {"[9E 47] side 2", [](S& s) { s.SendSiegeJoin(0x47, Hex("02")); }, "[9E 47 02]"},
      {"[9E 48] other sub: nothing", [](S& s) { s.SendSiegeJoin(0x48, Hex("02")); }, ""},
      {"[9E 48] explosive boat", [](S& s) { s.SendCommand9E48(); }, "[9E 48]"},
      {"[9E 49]", [](S& s) { s.SendListChoice49("line"); }, "[9E 49] + text \"line\""},
      {"[9E 4A]", [](S& s) { s.SendShortcutAction4A(Hex("01 01")); }, "[9E 4A 01 01]"},
      {"[9E 4B]", [](S& s) { s.SendListChoice4B(Hex("01 0A 00")); }, "[9E 4B 01 0A 00]"},
      {"[9E 4D]", [](S& s) { s.SendCrystalStart(); }, "[9E 4D]"},
      {"[9E 4E]", [p](S& s) { s.SendCrystalRefine(p); }, "[9E 4E 05 06]"},
      {"[9E 4F]", [p](S& s) { s.SendListChoice4F(p); }, "[9E 4F 05 06]"},
      {"[9E 50]", [p](S& s) { s.SendShortcutAction50(p); }, "[9E 50 05 06]"},
      {"[9E 51]", [p](S& s) { s.SendListChoice51(p); }, "[9E 51 05 06]"},
      {"[9E 52]", [p](S& s) { s.SendCommand9E52(p); }, "[9E 52 05 06]"},
      {"[9E 53]", [p](S& s) { s.SendManualCompose(p); }, "[9E 53 05 06]"},
      {"[9E 54]", [p](S& s) { s.SendListChoice54(p); }, "[9E 54 05 06]"},
      {"[9E 55]", [](S& s) { s.SendEffectChoice55(Hex("07")); }, "[9E 55 07]"},
      {"[9E 56] family sender", [p](S& s) { s.SendFamily9E(0x56, p); }, "[9E 56 05 06]"},
      {"[9E 57] family sender", [p](S& s) { s.SendFamily9E(0x57, p); }, "[9E 57 05 06]"},
      {"[9E 58]", [](S& s) { s.SendWorkStep58(Hex("2E")); }, "[9E 58 2E]"},
      {"[9E 59]", [p](S& s) { s.SendBookPractice(p); }, "[9E 59 05 06]"},
      {"[9D 01] arrange", [](S& s) { s.SendHomeArrange(1); }, "[9D 01]"},
      {"[9D] arrange kind 2: nothing", [](S& s) { s.SendHomeArrange(2); }, ""},
      {"[9D 02] layout", [](S& s) { s.SendHomeLayout(2, Hex("01 02 03")); }, "[9D 02 01 02 03]"},
      {"[9D 03] arrangement ends", [](S& s) { s.SendHomeArrangeEnd(3); }, "[9D 03]"},
      {"[9D 05] furnishing click", [](S& s) { s.SendFamily9D(5, 3); }, "[9D 05 03]"},
      {"[9D 06] storage opened", [](S& s) { s.SendFamily9D(6, 2); }, "[9D 06 02]"},
      {"[9D 07] item into storage 3", [](S& s) { s.SendHomeStorageItem(7, 3, 40001, 2, 0); }, "[9D 07 03 41 9C 02 00 00]"},
      {"[9D 08] item out", [](S& s) { s.SendHomeStorageItem(8, 3, 40001, 1, 2); }, "[9D 08 03 41 9C 01 00 02]"},
      {"[9D 0E] storage closed", [](S& s) { s.SendHomeStorageClose(0x0E, 3); }, "[9D 0E 03]"},
      {"[9D 09 .. 01] authorise organisation", [](S& s) { s.SendFurnishingAuthoriseOrganisation(Hex("09 04 01")); },
       "[9D 09 04 01]"},
      {"[9D 09 .. 02] revoke organisation", [](S& s) { s.SendFurnishingRevokeOrganisation(Hex("09 04 02")); },
       "[9D 09 04 02]"},
      {"[9D 0A] list", [](S& s) { s.SendFurnishingAuthorisationList(Hex("0A 04")); }, "[9D 0A 04]"},
      {"[9D 0B] names", [](S& s) { s.SendFurnishingAuthoriseNames(Hex("0B 04 01 61 00")); }, "[9D 0B 04 01 61 00]"},
      {"[9D 0C] names", [](S& s) { s.SendFurnishingRevokeNames(Hex("0C 04 01 61")); }, "[9D 0C 04 01 61]"},
      {"[9D 0D] all", [](S& s) { s.SendFurnishingRevokeAll(Hex("0D 04")); }, "[9D 0D 04]"},
  });
}

TEST(RequestBytes, Families9FA0A2) {
  const std::string p = "\x05\x06";
  RunRequestCases({
      {"[9F] shark", [](S& s) { s.SendFamily9F(Hex("08")); }, "[9F 08]"},
      {"[9F 01] horse name", [](S& s) { s.SendHorseRename("dobbin"); }, "[9F 01] + text \"dobbin\""},
      {"[9F 02] mount", [](S& s) { s.SendRideHorse(1); }, "[9F 02 01]"},
      {"[9F 02] dismount", [](S& s) { s.SendDismount(); }, "[9F 02 02]"},
      {"[9F 03]", [](S& s) { s.SendHorseTake(); }, "[9F 03]"},
      {"[9F 04]", [](S& s) { s.SendHorseStable(); }, "[9F 04]"},
      {"[9F 05]", [](S& s) { s.SendHorseRelease(); }, "[9F 05]"},
      {"[9F 06]", [](S& s) { s.SendHorseChoose(1); }, "[9F 06 01]"},
      {"[9F 07] horse path", [](S& s) { s.SendHorsePath(1000, 800, 1040, 820); },
       "[9F 07] + uint16 1000 + uint16 800 + uint16 1040 + uint16 820"},
      {"[A0 32] sub 50", [](S& s) { s.SendFamilyA0(50, "p"); }, "[A0 32] + text \"p\""},
      {"[A0] sub 51: nothing", [](S& s) { s.SendFamilyA0(51, "p"); }, ""},
      {"[A0 01]", [p](S& s) { s.SendChoiceA001(p); }, "[A0 01 05 06]"},
      {"[A0 02] radar apply", [](S& s) { s.SendRadarAction(0x1234, 1); }, "[A0 02] + uint16 4660 + uint8 1"},
      {"[A0 02] radar cancel", [](S& s) { s.SendRadarAction(7, 2); }, "[A0 02 07 00 02]"},
      {"[A0 02] zone too large: nothing", [](S& s) { s.SendRadarAction(70000, 1); }, ""},
      {"[A0 03] permit worker", [](S& s) { s.SendPermitWorker(9, -2); }, "[A0 03] + uint16 9 + int32 -2"},
      {"[A0 03] zone too large: nothing", [](S& s) { s.SendPermitWorker(-1, 5000); }, ""},
      {"[A0 04] work step, sub 0", [](S& s) { s.SendWorkStep(1, 2, 3, 4, 5, 6, 0); },
       "[A0 04] + seq + uint8 1 + uint8 2 + uint16 3 + uint16 4 + uint16 5 + uint8 6 + chk"},
      {"[A0 20] work step, sub 20", [](S& s) { s.SendWorkStep(1, 2, 3, 4, 5, 6, 0x20); },
       "[A0 20] + seq + uint8 1 + uint8 2 + uint16 3 + uint16 4 + uint16 5 + uint8 6 + chk"},
      {"[A0 06]", [p](S& s) { s.SendWorkA006(p); }, "[A0 06 05 06]"},
      {"[A0 07]", [p](S& s) { s.SendWorldObjectWork(p); }, "[A0 07 05 06]"},
      {"[A0 08]", [p](S& s) { s.SendChoiceA008(p); }, "[A0 08 05 06]"},
      {"[A0 0B] repair target", [](S& s) { s.SendRepairTarget(10004, 45233, 7, 100); },
       "[A0 0B] + uint32 10004 + uint16 45233 + uint16 7 + uint8 100"},
      {"[A0 0C]", [p](S& s) { s.SendRepairItem(p); }, "[A0 0C 05 06]"},
      {"[A0 0D]", [p](S& s) { s.SendRepairA00D(p); }, "[A0 0D 05 06]"},
      {"[A0 0E]", [p](S& s) { s.SendRepairNeedItems(p); }, "[A0 0E 05 06]"},
      {"[A0 0F]", [p](S& s) { s.SendRepairGiven(p); }, "[A0 0F 05 06]"},
      {"[A0 10]", [p](S& s) { s.SendRepairMoney(p); }, "[A0 10 05 06]"},
      {"[A0 11]", [p](S& s) { s.SendRepairState(p); }, "[A0 11 05 06]"},
      {"[A0 1C] composed, never queued", [](S& s) { s.SendWorkCursor1C(); }, ""},
      {"[A0 1D] gold stove", [](S& s) { s.SendGoldStoveCompose(12); }, "[A0 1D] + uint16 12"},
      {"[A0 1E]", [](S& s) { s.SendGoldStoveTick(); }, "[A0 1E]"},
      {"[A0 1F]", [](S& s) { s.SendGoldStoveStop(); }, "[A0 1F]"},
      {"[A2] word exchange", [](S& s) { s.SendFamilyA2(7); }, "[A2 07]"},
      {"[A2 01]", [](S& s) { s.SendColorBallClaim(); }, "[A2 01]"},
      {"[A2 02]", [p](S& s) { s.SendGiftExchange(p); }, "[A2 02 05 06]"},
      {"[A2 03] word 22", [](S& s) { s.SendChooseWord(22); }, "[A2 03 16]"},
      {"[A2 05] refuse", [](S& s) { s.SendBallCardAnswer(0, 5); }, "[A2 05 05 00 00 00 02]"},
      {"[A2 05] accept", [](S& s) { s.SendBallCardAnswer(1, 5); }, "[A2 05 05 00 00 00 01]"},
      {"[A2 05] other answer: no closing byte", [](S& s) { s.SendBallCardAnswer(2, 5); }, "[A2 05 05 00 00 00]"},
      {"[A2 06]", [p](S& s) { s.SendWordList(p); }, "[A2 06 05 06]"},
      {"[A2 0B] money", [](S& s) { s.SendWordMoney(100); }, "[A2 0B] + uint32 100"},
      {"[A2 15]", [](S& s) { s.SendLotto15(std::string(6, '\x01')); }, "[A2 15 01 01 01 01 01 01]"},
      {"[A2 17]", [p](S& s) { s.SendLotto17(p); }, "[A2 17 05 06]"},
      {"[A2 18]", [p](S& s) { s.SendLotto18(p); }, "[A2 18 05 06]"},
      {"[A2 19]", [p](S& s) { s.SendLotto19(p); }, "[A2 19 05 06]"},
      {"[A2 16] groups", [](S& s) { s.SendLottoGroups(3); }, "[A2 16] + uint16 3"},
      {"[A2 1A] page", [](S& s) { s.SendLottoPage(1, 2); }, "[A2 1A] + uint16 1 + uint16 2"},
      {"[A2 1B] issue", [](S& s) { s.SendNumberLotteryBuy(77); }, "[A2 1B] + uint16 77"},
  });
}

TEST(RequestBytes, FamilySendersAndRaw) {
  auto twoEffects = [](SenderWorld&) {
    SceneCtrl->AddEffect(nullptr)->EffType = 19;
    SceneCtrl->AddEffect(nullptr)->EffType = 25;
    SceneCtrl->EffectRunning = 1;
  };
  RunRequestCases({
      {"[9A] NPC 300", [](S& s) { s.SendNpcNumber(300); }, "[9A 2C 01 00 00]"},
      {"[9B 14] family sender", [](S& s) { s.SendFamily9B(0x14, "x"); }, "[9B 14] + text \"x\""},
      {"[9C 46] sub 70, then the front effect is removed", [](S&) { RequestFamily9C(70, "p"); }, "[9C 46] + text \"p\"",
       twoEffects,
       [](SenderWorld&) {
         ASSERT_EQ(SceneCtrl->EffectCount, 1);
         EXPECT_EQ(SceneCtrl->Effects[0]->EffType, 25);
         EXPECT_EQ(SceneCtrl->EffectRunning, 0);
       }},
      {"[9C] sub 71: nothing, effect kept", [](S&) { RequestFamily9C(71, "p"); }, "", twoEffects,
       [](SenderWorld&) { EXPECT_EQ(SceneCtrl->EffectCount, 2); }},
      {"[A1 28] sub 40", [](S& s) { s.SendFamilyA1(40, "p"); }, "[A1 28] + text \"p\""},
      {"[A1] sub 41: nothing", [](S& s) { s.SendFamilyA1(41, "p"); }, ""},
      {"[A3 14] sub 20", [](S& s) { s.SendFamilyA3(20, Hex("01 07")); }, "[A3 14 01 07]"},
      {"[A3] sub 21: nothing", [](S& s) { s.SendFamilyA3(21, Hex("01 07")); }, ""},
      {"[A4 00] every sub, also 0", [](S& s) { s.SendFamilyA4(0, ""); }, "[A4 00]"},
      {"[A5 01] conversion", [](S& s) { s.SendFamilyA5(1, ""); }, "[A5 01]"},
      {"[A6 00] every sub, also 0", [](S& s) { s.SendFamilyA6(0, Hex("09")); }, "[A6 00 09]"},
      {"[C7 03] mail text", [](S& s) { s.SendMailText("m"); }, "[C7 03] + text \"m\""},
      {"[C7 04] service chat", [](S& s) { s.SendCustomerServiceChat("q"); }, "[C7 04] + text \"q\""},
      {"raw message unchanged", [](S& s) { s.SendRaw(Hex("31 72 01 00 02 00")); }, "[31 72 01 00 02 00]"},
      {"raw empty message: nothing", [](S& s) { s.SendRaw(""); }, ""},
      {"opcode and text for the battle", [](S& s) { s.SendOpcodeText(0xE1, Hex("05 06")); }, "[E1 05 06]"},
  });
}

}  // namespace
}  // namespace request_test
