// The test game server's cross-server lobby and champion-king contest
// (testkit/EventScript.h).
#include <string>

#include "net/TPayloadReader.h"
#include "testkit/EventScript.h"
#include "testkit/LittleEndian.h"
#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"

namespace testkit {

namespace {

constexpr uint8_t kOwnBattle = 47, kPlaceTaken = 48, kCampSet = 50, kBattleCreated = 54, kBattleClosed = 55,
                  kBattleList = 57, kRanking = 59, kConfirmed = 60, kWithdrawn = 61, kTableChat = 62, kCrossServerMode = 66;
constexpr uint8_t kTableChannel = 2;
constexpr uint8_t kJoin = 0x21, kCamp = 0x23, kCreate = 0x27, kStart = 0x29, kConfirm = 0x2C, kWithdraw = 0x2D,
                  kRegister = 0x66, kJoinTeam = 0x67;
constexpr uint8_t kContest = 169, kKingTeams = 170, kKingTeam = 171, kKingPrizes = 175;
constexpr uint8_t kSceneEnter = 8, kSceneReady = 49;
constexpr size_t kTeamBytes = 179;

std::string Field(const std::string& text, size_t capacity) {
  std::string f = Byte(static_cast<int>(text.size())) + text;
  f.resize(capacity + 1, '\0');
  return f;
}

}  // namespace

std::string EventScript::BattleListRecord(int32_t creator, const std::string& server, const std::string& game,
                                          uint8_t heads) {
  return Le32(static_cast<uint32_t>(creator)) + Field(server, 15) + Field(game, 16) + Byte(heads) + Byte(16);
}

std::string EventScript::KingTeamRecord(const std::string& password, const std::vector<std::string>& members) {
  std::string t = Field(password, 8);
  for (size_t m = 0; m < 10; ++m) t += Field(m < members.size() ? members[m] : std::string(), 16);
  return t;
}

std::string EventScript::OwnBattleRecord(uint32_t own, const std::string& game) const {
  std::string table(153, '\0');
  auto put32 = [&table](size_t at, uint32_t v) {
    for (size_t b = 0; b < 4; ++b) table[at + b] = static_cast<char>(v >> (8 * b));
  };
  put32(2, own);
  table.replace(6, 16, Field(kWcgServer, 15));
  table.replace(22, 17, Field(game, 16));
  table[39] = 1;
  table[40] = 16;
  put32(41, own);
  table[45] = 1;
  return table;
}

bool EventScript::CrossServerCommand(TestGameServer& server, const std::string& word) {
  if (word == "#wcg") {
    Send(server, Byte(kCrossServerMode));
    server.MapNumber = kWcgLobbyMap;
    server.SendFrame(kSceneEnter, Le16(kWcgLobbyMap) + Le16(kWcgLobbyX) + Le16(kWcgLobbyY) + Byte(4));
    server.SendFrame(kSceneReady, std::string());
    std::string list = Byte(kBattleList) + Le16(kWcgBattles);
    list += BattleListRecord(kWcgCreator, "天下(一)", "华山论剑", 3);
    list += BattleListRecord(kWcgCreator + 1, "江湖风云录服务器", "以武会友", 1);
    list += BattleListRecord(kWcgCreator + 2, "群英", "群雄逐鹿", 16);
    Send(server, list);
    Send(server, Byte(kTableChat) + Le32(kWcgGm) + Byte(kTableChannel) + kWcgChat);
    return true;
  }
  if (word == "#wcgranking") {
    std::string m = Byte(kRanking) + Le16(kWcgRankingRecords);
    for (int i = 1; i <= kWcgRankingRecords; ++i)
      m += Le32(static_cast<uint32_t>(20000 + i)) + Le16(0) + Field(i % 2 ? "天下" : "江湖", 15) + Le32(static_cast<uint32_t>(i)) +
           Field("侠客" + std::to_string(i), 16) + Le32(static_cast<uint32_t>(200 - i)) + Le32(static_cast<uint32_t>(i)) +
           std::string(8, '\0');
    Send(server, m);
    return true;
  }
  if (word == "#king") {
    std::string m = Byte(kKingTeams);
    m += KingTeamRecord("", {"东方不败", "令狐冲", "任盈盈", "向问天"});
    m += KingTeamRecord(kKingPassword, {"岳不群", "宁中则", "林平之", "劳德诺"});
    m += KingTeamRecord("", {"风清扬", "田伯光", "仪琳", "不戒", "桃谷"});
    m.resize(1 + kTeamBytes * 20, '\0');
    SendContest(server, m);
    return true;
  }
  if (word == "#prizes") {
    std::string m = Byte(kKingPrizes);
    for (int i = 0; i < kKingPrizeEntries; ++i) m += Le16(static_cast<uint32_t>(kKingFirstPrize + i % 5)) + Le16(static_cast<uint32_t>(i + 1));
    SendContest(server, m);
    return true;
  }
  return false;
}

bool EventScript::CrossServerHandle(TestGameServer& server, const ClientRequest& request) {
  const std::string& r = request.request;
  if (request.Opcode() != kFamily || r.size() < 2) return false;
  const TPayloadReader reader(r);
  const uint32_t own = server.CharacterId;
  switch (static_cast<uint8_t>(r[1])) {
    case kCreate: {
      const std::string game = r.substr(2);
      Send(server, Byte(kBattleCreated) + Le32(own) + Byte(1) + game);
      Send(server, Byte(kOwnBattle) + OwnBattleRecord(own, game));
      // The scripted player joins, takes camp 2 and confirms.
      Send(server, Byte(kPlaceTaken) + Le32(kWcgJoiner) + Byte(kWcgJoinerPlace));
      Send(server, Byte(kCampSet) + Le32(kWcgJoiner) + Byte(kWcgJoinerPlace) + Byte(2));
      Send(server, Byte(kConfirmed) + Le32(kWcgJoiner) + Byte(kWcgJoinerPlace));
      return true;
    }
    case kJoin:
      return r.size() == 6;
    case kCamp:
      if (r.size() != 4) return false;
      Send(server, Byte(kCampSet) + Le32(own) + Byte(reader.Byte(3)) + Byte(reader.Byte(2)));
      return true;
    case kConfirm:
    case kWithdraw:
      if (r.size() != 3) return false;
      Send(server, Byte(static_cast<uint8_t>(r[1]) == kConfirm ? kConfirmed : kWithdrawn) + Le32(own) + Byte(reader.Byte(2)));
      return true;
    case kStart:
      Send(server, Byte(kBattleClosed) + Le32(own));
      return true;
    case kRegister:
      if (r.size() > 2 + 8) return false;
      SendContest(server, Byte(kKingTeam) + Byte(kKingRegisteredTeam) + KingTeamRecord(r.substr(2), {server.CharacterName}));
      return true;
    case kJoinTeam: {
      if (r.size() < 3) return false;
      const uint8_t team = reader.Byte(2);
      SendContest(server, Byte(kKingTeam) + Byte(team) + KingTeamRecord("", {"风清扬", server.CharacterName}));
      return true;
    }
    default:
      return false;
  }
}

void EventScript::SendContest(TestGameServer& server, const std::string& payload) {
  server.SendFrame(kContest, payload);
}

}  // namespace testkit
