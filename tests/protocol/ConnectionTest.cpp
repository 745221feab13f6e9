// The connection end to end against the loopback game server: framed
// requests, the seed, connect and disconnect, the keep-alive.
#include <gtest/gtest.h>

#include "ProtocolTestSupport.h"
#include "core/NetCommon.h"
#include "net/TPing.h"

using protocol_test::Drain;
using protocol_test::LoopbackTest;
using protocol_test::Message;
using protocol_test::kStart;
using protocol_test::ScopedSendHook;
using testing_support::Bytes;

namespace {

std::string Request(uint8_t opcode, size_t length) {
  std::string r(length, '\0');
  for (size_t i = 0; i < length; ++i) r[i] = static_cast<char>(i * 13 + 5);
  r[0] = static_cast<char>(opcode);
  return r;
}

TSessionValues ValuesOf(uint32_t seed) {
  uint8_t b[4] = {static_cast<uint8_t>(seed), static_cast<uint8_t>(seed >> 8), static_cast<uint8_t>(seed >> 16),
                  static_cast<uint8_t>(seed >> 24)};
  return SessionValuesFromSeed(b);
}

}  // namespace

TEST_F(LoopbackTest, RequestsArriveFramedWithTheStartMarkerBeforeAnySeed) {
  const size_t m = ShortMarkers[0][0].length;
  const size_t shortLimit = std::min<size_t>(250, 254 - m);  // largest request in a short frame
  struct Case {
    std::string request;
    bool longForm;
  } cases[] = {
      {Request(0x10, 1), false},
      {Request(0x11, shortLimit), false},
      {Request(0x12, shortLimit + 1), true},
      {Request(0x13, 250), 250 > shortLimit},
      {Request(0x14, 251), true},
      {Request(0x00, 3), false},
      {Request(0xFF, 3000), true},
  };
  commute->BattleInProgress = [] { return true; };
  for (const Case& c : cases) commute->Send(c.request);
  Tick(kStart);
  ASSERT_TRUE(WaitForRequests(std::size(cases)));
  ASSERT_TRUE(server.Faults.empty()) << server.Faults[0];
  for (size_t i = 0; i < std::size(cases); ++i) {
    const testkit::ClientRequest& got = server.Requests[i];
    EXPECT_EQ(got.request, cases[i].request) << i;
    EXPECT_EQ(got.longForm, cases[i].longForm) << i;
    EXPECT_EQ(got.marker, (cases[i].longForm ? LongMarkers : ShortMarkers)[0][0].View()) << i;
  }
}

TEST_F(LoopbackTest, AfterASeedTheNextRequestCarriesTheNewMarker) {
  const uint32_t loginSeed = 0x01020304, laterSeed = 0xCAFEF00D;
  TSessionValues a = ValuesOf(loginSeed), b = ValuesOf(laterSeed);
  ASSERT_TRUE(a.markerRow != b.markerRow || a.markerColumn != b.markerColumn);
  ASSERT_NO_FATAL_FAILURE(LogIn(loginSeed));
  EXPECT_EQ(MarkerRow, a.markerRow);
  EXPECT_EQ(MarkerColumn, a.markerColumn);
  commute->Send(Bytes({0x20, 0x01}));
  Tick(kStart);
  ASSERT_TRUE(WaitForRequests(2));
  EXPECT_EQ(server.Requests[1].marker, ShortMarkers[a.markerRow][a.markerColumn].View());

  server.SendSeed(laterSeed);
  ASSERT_TRUE(WaitForMessages(1));
  EXPECT_EQ(Drain(*commute), (std::vector<Message>{{0x99, "\x04" + Int32ToBytes(laterSeed)}}));
  commute->Send(Bytes({0x21, 0x02}));
  Tick(kStart + 1000);
  ASSERT_TRUE(WaitForRequests(3));
  EXPECT_EQ(server.Requests[2].marker, ShortMarkers[b.markerRow][b.markerColumn].View());
  EXPECT_EQ(server.Requests[2].request, Bytes({0x21, 0x02}));
  EXPECT_TRUE(server.Faults.empty());

  // Frames of both forms reach the client through the socket.
  server.SendFrame(50, std::string(1000, 'x'));
  server.SendFrame(51, "y");
  ASSERT_TRUE(WaitForMessages(2));
  EXPECT_EQ(Drain(*commute), (std::vector<Message>{{50, std::string(1000, 'x')}, {51, "y"}}));
}

TEST_F(LoopbackTest, BytesFramedForAnEarlierConnectionAreNotSentOnTheNextOne) {
  ASSERT_NO_FATAL_FAILURE(LogIn(0x11112222));
  {
    ScopedSendHook wouldBlock([](platform::TcpSocket&, int) { return 0; });
    commute->Send(Bytes({0x30}));
    Tick(kStart);
  }
  ASSERT_FALSE(commute->PendingBytes.empty());
  server.DropClient();
  ASSERT_TRUE(testkit::PollUntil([&] { return !commute->Connected; }));

  // Requests made while there is no connection wait unframed.
  std::string stale = commute->PendingBytes;
  commute->Send(Bytes({0x31}));
  Tick(kStart + 1000);
  EXPECT_EQ(commute->PendingBytes, stale);
  EXPECT_EQ(commute->NormalQueue.size(), 1u);

  // The next server continues with the session's marker position.
  server.StartRow = MarkerRow;
  server.StartColumn = MarkerColumn;
  size_t before = server.Requests.size();
  commute->Connect("127.0.0.1", port);
  EXPECT_TRUE(commute->PendingBytes.empty());
  EXPECT_TRUE(commute->HandshakePending);
  ASSERT_TRUE(testkit::PollUntil([&] { return commute->Connected && server.HasClient(); }));
  Tick(kStart + 2000);
  ASSERT_TRUE(WaitForRequests(before + 1));
  EXPECT_TRUE(server.Faults.empty());
  ASSERT_EQ(server.Requests.size(), before + 1);
  EXPECT_EQ(server.Requests.back().request, Bytes({0x31}));
  EXPECT_EQ(server.Connections, 2);
}

TEST_F(LoopbackTest, DisconnectSendsTheQuitRequestEvenWhenTheSocketWouldBlock) {
  ASSERT_NO_FATAL_FAILURE(LogIn(0x0BADC0DE));
  int disconnects = 0;
  commute->SetOnDisconnect([&] {
    ++disconnects;
    commute->Connected = false;
  });
  int refusals = 3;
  {
    ScopedSendHook busy([&refusals](platform::TcpSocket&, int n) { return refusals-- > 0 ? 0 : n; });
    commute->Send(Bytes({0x05}));
    commute->Disconnect();
  }
  EXPECT_EQ(disconnects, 1);
  EXPECT_FALSE(commute->Connected);
  EXPECT_FALSE(commute->ActiveSocket().Active());
  EXPECT_TRUE(commute->PendingBytes.empty());
  EXPECT_TRUE(commute->NormalQueue.empty());
  ASSERT_TRUE(WaitForRequests(2));
  EXPECT_EQ(server.Requests[1].request, Bytes({0x05}));
}

TEST_F(LoopbackTest, DisconnectWhileNotConnectedWritesNothing) {
  commute->Connected = false;
  commute->PendingBytes = testkit::WrapPacket("pending");
  commute->Send(Bytes({0x05}));
  EXPECT_EQ(commute->GetRemoteAddress(), "");
  commute->Disconnect();
  ASSERT_TRUE(testkit::PollUntil([&] { return !server.HasClient(); }));
  EXPECT_EQ(server.BytesReceived, 0u);
}

TEST_F(LoopbackTest, RemoteAddressAndTheDefaultEvents) {
  EXPECT_EQ(commute->GetRemoteAddress(), "127.0.0.1");
  server.DropClient();
  ASSERT_TRUE(testkit::PollUntil([&] { return !commute->Connected; }));
  EXPECT_EQ(commute->GetRemoteAddress(), "");
}

TEST(Connection, AFailedConnectIsAConnectErrorWithoutDisconnect) {
  int port;
  {
    testkit::TestGameServer probe;
    port = probe.Start();
  }
  Tqo_Commute c;
  std::vector<std::string> events;
  c.Connect("127.0.0.1", port);
  c.SetOnError([&](int kind, int) { events.push_back("error " + std::to_string(kind)); });
  c.SetOnDisconnect([&] { events.push_back("disconnect"); });
  ASSERT_TRUE(testkit::PollUntil([&] { return !events.empty(); }));
  EXPECT_EQ(events, (std::vector<std::string>{"error 3"}));
  EXPECT_FALSE(c.Connected);
}

TEST(Ping, SendsOnlyWhenEnabledAndExactlyEvery30000Ms) {
  testing_support::ScopedFakeClock clock;
  Tqo_Commute& c = *CreateGlobal(ProgramLifetime(), Commute, "Commute");
  TPing ping;
  clock->Advance(100000);
  EXPECT_FALSE(ping.Tick());
  ping.Enabled = true;
  ping.Reset();
  clock->Advance(29999);
  EXPECT_FALSE(ping.Tick());
  clock->Advance(1);
  EXPECT_TRUE(ping.Tick());
  EXPECT_EQ(c.NormalQueue, (std::deque<std::string>{"\xAA"}));
  clock->Advance(29999);
  EXPECT_FALSE(ping.Tick());
  clock->Advance(1);
  EXPECT_TRUE(ping.Tick());
  EXPECT_EQ(c.NormalQueue.size(), 2u);
  FreeGlobal(&Commute);
}

TEST_F(LoopbackTest, TheKeepAliveReachesTheServer) {
  ASSERT_NO_FATAL_FAILURE(LogIn(0x77777777));
  TPing ping;
  ping.Enabled = true;
  ping.Reset();
  clock->Advance(30000);
  ASSERT_TRUE(ping.Tick());
  Tick(kStart);
  ASSERT_TRUE(WaitForRequests(2));
  EXPECT_EQ(server.Requests[1].request, Bytes({0xAA}));
  EXPECT_TRUE(server.Faults.empty());
}

TEST_F(LoopbackTest, AServerFloodingTheHandshakeLeavesTheReceiveBuffersWithinTheirBound) {
  protocol_test::ScopedErrorLog log;
  // A thousand packets, each of two thousand refused-login frames of seven
  // bytes: the client takes one frame a packet and keeps at most its bound.
  std::string frames;
  for (int i = 0; i < 2000; ++i)
    frames += testkit::ServerFrame(1, Bytes({0x00, 0x07, static_cast<uint8_t>(i)}), testkit::ServerForm::Short);
  const std::string packet = testkit::WrapPacket(frames);
  size_t largestFrameBuffer = 0;
  for (int i = 0; i < 1000; ++i) {
    server.SendRaw(packet);
    ASSERT_TRUE(WaitForMessages(static_cast<size_t>(i) + 1)) << "packet " << i;
    largestFrameBuffer = std::max(largestFrameBuffer, commute->FrameBuffer.size());
    ASSERT_LE(commute->FrameBuffer.size(), Tqo_Commute::kMaxFrameBuffer);
    ASSERT_LE(commute->RawReceiveBuffer.size(), 65536u);
  }
  EXPECT_TRUE(commute->HandshakePending);
  EXPECT_GT(largestFrameBuffer, Tqo_Commute::kMaxFrameBuffer - frames.size()) << "the bound was reached";
  const std::vector<Message> got = Drain(*commute);
  ASSERT_EQ(got.size(), 1000u);
  for (size_t i = 0; i < got.size(); ++i) {
    ASSERT_EQ(got[i].second, Bytes({0x00, 0x07, static_cast<uint8_t>(i)}));
  }
  EXPECT_NE(log.ErrorText().find("the handshake's frame buffer is full"), std::string::npos);
}
