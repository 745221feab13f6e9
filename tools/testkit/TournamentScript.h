#pragma once
// The test game server's part of the tournament query windows: every
// query is recorded and answered as a tournament server would.
//
// - [9B 03] division, query 1..4 (+ name): [169] 5, a byte 0, kind = query,
//   then the own schedule (opponent "对手甲", one date-time and a 0), a
//   player's schedule (the name, one date-time, "对手乙"), the top eight
//   ("八强1".."八强8") or the results (the name, 3 1 2 0).
// - [9B 07] sect (16-bit), query 1..3 (+ name): [169] 8 with the sect and
//   kind = query: the own schedule (opponent "对手丙", a negative date-time
//   (the bout under way) and one date-time), a player's schedule or the
//   results (the name, 3 1 2 0).
// - [9B 04] edition (16-bit) [division]: [169] 6 with five editions held,
//   the edition asked (0 asks for the latest) and three names.
// - [9B 08] sect, edition: [169] 9 with three editions held and seven names.
// - [9B 0D 05]: [169] 14 (the own team "青龙队", one date-time, five
//   members), 16 (the top eight) and 18 (the members); [9B 0D 06] + name:
//   [169] 15 (the name's team "白虎队"), 17 (its results 4 1 2 1) and 19
//   (the teams).
// A query cut short is a fault of the server's run.
#include <cstdint>
#include <string>
#include <vector>

namespace testkit {

class TestGameServer;
struct ClientRequest;

class TournamentScript {
 public:
  static constexpr uint8_t kFamily = 0x9B;
  static constexpr uint8_t kMartialQuery = 0x03, kMartialHistory = 0x04, kSectQuery = 0x07, kSectHistory = 0x08,
                           kTeamQuery = 0x0D;
  static constexpr uint8_t kContestMessage = 169;
  // The date-time of the scripted bouts: 15 March 2023, 20:00.
  static constexpr double kBoutTime = 45000.0 + 20.0 / 24.0;
  static constexpr uint16_t kEditionsHeld = 5, kSectEditionsHeld = 3;

  bool Handle(TestGameServer& server, const ClientRequest& request);

  // Each query's bytes after the opcode, in order.
  std::vector<std::string> Queries;
};

}  // namespace testkit
