#include "testkit/HorseScript.h"

#include <string_view>

#include "testkit/LittleEndian.h"
#include "testkit/SocialLists.h"
#include "testkit/TestGameServer.h"

namespace testkit {

std::string HorseScript::HorseBlock() {
  const std::string name = "飞影";
  std::string block = Byte(5) + Byte(static_cast<uint8_t>(name.size())) + name + std::string(10 - name.size(), '\0');
  block += Le16(900) + Le32(0) + Le16(0) + Byte(0) + Byte(0);
  return block;
}

std::string HorseScript::DrawNumbers() { return std::string("\x03\x08\x11\x17\x1A\x24\x05", 7); }

bool HorseScript::Command(TestGameServer& server, const std::string& text) {
  const std::string_view t(text);
  if (t == "#horse") {
    server.SendFrame(kHorseMessage, Byte(9) + HorseBlock());
    server.SendFrame(kHorseMessage, Byte(4) + Le16(kLowHunger));
  } else if (t == "#lotto") {
    server.SendFrame(kLottoMessage, Byte(31) + Le16(1) + Le32(kMoneyAfterLotto) + std::string("\x03\x08\x11\x17\x1A\x24", 6));
    server.SendFrame(kLottoMessage, Byte(37) + Byte(1) + Le16(kLottoIssue));
    server.SendFrame(kLottoMessage, Byte(37) + Byte(4) + Le16(kLottoIssue) + DrawNumbers());
  } else if (t == "#dissolve") {
    server.SendFrame(kDissolved, Le32(server.CharacterId) + Le16(kScriptedGuildId) + ScriptedOwnGuild(server.CharacterId).name);
  } else {
    return false;
  }
  ++Sent;
  return true;
}

}  // namespace testkit
