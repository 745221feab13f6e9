#include "testkit/LetterScript.h"

#include <sstream>

#include "net/TPayloadReader.h"
#include "testkit/LittleEndian.h"
#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"

namespace testkit {

namespace letter_script {

constexpr uint8_t kCountsRequest = 0x01, kExchange = 0x02, kKingLetter = 0x03, kTradeAnswer = 0x05, kOffer = 0x06,
                  kConfirm = 0x07, kTrade = 0x08, kLeave = 0x09, kMoney = 0x0B;

std::string Entry(int letter, int count) { return Byte(letter) + Le16(static_cast<uint32_t>(count)); }

}  // namespace letter_script

std::string LetterScript::Counts() {
  using letter_script::Entry;
  std::string entries;
  for (int n = 1; n <= 14; ++n) entries += Entry(n, n == 4 ? 7 : 1);
  return entries + Entry(15, 2) + Entry(18, 1);
}

std::string LetterScript::PartnerOffer() { return letter_script::Entry(3, 2) + letter_script::Entry(16, 1); }

void LetterScript::Send(TestGameServer& server, const std::string& payload) {
  server.SendFrame(kMessage, payload);
  Sent.push_back({kMessage, payload});
}

bool LetterScript::Command(TestGameServer& server, const std::string& text) {
  std::istringstream in(text);
  std::string word, rest;
  in >> word;
  std::getline(in, rest);
  if (word == "#letters") {
    if (rest.find_first_not_of(' ') != std::string::npos) {
      server.Faults.push_back("#letters takes nothing after it");
      return true;
    }
    Send(server, Byte(kCounts) + Counts());
    return true;
  }
  if (word == "#trade") {
    if (rest.find_first_not_of(' ') != std::string::npos) {
      server.Faults.push_back("#trade takes nothing after it");
      return true;
    }
    Send(server, Byte(kTradeAsked) + Le32(kPartner));
    return true;
  }
  if (word != "#card") return false;
  std::istringstream args(rest);
  int card = 0;
  std::string extra;
  if (!(args >> card) || card < 1 || card > 255 || (args >> extra)) {
    server.Faults.push_back("#card takes one card number 1..255");
    return true;
  }
  Send(server, Byte(kCardStored) + Byte(1) + Byte(card));
  return true;
}

bool LetterScript::Handle(TestGameServer& server, const ClientRequest& request) {
  using namespace letter_script;
  const std::string& r = request.request;
  if (request.Opcode() != kFamily || r.size() < 2) return false;
  const TPayloadReader reader(r);
  switch (static_cast<uint8_t>(r[1])) {
    case kCountsRequest:
      ++CountRequests;
      Send(server, Byte(kCounts) + Counts());
      return true;
    case kExchange:
      if (r.size() < 3) return false;
      Exchanges.push_back(r.substr(2));
      Send(server, Byte(kExchangeResult) + Byte(1));
      return true;
    case kKingLetter:
      if (r.size() != 3) return false;
      KingLetters.push_back(reader.Byte(2));
      return true;
    case kTradeAnswer: {
      if (r.size() != 7 || static_cast<uint32_t>(reader.Int32(2)) != kPartner) return false;
      if (reader.Byte(6) != 1) {
        ++Refused;
        return true;
      }
      ++Accepted;
      Send(server, Byte(kPartnerOfferCode) + PartnerOffer());
      Send(server, Byte(kPartnerMoneyCode) + Le32(kPartnerMoney));
      Send(server, Byte(kConfirmed) + Le32(kPartner));
      Send(server, Byte(kPartnerTraded));
      return true;
    }
    case kOffer:
      Offers.push_back(r.substr(2));
      return true;
    case kConfirm:
      ++Confirms;
      return true;
    case kTrade:
      ++Trades;
      Send(server, Byte(kTradeEnded) + Byte(1));
      return true;
    case kLeave:
      ++Leaves;
      return true;
    case kMoney:
      if (r.size() != 6) return false;
      Moneys.push_back(static_cast<uint32_t>(reader.Int32(2)));
      return true;
    default:
      return false;
  }
}

}  // namespace testkit
