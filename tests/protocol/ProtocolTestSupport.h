#pragma once
// Helpers shared by the protocol tests: received-message lists, the marker
// globals, an error log in a temporary folder, and a client connected to the
// loopback test game server.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/FileLog.h"
#include "core/Lifetime.h"
#include "net/Tqo_Commute.h"
#include "net/WireTables.h"
#include "platform/Files.h"
#include "platform/TcpSocket.h"
#include "support/TestSupport.h"
#include "testkit/TestGameServer.h"

namespace protocol_test {

using Message = std::pair<int, std::string>;  // opcode, payload

constexpr uint32_t kStart = 432000;  // the game clock at the first tick

// Installs a socket send hook for the object's lifetime.
class ScopedSendHook {
 public:
  explicit ScopedSendHook(platform::SocketSendHook hook) { platform::SetSocketSendHook(std::move(hook)); }
  ~ScopedSendHook() { platform::SetSocketSendHook(nullptr); }
};

inline std::vector<Message> Drain(Tqo_Commute& c) {
  std::vector<Message> out;
  uint8_t op;
  std::string payload;
  while (c.TakeReceived(op, payload)) out.emplace_back(op, payload);
  return out;
}

inline void Feed(Tqo_Commute& c, const std::string& bytes) { c.ReceiveData(bytes.data(), bytes.size()); }

// Puts the marker position back to its program-start value for the test's
// lifetime.
class ScopedMarkerPosition {
 public:
  ScopedMarkerPosition(int row = 0, int column = 0) { Set(row, column); }
  ~ScopedMarkerPosition() { Set(0, 0); }
  static void Set(int row, int column) {
    MarkerRow = row;
    MarkerColumn = column;
  }
  // Moves to the first cell whose markers are `length` bytes long.
  static void SetToLength(int length) {
    for (int r = 0; r < kMarkerRows; ++r)
      for (int c = 0; c < kMarkerColumns; ++c)
        if (ShortMarkers[r][c].length == length) return Set(r, c);
    FAIL() << "no marker of length " << length;
  }
};

// The program's logs under a temporary folder; ErrorText() reads the error
// log back.
class ScopedErrorLog {
 public:
  std::string ErrorText() const { return logs_.ErrorText(); }

 private:
  testing_support::ScopedFakeClock clock_;
  testing_support::ScopedProgramLogs logs_;
};

// A client connected to the loopback server (handshake not yet played).
class LoopbackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    commute = CreateGlobal(ProgramLifetime(), Commute, "Commute");
    port = server.Start();
    ASSERT_GT(port, 0);
    commute->Connect("127.0.0.1", port);
    ASSERT_TRUE(testkit::PollUntil([&] { return commute->Connected && server.HasClient(); }));
  }
  void TearDown() override { FreeGlobal(&Commute); }

  // One tick of the send side.
  void Tick(uint32_t gameClock) {
    commute->FlushSendQueues(gameClock);
    commute->FlushPending();
  }
  bool WaitForRequests(size_t n) {
    return testkit::PollUntil([&] { return server.Requests.size() + server.Faults.size() >= n; });
  }
  bool WaitForMessages(size_t n) {
    return testkit::PollUntil([&] { return commute->ReceivedOpcodes.size() >= n; });
  }
  // Logs in: the request, the server's answer with its seed, the client's
  // reading of it (the login handler's seed derivation included).
  void LogIn(uint32_t seed) {
    server.LoginSeed = seed;
    commute->Send(testing_support::Bytes({0x01, 0x00, 0x00, 0x00}));
    Tick(1000);
    ASSERT_TRUE(WaitForRequests(1));
    ASSERT_TRUE(WaitForMessages(1));
    std::vector<Message> got = Drain(*commute);
    ASSERT_EQ(got.size(), 1u);
    ASSERT_EQ(got[0].first, 1);
    DeriveSessionValues(reinterpret_cast<const uint8_t*>(got[0].second.data()) + 1);
  }

  ScopedMarkerPosition marker;
  testing_support::ScopedFakeClock clock;
  testkit::TestGameServer server;
  Tqo_Commute* commute = nullptr;  // the global connection
  int port = -1;
};

}  // namespace protocol_test
