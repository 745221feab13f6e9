// The test server's city invasion and event NPCs (testkit/EventScript.h).
#include <sstream>

#include "testkit/EventScript.h"
#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"
#include "world/npcs/RoamingPlaces.h"

namespace testkit {

namespace {

constexpr uint8_t kInvasionState = 100, kPlacements = 101, kRemaining = 102, kLabels = 104, kRoaming = 112,
                  kStage = 174, kSuits = 209;
constexpr uint16_t kEnemy = 60028, kRoamer = 60234;
constexpr uint16_t kEnemiesLeft = 30;
constexpr uint8_t kPlace = 1, kFighting = 1;
struct TPoint {
  uint16_t X, Y;
};
constexpr TPoint kEnemyPlaces[] = {{600, 400}, {700, 440}};

std::string Placement(uint16_t id, TPoint p, uint8_t mode) { return Le16(id) + Le16(p.X) + Le16(p.Y) + Byte(mode); }

std::string SuitRecord(uint16_t item, uint8_t fill) { return Le16(item) + std::string(45, static_cast<char>(fill)); }

}  // namespace

bool EventScript::InvasionCommand(TestGameServer& server, const std::string& word, const std::string& rest) {
  const bool known = word == "#invasion" || word == "#wave4" || word == "#endinvasion" || word == "#roam" ||
                     word == "#stage" || word == "#suits";
  if (!known) return false;
  std::istringstream in(rest);
  int stage = 0;
  std::string more;
  if (word == "#stage") {
    if (!(in >> stage) || stage < 1 || stage > 7 || (in >> more)) {
      server.Faults.push_back("#stage takes a stage 1..7");
      return true;
    }
    SendContest(server, Byte(kStage) + Byte(stage));
    return true;
  }
  if (in >> more) {
    server.Faults.push_back(word + " takes nothing after it");
    return true;
  }
  if (word == "#invasion") {
    SendContest(server, Byte(kInvasionState) + Byte(1) + Byte(1) + Byte(1));
    SendContest(server, Byte(kRemaining) + Le16(kEnemiesLeft));
    std::string placements = Byte(kPlacements) + Le16(2), labels = Byte(kLabels) + Le16(2);
    for (const TPoint& p : kEnemyPlaces) {
      placements += Placement(kEnemy, p, kPlace);
      labels += Placement(kEnemy, p, kFighting);
    }
    SendContest(server, placements);
    SendContest(server, labels);
  } else if (word == "#wave4") {
    SendContest(server, Byte(kInvasionState) + Byte(1) + Byte(1) + Byte(4));
  } else if (word == "#endinvasion") {
    SendContest(server, Byte(kInvasionState) + Byte(0) + Byte(0) + Byte(0));
  } else if (word == "#roam") {
    for (int i = 0; i < kRoamingPlaces; ++i) {
      const TRoamingPlace& p = RoamingPlaceAt(i);
      if (p.Map != server.MapNumber) continue;
      SendContest(server, Byte(kRoaming) + Le32(kRoamer) + Le16(static_cast<uint32_t>(p.X)) +
                              Le16(static_cast<uint32_t>(p.Y)) + Byte(kPlace));
      return true;
    }
    server.Faults.push_back("#roam: no roaming place on map " + std::to_string(server.MapNumber));
  } else {
    SendContest(server, Byte(kSuits) + SuitRecord(kSuitItems[0], 1) + SuitRecord(kSuitItems[1], 2));
  }
  return true;
}

}  // namespace testkit
