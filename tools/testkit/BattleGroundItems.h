#pragma once
// The test server's items on the demo battle's cells: when the client
// reports the own fighter's placement (227 after its start placement, its
// check byte right) the server lays the medicine "金创药" on the next cell
// to the right (to the left on column 250) with [228]; a pickup request
// 228 of the client (row, column) is answered with [232] naming the own
// fighter on that cell.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testkit {

class TestGameServer;

class BattleGroundItems {
 public:
  static constexpr uint8_t kPlacement = 227, kItemsOnCells = 228, kItemTaken = 232;

  // A placement (227) or pickup (228) request with its opcode in front;
  // false for any other request.
  bool Handle(TestGameServer& server, const std::string& request, int32_t battleSeed);

  // The cells the items were laid on, the cells the client asked to take
  // items from, and the placements refused (cut, a wrong check byte).
  std::vector<std::pair<uint8_t, uint8_t>> Items, Pickups;
  int PlacementsRefused = 0;
};

}  // namespace testkit
