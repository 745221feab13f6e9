#pragma once
// The test server's events of a running battle, typed as chat: "#npc"
// brings a third monster into the demo battle ([233]: a wolf in side-B slot
// 2, camp 2, cell 0,0 so that the client finds it the first start cell of
// camp 2); "#thinker 0" and "#thinker 1" tell the client it is not or is
// the thinker ([235]); "#closing N" starts the battle's closing with event
// kind N, 0..5 ([244]). The client's flight request 249 is granted ([249 01])
// while the own fighter stands on an exit cell of the sample battle area,
// and refused ([249 00]) elsewhere; the server follows the own fighter's
// cell from its placement (227) and its steps (211).
#include <cstdint>
#include <string>

namespace testkit {

class TestGameServer;

class BattleEvents {
 public:
  static constexpr uint8_t kNpcJoins = 233, kThinker = 235, kClosing = 244, kFlight = 249;
  static constexpr uint8_t kPlacement = 227, kOwnStep = 211;
  static constexpr int32_t kJoiningSlot = 2;
  static constexpr uint8_t kLastClosingKind = 5;

  // Takes the commands above; false for any other text.
  bool Command(TestGameServer& server, const std::string& text);
  // Notes the own fighter's placement and steps (never takes them: false);
  // answers a flight request (true). `ownId` is the own character's id.
  bool Take(TestGameServer& server, const std::string& request, int32_t ownId);
  // The battle starts with the own fighter on (row, column).
  void Start(uint8_t row, uint8_t column);
  // The id of the monster "#npc" brings.
  static int32_t JoiningNpcId();

  uint8_t OwnRow = 0, OwnColumn = 0;
  int FlightsGranted = 0, FlightsRefused = 0;
};

}  // namespace testkit
