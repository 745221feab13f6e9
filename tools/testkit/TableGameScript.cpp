#include "testkit/TableGameScript.h"

#include <sstream>

#include "testkit/LittleEndian.h"
#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"

namespace testkit {

namespace {

constexpr int32_t kScoreBias = 60000;

// A table list entry: table, state (1 open), time byte, the stake (kinds 1,
// 2 and 4: currency and amount), an empty note, the seat ids.
std::string TableEntry(uint8_t kind, uint8_t table, uint8_t time, const std::vector<uint32_t>& seats) {
  std::string entry = Byte(table) + Byte(1) + Byte(time);
  if (kind == 1 || kind == 2 || kind == 4) entry += Byte(1) + Le32(100);
  entry += Byte(0);
  for (uint32_t id : seats) entry += Le32(id);
  return entry;
}

}  // namespace

void TableGameScript::Send(TestGameServer& server, const std::string& payload) {
  Sent.emplace_back(kMiscFeatures, payload);
  server.SendFrame(kMiscFeatures, payload);
}

void TableGameScript::StartMahjong(TestGameServer& server) {
  const auto own = static_cast<uint32_t>(server.CharacterId);
  const std::vector<uint32_t> seats{kMahjongOthers[0], own, kMahjongOthers[1], kMahjongOthers[2]};
  Send(server, Byte(kTableList) + TableEntry(kMahjongKind, kMahjongTable, kMahjongTurnSeconds, seats));
  Send(server, Byte(kGameStart) + Byte(kMahjongKind) + Byte(kMahjongTable));
  Send(server, Byte(kDice) + Byte(kDice1) + Byte(kDice2) + Byte(kDice3));
  std::string deal = Byte(kDeal) + Le32(kDealer) + Byte(1) + Le32(0);
  for (int i = 0; i < 4; ++i) deal += Le32(kScoreBias);
  for (uint8_t tile : kMahjongHand) deal += Byte(tile);
  Send(server, deal);
  Send(server, Byte(kTurn) + Byte(1) + Byte(kRemainingTiles));
  Send(server, Byte(kDiscard) + Byte(1) + Byte(1) + Byte(kFirstDiscard));
  mahjongOpen_ = true;
}

void TableGameScript::StartChess(TestGameServer& server) {
  const auto own = static_cast<uint32_t>(server.CharacterId);
  Send(server, Byte(kTableList) + TableEntry(kChessKind, kChessTable, kChessMinutes, {kChessOpponent, own}));
  Send(server, Byte(kGameStart) + Byte(kChessKind) + Byte(kChessTable));
  Send(server, Byte(kChessNewGame) + Le32(kChessOpponent) + Le32(kChessCoins) + Le32(kChessCoins));
  Send(server, Byte(kChessMove) + Byte(kOpponentPiece) + Byte(kOpponentFrom) + Byte(kOpponentTo));
}

bool TableGameScript::Command(TestGameServer& server, const std::string& text) {
  std::istringstream in(text);
  std::string word, rest;
  in >> word;
  if (word != "#mahjong" && word != "#chess" && word != "#leavetable") return false;
  if (in >> rest) {
    server.Faults.push_back(word + " takes nothing after it");
    return true;
  }
  if (word == "#mahjong") {
    StartMahjong(server);
    lastKind_ = kMahjongKind;
  } else if (word == "#chess") {
    StartChess(server);
    lastKind_ = kChessKind;
  } else if (lastKind_ == kMahjongKind) {
    Send(server, Byte(kReadyOrEnd) + Byte(kTableEnded));
    mahjongOpen_ = false;
  } else if (lastKind_ == kChessKind) {
    Send(server, Byte(kPlayerLeaves) + Byte(kChessKind) + Le32(kChessOpponent) + Byte(kLeftGame));
  } else {
    server.Faults.push_back("#leavetable without a table");
  }
  return true;
}

bool TableGameScript::Handle(TestGameServer& server, const ClientRequest& request) {
  const std::string& r = request.request;
  if (!mahjongOpen_ || request.Opcode() != kTableRequests || r.size() < 3) return false;
  const auto sub = static_cast<uint8_t>(r[1]);
  if (sub < 0x29 || sub > 0x35) return false;
  if (static_cast<uint8_t>(r[2]) != kValueMark || r.size() < 5 || static_cast<uint8_t>(r[3]) != kMahjongTable ||
      static_cast<uint8_t>(r[4]) != kOwnSeat) {
    server.Faults.push_back("mahjong table request of table or seat not the scripted ones");
    return true;
  }
  if (sub == kPass && r.size() == 5) {
    ++Passes;
    Send(server, Byte(kTurn) + Byte(kOwnSeat) + Byte(kRemainingTiles - 1));
    Send(server, Byte(kDraw) + Byte(1) + Byte(kOwnSeat) + Byte(kOwnDraw));
    return true;
  }
  if (sub == kFlowerReport && r.size() > 5) {
    // Each flower is replaced by a draw of the wall's next plain tile.
    for (size_t i = 5; i < r.size(); ++i) {
      ReportedFlowers.push_back(static_cast<uint8_t>(r[i]));
      Send(server, Byte(kDraw) + Byte(1) + Byte(kOwnSeat) + Byte(nextReplacement_));
    }
    return true;
  }
  server.Faults.push_back("mahjong table request " + std::to_string(sub) + " of " + std::to_string(r.size()) +
                          " bytes not scripted");
  return true;
}

}  // namespace testkit
