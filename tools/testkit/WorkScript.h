#pragma once
// The test game server's gathering work (docs/testkit.md "The scripted
// gathering work").
//
// - On the world entry and on every scene entry, before the map is ready:
//   the spot states [109], every tree, fishing and mining spot available
//   but those used up since the server started.
// - A work request [5A]: the start (operation 1) is answered with the spot's
//   state [101] (kind, spot, 1); each work step (operation 2) with a result
//   [100] of kWorkResultItem for the tool's kind (1 piece, life skill = kind);
//   after kStepsPerSpot steps on one spot the spot is used up: [101] (kind,
//   spot, 0). A stop (operation 3) is only counted.
// - A sow request [5B] plot + seed: [102] own id, plot, seed, result 1.
// - A farm request [5C] seq + plot + operation (1 or 2) ...: operation 1 is
//   answered with [103] (plot, stage 2), operation 2 with [108] for plots 1
//   up to the plot, the tended plot empty.
#include <array>
#include <cstdint>
#include <string>

namespace testkit {

class TestGameServer;
struct ClientRequest;

class WorkScript {
 public:
  static constexpr int kStepsPerSpot = 3;
  // Wood, fish and ore of the sample item table.
  static constexpr std::array<uint16_t, 3> kWorkResultItem{{30000, 30001, 30002}};

  // [109]: every spot of the three kinds, available unless used up.
  void SendSpotStates(TestGameServer& server);
  bool Handle(TestGameServer& server, const ClientRequest& request);

  int Starts = 0, Steps = 0, Stops = 0, Sown = 0, Tended = 0;
  uint8_t LastKind = 0, LastSpot = 0;
  // The spots used up, per kind 1-3 (index kind - 1), by spot number.
  std::array<std::array<bool, 61>, 3> UsedUp{};
};

}  // namespace testkit
