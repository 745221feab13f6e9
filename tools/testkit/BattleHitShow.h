#pragma once
// The test server's hit show of the accepted challenge: "#hits", typed
// while the challenge battle runs, makes 李逍遥 strike back at the own
// fighter, and everything a hit writes over the fighters comes at once:
// - his action [215] (striking, first phase, 华山剑法's first stroke 120101,
//   aimed at the own fighter's cell): the client writes the art's name over
//   him once the stroke begins;
// - the hit-point report [216]: the own fighter and he each lose 10 % of
//   their maximum, never the last point (BattleStrikes::Graze); the client
//   turns the losses into the number list that rises over both;
// - the effect labels [239]: "Miss" over 林月如 (code 1), "双手互搏" over him
//   (47), and the art names "降龙十八掌" (48) and "九阳真气[回复]" (70) over
//   the own fighter.
// The same text in the same battle sends the same messages, the hit points
// aside. The client's damage and counter-attack popups and the number
// popups A..D are not carried by any message the client reads yet, so the
// show has none of them.
#include <cstdint>
#include <string>

namespace testkit {

class TestGameServer;
class BattleStrikes;

class BattleHitShow {
 public:
  static constexpr uint8_t kAction = 215, kHitPoints = 216, kEffectLabels = 239;
  static constexpr uint8_t kStriking = 3, kFirstPhase = 1, kArtLevel = 1, kFacingLeft = 6;
  // 华山剑法 (1201), stroke 1.
  static constexpr int32_t kArtMove = 120101;
  static constexpr int32_t kLossPercent = 10;
  static constexpr uint8_t kMissCode = 1, kTwoHandsCode = 47, kDragonPalmCode = 48, kNineSunCode = 70;

  // The fighters of the show and the own fighter's cell (the target of the
  // opponent's stroke).
  struct TCast {
    int32_t ownId = 0, mateId = 0, opponentId = 0;
    uint8_t ownRow = 0, ownColumn = 0;
  };
  // Sends the three messages; the hit points come from (and go back into)
  // the server's pools.
  void Send(TestGameServer& server, BattleStrikes& strikes, const TCast& cast);

  // The action, report and labels of the last show (payloads without the
  // opcode), and how many shows were sent.
  std::string LastAction, LastReport, LastLabels;
  int Shows = 0;
};

}  // namespace testkit
