// The test server's event NPCs and attribute weapons (testkit/EventScript.h).
#include <sstream>

#include "testkit/EventScript.h"
#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"
#include "world/npcs/EventSpotTables.h"

namespace testkit {

namespace {

constexpr uint8_t kEventNpcSpots = 18, kGainedWeapon = 74, kArrivalNotice = 90, kWanderingNpc = 92;
constexpr uint8_t kArrives = 1, kLeaves = 2;

bool Blank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

}  // namespace

std::string EventScript::WeaponRecord(uint32_t owner) {
  // Serial, owner, name index 1, flags 0, the first attribute, no second,
  // a byte, 5 attribute points, durability 80 of 100, proficiency 0, base
  // strength 12, no skill.
  return Le16(kWeaponSerial) + Le32(owner) + Byte(1) + Byte(0) + Byte(kWeaponAttributeKind) +
         Byte(kWeaponAttributeValue) + Byte(0) + Byte(0) + Byte(0) + Byte(5) + Le16(80) + Le16(100) + Le16(0) +
         Le16(12) + Le16(0);
}

bool EventScript::EventNpcCommand(TestGameServer& server, const std::string& word, const std::string& rest) {
  const TEventSpot& spot = *EventSpot(kEventNpcSpot);
  if (word == "#eventnpc") {
    std::istringstream in(rest);
    std::string mode, more;
    in >> mode >> more;
    if (!more.empty() || (!mode.empty() && mode != "off")) {
      server.Faults.push_back("#eventnpc takes nothing or \"off\"");
      return true;
    }
    Send(server, Byte(kEventNpcSpots) + Le32(kEventNpc) + Le16(static_cast<uint32_t>(spot.X)) +
                     Le16(static_cast<uint32_t>(spot.Y)) + Byte(mode.empty() ? kArrives : kLeaves));
    return true;
  }
  if (word == "#npcnotice") {
    if (!Blank(rest)) {
      server.Faults.push_back("#npcnotice takes nothing after it");
      return true;
    }
    Send(server, Byte(kArrivalNotice) + Le16(kEventNpc) + Le16(spot.Map) + Le16(static_cast<uint32_t>(spot.X)) +
                     Le16(static_cast<uint32_t>(spot.Y)));
    return true;
  }
  if (word == "#wander") {
    std::istringstream in(rest);
    int s = -1;
    std::string more;
    if (!(in >> s) || (in >> more) || s < 0 || s > kWanderingSpotCount) {
      server.Faults.push_back("#wander takes a spot 0-24");
      return true;
    }
    Send(server, Byte(kWanderingNpc) + Byte(s));
    return true;
  }
  if (word == "#weapon") {
    if (!Blank(rest)) {
      server.Faults.push_back("#weapon takes nothing after it");
      return true;
    }
    Send(server, Byte(kGainedWeapon) + WeaponRecord(server.CharacterId));
    return true;
  }
  return false;
}

}  // namespace testkit
