#pragma once
// The test game server's battle: the demo command "#battle", typed as chat
// (AccountScript hands over the text), sends the battle start [209] of war
// kind 1 on battle map 110100 (the sample scene 1101, battle area 0) with
// this client as the thinker; the battle scene is left again with the
// map change "#goto 1101 290 370" (testkit/WorldScript.h).
#include <cstdint>
#include <string>

namespace testkit {

class TestGameServer;

class BattleScript {
 public:
  static constexpr uint8_t kBattleStart = 209;
  static constexpr uint16_t kBattleNumber = 1101;
  static constexpr int32_t kBattleValue = 900;
  static constexpr uint8_t kWarKind = 1;
  static constexpr int32_t kBattleMap = 110100;
  static constexpr int32_t kSeed = 1;

  // The [209] payload: battle number, battle value, the thinker byte, the
  // own camp, the start layout, the war kind, the side byte, the view mode,
  // the battle map, the seed, no war effect and the second value.
  static std::string BattleStartPayload();
  // Takes "#battle"; false for any other text.
  bool Command(TestGameServer& server, const std::string& text);

  int BattlesStarted = 0;
};

}  // namespace testkit
