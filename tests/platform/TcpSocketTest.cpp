#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/TcpSocket.h"

namespace {

struct Recorder : platform::SocketListener, platform::ServerListener {
  std::vector<std::string> events;
  std::string received;
  std::vector<std::unique_ptr<platform::TcpSocket>> accepted;
  void OnSocketConnect(platform::TcpSocket&) override { events.push_back("connect"); }
  void OnSocketRead(platform::TcpSocket& s) override { received += s.ReceiveAll(); }
  void OnSocketError(platform::TcpSocket&, int) override { events.push_back("error"); }
  void OnSocketDisconnect(platform::TcpSocket&) override { events.push_back("disconnect"); }
  void OnAccept(platform::TcpServer&, std::unique_ptr<platform::TcpSocket> c) override {
    c->SetListener(this);
    accepted.push_back(std::move(c));
  }
};

template <typename Pred>
bool PollUntil(Pred done) {
  for (int i = 0; i < 200 && !done(); ++i) platform::PollSockets(10);
  return done();
}

}  // namespace

TEST(TcpSocket, LoopbackConnectSendReceiveAndDisconnect) {
  Recorder serverSide, clientSide;
  platform::TcpServer server(&serverSide);
  int port = server.Listen("127.0.0.1", 0);
  ASSERT_GT(port, 0);
  platform::TcpSocket client(&clientSide);
  ASSERT_TRUE(client.Open("127.0.0.1", port));
  EXPECT_EQ(client.Send("x", 1), 0) << "nothing is sent before the connect event";
  ASSERT_TRUE(PollUntil([&] { return client.Connected() && !serverSide.accepted.empty(); }));
  EXPECT_EQ(clientSide.events, std::vector<std::string>{"connect"});
  EXPECT_EQ(client.Send(std::string("hello")), 5);
  ASSERT_TRUE(PollUntil([&] { return serverSide.received == "hello"; }));
  serverSide.accepted[0]->Send(std::string("back"));
  ASSERT_TRUE(PollUntil([&] { return clientSide.received == "back"; }));
  serverSide.accepted.clear();  // the server side closes
  ASSERT_TRUE(PollUntil([&] { return clientSide.events.size() == 2; }));
  EXPECT_EQ(clientSide.events[1], "disconnect");
  EXPECT_FALSE(client.Active());
}

TEST(TcpSocket, RefusedConnectIsAnErrorEvent) {
  int port;
  {
    Recorder r;
    platform::TcpServer probe(&r);
    port = probe.Listen("127.0.0.1", 0);
  }  // nothing listens there now
  Recorder rec;
  platform::TcpSocket s(&rec);
  ASSERT_TRUE(s.Open("127.0.0.1", port));
  ASSERT_TRUE(PollUntil([&] { return !rec.events.empty(); }));
  EXPECT_EQ(rec.events[0], "error");
  EXPECT_FALSE(s.Active());
  EXPECT_FALSE(s.Open("not-an-address", 80));
  EXPECT_FALSE(s.Open("127.0.0.1", 0));
}

TEST(TcpSocket, SendHookCapsOrFailsWritesAndWaitWritable) {
  Recorder serverSide, clientSide;
  platform::TcpServer server(&serverSide);
  int port = server.Listen("127.0.0.1", 0);
  platform::TcpSocket client(&clientSide);
  EXPECT_FALSE(client.WaitWritable(0)) << "not connected";
  ASSERT_TRUE(client.Open("127.0.0.1", port));
  ASSERT_TRUE(PollUntil([&] { return client.Connected() && !serverSide.accepted.empty(); }));
  EXPECT_TRUE(client.WaitWritable(100));

  int cap = 0;
  platform::SetSocketSendHook([&cap](platform::TcpSocket&, int) { return cap; });
  EXPECT_EQ(client.Send(std::string("hello")), 0);
  cap = 3;
  EXPECT_EQ(client.Send(std::string("hello")), 3);
  cap = -1;
  EXPECT_EQ(client.Send(std::string("lo")), -1);
  EXPECT_NE(client.LastError(), 0);
  platform::SetSocketSendHook(nullptr);
  EXPECT_EQ(client.Send(std::string("lo")), 2);
  ASSERT_TRUE(PollUntil([&] { return serverSide.received.size() == 5; }));
  EXPECT_EQ(serverSide.received, "hello");
}
