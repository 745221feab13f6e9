#pragma once
// The test game server's part of the armed map clicks:
// - the placing requests [98 10] (campfire) and [98 5A] (pumpkin, tree,
//   snowman, sandcastle), each with the map point x, y (16-bit), are
//   recorded in Placements;
// - the go-to-sea point [9C 36] + x, y is recorded in SeaPoints;
// - the talisman removals [94 0C] and [94 17] + the target's id are
//   recorded in TalismanRemovals;
// - the public-enemy check [8B 03] + id is recorded in CaptureChecks and
//   answered with [175] 3 + the id + result 1 (the player is the sect's
//   public enemy), after which the client sends its fight request.
// A request of these kinds with another length is a fault of the run.
#include <cstdint>
#include <string>
#include <vector>

namespace testkit {

class TestGameServer;
struct ClientRequest;

class MapClickScript {
 public:
  static constexpr uint8_t kPlaceFamily = 0x98, kCampfire = 0x10, kPlant = 0x5A;
  static constexpr uint8_t kSeaFamily = 0x9C, kGoToSea = 0x36;
  static constexpr uint8_t kTalismanFamily = 0x94, kTalisman = 0x0C, kIceTalisman = 0x17;
  static constexpr uint8_t kJailFamily = 0x8B, kCaptureCheck = 0x03;
  static constexpr uint8_t kJailMessage = 175, kCaptureAnswer = 3;

  struct Point {
    uint8_t SubCode = 0;
    int32_t X = 0;
    int32_t Y = 0;
  };
  struct Target {
    uint8_t SubCode = 0;
    int32_t Id = 0;
  };

  // The answer [175] 3 to a check of `id`: the id and the result byte.
  static std::string CaptureAnswer(int32_t id, uint8_t result);

  bool Handle(TestGameServer& server, const ClientRequest& request);

  std::vector<Point> Placements;
  std::vector<Point> SeaPoints;
  std::vector<Target> TalismanRemovals;
  std::vector<int32_t> CaptureChecks;
};

}  // namespace testkit
