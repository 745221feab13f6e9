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
//
// The thinker's actions of side-B fighters (215 under an NPC id) are
// relayed the same way once the id names a fighter of the battle; an
// action 215 under a player's id must carry the own id (the own fighter's,
// or its stand-in's, which acts under it). A side-B action aimed at the own
// fighter's cell (the cell the server follows, OwnCell) strikes it: the own
// fighter loses 10 % of its maximum, never its last point, and the hit
// points go out as [216]. That is the only way a monster hurts the own
// fighter here: a strike 216 or hit frame 223 of a side-B actor takes
// nothing more from it (the other targets it names lose their 30 %).
#include <cstddef>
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
  // A fighter the server fells itself: no strike takes anything from it.
  void Fell(int32_t id) {
    if (auto it = pools_.find(id); it != pools_.end()) it->second.hp = 0;
  }
  // A blow the server deals itself: the fighter loses `percent` (0..100)
  // of its maximum, never its last point. The hit points after it; -1 for a
  // fighter not in the battle or already fallen (nothing changes).
  int32_t Graze(int32_t id, int32_t percent);
  // The own fighter's cell as the server follows it.
  void OwnCell(uint8_t row, uint8_t column) {
    ownRow_ = row;
    ownColumn_ = column;
  }
  static constexpr int32_t kNpcLossPercent = 10;
  // Takes a 215, 216, 222 or 223 request (the opcode in front); false for
  // any other.
  bool Take(TestGameServer& server, const std::string& request, int32_t ownId, int32_t battleSeed);
  // The hit points the server keeps for the fighter (-1: not in the battle).
  int32_t HitPoints(int32_t id) const;

  int ActionsRelayed = 0;
  int StandingCommands = 0;
  // The relayed actions, oldest first (at most kMostKept): the actor, its
  // state and move, the action cell and the aim cell, and whether it struck
  // the own fighter.
  struct TAction {
    int32_t actor = 0;
    uint8_t state = 0;
    int32_t move = 0;
    uint8_t row = 0, column = 0, aimRow = 0, aimColumn = 0;
    bool struckOwn = false;
  };
  static constexpr size_t kMostKept = 512;
  std::vector<TAction> Actions;
  // The checked standing commands, oldest first (at most kMostKept): the
  // fighter's id and its standing code.
  struct TStanding {
    int32_t id = 0;
    uint8_t code = 0;
  };
  std::vector<TStanding> Standings;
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
  void Act(TestGameServer& server, const std::string& request, int32_t ownId, int32_t battleSeed);
  std::map<int32_t, TPool> pools_;
  uint8_t ownRow_ = 0, ownColumn_ = 0;
  uint32_t lastStamp_ = 0;
};

}  // namespace testkit
