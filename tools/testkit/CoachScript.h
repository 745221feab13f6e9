#pragma once
// The test game server's coach line (docs/testkit.md "The scripted
// coach"): one cart of line 1 at the sample's first station, near the
// arrival point of map 1000.
//
// Chat commands (alone on the line):
// - "#coach": the cart list [185] 01 with cart 101 (line 1, run 1) docked
//   at stop 1 (code 1, station 1, no passengers) and its arrival there
//   [185] 02 (station 1, nobody gets off: the client's countdown of 30
//   seconds starts); 30 seconds after the server's next step its
//   departure [185] 03 (station 1); 6 seconds after that its arrival at the
//   next stop [185] 02 (station 10, nobody gets off). A second "#coach"
//   while the cart runs starts nothing.
// - "#board" while the coach stands at a station: the own character is
//   seated on seat 1 of the cart [185] 04. Otherwise the text is not the
//   script's (the feature script's "#board" takes it).
// The get-off request [99 02] (cart id, station, seat) is printed and
// answered with the arrival [185] 02 at the request's station unloading
// the own character from its seat; a get-off of another length is a fault
// of the run (still printed).
// The boarding requests [99 01] (alone: cart id, station, ticket item,
// value, key, the destination after a pass) and [99 03] (the same, then
// the player ids of the team) are printed and answered with [185] 04
// seating the listed characters (the own one alone for [99 01]) on seats
// 1, 2, ... of the request's cart; a request of another length is a fault
// of the run (still printed).
//
// The ticket purchase [99 05] (line, from stop, to stop, kind code) is
// printed and answered with the purchase result [185] 0B 01 and the ticket
// put into the bag ([190] 51: item 38000 + line, the value packing the
// from stop, kind and to stop, key 1); a purchase of a line outside 1..6
// is answered with the result 2 (failed) and nothing else, one of another
// length is a fault of the run (still printed).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testkit {

class TestGameServer;
struct ClientRequest;

class CoachScript {
 public:
  static constexpr uint8_t kCartMessage = 185;
  static constexpr uint8_t kCartList = 1, kCartArrives = 2, kCartDeparts = 3, kPassengersBoard = 4;
  static constexpr uint8_t kRideFamily = 0x99, kGetOff = 0x02;
  static constexpr uint8_t kBoardAlone = 0x01, kBoardWithTeam = 0x03;
  static constexpr uint16_t kDemoCart = 101;
  static constexpr uint8_t kFirstStopCode = 1;
  static constexpr uint8_t kFirstStation = 1, kNextStation = 10;
  static constexpr uint8_t kOwnSeat = 1;
  static constexpr int64_t kDepartureMs = 30000;  // the docked cart's countdown
  static constexpr int64_t kRunMs = 6000;         // the sample path at 350 pixels a second
  static const char* const kCoachCommand;
  static const char* const kBoardCommand;

  bool Handle(TestGameServer& server, const ClientRequest& request);
  bool Command(TestGameServer& server, const std::string& text);
  // Sends the departure and the arrival when they are due.
  void Step(TestGameServer& server, int64_t nowMs);

  std::vector<std::string> Printed;
  // The payloads of the cart messages sent, oldest first.
  std::vector<std::string> Sent;
  int GetOffs = 0;
  int Boardings = 0;
  // The tickets put into the bag: their items and values, oldest first.
  std::vector<std::pair<uint16_t, uint16_t>> TicketsSold;
  // Where the cart is in the demo: 0 none, 1 docked at the first stop, 2
  // under way, 3 docked at the next stop.
  int Phase = 0;

 private:
  void Send(TestGameServer& server, const std::string& payload);
  // [99 01] and [99 03]: false for another request.
  bool HandleBoarding(TestGameServer& server, const std::string& request);
  // The ticket purchase; false for any other request.
  bool BuyTicket(TestGameServer& server, const std::string& request);
  bool started_ = false;
  int64_t dueMs_ = -1;
};

}  // namespace testkit
