// Outgoing frames: the scrambler, the frame header and the packet prefix.
#include <gtest/gtest.h>

#include "ProtocolTestSupport.h"
#include "core/NetCommon.h"

using protocol_test::ScopedMarkerPosition;
using testing_support::Bytes;
using testing_support::ToHex;

namespace {

std::string Encoded(std::string s) {
  Tqo_Commute::XorChainEncode(reinterpret_cast<uint8_t*>(s.data()), s.size());
  return s;
}

}  // namespace

TEST(FrameScrambler, ShortInputsAndTheChain) {
  const int k1 = kFrameKey1, k2 = kFrameKey2;
  EXPECT_EQ(Encoded(""), "");
  EXPECT_EQ(Encoded(Bytes({0x41})), Bytes({0x41 ^ k1}));
  EXPECT_EQ(Encoded(Bytes({0x41, 0x42})), Bytes({0x41 ^ k1, 0x42 ^ k2}));
  EXPECT_EQ(Encoded(Bytes({0x11, 0x22, 0x33})), Bytes({0x11 ^ 0x33, 0x22 ^ k1, 0x33 ^ k2}));
  EXPECT_EQ(Encoded(Bytes({1, 2, 3, 4, 5})), Bytes({1 ^ 3, 2 ^ 4, 3 ^ 5, 4 ^ k1, 5 ^ k2}));
  std::string back = Encoded(Bytes({0x11, 0x22, 0x33}));
  Tqo_Commute::Descramble(back);
  EXPECT_EQ(back, Bytes({0x11, 0x22, 0x33}));
}

TEST(FrameScrambler, DecodeUndoesEncodeForEveryLengthUpTo300) {
  uint32_t state = 7;
  for (size_t n = 0; n <= 300; ++n) {
    std::string plain;
    for (size_t i = 0; i < n; ++i) {
      state = state * 1103515245u + 12345u;
      plain.push_back(static_cast<char>(state >> 16));
    }
    std::string s = Encoded(plain);
    if (n >= 3) {
      EXPECT_NE(s, plain) << n;
    }
    Tqo_Commute::Descramble(s);
    ASSERT_EQ(s, plain) << "length " << n;
  }
}

TEST(FrameHeader, ShortAndLongFormsAtTheirBoundaries) {
  struct Case {
    int markerLength;
    size_t requestLength;
    bool longForm;
    size_t total;
  } cases[] = {
      {4, 250, false, 255},  // m + 1 + n = 255: still short
      {5, 250, true, 257},   // one byte more than a short frame holds
      {2, 251, true, 255},   // above 250 always long
      {4, 251, true, 257},  {5, 249, false, 255}, {6, 248, false, 255}, {6, 249, true, 257},
      {3, 1, false, 5},     {2, 3000, true, 3004},
  };
  ScopedMarkerPosition restore;
  for (const Case& c : cases) {
    ScopedMarkerPosition::SetToLength(c.markerLength);
    std::string request(c.requestLength, '\x5A');
    request[0] = 0x10;
    std::string frame = request;
    ASSERT_TRUE(Tqo_Commute::AddFrameHeader(frame));
    size_t m = static_cast<size_t>(c.markerLength);
    SCOPED_TRACE("marker " + std::to_string(m) + ", request " + std::to_string(c.requestLength));
    ASSERT_EQ(frame.size(), c.total);
    EXPECT_EQ(frame.substr(0, m), Tqo_Commute::GetFrameMarker(c.longForm ? 2 : 1));
    if (c.longForm) {
      EXPECT_EQ(frame.substr(m, 2), Int16ToBytes(static_cast<uint32_t>(c.total)));
    } else {
      EXPECT_EQ(static_cast<uint8_t>(frame[m]), c.total);
    }
    size_t header = m + (c.longForm ? 2 : 1);
    EXPECT_EQ(static_cast<uint8_t>(frame[header]), OpcodeMap[0x10]);
    EXPECT_EQ(frame.substr(header + 1), request.substr(1));
  }
}

TEST(FrameHeader, OpcodeZeroStaysZero) {
  ScopedMarkerPosition at(3, 40);
  std::string frame = Bytes({0x00, 0x07});
  ASSERT_TRUE(Tqo_Commute::AddFrameHeader(frame));
  size_t m = ShortMarkers[3][40].length;
  EXPECT_EQ(frame.substr(m + 1), Bytes({0x00, 0x07})) << ToHex(frame);
}

TEST(FrameHeader, TheLargestFrameFitsAndOneByteMoreIsRefused) {
  ScopedMarkerPosition at(9, 109);
  size_t m = ShortMarkers[9][109].length;
  std::string largest(65535 - m - 2, '\x01');
  ASSERT_TRUE(Tqo_Commute::AddFrameHeader(largest));
  ASSERT_TRUE(Tqo_Commute::ScrambleAndPrefix(largest));
  EXPECT_EQ(largest.size(), 65537u);
  EXPECT_EQ(largest.substr(0, 2), Bytes({0xFF, 0xFF}));

  std::string tooLong(65535 - m - 1, '\x01');
  EXPECT_FALSE(Tqo_Commute::AddFrameHeader(tooLong));
  std::string frame(65536, '\x01');
  EXPECT_FALSE(Tqo_Commute::ScrambleAndPrefix(frame));
}

TEST(FrameHeader, NothingIsFramedAtAMarkerPositionOutOfRange) {
  ScopedMarkerPosition at(10, 0);
  std::string r = Bytes({0x10});
  EXPECT_FALSE(Tqo_Commute::AddFrameHeader(r));
  EXPECT_EQ(Tqo_Commute::GetFrameMarker(1), "");
  ScopedMarkerPosition::Set(0, -1);
  EXPECT_FALSE(Tqo_Commute::AddFrameHeader(r));
}

TEST(FrameHeader, ScrambleAndPrefixPutsTheScrambledLengthInFront) {
  std::string frame = Bytes({0x11, 0x22, 0x33});
  ASSERT_TRUE(Tqo_Commute::ScrambleAndPrefix(frame));
  EXPECT_EQ(frame, Bytes({0x03, 0x00}) + Encoded(Bytes({0x11, 0x22, 0x33})));
}
