#pragma once
// The test game server's lottery letters (message [151] with sub-codes
// 11..22, requests of family 0xA2) and the letter trade with the scripted
// player 10002:
// - the counts request [A2 01] is answered with the counts 11 (Counts:
//   every main letter once, "天" seven times, "刀" twice, "枪" once);
// - "#letters" sends the same counts unasked: no button of the command
//   panel runs the command that asks for them, so the player opens the
//   exchange window with it;
// - "#card N" (typed as world or near chat, N 1..255) stores card N: 12
//   with status 1;
// - the exchange [A2 02 kind entries] is answered with the result 14
//   status 1 and kept in Exchanges; the king-card letter [A2 03 n] is kept
//   in KingLetters;
// - "#trade": 10002 asks for a trade (15). The yes [A2 05 10002 01] is
//   followed by its offer (17: PartnerOffer), its money (22: kPartnerMoney),
//   its confirmation (20) and its trade (18); the no [A2 05 10002 02] is
//   kept as a refusal;
// - the own offer [A2 06 entries], confirmation [A2 07] and money [A2 0B
//   amount] are kept; the own trade [A2 08] ends the trade with 19 status 1;
//   the leave [A2 09] is counted.
// A malformed command (no number, a number outside 1..255, anything after
// "#trade" or "#letters"; "#card" alone is the wedding card's, testkit/WeddingGuestScript.h) is a fault of the run and sends nothing. Every message sent is
// kept in Sent.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "testkit/ListScript.h"

namespace testkit {

class TestGameServer;
struct ClientRequest;

class LetterScript {
 public:
  static constexpr uint8_t kMessage = 151, kFamily = 0xA2;
  static constexpr uint8_t kCounts = 11, kCardStored = 12, kExchangeResult = 14, kTradeAsked = 15,
                           kPartnerOfferCode = 17, kPartnerTraded = 18, kTradeEnded = 19, kConfirmed = 20,
                           kPartnerMoneyCode = 22;
  static constexpr uint32_t kPartner = 10002;
  static constexpr uint32_t kPartnerMoney = 500;

  // The counts entries (letter number, 16-bit count) of message 11.
  static std::string Counts();
  // The partner's offer entries of message 17: two "连" and one "剑".
  static std::string PartnerOffer();

  // "#card N", "#trade"; false for any other text.
  bool Command(TestGameServer& server, const std::string& text);
  // The requests of family 0xA2 above; false for any other.
  bool Handle(TestGameServer& server, const ClientRequest& request);

  std::vector<ListFrame> Sent;          // every message sent, oldest first
  std::vector<std::string> Exchanges;   // the payloads after [A2 02]
  std::vector<uint8_t> KingLetters;     // the letters of [A2 03]
  std::vector<std::string> Offers;      // the entries after [A2 06]
  std::vector<uint32_t> Moneys;         // the amounts of [A2 0B]
  int CountRequests = 0, Accepted = 0, Refused = 0, Confirms = 0, Trades = 0, Leaves = 0;

 private:
  void Send(TestGameServer& server, const std::string& payload);
};

}  // namespace testkit
