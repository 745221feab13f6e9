#pragma once
// The test game server's poke board and treasure boxes:
// - "#poke" sends a board (activity 101: board word kPokeWord, id
//   kPokeBoard, cell (1, 1) already poked); a poke [31 46] + word + id +
//   column + row is answered with the broadcast of the cell taken (102,
//   the counts one blank fewer each time) and the own result (103: a
//   prize, item kPokePrize x 2); the leave [31 47] is counted;
// - "#boxes" sends the 18 treasure-box cells (115: cell n is key 0, item
//   kBoxPrizeBase + n, count n); each open ([31 A3], [31 9A]) and each
//   again [31 9B] is answered with a prize (116) naming the cells in turn
//   (1, 2, ...); a raise [31 9D] with 119, the next box [31 99] with the
//   cells again; the collect or leave [31 9C] is counted;
// - "#boxranking" sends the box ranking (120: open count kOwnOpenCount, three
//   places).
// Every request of these sub-codes is kept in Requests (the bytes after
// the opcode); a poke of another length is a fault of the run.
#include <cstdint>
#include <string>
#include <vector>

namespace testkit {

class TestGameServer;
struct ClientRequest;

class RewardBoxScript {
 public:
  static constexpr uint8_t kFamily = 0x31, kActivity = 50;
  static constexpr uint8_t kPoke = 0x46, kPokeLeave = 0x47;
  static constexpr uint8_t kOpen = 0xA3, kOpenRaised = 0x9A, kAgain = 0x9B, kCollect = 0x9C, kRaise = 0x9D,
                           kNextBox = 0x99;
  static constexpr uint16_t kPokeWord = 0x0102;
  static constexpr uint32_t kPokeBoard = 77;
  static constexpr uint16_t kPokePrize = 1001;
  static constexpr uint16_t kBoxPrizeBase = 30000;
  static constexpr uint16_t kOwnOpenCount = 12;

  bool Handle(TestGameServer& server, const ClientRequest& request);
  // "#poke", "#boxes", "#boxranking"; false for any other text.
  bool Command(TestGameServer& server, const std::string& text);

  // The 18 cells' records of the cells message.
  static std::string BoxCells();

  std::vector<std::string> Requests;
  int Pokes = 0, PokeLeaves = 0, Prizes = 0, Collects = 0;
};

}  // namespace testkit
