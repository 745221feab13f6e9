#include "testkit/BattleGroundItems.h"

#include <string_view>

#include "net/RequestChecks.h"
#include "testkit/InventoryDemo.h"
#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"

namespace testkit {

namespace battle_ground_items {
constexpr size_t kPlacementBytes = 9;  // opcode, id (4), row, column, facing, check byte
constexpr size_t kPickupBytes = 3;     // opcode, row, column
constexpr uint8_t kLastCell = 250;

int32_t Le32At(const std::string& s, size_t at) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(s[at + i])) << (8 * i);
  return static_cast<int32_t>(v);
}
}  // namespace battle_ground_items

bool BattleGroundItems::Handle(TestGameServer& server, const std::string& request, int32_t battleSeed) {
  namespace g = battle_ground_items;
  if (request.empty()) return false;
  const uint8_t opcode = static_cast<uint8_t>(request[0]);
  const int32_t ownId = static_cast<int32_t>(server.CharacterId);
  if (opcode == kPlacement) {
    if (request.size() < g::kPlacementBytes ||
        static_cast<uint8_t>(request[8]) != BattleCommandCheck(std::string_view(request).substr(0, 8), ownId, battleSeed)) {
      ++PlacementsRefused;
      return true;
    }
    // Only the own fighter's placement brings an item.
    if (g::Le32At(request, 1) != ownId) return true;
    const uint8_t row = static_cast<uint8_t>(request[5]), column = static_cast<uint8_t>(request[6]);
    const uint8_t itemColumn = column < g::kLastCell ? static_cast<uint8_t>(column + 1) : static_cast<uint8_t>(column - 1);
    Items.emplace_back(row, itemColumn);
    server.SendFrame(kItemsOnCells, Byte(row) + Byte(itemColumn) + Le16(kDemoMedicine));
    return true;
  }
  if (opcode != kItemsOnCells) return false;
  if (request.size() < g::kPickupBytes) return true;
  const uint8_t row = static_cast<uint8_t>(request[1]), column = static_cast<uint8_t>(request[2]);
  Pickups.emplace_back(row, column);
  server.SendFrame(kItemTaken, Le32(static_cast<uint32_t>(ownId)) + Byte(row) + Byte(column));
  return true;
}

}  // namespace testkit
