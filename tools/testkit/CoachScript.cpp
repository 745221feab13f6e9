#include "testkit/CoachScript.h"

#include <cstdio>

#include "net/TPayloadReader.h"
#include "testkit/LittleEndian.h"
#include "testkit/SmallServiceScript.h"
#include "testkit/TestGameServer.h"
#include "world/travel/CartTickets.h"

namespace testkit {

const char* const CoachScript::kCoachCommand = "#coach";
const char* const CoachScript::kBoardCommand = "#board";

namespace coach_script {

constexpr size_t kGetOffBytes = 6;  // family, sub-code, cart id, station, seat
// Family, sub-code, cart id, station, ticket item, value and key; a pass
// adds the destination byte, a team boarding four bytes per player.
constexpr size_t kBoardingBytes = 10;
constexpr size_t kPlayerIdBytes = 4;
constexpr uint8_t kTicketPurchase = 0x05;
constexpr size_t kPurchaseBytes = 6;  // family, sub-code, line, from stop, to stop, kind code
constexpr uint8_t kTicketResult = 11, kTicketBought = 1, kTicketFailed = 2;
constexpr uint8_t kCoupleMessage = 190, kItemAdded = 51, kTicketKey = 1;

std::string Head(uint8_t sub) { return Byte(sub) + Le16(CoachScript::kDemoCart); }

std::string Passenger(const TestGameServer& server, uint8_t seat) { return Le32(server.CharacterId) + Byte(seat); }

}  // namespace coach_script

void CoachScript::Send(TestGameServer& server, const std::string& payload) {
  Sent.push_back(payload);
  server.SendFrame(kCartMessage, payload);
}

bool CoachScript::Handle(TestGameServer& server, const ClientRequest& request) {
  using namespace coach_script;
  const std::string& r = request.request;
  if (HandleBoarding(server, r)) return true;
  if (BuyTicket(server, r)) return true;
  if (r.size() < 2 || static_cast<uint8_t>(r[0]) != kRideFamily || static_cast<uint8_t>(r[1]) != kGetOff) return false;
  Printed.push_back(SmallServiceScript::PrintedLine(r, 2));
  std::printf("%s\n", Printed.back().c_str());
  std::fflush(stdout);
  if (r.size() != kGetOffBytes) {
    server.Faults.push_back("get-off request of " + std::to_string(r.size()) + " bytes");
    return true;
  }
  ++GetOffs;
  const TPayloadReader reader(r);
  Send(server, Byte(kCartArrives) + Le16(reader.Word(2)) + Byte(reader.Byte(4)) +
                                     Passenger(server, reader.Byte(5)));
  return true;
}

bool CoachScript::HandleBoarding(TestGameServer& server, const std::string& r) {
  using namespace coach_script;
  if (r.size() < 2 || static_cast<uint8_t>(r[0]) != kRideFamily) return false;
  const auto sub = static_cast<uint8_t>(r[1]);
  if (sub != kBoardAlone && sub != kBoardWithTeam) return false;
  Printed.push_back(SmallServiceScript::PrintedLine(r, 2));
  std::printf("%s\n", Printed.back().c_str());
  std::fflush(stdout);
  const size_t rest = r.size() >= kBoardingBytes ? r.size() - kBoardingBytes : 0;
  // Alone: nothing or the pass's destination after the ticket. With the
  // team: the ids, after the destination byte when there is one.
  const bool fits = r.size() >= kBoardingBytes &&
                    (sub == kBoardAlone ? rest <= 1 : rest % kPlayerIdBytes <= 1 && rest >= kPlayerIdBytes);
  if (!fits) {
    server.Faults.push_back("boarding request of " + std::to_string(r.size()) + " bytes");
    return true;
  }
  ++Boardings;
  const TPayloadReader reader(r);
  std::string answer = Byte(kPassengersBoard) + Le16(reader.Word(2)) + Byte(0);
  if (sub == kBoardAlone) {
    answer += Passenger(server, kOwnSeat);
  } else {
    uint8_t seat = kOwnSeat;
    for (size_t at = kBoardingBytes + rest % kPlayerIdBytes; at + kPlayerIdBytes <= r.size(); at += kPlayerIdBytes)
      answer += Le32(static_cast<uint32_t>(reader.Int32(at))) + Byte(seat++);
  }
  Send(server, answer);
  return true;
}

bool CoachScript::BuyTicket(TestGameServer& server, const std::string& r) {
  using namespace coach_script;
  if (r.size() < 2 || static_cast<uint8_t>(r[0]) != kRideFamily || static_cast<uint8_t>(r[1]) != kTicketPurchase)
    return false;
  Printed.push_back(SmallServiceScript::PrintedLine(r, 2));
  std::printf("%s\n", Printed.back().c_str());
  std::fflush(stdout);
  if (r.size() != kPurchaseBytes) {
    server.Faults.push_back("ticket purchase of " + std::to_string(r.size()) + " bytes");
    return true;
  }
  const TPayloadReader reader(r);
  const uint16_t item = CartTicketItem(reader.Byte(2));
  if (item == 0) {
    Send(server, Byte(kTicketResult) + Byte(kTicketFailed));
    return true;
  }
  const uint16_t value = PackTicketValue(reader.Byte(3), reader.Byte(5), reader.Byte(4));
  Send(server, Byte(kTicketResult) + Byte(kTicketBought));
  server.SendFrame(kCoupleMessage, Byte(kItemAdded) + Le16(item) + Le16(value) + Byte(kTicketKey));
  TicketsSold.emplace_back(item, value);
  return true;
}

bool CoachScript::Command(TestGameServer& server, const std::string& text) {
  using namespace coach_script;
  if (text == kCoachCommand) {
    if (Phase == 2) return true;
    // One cart: id, station code, no passengers; then its arrival at that
    // station, which starts its departure countdown.
    Send(server, Head(kCartList) + Byte(kFirstStopCode) + Byte(0));
    Send(server, Head(kCartArrives) + Byte(kFirstStation));
    Phase = 1;
    started_ = true;
    dueMs_ = -1;
    return true;
  }
  if (text == kBoardCommand && (Phase == 1 || Phase == 3)) {
    Send(server, Head(kPassengersBoard) + Byte(0) + Passenger(server, kOwnSeat));
    return true;
  }
  return false;
}

void CoachScript::Step(TestGameServer& server, int64_t nowMs) {
  using namespace coach_script;
  if (!started_ || !server.InWorld) return;
  if (dueMs_ < 0) {
    dueMs_ = nowMs + kDepartureMs;
    return;
  }
  if (nowMs < dueMs_) return;
  if (Phase == 1) {
    Send(server, Head(kCartDeparts) + Byte(kFirstStation));
    Phase = 2;
    dueMs_ = nowMs + kRunMs;
  } else if (Phase == 2) {
    Send(server, Head(kCartArrives) + Byte(kNextStation));
    Phase = 3;
    started_ = false;
  }
}

}  // namespace testkit
