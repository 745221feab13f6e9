#include "testkit/BattleScript.h"

#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"

namespace testkit {

std::string BattleScript::BattleStartPayload() {
  constexpr uint8_t kThinker = 1, kOwnCamp = 1, kLayout = 0, kSideByte = 0, kViewMode = 1;
  return Le16(kBattleNumber) + Le32(static_cast<uint32_t>(kBattleValue)) + Byte(kThinker) + Byte(kOwnCamp) +
         Byte(kLayout) + Byte(kWarKind) + Byte(kSideByte) + Byte(kViewMode) + Le32(static_cast<uint32_t>(kBattleMap)) +
         Le32(static_cast<uint32_t>(kSeed)) + Le16(0) + Le16(0);
}

bool BattleScript::Command(TestGameServer& server, const std::string& text) {
  if (text != "#battle") return false;
  ++BattlesStarted;
  server.SendFrame(kBattleStart, BattleStartPayload());
  return true;
}

}  // namespace testkit
