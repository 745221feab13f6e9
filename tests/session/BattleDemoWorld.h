// The demo battle's world over the loopback, as the README's client command
// shows it: the start-up tables, the sample NPC table (the battle's
// monsters), the sample scene map (the battle area of scene 1101), the
// program's battle controller and sound player, and the test server on map
// 1101 with the account "player" of "侠客".
#pragma once

#include <cstdint>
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

// The battle screen as the demo's player meets it. The loopback world draws
// no battle pictures, so the tests run between their steps what the main
// tick would: the panels raise the command bar when the model asks for it
// and the fighter may act, and the effects tick plays the actions.
bool BattleBarUp();
void BattleScreenFrame();
// A left click at a window point, and on the centre of a command button.
void ClickScreen(int32_t x, int32_t y);
void ClickBattleButton(uint8_t button);

}  // namespace session_test
