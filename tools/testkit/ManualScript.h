#pragma once
// The test game server's martial-art manual: the own role carries manual
// 33612 (ManualDemoBagItems, its item record in ManualDemoItemFile), which
// grants its art at 200 with 4500 online hours. "#online N" in the chat sets
// the role's online counter (steps of 75 seconds, 48 an hour) to N, for the
// role block of a later world entry, and sends it at once in the online-time
// message [51] (with the world entry's game clock). Text after "#online"
// that is not a number from 0 to 2147483647 is a fault of the run.
#include <cstdint>
#include <string>
#include <vector>

#include "testkit/RoleScript.h"

namespace testkit {

class TestGameServer;

constexpr uint16_t kManualDemoBook = 33612;

std::vector<RoleItem> ManualDemoBagItems();
std::string ManualDemoItemFile();

class ManualScript {
 public:
  // "#online N"; false for any other text.
  bool Command(TestGameServer& server, RoleScript& role, const std::string& text);

  int OnlineSets = 0;
};

}  // namespace testkit
