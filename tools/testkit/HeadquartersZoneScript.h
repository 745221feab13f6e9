#pragma once
// The test game server's headquarters zone: entering the grounds 9601 or
// the hall 9701 sends the zone's layout [B4 08] (3-byte entries of kind,
// u, v): a stone wall run along u, a wooden and a stone tower, a stone
// gate, a double bed and a locked and an unlocked cabinet. The rest
// request of a bed [94 06] is answered with the notice kRestNotice.
#include <cstdint>
#include <string>

namespace testkit {

class TestGameServer;
struct ClientRequest;

class HeadquartersZoneScript {
 public:
  static constexpr uint8_t kHeadquarters = 180, kLayout = 8;
  static constexpr uint8_t kRestFamily = 0x94, kRest = 0x06;
  static constexpr uint16_t kGrounds = 9601, kHall = 9701;
  static const char* const kRestNotice;

  // The layout entries of the demo zone.
  static std::string LayoutEntries();
  bool Handle(TestGameServer& server, const ClientRequest& request);
  void SceneEntered(TestGameServer& server);

  int LayoutsSent = 0;
  int RestsAnswered = 0;
};

}  // namespace testkit
