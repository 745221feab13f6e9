// The demo battle's world over the loopback, as the README's client command
// shows it: the start-up tables, the sample NPC table (the battle's
// monsters), the sample scene map (the battle area of scene 1101), the
// program's battle controller and sound player, and the test server on map
// 1101 with the account "player" of "侠客".
#pragma once

#include <string>

#include "SessionTestSupport.h"
#include "testkit/AccountScript.h"
#include "testkit/TestGameServer.h"

namespace session_test {

struct BattleDemoWorld {
  BattleDemoWorld();
  // Logs in and waits until the own character, the scripted players 赵灵儿
  // and 林月如 and the bottom bar stand on the map outside any battle.
  bool LogIn();
  // Sends a line through the chat bar's near chat, as typing it does.
  void Type(const std::string& text);

  // Why the set-up failed, empty when it did not.
  std::string SetUpError;
  SessionWorld world;
  testkit::TestGameServer server;
  testkit::AccountScript accounts{server};
};

}  // namespace session_test
