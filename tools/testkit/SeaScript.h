#pragma once
// The test game server's sea voyage on sea map 9801 (docs/formats.md "The
// scripted sea voyage"):
// - "#sea": the own character goes to map 9801 ([8] scene enter at the
//   voyage's start, [49]) and boards its own kind-3 ship ([186] 30); the
//   ships in view ([186] 60) are the own ship and two other ships, which
//   set sail at once ([186] 27 each).
// - "#sink": the first other ship sinks ([186] 77); nothing before "#sea".
// Every steering request [9C 10] (heading, target x, target y, direction)
// is printed and answered with the own ship's motion record [186] 27 from
// where the server reckons the ship toward the target; a request of
// another length is a fault of the run (still printed).
#include <cstdint>
#include <string>
#include <vector>

namespace testkit {

class TestGameServer;
struct ClientRequest;

class SeaScript {
 public:
  static constexpr uint16_t kSeaMap = 9801;
  static constexpr uint8_t kBoatMessage = 186;
  static constexpr uint8_t kShipFamily = 0x9C, kSteer = 0x10;
  static constexpr uint8_t kOwnKind = 3;
  static constexpr int32_t kStartX = 4700, kStartY = 2600;
  // The other ships: ids, kinds and where they start.
  static constexpr int32_t kFirstOther = 20001, kSecondOther = 20002;
  static constexpr int32_t kSpeed = 100;  // velocity units (0.1259 px per 100 ms)
  static const char* const kSeaCommand;
  static const char* const kSinkCommand;

  bool Handle(TestGameServer& server, const ClientRequest& request);
  bool Command(TestGameServer& server, const std::string& text);
  // The clock the server reckons the own ship's position by.
  void Step(int64_t nowMs) { nowMs_ = nowMs; }

  std::vector<std::string> Printed;
  // The payloads of the ship messages sent, oldest first.
  std::vector<std::string> Sent;
  int Steerings = 0;
  bool AtSea = false;
  bool Sunk = false;

 private:
  void Send(TestGameServer& server, const std::string& payload);
  // The own ship's reckoned position now.
  void Reckon(int32_t& x, int32_t& y) const;
  int64_t nowMs_ = 0;
  int64_t legStartMs_ = 0;
  int32_t legX_ = kStartX, legY_ = kStartY, velocityX_ = 0, velocityY_ = 0;
};

}  // namespace testkit
