#pragma once
// The test game server's maze map marks, and the maze map item 41004 the
// own role carries (MazeDemoBagItems, its record in MazeDemoItemFile).
//
// Chat command: "#maze B..." sends [169] 98 with the given bytes (decimal
// 0-255, separated by blanks; none clears every mark). A word that is not
// such a number is a fault of the run and sends nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "testkit/RoleScript.h"

namespace testkit {

class TestGameServer;

constexpr uint16_t kMazeDemoItem = 41004;

std::vector<RoleItem> MazeDemoBagItems();
std::string MazeDemoItemFile();

class MazeScript {
 public:
  static constexpr uint8_t kContest = 169, kMazeMarks = 98;

  // The payload of "#maze" with these arguments (after the word); false
  // for a word that is not a byte.
  static bool MarksPayload(const std::string& arguments, std::string& payload);
  // "#maze B..."; false for any other text.
  static bool Command(TestGameServer& server, const std::string& text);
};

}  // namespace testkit
