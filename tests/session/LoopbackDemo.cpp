#include "LoopbackDemo.h"

#include "session/ChatPermission.h"
#include "session/TGameSession.h"
#include "windows/Tqo_ControlForm.h"

namespace session_test {

LoopbackDemo::LoopbackDemo() { ChatAllowed = PublicChatAllowed = 1; }

LoopbackDemo::~LoopbackDemo() { ChatAllowed = PublicChatAllowed = 0; }

void LoopbackDemo::Chat(const std::string& text) {
  world.Advance(1001);
  Session->SendWorldChat(ChatLinkBlock(), text);
}

}  // namespace session_test
