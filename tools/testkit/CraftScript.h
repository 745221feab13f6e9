#pragma once
// The test game server's crafting: each compose request [1B] + uint16
// recipe + seq + chk + uint16 item + uint16 word + uint8 byte (13 bytes)
// is recorded and answered as the play assistant's synthesis is, with the
// status notice [26] 104 "合成成功". The staged upgrade [96 C9] + uint16
// item + uint16 word + uint8 byte (7 bytes) is recorded and answered the
// same way. A request of another length is a fault of the run.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace testkit {

class TestGameServer;
struct ClientRequest;

class CraftScript {
 public:
  static constexpr uint8_t kCompose = 0x1B, kUpgradeFamily = 0x96, kUpgrade = 0xC9;
  static constexpr size_t kComposeBytes = 13, kUpgradeBytes = 7;
  static constexpr uint8_t kStatusNotice = 26, kDone = 104;
  static constexpr const char* kDoneText = "合成成功";

  // False for other requests.
  bool Handle(TestGameServer& server, const ClientRequest& request);

  struct Compose {
    uint16_t recipe = 0;
    uint16_t item = 0, word = 0;
    uint8_t byte = 0;
  };
  std::vector<Compose> Composes;
  std::vector<Compose> Upgrades;  // recipe 0
};

}  // namespace testkit
