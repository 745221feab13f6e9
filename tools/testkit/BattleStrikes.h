#pragma once
// The test server's side of the fighters' actions: the client's action
// command 215 (28 bytes: the actor, its action fields, the stamp, the
// action parameter, the check byte) goes back as message 215 with its first
// 16 bytes, as the server relays an action to every client of the battle;
// each action target command 216 or 223 (masked actor id, masked count, the
// masked target ids, stamp, check byte) is answered with a hit-point report
// [216] in which every listed target that still stands loses 30 % of its
// maximum (down to 0). The standing command 222 is checked and counted. A
// command that is cut, carries a wrong check byte or a stamp not above the
// last one is refused (counted, not answered).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace testkit {

class TestGameServer;
struct SnapshotFighter;

class BattleStrikes {
 public:
  static constexpr uint8_t kAction = 215, kStrike = 216, kStanding = 222, kHitFrame = 223;
  static constexpr int32_t kLossPercent = 30;

  // The battle's fighters with their (full) hit points.
  void Start(const std::vector<SnapshotFighter>& fighters);
  // A fighter that joins the running battle.
  void Join(int32_t id, int32_t hitPoints) { pools_[id] = TPool{hitPoints, hitPoints}; }
  // Takes a 215, 216, 222 or 223 request (the opcode in front); false for
  // any other.
  bool Take(TestGameServer& server, const std::string& request, int32_t ownId, int32_t battleSeed);
  // The hit points the server keeps for the fighter (-1: not in the battle).
  int32_t HitPoints(int32_t id) const;

  int ActionsRelayed = 0;
  int StandingCommands = 0;
  int Refused = 0;
  // Why the last command was refused.
  std::string LastRefusal;
  // The last message sent in answer: its opcode and payload.
  uint8_t LastOpcode = 0;
  std::string LastPayload;
  // The unmasked strikes: opcode, actor and targets, oldest first.
  struct TStrike {
    uint8_t opcode = 0;
    int32_t actor = 0;
    std::vector<int32_t> targets;
  };
  std::vector<TStrike> Strikes;

 private:
  struct TPool {
    int32_t hp = 0, maxHp = 0;
  };
  bool Stamped(const std::string& request, size_t at);
  void Refuse(uint8_t opcode, const std::string& why);
  void Answer(TestGameServer& server, uint8_t opcode, const std::string& payload);
  void Strike(TestGameServer& server, const std::string& request, int32_t ownId, int32_t battleSeed);
  std::map<int32_t, TPool> pools_;
  uint32_t lastStamp_ = 0;
};

}  // namespace testkit
