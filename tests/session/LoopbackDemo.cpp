#include "LoopbackDemo.h"

#include "session/ChatPermission.h"
#include "session/TGameSession.h"
#include "testkit/WorldTableWriters.h"
#include "windows/Tqo_ControlForm.h"
#include "world/ItemTable.h"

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

}  // namespace session_test
