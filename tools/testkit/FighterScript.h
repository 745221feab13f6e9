#pragma once
// The test game server's held-item reports and fighter marks, each on a
// chat command (typed as world or near chat, not echoed):
// - "#kite" sends [190] 23 with a new kite for the own character: item
//   kKiteItem, extra kKiteExtra, key kKiteKey; the client puts it into the
//   kite place and the own map character's look.
// - "#kite 0" sends [190] 23 with the one zero byte: the kite broke and no
//   new one comes; the client empties the place and the look and shows
//   "风筝已损坏".
// - "#fightmode ID MODE" sends [185] 29 with one mark record: the player
//   id ID (decimal), mark 3 (the fighter's mode) and the value MODE
//   (0..255); a command whose numbers do not read is a fault of the run.
#include <cstdint>
#include <string>
#include <vector>

namespace testkit {

class TestGameServer;

class FighterScript {
 public:
  static constexpr uint8_t kCoupleMessage = 190, kKiteReport = 23;
  static constexpr uint8_t kCartAndMentor = 185, kCharacterMarks = 29, kModeMark = 3;
  static constexpr uint16_t kKiteItem = 45307;
  static constexpr uint16_t kKiteExtra = 0;
  static constexpr uint8_t kKiteKey = 200;

  // Runs "#kite", "#kite 0" or "#fightmode ID MODE"; false for any other
  // text.
  bool Command(TestGameServer& server, const std::string& text);

  // The frames sent, each its opcode byte and payload.
  std::vector<std::string> Sent;

 private:
  void Send(TestGameServer& server, uint8_t opcode, const std::string& payload);
};

}  // namespace testkit
