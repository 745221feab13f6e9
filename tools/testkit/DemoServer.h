#pragma once
// The test game server the demo runs (tools/bin/testgameserver.cpp), set up
// and stepped here so that a test can log in at the very server the demo
// player meets: the account "player" ("secret1") with its character on the
// sample tile map 1000 at the arrival point, the reserved names, an
// ordinary server kind, and the scripts' timed steps of each round.
//
// The world entry opens no window over the map: the daily-login window
// waits for its chat command ("#gift" sends the daily gift state,
// testkit/NoticeScript.h).
#include <cstdint>
#include <string>

namespace testkit {

class AccountScript;
class TestGameServer;

void SetUpDemoServer(AccountScript& accounts, TestGameServer& server, const std::string& characterName);
// The scripts that send on their own (the walker, the role's essence, the
// ground's upkeep, ...) at the monotonic time `nowMs`.
void StepDemoScripts(AccountScript& accounts, TestGameServer& server, int64_t nowMs);

}  // namespace testkit
