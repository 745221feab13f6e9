#include "LoopbackDemo.h"

#include "session/ChatPermission.h"
#include "session/TGameSession.h"
#include "testkit/TileMapWriter.h"
#include "testkit/WorldTableWriters.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "world/items/ItemTable.h"

namespace session_test {

LoopbackDemo::LoopbackDemo() { ChatAllowed = PublicChatAllowed = 1; }

LoopbackDemo::~LoopbackDemo() { ChatAllowed = PublicChatAllowed = 0; }

void LoopbackDemo::Chat(const std::string& text) {
  world.Advance(1001);
  Session->SendWorldChat(ChatLinkBlock(), text);
}

void LoopbackDemo::UseItemRecords(const std::string& records) {
  world.Data().Write("Dat\\Item4.dat", testkit::ItemFileHeader() + records);
  LoadItemTable(0);
  BuildItemIdIndex();
}

bool LoopbackDemo::LogInAtSampleArrival() {
  accounts.Accounts["player"] = {"secret1", "侠客"};
  server.MapNumber = 1000;
  server.EnterX = static_cast<uint16_t>(testkit::kSampleStartX);
  server.EnterY = static_cast<uint16_t>(testkit::kSampleStartY);
  if (server.Start() <= 0) return false;
  world.LoginAtLoopback(server.Port());
  return true;
}

}  // namespace session_test
