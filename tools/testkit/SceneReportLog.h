#pragma once
// The test server's log of the thinker's battle scene reports: 217 (the
// exit cells), 218 (side B as the client sees it) and 219 (the scene's
// background byte). Each report is checked as the server would: 217's
// check byte; 218's byte sum, entry count, message check byte and entry
// check bytes. A report that fails is counted as refused and not kept.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testkit {

class SceneReportLog {
 public:
  static constexpr uint8_t kExitCells = 217, kSideB = 218, kBackground = 219;
  static constexpr size_t kSideBEntryBytes = 10;

  struct SideBEntry {
    int32_t FighterId = 0;
    uint8_t Camp = 0, Row = 0, Column = 0;
    uint16_t ObjectSlot = 0;
  };

  // Takes a 217, 218 or 219 request (the opcode in front); false for any
  // other request.
  bool Take(const std::string& request, int32_t ownId, int32_t battleSeed);

  // The opcodes of every report that passed, in arrival order.
  std::vector<uint8_t> Opcodes;
  int Refused = 0;
  // The last accepted 217: its battle number and its (row, column) pairs.
  uint16_t BattleNumber = 0;
  std::vector<std::pair<uint8_t, uint8_t>> ExitCells;
  // The last accepted 218's entries, and 219's byte (-1 none yet).
  std::vector<SideBEntry> SideB;
  int Background = -1;

 private:
  bool TakeExitCells(const std::string& request, int32_t ownId, int32_t battleSeed);
  bool TakeSideB(const std::string& request, int32_t ownId, int32_t battleSeed);
};

}  // namespace testkit
