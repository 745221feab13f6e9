#pragma once
// The test game server's special event battles (chat commands, not echoed):
// - "#memory" starts the demo battle in war kind 14 on battle map 211400
//   (testkit/BattleScript.h) and sends the memory phase 1 ([169] 124: a
//   verse at random), the start of the 12-second viewing time ([169] 129)
//   and two cells of the verse's list ([169] 127).
// - "#boss" sends the boss's banner ([169] 133), three boss cells
//   ([169] 134) and the start of their expiry ([169] 138).
// - "#wargod" starts the demo battle in war kind 28 and sends the war-god
//   team with the own character ([169] 207 code 1), the effect "无敌"
//   (code 4, effect 5) and the own character as the marked player (code 7).
#include <cstdint>
#include <string>

namespace testkit {

class TestGameServer;
class BattleScript;

class EventBattleScript {
 public:
  static constexpr uint8_t kContest = 169;
  static constexpr uint8_t kMemoryPhase = 124, kVerseCell = 127, kViewingStarts = 129;
  static constexpr uint8_t kBossBanner = 133, kBossCells = 134, kBossCellsExpire = 138;
  static constexpr int32_t kMemoryMap = 211400;
  static constexpr uint8_t kWarGod = 207, kWarGodWarKind = 28;
  static constexpr uint8_t kWarGodTeam = 1, kWarGodEffect = 4, kWarGodMarked = 7, kInvincible = 5;
  static constexpr uint16_t kTeamValue = 3;

  static bool Command(TestGameServer& server, const std::string& text, BattleScript& battles);
};

}  // namespace testkit
