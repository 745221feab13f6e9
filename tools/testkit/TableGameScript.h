#pragma once
// The test game server's game hall tables (docs/testkit.md "The scripted
// table games"), each on a chat command (typed as world or near chat, not
// echoed):
// - "#mahjong": the table list [184] 32 of the scene mahjong (kind 3) with
//   table kMahjongTable, seated kMahjongSeats (the own character on seat
//   2), and the game start [184] 39; then the dice [184] 51, the deal
//   [184] 52 (the dealer 10002 on seat 1, kMahjongHand for the own
//   seat), the turn of seat 1 [184] 61 and its discard of kFirstDiscard
//   [184] 59. The client's pass [98 34 03] + table + seat is answered with
//   the own turn [184] 61 and the own draw of kOwnDraw [184] 58; a flower
//   report [98 2B 03] + table + seat + flowers with one replacement draw
//   each. Other requests of the table are faults of the run.
// - "#chess": the chess table list (kind 2) with table kChessTable, 10002
//   on seat 1 and the own character on seat 2 (the board turned), the game
//   start [184] 39, the new game [184] 76 (10002 moves first) and his
//   move [184] 70 of kOpponentPiece from kOpponentFrom to kOpponentTo.
// - "#leavetable": the table started last ends: the mahjong table's end
//   [184] 62 + 2, or 10002 leaving the chess game [184] 198 + kind 2 + his
//   id + reason 2 (the client then leaves the table itself).
// Every frame the script sends is also kept in Sent (opcode, payload).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testkit {

class TestGameServer;
struct ClientRequest;

class TableGameScript {
 public:
  static constexpr uint8_t kMiscFeatures = 184, kTableRequests = 0x98;
  static constexpr uint8_t kTableList = 32, kGameStart = 39, kDice = 51, kDeal = 52, kDraw = 58, kDiscard = 59,
                           kTurn = 61, kReadyOrEnd = 62, kChessMove = 70, kChessNewGame = 76, kPlayerLeaves = 198;
  static constexpr uint8_t kTableEnded = 2, kLeftGame = 2;
  static constexpr uint8_t kFlowerReport = 0x2B, kPass = 0x34, kValueMark = 0x03;
  static constexpr uint8_t kMahjongKind = 3, kChessKind = 2;
  static constexpr uint8_t kMahjongTable = 3, kChessTable = 5;
  static constexpr uint8_t kMahjongTurnSeconds = 15, kChessMinutes = 10;
  static constexpr uint32_t kDealer = 10002;
  static constexpr uint32_t kMahjongOthers[] = {10002, 10003, 10004};  // seats 1, 3 and 4
  static constexpr uint8_t kOwnSeat = 2;
  static constexpr uint8_t kMahjongHand[] = {11, 12, 13, 15, 15, 19, 21, 22, 24, 26, 27, 29, 31, 31, 33, 34};
  static constexpr uint8_t kFirstDiscard = 35;
  static constexpr uint8_t kOwnDraw = 23;
  static constexpr uint8_t kRemainingTiles = 56;
  static constexpr uint8_t kDice1 = 2, kDice2 = 5, kDice3 = 6;
  static constexpr uint32_t kChessOpponent = 10002;
  static constexpr uint32_t kChessCoins = 500;
  static constexpr uint8_t kOpponentPiece = 12, kOpponentFrom = 55, kOpponentTo = 46;

  // Runs a command above; false for any other text.
  bool Command(TestGameServer& server, const std::string& text);
  // The mahjong table's pass and flower reports; false for other requests.
  bool Handle(TestGameServer& server, const ClientRequest& request);

  std::vector<std::pair<uint8_t, std::string>> Sent;
  int Passes = 0;
  std::vector<uint8_t> ReportedFlowers;

 private:
  void Send(TestGameServer& server, const std::string& payload);
  void StartMahjong(TestGameServer& server);
  void StartChess(TestGameServer& server);
  bool mahjongOpen_ = false;
  uint8_t lastKind_ = 0;  // the kind of the table started last
  uint8_t nextReplacement_ = 17;
};

}  // namespace testkit
