#pragma once
// The test game server's roaming monsters: it never starts a fight. An
// encounter request [82] (monster numbers, 16-bit each) is answered
// kAnswerMs later with the order message [161] holding order 3 (reset) for
// each monster, so the client's monsters go back to wandering (docs/testkit.md
// "The scripted monsters").
#include <cstdint>
#include <vector>

namespace testkit {

class TestGameServer;
struct ClientRequest;

class MonsterScript {
 public:
  static constexpr uint8_t kEncounterRequest = 0x82;
  static constexpr uint8_t kOrders = 161;
  static constexpr uint8_t kResetOrder = 3;
  static constexpr int64_t kAnswerMs = 1000;

  // Takes an encounter request; false for any other request.
  bool Handle(TestGameServer& server, const ClientRequest& request);
  // Sends the reset orders that are due by `nowMs` (an encounter's second
  // counts from the first step that sees it).
  void Step(TestGameServer& server, int64_t nowMs);

  int Encounters = 0;
  int ResetsSent = 0;

 private:
  struct Pending {
    uint16_t monster;
    int64_t dueMs;  // -1: not yet seen by a step
  };
  std::vector<Pending> pending_;
};

}  // namespace testkit
