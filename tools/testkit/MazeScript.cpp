#include "testkit/MazeScript.h"

#include <sstream>

#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"

namespace testkit {

std::vector<RoleItem> MazeDemoBagItems() { return {{kMazeDemoItem, 1, 200}}; }

std::string MazeDemoItemFile() { return ItemFileRecord(kMazeDemoItem, "迷宫地图", 20, 100, 0, 0, 1); }

bool MazeScript::MarksPayload(const std::string& arguments, std::string& payload) {
  payload = std::string(1, static_cast<char>(kMazeMarks));
  std::istringstream in(arguments);
  std::string word;
  while (in >> word) {
    if (word.size() > 3 || word.find_first_not_of("0123456789") != std::string::npos) return false;
    const int value = std::stoi(word);
    if (value > 255) return false;
    payload += static_cast<char>(value);
  }
  return true;
}

bool MazeScript::Command(TestGameServer& server, const std::string& text) {
  constexpr char kWord[] = "#maze";
  if (text.compare(0, sizeof kWord - 1, kWord) != 0) return false;
  const std::string rest = text.substr(sizeof kWord - 1);
  if (!rest.empty() && rest[0] != ' ') return false;
  std::string payload;
  if (!MarksPayload(rest, payload)) {
    server.Faults.push_back("#maze takes bytes 0-255: " + text);
    return true;
  }
  server.SendFrame(kContest, payload);
  return true;
}

}  // namespace testkit
