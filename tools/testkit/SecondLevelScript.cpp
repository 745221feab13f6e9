#include "testkit/SecondLevelScript.h"

#include <cstdlib>
#include <string_view>

#include "testkit/LittleEndian.h"
#include "testkit/MercenaryScript.h"
#include "testkit/TestGameServer.h"

namespace testkit {

std::string SecondLevelScript::MercenaryList() {
  const MercenaryScript::Mercenary first{2, "阿虎", 4, 320, 280, 300, 0};
  const MercenaryScript::Mercenary second{5, "铁牛", 10, 4400, 600, 600, 5};
  return Byte(kListShown) + Byte(2) + MercenaryScript::Record(first) + MercenaryScript::Record(second);
}

bool SecondLevelScript::Command(TestGameServer& server, const std::string& text) {
  const std::string_view t(text);
  if (t == "#mercs") {
    server.SendFrame(kMercenaryMessage, MercenaryList());
  } else if (t.starts_with("#dismiss ")) {
    const int number = std::atoi(text.c_str() + 9);
    if (number < 1 || number > 4) return false;
    server.SendFrame(kMercenaryMessage, Byte(kDismiss) + Byte(number) + Byte(1));
  } else if (t == "#hire") {
    server.SendFrame(kMercenaryMessage, Byte(kHire) + Byte(0) + Byte(1) + Le32(kMoneyAfterHire) + "阿虎");
  } else if (t.starts_with("#service ")) {
    server.SendFrame(kServiceChat, Byte(0) + Le32(kServiceNumber) + text.substr(9));
  } else if (t == "#glow") {
    server.SendFrame(kItemEffect, Le16(kGlowItem) + std::string(3, '\0') + Le32(kGlowCharacter));
  } else {
    return false;
  }
  ++Sent;
  return true;
}

}  // namespace testkit
