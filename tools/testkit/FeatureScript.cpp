#include "testkit/FeatureScript.h"

#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"

namespace testkit {

namespace {

std::string BoardEntry(const std::string& name, uint32_t value) {
  return Byte(static_cast<int>(name.size())) + name + Le32(value) + Le32(0);
}

}  // namespace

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
