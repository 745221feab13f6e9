#include "testkit/FighterScript.h"

#include <cstdint>
#include <sstream>
#include <string_view>

#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"

namespace testkit {

void FighterScript::Send(TestGameServer& server, uint8_t opcode, const std::string& payload) {
  server.SendFrame(opcode, payload);
  Sent.push_back(std::string(1, static_cast<char>(opcode)) + payload);
}

bool FighterScript::Command(TestGameServer& server, const std::string& text) {
  if (text == "#kite") {
    Send(server, kCoupleMessage,
         std::string(1, static_cast<char>(kKiteReport)) + Le16(kKiteItem) + Le16(kKiteExtra) +
             std::string(1, static_cast<char>(kKiteKey)));
    return true;
  }
  if (text == "#kite 0") {
    Send(server, kCoupleMessage, std::string(1, static_cast<char>(kKiteReport)) + std::string(1, '\0'));
    return true;
  }
  constexpr std::string_view kModeHead = "#fightmode ";
  if (text.compare(0, kModeHead.size(), kModeHead) != 0) return false;
  std::istringstream in(text.substr(kModeHead.size()));
  long long id = -1, mode = -1;
  std::string rest;
  if (!(in >> id >> mode) || (in >> rest) || id < 0 || id > INT32_MAX || mode < 0 || mode > 255) {
    server.Faults.push_back("#fightmode needs a player id and a mode 0..255: " + text);
    return true;
  }
  Send(server, kCartAndMentor,
       std::string(1, static_cast<char>(kCharacterMarks)) + Le32(static_cast<uint32_t>(id)) +
           std::string(1, static_cast<char>(kModeMark)) + std::string(1, static_cast<char>(mode)));
  return true;
}

}  // namespace testkit
