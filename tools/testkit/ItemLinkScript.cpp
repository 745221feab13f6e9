#include "testkit/ItemLinkScript.h"

#include "testkit/ItemCardItems.h"
#include "testkit/TestGameServer.h"

namespace testkit {

namespace {

constexpr uint8_t kChatOpcode = 4;
constexpr uint8_t kNearChannel = 7;

std::string ItemLinkScriptU16(uint16_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
std::string ItemLinkScriptU32(uint32_t v) { return ItemLinkScriptU16(static_cast<uint16_t>(v & 0xFFFF)) + ItemLinkScriptU16(static_cast<uint16_t>(v >> 16)); }

// The five link bytes: item number, value word, condition byte.
std::string LinkKey() {
  return ItemLinkScriptU16(kCardDemoSword) + ItemLinkScriptU16(kCardDemoSwordValue) + std::string(1, static_cast<char>(kCardDemoSwordCondition));
}

}  // namespace

void ItemLinkScript::Start() {
  armed_ = true;
  dueMs_ = -1;
}

void ItemLinkScript::Step(TestGameServer& server, int64_t nowMs) {
  if (!armed_ || !server.InWorld) return;
  if (dueMs_ < 0) {
    dueMs_ = nowMs + kDelayMs;
    return;
  }
  if (nowMs < dueMs_) return;
  armed_ = false;
  ++LinesSaid;
  server.SendFrame(kChatOpcode, LinePayload());
}

std::string ItemLinkScript::LinePayload() {
  std::string payload(1, static_cast<char>(kNearChannel));
  payload += ItemLinkScriptU32(kSpeakerId);
  payload += std::string(1, '\x01') + LinkKey();
  payload += "看我新得的";
  payload += std::string(1, '\0') + LinkKey();
  return payload;
}

}  // namespace testkit
