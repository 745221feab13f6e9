#pragma once
// The test game server's headquarters sieges, bids and news, and the chat
// commands that open the talk and goods windows of the same feature.
//
// Requests (each recorded in Requests as it came, opcode first):
// - The guard query [94 08] is answered with [181] 9 and the siege days:
//   eight 9-byte entries (a byte, then the date as a double), headquarters
//   1 (破军城) on SiegeDay at 20:00 and 5 (巽风城) the day after at 22:00.
// - The booking [94 0A] + slot code is answered with [181] 12, the code and
//   result 1 (the booking is kept in Booked), or 2 for a code outside 1-10.
// - The bidding list [92 01] + headquarters is answered with [180] 1, the
//   number and the bids kBids; the bid [92 02] + headquarters + price
//   (64-bit) with [180] 2, the number, result 1 (above the highest bid) or
//   0, and the highest bid after it.
// Chat commands (alone on the line, or with their two numbers):
// - "#siegeday" ("#siege" starts the siege battle of testkit/
//   BattleScript.h): [181] 11, the booking window (the candidate date SiegeDay,
//   巽风城 in slot 3, 破军城 in slot 5), then [181] 10 (the join talk).
// - "#ranking": [181] 34, the ranking: the scripted guild (7) first with
//   1200 points, rank 2 empty, the founded organisation (8) third with 300.
// - "#news": [173] 10 and the news record: kWarName declared war on the
//   scripted guild (长风镖局), which asked 青龙会 for help, the war to end
//   on game time kWarEnd; two allies, 白虎堂 and 朱雀门.
// - "#donate": [180] 4, the goods window's four totals (32-bit each: wood
//   120, stone 80, steel 0, charcoal 0).
// - "#encounter E O": [188] 61 E O (two bytes); "#story V S": [169] 46 V S.
//   Numbers outside 0-255, or missing, are a fault of the run.
#include <cstdint>
#include <string>
#include <vector>

namespace testkit {

class TestGameServer;
struct ClientRequest;

class SiegeScript {
 public:
  static constexpr uint8_t kGuardFamily = 0x94, kGuardQuery = 0x08, kBooking = 0x0A;
  static constexpr uint8_t kBidFamily = 0x92, kBidList = 0x01, kBid = 0x02;
  static constexpr uint8_t kNpcQuery = 181, kSiegeDays = 9, kJoinTalk = 10, kBookingWindow = 11, kBookingResult = 12,
                           kRanking = 34;
  static constexpr uint8_t kHeadquartersMessage = 180, kBidListMessage = 1, kBidResult = 2, kGoods = 4;
  static constexpr uint8_t kOrgNews = 173, kNewsList = 10;
  static constexpr uint8_t kLandAndHouse = 188, kNpcTalkOpen = 61;
  static constexpr uint8_t kContest = 169, kStoryTalk = 46;
  static constexpr uint16_t kSiegeDay = 45010;  // 25 March 2023
  static constexpr int32_t kWarEnd = 34560 + 2880 * 2 + 96 * 4 + 8 * 5 + 3;  // 3月5日巳时3刻
  static const char* const kWarName;  // "黑风寨"
  static const char* const kSiegeCommand;      // "#siegeday"
  static const char* const kRankingCommand;    // "#ranking"
  static const char* const kNewsCommand;       // "#news"
  static const char* const kDonateCommand;     // "#donate"
  static const char* const kEncounterCommand;  // "#encounter"
  static const char* const kStoryCommand;      // "#story"

  struct Bid {
    std::string name;
    int64_t price = 0;
  };

  SiegeScript();

  bool Handle(TestGameServer& server, const ClientRequest& request);
  bool Command(TestGameServer& server, const std::string& text);

  // The payloads the script sends.
  static std::string SiegeDaysPayload();
  static std::string BookingPayload();
  static std::string RankingPayload();
  static std::string NewsPayload();
  std::string BidListPayload(uint8_t headquarters) const;

  std::vector<Bid> Bids;
  std::vector<std::string> Requests;
  std::vector<uint8_t> Booked;

 private:
  bool TwoNumbers(TestGameServer& server, const std::string& text, const char* command, uint8_t opcode,
                  uint8_t sub);
};

}  // namespace testkit
