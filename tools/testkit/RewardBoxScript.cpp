#include "testkit/RewardBoxScript.h"

#include "testkit/LittleEndian.h"
#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"

namespace testkit {

namespace reward_box_script {
constexpr size_t kPokeRequestBytes = 2 + 2 + 4 + 1 + 1;
constexpr uint8_t kBoard = 101, kCellTaken = 102, kPokeResult = 103;
constexpr uint8_t kCells = 115, kPrize = 116, kRaised = 119, kRanking = 120;
constexpr int kBoxCells = 18;
constexpr uint8_t kJackpots = 5, kConsolations = 55, kBlanks = 39;

std::string RankingRecord(int32_t opened, const std::string& player, const std::string& server) {
  std::string r = Le32(0) + Le32(0) + Le32(static_cast<uint32_t>(opened));
  r += Byte(static_cast<int>(player.size())) + player + std::string(16 - player.size(), '\0');
  r += Byte(static_cast<int>(server.size())) + server + std::string(12 - server.size(), '\0');
  return r;
}
}  // namespace reward_box_script

std::string RewardBoxScript::BoxCells() {
  std::string cells;
  for (int n = 1; n <= reward_box_script::kBoxCells; ++n)
    cells += Byte(0) + Le16(kBoxPrizeBase + n) + Byte(n);
  return cells;
}

bool RewardBoxScript::Handle(TestGameServer& server, const ClientRequest& request) {
  using namespace reward_box_script;
  const std::string& r = request.request;
  if (request.Opcode() != kFamily || r.size() < 2) return false;
  const uint8_t code = static_cast<uint8_t>(r[1]);
  switch (code) {
    case kPoke: {
      Requests.push_back(r.substr(1));
      if (r.size() != kPokeRequestBytes) {
        server.Faults.push_back("poke request of " + std::to_string(r.size()) + " bytes");
        return true;
      }
      ++Pokes;
      const std::string head = r.substr(2, 6);  // word and board id, echoed
      const std::string cell = r.substr(8, 2);
      const int blanks = Pokes < kBlanks ? kBlanks - Pokes : 0;
      server.SendFrame(kActivity, Byte(kCellTaken) + head + cell + Byte(blanks) + Byte(kConsolations) + Byte(kJackpots));
      server.SendFrame(kActivity, Byte(kPokeResult) + head + cell + Byte(2) + Le16(kPokePrize) + Byte(2));
      return true;
    }
    case kPokeLeave:
      Requests.push_back(r.substr(1));
      ++PokeLeaves;
      return true;
    case kOpen:
    case kOpenRaised:
    case kAgain: {
      Requests.push_back(r.substr(1));
      const int n = Prizes % kBoxCells + 1;
      ++Prizes;
      server.SendFrame(kActivity, Byte(kPrize) + Byte(0) + Le16(kBoxPrizeBase + n) + Byte(n));
      return true;
    }
    case kRaise:
      Requests.push_back(r.substr(1));
      server.SendFrame(kActivity, Byte(kRaised));
      return true;
    case kNextBox:
      Requests.push_back(r.substr(1));
      server.SendFrame(kActivity, Byte(kCells) + BoxCells());
      return true;
    case kCollect:
      Requests.push_back(r.substr(1));
      ++Collects;
      return true;
    default:
      return false;
  }
}

bool RewardBoxScript::Command(TestGameServer& server, const std::string& text) {
  using namespace reward_box_script;
  if (text == "#poke") {
    std::string board(100, '\0');
    board[0] = 1;  // column 1, row 1
    server.SendFrame(kActivity, Byte(kBoard) + Le16(kPokeWord) + Le32(kPokeBoard) + board);
    return true;
  }
  if (text == "#boxes") {
    server.SendFrame(kActivity, Byte(kCells) + BoxCells());
    return true;
  }
  if (text == "#boxranking") {
    server.SendFrame(kActivity, Byte(kRanking) + Le16(kOwnOpenCount) + RankingRecord(300, "alpha", "east") +
                                    RankingRecord(200, "beta", "west") + RankingRecord(100, "gamma", "north"));
    return true;
  }
  return false;
}

}  // namespace testkit
