// A server that floods the client with packets it cannot decode fills the
// error log no further than its cap: one line per packet would write 25
// times the bytes received.
#include <gtest/gtest.h>

#include <string>

#include "ProtocolTestSupport.h"

using protocol_test::Feed;
using testing_support::Bytes;
using testkit::WrapPacket;

namespace {

constexpr int kPackets = 300000;
constexpr int kPacketsPerRead = 1000;

struct Flood {
  std::string text;  // the error log after it was closed
  int64_t countedRepeats = 0;
  int lines = 0;
};

// Feeds `kPackets` packets (`packet(i)` the i-th), a read of
// `kPacketsPerRead` packets every 10 ms, to a client past its handshake.
template <typename Packet>
Flood FloodErrorLog(Packet packet, int64_t cap) {
  testing_support::TempDir dir;
  testing_support::ScopedFakeClock clock;
  OpenProgramLogs(dir.Path());
  ErrorLog->SetSizeCap(cap);
  const std::string file = ErrorLog->CurrentFileName();
  {
    Tqo_Commute c;
    c.HandshakePending = false;
    for (int read = 0; read < kPackets / kPacketsPerRead; ++read) {
      std::string bytes;
      for (int i = 0; i < kPacketsPerRead; ++i) bytes += packet(read * kPacketsPerRead + i);
      Feed(c, bytes);
      clock->Advance(10);
    }
  }
  CloseProgramLogs();
  Flood flood;
  platform::ReadWholeFile(file, flood.text);
  const std::string counted = "] last line repeated ";
  for (size_t at = 0; (at = flood.text.find("\r\n", at)) != std::string::npos; at += 2) ++flood.lines;
  for (size_t at = 0; (at = flood.text.find(counted, at)) != std::string::npos; at += counted.size())
    flood.countedRepeats += std::stoll(flood.text.substr(at + counted.size()));
  return flood;
}

}  // namespace

TEST(ErrorLogFlood, IdenticalUndecodablePacketsWriteOneLineAndTheirCount) {
  const std::string packet = WrapPacket(Bytes({0x00}));
  ASSERT_EQ(packet.size(), 3u);
  Flood flood = FloodErrorLog([&](int) { return packet; }, kLogFileSizeCap);
  EXPECT_LT(static_cast<int64_t>(flood.text.size()), kLogFileSizeCap);
  // The line once, its count at the first and the second second of the
  // three-second flood, and the rest of the count at the close.
  const std::string line = "【Error】网路资料接收错误！！ (1 bytes dropped)\r\n";
  ASSERT_NE(flood.text.find(line), std::string::npos) << flood.text;
  EXPECT_EQ(flood.text.find(line), flood.text.rfind(line));
  EXPECT_EQ(flood.countedRepeats, kPackets - 1);
  EXPECT_EQ(flood.lines, 4) << flood.text;
}

TEST(ErrorLogFlood, VaryingUndecodablePacketsStopAtTheCap) {
  // Lines that alternate are not repeats; the cap holds them.
  const std::string packets[] = {WrapPacket(Bytes({0x00})), WrapPacket(Bytes({0x00, 0x00}))};
  const int64_t cap = 1024 * 1024;
  Flood flood = FloodErrorLog([&](int i) { return packets[i % 2]; }, cap);
  EXPECT_LE(static_cast<int64_t>(flood.text.size()), cap);
  EXPECT_GT(static_cast<int64_t>(flood.text.size()), cap - 200);
  EXPECT_NE(flood.text.find("(2 bytes dropped)"), std::string::npos);
  const std::string notice = "this log file reached its size cap of 1048576 bytes; later lines are dropped\r\n";
  ASSERT_GT(flood.text.size(), notice.size());
  EXPECT_EQ(flood.text.substr(flood.text.size() - notice.size()), notice);
  EXPECT_EQ(flood.countedRepeats, 0);
}
