#pragma once
// The test game server's boosts: [9E 4A] + boost number + action (4 bytes)
// is counted; a start (1) is answered with [188] 91 + number + 1, an end
// request (2) with [188] 91 + number + 2, unless EndsAnswered is false (the
// client then keeps asking). A boost request of another length or number
// is a fault of the run. The role carries one sun pill (BoostDemoBagItems,
// its item record in BoostDemoItemFile), whose use starts boost 1.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "testkit/RoleScript.h"

namespace testkit {

class TestGameServer;
struct ClientRequest;

constexpr uint16_t kBoostDemoPill = 28216;

std::vector<RoleItem> BoostDemoBagItems();
std::string BoostDemoItemFile();

class BoostScript {
 public:
  static constexpr unsigned char kFamily = 0x9E, kBoost = 0x4A;
  static constexpr unsigned char kLandAndHouse = 188, kBoostChanged = 91;

  // The boost requests; false for any other request.
  bool Handle(TestGameServer& server, const ClientRequest& request);

  bool EndsAnswered = true;
  std::array<int, 4> Starts{}, EndRequests{};
};

}  // namespace testkit
