#pragma once
// The test server's relay of the fighters' steps: the client's 211 (its own
// step: row, column, check byte, tick, the run kind when not 0) goes back
// as message 211 with the mover's id in front (id, row, column, and the run
// kind when one came); the thinker's 212 (fighter id, row, column, check
// byte, tick, run kind) goes back as message 212 (id, row, column, run
// kind). A step cut short, with a wrong check byte or, for 212, with an id
// that names no side-B slot 0..249 is counted as refused and not relayed.
// The steps relayed are kept for the tests.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace testkit {

class TestGameServer;

class StepRelay {
 public:
  static constexpr uint8_t kOwnStep = 211, kNpcStep = 212;
  // Takes a 211 or 212 request (the opcode in front); false for any other.
  bool Take(TestGameServer& server, const std::string& request, int32_t ownId, int32_t battleSeed);

  int Relayed = 0;
  int Refused = 0;
  // The last relayed message's opcode and payload.
  uint8_t LastOpcode = 0;
  std::string LastPayload;
  // The relayed steps, oldest first (at most kMostKept): the opcode, the
  // mover's id and the cell it steps to.
  struct TStep {
    uint8_t opcode = 0;
    int32_t id = 0;
    uint8_t row = 0, column = 0;
  };
  static constexpr size_t kMostKept = 512;
  std::vector<TStep> Log;
};

}  // namespace testkit
