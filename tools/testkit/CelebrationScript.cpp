#include "testkit/CelebrationScript.h"

#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"

namespace testkit {

const char* const CelebrationScript::kWish = "天天好运";
const char* const CelebrationScript::kSenderName = "示例玩家";

void CelebrationScript::Start() {
  pending_ = true;
  dueMs_ = -1;
  weddingPending_ = true;
  weddingDueMs_ = -1;
}

void CelebrationScript::Step(TestGameServer& server, int64_t nowMs) {
  if (weddingPending_ && server.InWorld) {
    if (weddingDueMs_ < 0) weddingDueMs_ = nowMs + kWeddingDelayMs;
    if (nowMs >= weddingDueMs_) {
      weddingPending_ = false;
      server.SendFrame(kWedding, std::string(1, '\x06') + Le32(kGroom) + Le32(kBride));
      ++WeddingsSent;
    }
  }
  if (!pending_ || !server.InWorld) return;
  if (dueMs_ < 0) dueMs_ = nowMs + kDelayMs;
  if (nowMs < dueMs_) return;
  pending_ = false;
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
}

bool CelebrationScript::Command(TestGameServer& server, const std::string& text) {
  if (text != "#teleport") return false;
  server.SendFrame(kCartAndMentor, std::string(1, '\x21') + Le32(server.CharacterId) + std::string(1, '\x01'));
  ++TeleportsSent;
  return true;
}

}  // namespace testkit
