#include "testkit/CelebrationScript.h"

#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"

namespace testkit {

const char* const CelebrationScript::kWish = "天天好运";
const char* const CelebrationScript::kSenderName = "示例玩家";

bool CelebrationScript::Command(TestGameServer& server, const std::string& text) {
  if (text == "#show") {
    server.SendFrame(kFireworks, std::string(1, '\x04'));
    ++ShowsSent;
    std::string lantern(1, '\x01');
    lantern += Le16(kLanternKind) + Le16(server.MapNumber) + Le32(static_cast<uint32_t>(kSender));
    lantern += Le32(server.EnterX + 60u) + Le32(server.EnterY + 20u);
    std::string wish = kWish;
    wish.resize(8, ' ');
    lantern += wish + kSenderName;
    server.SendFrame(kMiscFeatures, lantern);
    ++LanternsSent;
    return true;
  }
  if (text == "#wedding") {
    server.SendFrame(kWedding, std::string(1, '\x06') + Le32(kGroom) + Le32(kBride));
    ++WeddingsSent;
    return true;
  }
  if (text == "#teleport") {
    server.SendFrame(kCartAndMentor, std::string(1, '\x21') + Le32(server.CharacterId) + std::string(1, '\x01'));
    ++TeleportsSent;
    return true;
  }
  if (text == "#effect") {
    server.SendFrame(kItemEffect, Le16(kEffectItem) + std::string(3, '\0') + Le32(server.CharacterId));
    ++EffectsSent;
    return true;
  }
  return false;
}

}  // namespace testkit
