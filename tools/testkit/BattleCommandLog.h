#pragma once
// The test server's side of the player's battle commands: every raw form
// the client sends in a battle (the requests that start with 209, 49 or 155)
// is logged for the tests, and the item request of family 151 (sub-code 45:
// the item id, extra and key, then the target row and column) is answered
// with [232] naming the own fighter on the target cell.
#include <cstdint>
#include <string>
#include <vector>

namespace testkit {

class TestGameServer;

class BattleCommandLog {
 public:
  static constexpr uint8_t kItemFamily = 151, kItemRequest = 45, kItemTaken = 232;
  static constexpr uint8_t kRawBattle = 209, kRawFamily49 = 49, kRawFamily155 = 155;

  // Logs a raw form (and lets it go on: false); answers an item request
  // (true); false for any other request.
  bool Handle(TestGameServer& server, const std::string& request);

  // The raw forms as they came, oldest first (at most kMostKept).
  static constexpr size_t kMostKept = 256;
  std::vector<std::string> RawForms;
  // The item requests answered: item id and target cell; and the cut ones.
  struct TItemRequest {
    uint16_t item = 0;
    uint8_t row = 0, col = 0;
  };
  std::vector<TItemRequest> ItemRequests;
  int ItemRequestsRefused = 0;
};

}  // namespace testkit
