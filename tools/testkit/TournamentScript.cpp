#include "testkit/TournamentScript.h"

#include "core/ByteCodecs.h"
#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"

namespace testkit {

namespace {

std::string TournamentName(const std::string& name) { return Byte(static_cast<uint8_t>(name.size())) + name; }
std::string TournamentWord(uint16_t value) { return Byte(value & 0xFF) + Byte(value >> 8); }

std::string TournamentNames(const std::string& stem, int count) {
  std::string out;
  for (int i = 1; i <= count; ++i) out += TournamentName(stem + std::to_string(i));
  return out;
}

const std::string& TournamentResults() {
  static const std::string results = Byte(3) + Byte(1) + Byte(2) + Byte(0);
  return results;
}

}  // namespace

bool TournamentScript::Handle(TestGameServer& server, const ClientRequest& request) {
  const std::string& r = request.request;
  if (request.Opcode() != kFamily || r.size() < 2) return false;
  const uint8_t sub = static_cast<uint8_t>(r[1]);
  if (sub != kMartialQuery && sub != kMartialHistory && sub != kSectQuery && sub != kSectHistory && sub != kTeamQuery)
    return false;
  Queries.push_back(r.substr(1));
  const auto fault = [&] {
    server.Faults.push_back("tournament query " + std::to_string(sub) + " of " + std::to_string(r.size()) + " bytes");
    return true;
  };
  const auto send = [&](uint8_t code, const std::string& fields) {
    server.SendFrame(kContestMessage, Byte(code) + fields);
  };
  const std::string bout = DoubleToBytes(kBoutTime);
  switch (sub) {
    case kMartialQuery: {
      if (r.size() < 4) return fault();
      const uint8_t query = static_cast<uint8_t>(r[3]);
      const std::string name = r.substr(4);
      const std::string head = Byte(0) + Byte(query);
      if (query == 1) send(5, head + TournamentName("对手甲") + bout + DoubleToBytes(0));
      else if (query == 2) send(5, head + TournamentName(name) + bout + "对手乙");
      else if (query == 3) send(5, head + TournamentNames("八强", 8));
      else if (query == 4) send(5, head + TournamentName(name) + TournamentResults());
      else return fault();
      return true;
    }
    case kSectQuery: {
      if (r.size() < 5) return fault();
      const std::string sect = r.substr(2, 2);
      const uint8_t query = static_cast<uint8_t>(r[4]);
      const std::string name = r.substr(5);
      const std::string head = sect + Byte(query);
      if (query == 1) send(8, head + TournamentName("对手丙") + DoubleToBytes(-1.0) + bout);
      else if (query == 2) send(8, head + TournamentName(name) + bout + "对手丁");
      else if (query == 3) send(8, head + TournamentName(name) + TournamentResults());
      else return fault();
      return true;
    }
    case kMartialHistory: {
      if (r.size() < 4) return fault();
      const uint16_t asked = static_cast<uint16_t>(static_cast<uint8_t>(r[2]) | static_cast<uint8_t>(r[3]) << 8);
      send(6, TournamentWord(kEditionsHeld) + TournamentWord(asked == 0 ? kEditionsHeld : asked) +
                  TournamentNames("冠军", 3));
      return true;
    }
    case kSectHistory: {
      if (r.size() != 6) return fault();
      send(9, r.substr(2, 2) + TournamentWord(kSectEditionsHeld) + r.substr(4, 2) + TournamentNames("英雄", 7));
      return true;
    }
    default: {
      if (r.size() < 3) return fault();
      const uint8_t which = static_cast<uint8_t>(r[2]);
      if (which == 5) {
        send(14, TournamentName("青龙队") + bout + TournamentNames("队员", 5));
        send(16, TournamentNames("八强队", 8));
        send(18, TournamentNames("队员", 5));
      } else if (which == 6) {
        send(15, TournamentName("白虎队") + bout + TournamentNames("虎", 5));
        send(17, TournamentName("白虎队") + Byte(4) + Byte(1) + Byte(2) + Byte(1));
        send(19, TournamentName("白虎队") + TournamentName("青龙队"));
      } else {
        return fault();
      }
      return true;
    }
  }
}

}  // namespace testkit
