#include "testkit/DemoServer.h"

#include "testkit/AccountScript.h"
#include "testkit/TestGameServer.h"
#include "testkit/TileMapWriter.h"

namespace testkit {

void SetUpDemoServer(AccountScript& accounts, TestGameServer& server, const std::string& characterName) {
  accounts.Accounts["player"] = {"secret1", characterName};
  accounts.ReservedNames = {"gm", "admin"};
  // The daily-login window waits for "#gift": over the map at the world
  // entry it would hide the world the newcomer has just entered.
  accounts.Exchanges.GiftStateAtEntry = false;
  // The own character enters the world beside the scripted characters, on
  // the sample tile map 1000 (a big city: place name and day cycle), at a
  // free spot of its decorated start area.
  server.MapNumber = 1000;
  server.EnterX = static_cast<uint16_t>(kSampleStartX);
  server.EnterY = static_cast<uint16_t>(kSampleStartY);
  // An ordinary server: the teacher's lessons go out as they are asked for.
  server.ServerKind = 2;
}

void StepDemoScripts(AccountScript& accounts, TestGameServer& server, int64_t nowMs) {
  accounts.Characters.Step(server, nowMs);
  accounts.Role.Step(server, nowMs);
  accounts.Ground.Step(server, nowMs);
  accounts.Monsters.Step(server, nowMs);
  accounts.Sects.Step(server, nowMs);
  accounts.ItemLinks.Step(server, nowMs);
  accounts.Pets.Step(server, nowMs);
  accounts.Battles.Step(server, nowMs);
  accounts.Training.Step(server, nowMs);
  accounts.WorldObjects.Step(server, nowMs);
  accounts.Coaches.Step(server, nowMs);
  accounts.Sea.Step(nowMs);
  accounts.Roasting.Step(server, nowMs);
  accounts.Notices.Step(server, nowMs);
  accounts.Companions.Step(server, nowMs);
  accounts.AdvancedSkills.Step(server, nowMs);
}

}  // namespace testkit
