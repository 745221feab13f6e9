#include "testkit/SeaScript.h"

#include <cmath>
#include <cstdio>

#include "net/TPayloadReader.h"
#include "testkit/LittleEndian.h"
#include "testkit/SmallServiceScript.h"
#include "testkit/TestGameServer.h"

namespace testkit {

const char* const SeaScript::kSeaCommand = "#sea";
const char* const SeaScript::kSinkCommand = "#sink";

namespace sea_script {
constexpr uint8_t kSceneEnter = 8, kSceneReady = 49;
constexpr uint8_t kMotion = 27, kBoard = 30, kShipsInView = 60, kSinking = 77;
constexpr size_t kSteerBytes = 9;  // family, sub-code, heading, x, y, direction
constexpr int32_t kVelocityBias = 30000;
constexpr uint16_t kMaximum = 1000;

std::string Motion(int32_t id, int32_t vx, int32_t vy, int32_t x, int32_t y, int32_t dx, int32_t dy, uint8_t direction) {
  return Byte(kMotion) + Le32(static_cast<uint32_t>(id)) + Le16(static_cast<uint32_t>(vx + kVelocityBias)) +
         Le16(static_cast<uint32_t>(vy + kVelocityBias)) + Le16(0) + Le16(static_cast<uint32_t>(x)) +
         Le16(static_cast<uint32_t>(y)) + Le16(static_cast<uint32_t>(dx)) + Le16(static_cast<uint32_t>(dy)) +
         Byte(direction);
}

std::string Listed(int32_t id, uint8_t kind, const std::string& name, int32_t x, int32_t y) {
  return Le32(static_cast<uint32_t>(id)) + Byte(kind) + Byte(static_cast<int>(name.size())) + name + Le16(kMaximum) +
         Le16(kMaximum) + Le16(static_cast<uint32_t>(x)) + Le16(static_cast<uint32_t>(y));
}
}  // namespace sea_script

void SeaScript::Send(TestGameServer& server, const std::string& payload) {
  Sent.push_back(payload);
  server.SendFrame(kBoatMessage, payload);
}

void SeaScript::Reckon(int32_t& x, int32_t& y) const {
  const double steps = static_cast<double>(nowMs_ - legStartMs_) / 100.0;
  x = static_cast<int32_t>(std::lround(legX_ + velocityX_ * 0.1259 * steps));
  y = static_cast<int32_t>(std::lround(legY_ + velocityY_ * 0.1259 * steps));
  x = x < 0 ? 0 : x > 12799 ? 12799 : x;
  y = y < 0 ? 0 : y > 9599 ? 9599 : y;
}

bool SeaScript::Command(TestGameServer& server, const std::string& text) {
  using namespace sea_script;
  if (text == kSinkCommand) {
    if (!AtSea) return false;
    if (!Sunk) Send(server, Byte(kSinking) + Le32(kFirstOther) + Byte(0) + Byte(2) + "AB" + Le16(3000) + Le16(4000) + Byte(0));
    Sunk = true;
    return true;
  }
  if (text != kSeaCommand) return false;
  server.MapNumber = kSeaMap;
  server.SendFrame(kSceneEnter, Le16(kSeaMap) + Le16(kStartX) + Le16(kStartY) + Byte(4));
  server.SendFrame(kSceneReady, std::string());
  const int32_t own = static_cast<int32_t>(server.CharacterId);
  Send(server, Byte(kBoard) + Le32(static_cast<uint32_t>(own)) + Byte(kOwnKind) + Byte(4) + "Ship");
  Send(server, Byte(kShipsInView) + Listed(own, kOwnKind, "Ship", kStartX, kStartY) +
                   Listed(kFirstOther, 1, "海鸥号", kStartX - 500, kStartY + 300) +
                   Listed(kSecondOther, 5, "飞鱼号", kStartX + 200, kStartY + 500));
  Send(server, Motion(kFirstOther, 60, 0, kStartX - 500, kStartY + 300, kStartX + 3000, kStartY + 300, 6));
  Send(server, Motion(kSecondOther, 0, 60, kStartX + 200, kStartY + 500, kStartX + 200, kStartY + 4000, 4));
  legX_ = kStartX;
  legY_ = kStartY;
  velocityX_ = velocityY_ = 0;
  legStartMs_ = nowMs_;
  AtSea = true;
  Sunk = false;
  return true;
}

bool SeaScript::Handle(TestGameServer& server, const ClientRequest& request) {
  using namespace sea_script;
  const std::string& r = request.request;
  if (r.size() < 2 || static_cast<uint8_t>(r[0]) != kShipFamily || static_cast<uint8_t>(r[1]) != kSteer) return false;
  Printed.push_back(SmallServiceScript::PrintedLine(r, 2));
  std::printf("%s\n", Printed.back().c_str());
  std::fflush(stdout);
  if (r.size() != kSteerBytes) {
    server.Faults.push_back("steering request of " + std::to_string(r.size()) + " bytes");
    return true;
  }
  ++Steerings;
  const TPayloadReader reader(r);
  const int32_t tx = reader.Word(4), ty = reader.Word(6);
  const uint8_t direction = reader.Byte(8);
  int32_t x = 0, y = 0;
  Reckon(x, y);
  const double dx = tx - x, dy = ty - y, length = std::sqrt(dx * dx + dy * dy);
  velocityX_ = length > 0 ? static_cast<int32_t>(std::lround(dx / length * kSpeed)) : 0;
  velocityY_ = length > 0 ? static_cast<int32_t>(std::lround(dy / length * kSpeed)) : 0;
  legX_ = x;
  legY_ = y;
  legStartMs_ = nowMs_;
  Send(server, Motion(static_cast<int32_t>(server.CharacterId), velocityX_, velocityY_, x, y, tx, ty, direction));
  return true;
}

}  // namespace testkit
