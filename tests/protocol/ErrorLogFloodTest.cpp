// A server that floods the client with packets it cannot decode, or with
// frames followed by bytes of varying length, writes a handful of lines: one
// line per packet would write 25 times the bytes received.
#include <gtest/gtest.h>

#include <string>

#include "ProtocolTestSupport.h"

using protocol_test::Feed;
using testing_support::Bytes;
using protocol_test::Drain;
using protocol_test::LoopbackTest;
using testkit::ServerForm;
using testkit::ServerFrame;
using testkit::WrapPacket;

namespace {

constexpr int kPackets = 300000;
constexpr int kPacketsPerRead = 1000;

// The sum of the counts "N more line(s) like: " in a log's text.
int64_t CountedRepeats(const std::string& text) {
  int64_t sum = 0;
  for (size_t at = 0; (at = text.find(" more line", at)) != std::string::npos; at += 10) {
    size_t start = text.rfind("] ", at);
    if (start != std::string::npos) sum += std::stoll(text.substr(start + 2, at - start - 2));
  }
  return sum;
}

int LineCount(const std::string& text) {
  int lines = 0;
  for (size_t at = 0; (at = text.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
  return lines;
}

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
  flood.lines = LineCount(flood.text);
  flood.countedRepeats = CountedRepeats(flood.text);
  return flood;
}

}  // namespace

TEST(ErrorLogFlood, IdenticalUndecodablePacketsWriteOneLineAndTheirCount) {
  const std::string packet = WrapPacket(Bytes({0x00}));
  ASSERT_EQ(packet.size(), 3u);
  Flood flood = FloodErrorLog([&](int) { return packet; }, kLogFileSizeCap);
  // The line once, its count after the first second of the three-second
  // flood, and the rest of the count at the close.
  const std::string line = "] 【Error】网路资料接收错误！！ (1 bytes dropped)\r\n";
  ASSERT_NE(flood.text.find(line), std::string::npos) << flood.text;
  EXPECT_EQ(flood.text.find(line), flood.text.rfind(line));
  EXPECT_EQ(flood.countedRepeats, kPackets - 1);
  EXPECT_EQ(flood.lines, 3) << flood.text;
}

TEST(ErrorLogFlood, PacketsThatDifferOnlyInTheirLengthAreOneKindOfLine) {
  const std::string packets[] = {WrapPacket(Bytes({0x00})), WrapPacket(Bytes({0x00, 0x00}))};
  Flood flood = FloodErrorLog([&](int i) { return packets[i % 2]; }, kLogFileSizeCap);
  EXPECT_EQ(flood.text.find("(2 bytes dropped)"), std::string::npos);  // counted as a line of the first's kind
  EXPECT_EQ(flood.countedRepeats, kPackets - 1);
  EXPECT_EQ(flood.lines, 3) << flood.text;
}

// The loopback server sends, a minute long, frames each followed by 34, 2
// or 10 bytes that belong to no frame.
TEST_F(LoopbackTest, AMinuteOfFramesWithBytesAfterThemWritesAFewLines) {
  testing_support::TempDir dir;
  OpenProgramLogs(dir.Path());
  const std::string file = ErrorLog->CurrentFileName();
  ASSERT_NO_FATAL_FAILURE(LogIn(0x01020304));
  // 50 frames every 250 ms.
  constexpr int kFrames = 12000, kFramesPerStep = 50;
  const size_t trailing[] = {34, 2, 10};
  size_t delivered = 0;
  for (int sent = 0; sent < kFrames;) {
    for (int i = 0; i < kFramesPerStep; ++i, ++sent)
      server.SendRaw(WrapPacket(ServerFrame(20, "a", ServerForm::Short) + std::string(trailing[sent % 3], 'x')));
    ASSERT_TRUE(WaitForMessages(kFramesPerStep)) << sent;
    delivered += Drain(*commute).size();
    clock->Advance(60 * 1000 / (kFrames / kFramesPerStep));
  }
  EXPECT_EQ(delivered, static_cast<size_t>(kFrames));
  CloseProgramLogs();
  std::string text;
  ASSERT_TRUE(platform::ReadWholeFile(file, text));
  EXPECT_LT(LineCount(text), 20) << text;
  EXPECT_NE(text.find("] 【Error】bytes after a frame (34 bytes dropped)\r\n"), std::string::npos) << text;
  EXPECT_EQ(CountedRepeats(text), kFrames - 1) << text;
}
