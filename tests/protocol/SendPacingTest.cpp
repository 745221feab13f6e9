// The send side: queues, pacing, the unpaced mode and writes the socket
// refuses, against the loopback server.
#include <gtest/gtest.h>

#include "ProtocolTestSupport.h"

using protocol_test::LoopbackTest;
using protocol_test::kStart;
using protocol_test::ScopedSendHook;
using testing_support::Bytes;

namespace {

std::vector<int> Opcodes(const std::vector<testkit::ClientRequest>& requests) {
  std::vector<int> out;
  for (const auto& r : requests) out.push_back(r.Opcode());
  return out;
}

}  // namespace

TEST(SendQueues, PriorityOpcodesAndEmptyRequests) {
  protocol_test::ScopedErrorLog log;
  Tqo_Commute c;
  EXPECT_EQ(c.Send(Bytes({0x03, 0x01})), 2);
  EXPECT_EQ(c.Send(Bytes({0x02})), 1);
  EXPECT_EQ(c.Send(Bytes({0x04})), 1);
  EXPECT_EQ(c.Send(Bytes({0x05})), 1);
  EXPECT_EQ(c.Send(Bytes({0x01, 0x00})), 2);
  EXPECT_EQ(c.Send(""), 0);
  EXPECT_EQ(c.PriorityQueue.size(), 3u);
  EXPECT_EQ(c.NormalQueue.size(), 2u);
  EXPECT_NE(log.ErrorText().find("empty request"), std::string::npos);
}

TEST(SendQueues, PacingCosts) {
  Tqo_Commute c;
  struct Case {
    std::string request;
    uint32_t cost;
  } cases[] = {
      {Bytes({21, 55}), 0}, {Bytes({21, 54}), 180}, {Bytes({21}), 180}, {Bytes({200}), 180},
      {Bytes({201}), 60},   {Bytes({255}), 60},     {Bytes({0}), 180},  {Bytes({7}), 0},
      {Bytes({26}), 0},     {Bytes({36}), 0},       {Bytes({46}), 0},   {Bytes({47}), 0},
      {Bytes({114}), 0},    {Bytes({0xAA}), 180},
  };
  for (const Case& k : cases) EXPECT_EQ(c.PaceCost(k.request), k.cost) << testing_support::ToHex(k.request);
}

TEST(SendQueues, NothingIsFramedWhileNotConnected) {
  Tqo_Commute c;
  c.Send(Bytes({0x03}));
  c.Send(Bytes({0x10}));
  c.FlushSendQueues(kStart);
  c.FlushPending();
  EXPECT_TRUE(c.PendingBytes.empty());
  EXPECT_EQ(c.PriorityQueue.size() + c.NormalQueue.size(), 2u);
  c.Connected = true;  // the flag alone, the socket is not connected
  c.FlushSendQueues(kStart + 20);
  EXPECT_TRUE(c.PendingBytes.empty());
  EXPECT_EQ(c.PriorityQueue.size() + c.NormalQueue.size(), 2u);
}

TEST_F(LoopbackTest, PacedRequestsLeaveAtTheBucketsPace) {
  for (int i = 0; i < 10; ++i) commute->Send(Bytes({0x10, i}));
  std::vector<uint32_t> departures;
  for (uint32_t t = 0; t <= 800; t += 20) {
    size_t before = commute->NormalQueue.size();
    Tick(kStart + t);
    if (commute->NormalQueue.size() < before) departures.push_back(t);
  }
  EXPECT_EQ(departures, (std::vector<uint32_t>{0, 20, 40, 60, 80, 100, 260, 440, 620, 800}));
  ASSERT_TRUE(WaitForRequests(10));
  EXPECT_TRUE(server.Faults.empty());
  for (int i = 0; i < 10; ++i) EXPECT_EQ(server.Requests[i].request, Bytes({0x10, i}));
}

TEST_F(LoopbackTest, BudgetEdgesAndZeroCostRequests) {
  // Budget 820 with nothing elapsed: 0 + 1000 >= 180 + 820, so it goes.
  commute->PaceBudget = 820;
  commute->LastPacedSend = kStart;
  commute->Send(Bytes({0x10}));
  commute->Send(Bytes({0x11}));
  Tick(kStart);
  EXPECT_EQ(commute->PaceBudget, 1000u);
  EXPECT_EQ(commute->NormalQueue.size(), 1u);
  Tick(kStart + 179);
  EXPECT_EQ(commute->NormalQueue.size(), 1u);
  Tick(kStart + 180);
  EXPECT_TRUE(commute->NormalQueue.empty());

  // A full budget lets zero-cost requests through, one per tick.
  commute->Send(Bytes({21, 55}));
  commute->Send(Bytes({7}));
  commute->Send(Bytes({0x10}));
  Tick(kStart + 181);
  Tick(kStart + 182);
  Tick(kStart + 183);
  EXPECT_EQ(commute->NormalQueue.size(), 1u);

  // A long idle period drains the budget to 0, never below.
  Tick(kStart + 100000);
  EXPECT_EQ(commute->PaceBudget, 180u);
  EXPECT_EQ(commute->LastPacedSend, kStart + 100000);
  ASSERT_TRUE(WaitForRequests(5));
  EXPECT_EQ(Opcodes(server.Requests), (std::vector<int>{0x10, 0x11, 21, 7, 0x10}));
}

TEST_F(LoopbackTest, PriorityRequestsGoOnTheNextTickOnePerTick) {
  commute->PaceBudget = 1000;
  commute->LastPacedSend = kStart;
  commute->Send(Bytes({0x10}));
  commute->Send(Bytes({0x03, 0x01}));
  commute->Send(Bytes({0x02}));
  Tick(kStart + 20);
  EXPECT_EQ(commute->PriorityQueue.size(), 1u);
  EXPECT_EQ(commute->NormalQueue.size(), 1u);
  Tick(kStart + 40);
  EXPECT_TRUE(commute->PriorityQueue.empty());
  EXPECT_EQ(commute->NormalQueue.size(), 1u);
  EXPECT_EQ(commute->PaceBudget, 1000u) << "priority requests cost nothing";
  ASSERT_TRUE(WaitForRequests(2));
  EXPECT_EQ(Opcodes(server.Requests), (std::vector<int>{0x03, 0x02}));
}

TEST_F(LoopbackTest, DuringABattleOrAboardAShipTheWholeQueueLeavesAtOnce) {
  for (auto hook : {&Tqo_Commute::BattleInProgress, &Tqo_Commute::AboardShip}) {
    server.Requests.clear();
    commute->PaceBudget = 1000;
    commute->LastPacedSend = kStart;
    bool on = true;
    (*commute).*hook = [&on] { return on; };
    int writes = 0;
    {
      ScopedSendHook count([&writes](platform::TcpSocket&, int n) { return ++writes, n; });
      for (int i = 0; i < 10; ++i) commute->Send(Bytes({0x20, i}));
      Tick(kStart + 20);
    }
    EXPECT_TRUE(commute->NormalQueue.empty());
    EXPECT_EQ(writes, 1) << "one write for the whole queue";
    EXPECT_EQ(commute->PaceBudget, 1000u);
    EXPECT_EQ(commute->LastPacedSend, kStart);
    ASSERT_TRUE(WaitForRequests(10));
    EXPECT_TRUE(server.Faults.empty());

    // Afterwards pacing resumes from the kept values.
    on = false;
    commute->Send(Bytes({0x21}));
    Tick(kStart + 40);
    EXPECT_EQ(commute->NormalQueue.size(), 1u);
    Tick(kStart + 180);
    EXPECT_TRUE(commute->NormalQueue.empty());
    (*commute).*hook = nullptr;
  }
}

TEST_F(LoopbackTest, AWriteTheSocketRefusesStaysPendingAndSkipsTheNormalQueue) {
  int calls = 0;
  {
    ScopedSendHook wouldBlock([&calls](platform::TcpSocket&, int) { return ++calls, 0; });
    commute->Send(Bytes({0x03}));
    commute->Send(Bytes({0x10}));
    Tick(kStart);
    EXPECT_EQ(calls, 2) << "the flush's write and FlushPending's retry";
    EXPECT_FALSE(commute->PendingBytes.empty());
    EXPECT_EQ(commute->NormalQueue.size(), 1u);
  }
  // Half of the bytes, then the rest.
  size_t pending = commute->PendingBytes.size();
  {
    ScopedSendHook half([pending](platform::TcpSocket&, int n) { return std::min<int>(n, pending / 2); });
    commute->FlushPending();
    EXPECT_EQ(commute->PendingBytes.size(), pending - pending / 2);
  }
  Tick(kStart + 20);
  EXPECT_TRUE(commute->PendingBytes.empty());
  ASSERT_TRUE(WaitForRequests(2));
  EXPECT_EQ(Opcodes(server.Requests), (std::vector<int>{0x03, 0x10}));
  EXPECT_TRUE(server.Faults.empty());
}

TEST_F(LoopbackTest, AFailedWriteReportsASendErrorAndEndsTheConnection) {
  std::vector<std::string> events;
  commute->SetOnError([&](int kind, int) { events.push_back("error " + std::to_string(kind)); });
  commute->SetOnDisconnect([&] {
    events.push_back("disconnect");
    commute->Connected = false;
  });
  ScopedSendHook fail([](platform::TcpSocket&, int) { return -1; });
  commute->Send(Bytes({0x10}));
  Tick(kStart);
  EXPECT_EQ(events, (std::vector<std::string>{"error 1", "disconnect"}));
  EXPECT_FALSE(commute->ActiveSocket().Active());
  EXPECT_FALSE(commute->PendingBytes.empty());
}
