#pragma once
// The test game server's item exchange, daily-login reward and card
// market, with their sample files.
//
// - At the world entry (Start), when GiftStateAtEntry is set, the daily
//   gift state: the notice message [93] 04 01 + the gift word (low byte
//   GiftKey, high byte 1 once claimed) + the 16-bit day of the last claim
//   (LastClaimDay, days since 30 December 1899); unclaimed at the start,
//   so the client's daily-login window opens. The demo server leaves the
//   flag off (testkit/DemoServer.h): its world entry opens no window over
//   the map, and "#gift" (testkit/NoticeScript.h) sends the state when the
//   player asks for it.
// - The claim [C1 04 02] (three bytes): answered with [93] 04 02 00
//   ("领取每日奖励成功") and the state again, now claimed on Today; a claim
//   already taken today is answered with [93] 04 02 01. Counted in Claims.
// - The exchange [96 0F] + exchange id (16-bit): printed ("[96 0F] 01 00")
//   and the id kept in Exchanges; no answer.
// - "#cards" (alone on a chat line) sends the card listing [169] 69 +
//   CardOffers(the own id): three 37-byte offers, the second the own
//   character's.
// - The card buy [9B 3D] / [9B 43] + seller id (32-bit) and the withdrawal
//   [9B 3C] / [9B 42] (two bytes): printed and kept in Printed; no answer.
// A request of these sub-codes of another length is a fault of the run and
// gets no answer.
#include <cstdint>
#include <string>
#include <vector>

namespace testkit {

class TestGameServer;
struct ClientRequest;

class ExchangeScript {
 public:
  static constexpr uint8_t kExchangeFamily = 0x96, kExchange = 0x0F;
  static constexpr uint8_t kRewardFamily = 0xC1, kRewardGroup = 0x04, kClaim = 0x02;
  static constexpr uint8_t kCardFamily = 0x9B, kCardBuy = 0x3D, kCardBuySecond = 0x43;
  static constexpr uint8_t kCardWithdraw = 0x3C, kCardWithdrawSecond = 0x42;
  static constexpr uint8_t kNoticeMessage = 93, kDailyGiftCode = 4, kGiftState = 1, kGiftResult = 2;
  static constexpr uint8_t kGiftTaken = 0, kGiftRefused = 1;
  static constexpr uint8_t kContestMessage = 169, kCardOffers = 105;
  static const char* const kCardsCommand;  // "#cards"

  // The sample "dat\Exchange.dat": tab 1 ("丹药") holds the offer
  // kMetOffer (one worn 布衣 1002 for five 止血草 1077, combat experience
  // and worldly experience the demo character has, no points) and
  // kFameOffer (fame 5000, three 木剑 1001 and 50 points for twenty herbs);
  // tab 2 ("道具") holds kSwordOffer (combat experience 20,000,000 and 100
  // points for one 青锋剑 1401).
  static constexpr uint16_t kMetOffer = 1, kFameOffer = 2, kSwordOffer = 3;
  static constexpr uint16_t kCloth = 1002, kHerb = 1077, kWoodenSword = 1001, kGreenSword = 1401;
  static constexpr uint8_t kMetHerbs = 5;
  static std::string ExchangeFile();
  // The sample "dat\DayLoginItem.dat": days 1..kScheduleDays, each with
  // one to three of the sample items (day 1: one 止血草).
  static constexpr int32_t kScheduleDays = 20;
  static std::string DayLoginFile();

  // The card offers: seller, points, days, price, required count and item,
  // extra, key, name and card type. kCheapOffer (seller kCheapSeller
  // "卖卡侠客", 300 points, 30 days, 8000 taels, card type 0, nothing
  // required) is within the demo character's money; the own offer (card
  // type 1) and kDearOffer (seller kDearSeller, 50000 taels and two 止血草)
  // follow.
  static constexpr int32_t kCheapSeller = 20001, kDearSeller = 20002;
  static constexpr int32_t kCheapPrice = 8000, kDearPrice = 50000;
  static constexpr size_t kCheapOffer = 0, kOwnOffer = 1, kDearOffer = 2;
  static constexpr size_t kOfferBytes = 37;
  static std::string CardOffers(uint32_t ownId);

  // Sets Today from the machine's local date.
  ExchangeScript();
  // The daily gift state of the world entry (SendGiftState), when
  // GiftStateAtEntry is set.
  void Start(TestGameServer& server);
  void SendGiftState(TestGameServer& server);
  // The exchange, claim and card requests; false for any other request.
  bool Handle(TestGameServer& server, const ClientRequest& request);
  // "#cards"; false for any other text.
  bool Command(TestGameServer& server, const std::string& text);

  // The daily gift: the key of today's gift, whether it is taken, the day
  // of the last claim and today (days since 30 December 1899).
  bool GiftStateAtEntry = false;
  uint8_t GiftKey = 1;
  bool GiftClaimed = false;
  int32_t LastClaimDay = 0;
  int32_t Today = 0;
  int Claims = 0;
  int CardListings = 0;
  std::vector<uint16_t> Exchanges;   // the exchange ids, one per unit
  std::vector<std::string> Printed;  // the printed lines, oldest first
};

}  // namespace testkit
