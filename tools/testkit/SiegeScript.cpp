#include "testkit/SiegeScript.h"

#include <algorithm>
#include <sstream>

#include "core/ByteCodecs.h"
#include "testkit/LittleEndian.h"
#include "testkit/ServerWire.h"
#include "testkit/SocialLists.h"
#include "testkit/TestGameServer.h"

namespace testkit {

const char* const SiegeScript::kWarName = "黑风寨";
const char* const SiegeScript::kSiegeCommand = "#siegeday";
const char* const SiegeScript::kRankingCommand = "#ranking";
const char* const SiegeScript::kNewsCommand = "#news";
const char* const SiegeScript::kDonateCommand = "#donate";
const char* const SiegeScript::kEncounterCommand = "#encounter";
const char* const SiegeScript::kStoryCommand = "#story";

namespace siege_script {

constexpr uint16_t kFoundedOrg = 8;

// A name field of `width` bytes: a length byte, the name, zeros.
std::string NameField(const std::string& name, size_t width) {
  std::string f = Byte(static_cast<int>(name.size())) + name;
  f.resize(width, '\0');
  return f;
}

std::string Le64(int64_t v) {
  std::string s;
  for (int i = 0; i < 8; ++i) s += static_cast<char>(static_cast<uint64_t>(v) >> (8 * i) & 0xFF);
  return s;
}

}  // namespace siege_script

SiegeScript::SiegeScript() : Bids{{"黑风寨", 50000}, {"青龙会", 42000}} {}

std::string SiegeScript::SiegeDaysPayload() {
  std::string p(1, static_cast<char>(kSiegeDays));
  for (int h = 1; h <= 8; ++h) {
    double date = 0;
    if (h == 1) date = kSiegeDay + 20.0 / 24;
    if (h == 5) date = kSiegeDay + 1 + 22.0 / 24;
    p += Byte(0) + DoubleToBytes(date);
  }
  return p;
}

std::string SiegeScript::BookingPayload() {
  return Byte(kBookingWindow) + Le16(kSiegeDay) + Byte(3) + Byte(5) + Byte(5) + Byte(1);
}

std::string SiegeScript::RankingPayload() {
  return Byte(kRanking) + Le32(kScriptedGuildId) + Le32(1200) + Le32(0) + Le32(0) + Le32(siege_script::kFoundedOrg) +
         Le32(300);
}

std::string SiegeScript::NewsPayload() {
  using namespace siege_script;
  std::string record;
  const char* const allies[] = {"白虎堂", "朱雀门"};
  for (size_t i = 0; i < 30; ++i) record += NameField(i < 2 ? allies[i] : "", 21);
  record += NameField(kWarName, 23) + NameField(ScriptedOwnGuild(0).name, 23) + NameField("青龙会", 23) + Le32(kWarEnd);
  return Byte(kNewsList) + record;
}

std::string SiegeScript::BidListPayload(uint8_t headquarters) const {
  std::string p = Byte(kBidListMessage) + Byte(headquarters);
  for (const Bid& b : Bids) p += Byte(static_cast<int>(b.name.size())) + b.name + siege_script::Le64(b.price);
  return p;
}

bool SiegeScript::Handle(TestGameServer& server, const ClientRequest& request) {
  const std::string& r = request.request;
  if (r.size() < 2) return false;
  const auto family = static_cast<uint8_t>(r[0]);
  const auto sub = static_cast<uint8_t>(r[1]);
  if (family == kGuardFamily && sub == kGuardQuery) {
    Requests.push_back(r);
    server.SendFrame(kNpcQuery, SiegeDaysPayload());
    return true;
  }
  if (family == kGuardFamily && sub == kBooking) {
    Requests.push_back(r);
    if (r.size() < 3) {
      server.Faults.push_back("siege booking without a slot code");
      return true;
    }
    const auto code = static_cast<uint8_t>(r[2]);
    const bool valid = code >= 1 && code <= 10;
    if (valid) Booked.push_back(code);
    server.SendFrame(kNpcQuery, Byte(kBookingResult) + Byte(code) + Byte(valid ? 1 : 2));
    return true;
  }
  if (family == kBidFamily && (sub == kBidList || sub == kBid)) {
    Requests.push_back(r);
    if (r.size() < 3 || (sub == kBid && r.size() < 11)) {
      server.Faults.push_back("bid request cut short");
      return true;
    }
    const auto headquarters = static_cast<uint8_t>(r[2]);
    if (sub == kBidList) {
      server.SendFrame(kHeadquartersMessage, BidListPayload(headquarters));
      return true;
    }
    uint64_t price = 0;
    for (size_t i = 0; i < 8; ++i) price |= static_cast<uint64_t>(static_cast<uint8_t>(r[3 + i])) << (8 * i);
    int64_t highest = 0;
    for (const Bid& b : Bids) highest = std::max(highest, b.price);
    const bool won = static_cast<int64_t>(price) > highest;
    if (won) Bids.insert(Bids.begin(), {"青龙会", static_cast<int64_t>(price)});
    server.SendFrame(kHeadquartersMessage, Byte(kBidResult) + Byte(headquarters) + Byte(won ? 1 : 0) +
                                               siege_script::Le64(won ? static_cast<int64_t>(price) : highest));
    return true;
  }
  return false;
}

bool SiegeScript::TwoNumbers(TestGameServer& server, const std::string& text, const char* command, uint8_t opcode,
                             uint8_t sub) {
  const std::string word = command;
  if (text.compare(0, word.size(), word) != 0 || (text.size() > word.size() && text[word.size()] != ' ')) return false;
  std::istringstream in(text.substr(word.size()));
  int first = -1, second = -1;
  std::string rest;
  if (!(in >> first >> second) || (in >> rest) || first < 0 || first > 255 || second < 0 || second > 255) {
    server.Faults.push_back(word + " needs two numbers 0-255");
    return true;
  }
  server.SendFrame(opcode, Byte(sub) + Byte(first) + Byte(second));
  return true;
}

bool SiegeScript::Command(TestGameServer& server, const std::string& text) {
  if (text == kSiegeCommand) {
    server.SendFrame(kNpcQuery, BookingPayload());
    server.SendFrame(kNpcQuery, Byte(kJoinTalk));
    return true;
  }
  if (text == kRankingCommand) {
    server.SendFrame(kNpcQuery, RankingPayload());
    return true;
  }
  if (text == kNewsCommand) {
    server.SendFrame(kOrgNews, NewsPayload());
    return true;
  }
  if (text == kDonateCommand) {
    server.SendFrame(kHeadquartersMessage, Byte(kGoods) + Le32(120) + Le32(80) + Le32(0) + Le32(0));
    return true;
  }
  return TwoNumbers(server, text, kEncounterCommand, kLandAndHouse, kNpcTalkOpen) ||
         TwoNumbers(server, text, kStoryCommand, kContest, kStoryTalk);
}

}  // namespace testkit
