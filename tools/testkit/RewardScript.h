#pragma once
// The test game server's slot machine: the prize choice, the spin, the
// double-or-nothing, the collect and the leave, each answered or recorded.
//
// Requests (opcode first), each recorded in Requests as it came:
// - the prize choice [31 3F] + nine 16-bit ids: the ids kept in Prizes
//   (the last choice replaces an earlier one), answered with the activity
//   message (50) 96 status 1, which opens the machine;
// - the spin [31 40]: answered with 97 and the chosen prize at NamedIndex
//   (0..8, held to the nine; 0 is group A's prize) — with no choice made
//   yet the prize 0, the client's "not enough points";
// - the double [31 41] + side 1 or 2: answered with 98, an unused 16-bit
//   and the result DoubleWins (1 won, 0 lost); the side kept in Doubles;
// - the collect [31 41 03]: counted in Collects, not answered (the client
//   closes the machine itself);
// - the leave [31 42]: counted in Leaves.
// A request of these sub-codes of another length, or [31 41] with another
// choice, is a fault of the run.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace testkit {

class TestGameServer;
struct ClientRequest;

class RewardScript {
 public:
  static constexpr uint8_t kFamily = 0x31, kPrizeChoice = 0x3F, kSpin = 0x40, kChoice = 0x41, kLeave = 0x42;
  static constexpr uint8_t kActivity = 50, kOpened = 96, kPrize = 97, kDouble = 98;
  static constexpr uint8_t kLeftSide = 1, kRightSide = 2, kCollect = 3;
  static constexpr size_t kPrizeCount = 9;

  // The prize the spin names: the chosen prize at NamedIndex; 0 before a
  // choice.
  uint16_t NamedPrize() const;
  // The slot machine's requests; false for any other request.
  bool Handle(TestGameServer& server, const ClientRequest& request);

  std::vector<std::string> Requests;
  std::vector<uint16_t> Prizes;  // the last choice, in request order
  size_t NamedIndex = 0;
  uint8_t DoubleWins = 1;
  std::vector<uint8_t> Doubles;  // the sides bet on, as they came
  int Spins = 0;
  int Collects = 0;
  int Leaves = 0;
};

}  // namespace testkit
