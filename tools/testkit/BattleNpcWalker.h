#pragma once
// The test server's walking monster: while a demo battle runs, the wolf of
// side-B slot 0 takes one step a second ([212]: its id, row and column) on
// a loop around the battle area, past the rocks and the other fighters'
// start cells, as a thinker's relayed steps would move it.
#include <cstddef>
#include <cstdint>

namespace testkit {

class TestGameServer;

class BattleNpcWalker {
 public:
  static constexpr uint8_t kNpcStep = 212;
  static constexpr int64_t kStepMs = 1000;
  struct Cell {
    uint8_t row, column;
  };

  // The walk begins from the wolf's start cell, a second after the next
  // Step call.
  void Start();
  void Stop() { walking_ = false; }
  bool Walking() const { return walking_; }
  // Sends the steps that are due by `nowMs` (at most one per call: a late
  // server does not make the wolf jump).
  void Step(TestGameServer& server, int64_t nowMs);
  // The cell the wolf was last sent to (its start cell before the first).
  Cell Position() const { return position_; }
  // The next cell after `from` on the loop.
  static Cell Next(Cell from);

  int StepsSent = 0;

 private:
  bool walking_ = false;
  int64_t dueMs_ = -1;  // -1: not yet seen by a step
  Cell position_{};
};

}  // namespace testkit
