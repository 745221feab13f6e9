#include "testkit/ResourceScript.h"

#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"

namespace testkit {

namespace {

std::string Champion(uint8_t kind, const std::string& name) {
  std::string record(45, '\0');
  record[8] = 1;
  record[28] = static_cast<char>(kind);
  record[29] = static_cast<char>(name.size());
  record.replace(30, name.size(), name);
  return record;
}

}  // namespace

std::string ResourceScript::ChampionRecords() {
  return Champion(1, "李逍遥") + Champion(0, "") + Champion(2, "林月如");
}

std::string ResourceScript::PlayerStall() {
  const std::string line = kStallLine;
  // Owner, kind, a byte not read, one goods item (3 bytes), one line.
  return Le32(kConfessor) + Byte(kPlayerStallKind) + Byte(0) + Byte(1) + Le16(kOwnStallItem) + Byte(1) + Byte(1) +
         Byte(static_cast<uint8_t>(line.size())) + line;
}

bool ResourceScript::Command(TestGameServer& server, const std::string& text) {
  if (text == "#prospect") {
    server.SendFrame(kFamily, Byte(1) + Byte(1) + Byte(kRadarValue) + Byte(kRadarKind) + Le16(kRadarZone));
    server.SendFrame(kFamily, Byte(5) + Byte(kRadarValueLater));
  } else if (text == "#confess") {
    server.SendFrame(kFamily, Byte(73) + Le32(kConfessor));
  } else if (text == "#champions") {
    server.SendFrame(kFamily, Byte(67) + ChampionRecords());
  } else if (text == "#ownstall") {
    server.SendFrame(kFamily, Byte(21) + Le16(kOwnStallItem) + Le16(0) + Le16(kOwnStallCount) + Byte(0));
    server.SendFrame(kFamily, Byte(56));
  } else if (text == "#playerstall") {
    server.SendFrame(kFamily, Byte(26) + PlayerStall());
  } else {
    return false;
  }
  ++Sent;
  return true;
}

}  // namespace testkit
