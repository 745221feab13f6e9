#include "testkit/FeatureScript.h"

#include <algorithm>

#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"

namespace testkit {

namespace {

std::string BoardEntry(const std::string& name, uint32_t value) {
  return Byte(static_cast<int>(name.size())) + name + Le32(value) + Le32(0);
}

}  // namespace

std::string FeatureScript::CashGiftEntries(int32_t x, int32_t y) {
  // Eight gifts on a ring around the point, alternately the demo pill and
  // the demo axe.
  static constexpr int32_t kRing[8][2] = {{-120, 0}, {-84, -60}, {0, -90}, {84, -60}, {120, 0}, {84, 60}, {0, 90}, {-84, 60}};
  std::string out;
  for (int i = 0; i < 8; ++i) {
    const int32_t gx = std::max(0, x + kRing[i][0]), gy = std::max(0, y + kRing[i][1]);
    out += Le16(i % 2 == 0 ? kCashGiftPill : kCashGiftAxe) + Le16(static_cast<uint16_t>(gx)) + Le16(static_cast<uint16_t>(gy));
  }
  return out;
}

bool FeatureScript::Handle(TestGameServer& server, const ClientRequest& request) {
  const std::string& r = request.request;
  if (request.Opcode() != kRestFamily || r.size() < 2) return false;
  if (static_cast<uint8_t>(r[1]) == kRestRequest) {
    server.SendFrame(kInnRestPrice, Le32(kRestPrice));
    return true;
  }
  if (static_cast<uint8_t>(r[1]) == kRestAccept) {
    ++RestsAnswered;
    server.SendFrame(kServiceMessage, Byte(7) + Byte(1));
    server.SendFrame(kServiceMessage, Byte(8) + Byte(1));
    return true;
  }
  return false;
}

bool FeatureScript::Command(TestGameServer& server, const std::string& text) {
  if (text == "#fireworks") {
    server.SendFrame(kFireEffect, Byte(1) + Le32(1100) + Le32(1000) + Byte(2) + Byte(3));
    server.SendFrame(kFireEffect, Byte(2) + Le32(1040) + Le32(980) + Byte(4) + Byte(1) + "恭喜发财");
    return true;
  }
  if (text == "#bigtext") {
    // A large text over the own character (40 bytes, five pages).
    server.SendFrame(kFireEffect, Byte(3) + std::string("新春快乐万事如意恭喜发财岁岁平安年年有余"));
    return true;
  }
  if (text.rfind("#cashgift", 0) == 0) {
    const std::string mode = text.size() > 9 ? text.substr(9) : "";
    if (mode != " 1" && mode != " 2" && mode != " 3") {
      server.Faults.push_back("#cashgift takes a mode 1, 2 or 3");
      return true;
    }
    server.SendFrame(kMiscFeatures, Byte(4) + Byte(mode[1] - '0') + CashGiftEntries(server.EnterX, server.EnterY));
    return true;
  }
  if (text == "#board") {
    server.SendFrame(kTopTenBoard, Byte(1) + BoardEntry("林月如", 98000) + BoardEntry("李逍遥", 87000) +
                                       BoardEntry("赵灵儿", 76000));
    return true;
  }
  if (text == "#search") {
    server.SendFrame(kCoupleMessage, Byte(17) + Le32(kFoundPlayer) + Le16(kFoundMap) + Le32(1200) + Le32(900));
    return true;
  }
  return false;
}

}  // namespace testkit
