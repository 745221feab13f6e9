#pragma once
// The fixture of the demos over the loopback test server: the session's
// world, the server with its scripted accounts, the public chat allowed
// (the demos' chat commands go out as world chat), and the steps they take.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SessionTestSupport.h"
#include "testkit/AccountScript.h"
#include "testkit/TestGameServer.h"

namespace session_test {

struct LoopbackDemo : ::testing::Test {
  LoopbackDemo();
  ~LoopbackDemo() override;

  // Loopback rounds of 100 ms until `done` holds.
  bool StepUntil(const std::function<bool()>& done) { return world.StepUntil(done, 100); }
  // A chat command as world chat, a second after the last chat line.
  void Chat(const std::string& text);
  // The item file "Dat\\Item4.dat" of these records (after the file's
  // header), loaded and indexed, as the sample data gives the demo's items.
  void UseItemRecords(const std::string& records);
  // The account "player" ("secret1", the character 侠客) on the server,
  // which puts the character at the sample map's arrival point on map 1000;
  // the server started and the world logged in at it (the world entry is
  // the caller's to wait for). False when the server did not start.
  bool LogInAtSampleArrival();

  SessionWorld world;
  testkit::TestGameServer server;
  testkit::AccountScript accounts{server};
};

}  // namespace session_test
