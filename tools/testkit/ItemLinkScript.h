#pragma once
// The chat item link of the demo: a few seconds after the world entry the
// scripted player 10002 says a near chat line (opcode 4, channel 7) whose
// link table lists the demo sword and whose text carries the sword's link,
// so the chat log shows the bracketed name that opens the item card.
#include <cstdint>
#include <string>

namespace testkit {

class TestGameServer;

class ItemLinkScript {
 public:
  static constexpr uint32_t kSpeakerId = 10002;
  static constexpr int64_t kDelayMs = 3000;

  // The world entry: the line is due kDelayMs after the next step.
  void Start();
  // Says the line once it is due (the owner steps it with its clock).
  void Step(TestGameServer& server, int64_t nowMs);
  // The chat message's payload: channel, speaker, link table and text.
  static std::string LinePayload();

  int LinesSaid = 0;

 private:
  bool armed_ = false;
  int64_t dueMs_ = -1;
};

}  // namespace testkit
