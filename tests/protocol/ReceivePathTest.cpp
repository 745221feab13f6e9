// The receive path: packets, reassembly, the login handshake and the seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "ProtocolTestSupport.h"
#include "core/NetCommon.h"
#include "core/VectorPaths.h"
#include "net/XorChain.h"

using protocol_test::Drain;
using protocol_test::Feed;
using protocol_test::Message;
using protocol_test::ScopedErrorLog;
using protocol_test::ScopedMarkerPosition;
using testing_support::Bytes;
using testing_support::ToHex;
using testkit::EncodeServerPacket;
using testkit::ServerForm;
using testkit::ServerFrame;
using testkit::WrapPacket;

namespace {

std::string Payload(size_t n, int start = 1) {
  std::string s;
  for (size_t i = 0; i < n; ++i) s.push_back(static_cast<char>(start + i * 7));
  return s;
}

std::string LoginAccepted() { return Bytes({0x01, 0x11, 0x22, 0x33, 0x44, 0x04}) + "name" + Payload(13); }

// A session as a server plays it: refused login, disconnect reason, a
// masked long login result, then ordinary frames of both forms, with empty,
// short and long payloads and a seed.
std::string SessionStream() {
  return EncodeServerPacket(1, Bytes({0x00, 0x07}), ServerForm::Short) +
         EncodeServerPacket(5, Payload(9), ServerForm::Short) +
         EncodeServerPacket(1, LoginAccepted(), ServerForm::LongMasked) +
         EncodeServerPacket(30, "", ServerForm::Short) + EncodeServerPacket(31, Payload(251), ServerForm::Short) +
         EncodeServerPacket(0x99, Bytes({0x04, 0x01, 0x02, 0x03, 0x04}), ServerForm::Short) +
         EncodeServerPacket(200, Payload(600), ServerForm::Long) + EncodeServerPacket(0, "", ServerForm::Long) +
         EncodeServerPacket(0xFF, Payload(3), ServerForm::Short);
}

const std::vector<Message> kSessionMessages = {
    {1, Bytes({0x00, 0x07})}, {5, Payload(9)},   {1, LoginAccepted()},
    {30, ""},                 {31, Payload(251)}, {0x99, Bytes({0x04, 0x01, 0x02, 0x03, 0x04})},
    {200, Payload(600)},      {0, ""},           {0xFF, Payload(3)},
};

}  // namespace

TEST(ReceivePath, AStreamSplitAtEveryByteGivesTheSameMessages) {
  ScopedMarkerPosition restore;
  const std::string stream = SessionStream();
  for (size_t k = 0; k <= stream.size(); ++k) {
    Tqo_Commute c;
    Feed(c, stream.substr(0, k));
    Feed(c, stream.substr(k));
    ASSERT_EQ(Drain(c), kSessionMessages) << "split at " << k;
    ASSERT_FALSE(c.HandshakePending);
    ASSERT_TRUE(c.RawReceiveBuffer.empty() && c.FrameBuffer.empty());
  }
  Tqo_Commute byByte;
  for (char ch : stream) Feed(byByte, std::string(1, ch));
  EXPECT_EQ(Drain(byByte), kSessionMessages);
}

TEST(ReceivePath, AFrameSplitAcrossTwoPacketsAtEveryByteIsReassembled) {
  struct Case {
    const char* what;
    bool handshake;
    uint8_t opcode;
    std::string payload;
    ServerForm form;
  } cases[] = {
      {"short", false, 40, Payload(30), ServerForm::Short},
      {"long", false, 41, Payload(300), ServerForm::Long},
      {"short during the handshake", true, 1, LoginAccepted(), ServerForm::Short},
      {"masked long during the handshake", true, 1, LoginAccepted(), ServerForm::LongMasked},
  };
  for (const Case& c : cases) {
    std::string frame = ServerFrame(c.opcode, c.payload, c.form);
    for (size_t k = 1; k < frame.size(); ++k) {
      Tqo_Commute commute;
      commute.HandshakePending = c.handshake;
      Feed(commute, WrapPacket(frame.substr(0, k)));
      Feed(commute, WrapPacket(frame.substr(k)) + EncodeServerPacket(9, "after", ServerForm::Short));
      std::vector<Message> expected = {{c.opcode, c.payload}, {9, "after"}};
      ASSERT_EQ(Drain(commute), expected) << c.what << ", split at " << k;
      ASSERT_FALSE(commute.HandshakePending) << c.what;
      ASSERT_TRUE(commute.FrameBuffer.empty()) << c.what << ", split at " << k;
    }
  }
}

TEST(ReceivePath, HandshakeLongFramesAreUnmaskedAndOrdinaryOnesAreNot) {
  Tqo_Commute c;
  ASSERT_TRUE(c.HandshakePending);
  Feed(c, EncodeServerPacket(0x42, Payload(20), ServerForm::LongMasked));
  EXPECT_FALSE(c.HandshakePending);
  Feed(c, EncodeServerPacket(0x43, Payload(20), ServerForm::Long));
  std::vector<Message> expected = {{0x42, Payload(20)}, {0x43, Payload(20)}};
  EXPECT_EQ(Drain(c), expected);

  std::string frame = ServerFrame(0x42, "xy", ServerForm::LongMasked);
  Tqo_Commute::UnmaskLongOpcode(frame);
  // The length field keeps counting both mask bytes.
  EXPECT_EQ(frame, ServerFrame(0x42, "xy", ServerForm::LongMasked).substr(0, 4) + "\x42xy");
}

TEST(ReceivePath, RefusedLoginsAndDisconnectReasonsKeepTheHandshakeGoing) {
  Tqo_Commute c;
  Feed(c, EncodeServerPacket(1, Bytes({0x00, 0x02}), ServerForm::Short));
  EXPECT_TRUE(c.HandshakePending);
  Feed(c, EncodeServerPacket(5, Payload(12), ServerForm::Short));
  EXPECT_TRUE(c.HandshakePending);
  // A six-byte frame is read by the ordinary rules and does not end it.
  Feed(c, EncodeServerPacket(60, Bytes({0x01, 0x02}), ServerForm::Short));
  EXPECT_TRUE(c.HandshakePending);
  // The next login's reply is still read by the handshake rules.
  Feed(c, EncodeServerPacket(1, LoginAccepted(), ServerForm::LongMasked));
  EXPECT_FALSE(c.HandshakePending);
  std::vector<Message> expected = {
      {1, Bytes({0x00, 0x02})}, {5, Payload(12)}, {60, Bytes({0x01, 0x02})}, {1, LoginAccepted()}};
  EXPECT_EQ(Drain(c), expected);
}

TEST(ReceivePath, PacketsInTheSameReadAsTheLoginResultAreNotHeldBack) {
  Tqo_Commute c;
  Feed(c, EncodeServerPacket(1, Bytes({0x00, 0x03}), ServerForm::Short) +
              EncodeServerPacket(1, LoginAccepted(), ServerForm::Short) +
              EncodeServerPacket(30, Payload(5), ServerForm::Short) +
              EncodeServerPacket(31, Payload(300), ServerForm::Long));
  std::vector<Message> expected = {
      {1, Bytes({0x00, 0x03})}, {1, LoginAccepted()}, {30, Payload(5)}, {31, Payload(300)}};
  EXPECT_EQ(Drain(c), expected);
  EXPECT_TRUE(c.RawReceiveBuffer.empty());
}

TEST(ReceivePath, OnlyTheFirstFrameOfAPacketIsDelivered) {
  ScopedErrorLog log;
  Tqo_Commute c;
  c.HandshakePending = false;
  Feed(c, WrapPacket(ServerFrame(20, "a", ServerForm::Short) + ServerFrame(21, "b", ServerForm::Short)));
  EXPECT_EQ(Drain(c), (std::vector<Message>{{20, "a"}}));
  EXPECT_TRUE(c.FrameBuffer.empty());
  EXPECT_NE(log.ErrorText().find("bytes after a frame (5 bytes dropped)"), std::string::npos);
}

TEST(ReceivePath, BytesThatCannotStartAFrameAreDroppedWithALogLine) {
  ScopedErrorLog log;
  struct Case {
    const char* what;
    bool handshake;
    std::string junk;
  } cases[] = {
      {"no marker, none of 44 and B3", false, Payload(40, 0x10)},
      {"no marker, with 44", false, Bytes({0x01, 0x44, 0x02, 0x03, 0x04})},
      {"one byte that starts no marker", false, Bytes({0x00})},
      {"a marker's first byte, then another", false, Bytes({0x8E, 0x64, 0x05})},
      {"no marker during the handshake", true, Payload(40, 0x10)},
      {"a short piece during the handshake", true, Bytes({0x12, 0x34})},
  };
  for (const Case& k : cases) {
    Tqo_Commute c;
    c.HandshakePending = k.handshake;
    Feed(c, WrapPacket(k.junk));
    EXPECT_TRUE(c.FrameBuffer.empty()) << k.what;
    Feed(c, EncodeServerPacket(1, LoginAccepted(), ServerForm::Short) +
                EncodeServerPacket(22, Payload(4), ServerForm::Short));
    std::vector<Message> expected = {{1, LoginAccepted()}, {22, Payload(4)}};
    EXPECT_EQ(Drain(c), expected) << k.what;
  }
  std::string text = log.ErrorText();
  EXPECT_NE(text.find("网路资料接收错误！！ (40 bytes dropped)"), std::string::npos) << text;
  EXPECT_NE(text.find("message receive error ! (40 bytes dropped)"), std::string::npos) << text;
}

TEST(ReceivePath, BuffersStayBoundedWhateverArrives) {
  ScopedErrorLog log;
  uint32_t state = 99;
  for (bool handshake : {true, false}) {
    Tqo_Commute c;
    c.HandshakePending = handshake;
    for (int chunk = 0; chunk < 64; ++chunk) {
      std::string bytes;
      for (int i = 0; i < 16384; ++i) {
        state = state * 1664525u + 1013904223u;
        bytes.push_back(static_cast<char>(state >> 24));
      }
      Feed(c, bytes);
      ASSERT_LE(c.RawReceiveBuffer.size(), 65536u);
      ASSERT_LT(c.FrameBuffer.size(), 2u * 65536u);
    }
  }
  // A long frame of the largest size arriving in small packets is held
  // until whole, then delivered once.
  Tqo_Commute c;
  c.HandshakePending = false;
  std::string frame = ServerFrame(77, Payload(65530), ServerForm::Long);
  ASSERT_EQ(frame.size(), 65535u);
  for (size_t pos = 0; pos < frame.size(); pos += 1000) Feed(c, WrapPacket(frame.substr(pos, 1000)));
  EXPECT_EQ(Drain(c), (std::vector<Message>{{77, Payload(65530)}}));
  EXPECT_TRUE(c.FrameBuffer.empty());
}

TEST(ReceivePath, ASeedMessageMovesTheMarkerAndIsDelivered) {
  ScopedErrorLog log;
  ScopedMarkerPosition restore;
  Tqo_Commute c;
  c.HandshakePending = false;
  const std::string seed = Bytes({0xA1, 0xB2, 0xC3, 0xD4});
  Feed(c, EncodeServerPacket(0x99, "\x04" + seed, ServerForm::Short));
  TSessionValues v = SessionValuesFromSeed(reinterpret_cast<const uint8_t*>(seed.data()));
  EXPECT_EQ(MarkerRow, v.markerRow);
  EXPECT_EQ(MarkerColumn, v.markerColumn);
  EXPECT_EQ(Drain(c), (std::vector<Message>{{0x99, "\x04" + seed}}));

  // A seed message cut short delivers its frame and changes nothing.
  ScopedMarkerPosition::Set(2, 3);
  Feed(c, EncodeServerPacket(0x99, Bytes({0x04, 0x01, 0x02}), ServerForm::Short));
  EXPECT_EQ(MarkerRow, 2);
  EXPECT_EQ(MarkerColumn, 3);
  EXPECT_EQ(Drain(c).size(), 1u);
  EXPECT_NE(log.ErrorText().find("seed message is too short"), std::string::npos);
}

TEST(ParseFrames, IncompleteFramesWaitAndShortLengthFieldsGiveEmptyPayloads) {
  Tqo_Commute c;
  struct Case {
    std::string buffer;
    bool kept;
    std::vector<Message> delivered;
  } cases[] = {
      {Bytes({0x8E, 0x63, 0x09, 0x10, 0x01}), true, {}},
      {Bytes({0xFB, 0x93, 0x02, 0x00}), true, {}},  // the opcode byte has not come yet
      {Bytes({0xFB, 0x93, 0x02, 0x00, 0x07}), false, {{7, ""}}},
      {Bytes({0x8E, 0x63, 0x00, 0x08}), false, {{8, ""}}},
      {Bytes({0x8E, 0x63, 0x06, 0x08, 0x01, 0x02}), false, {{8, Bytes({0x01, 0x02})}}},
      {Bytes({0xFB}), true, {}},
  };
  for (const Case& k : cases) {
    std::string buffer = k.buffer;
    c.ParseFrames(buffer);
    EXPECT_EQ(buffer.empty(), !k.kept) << ToHex(k.buffer);
    EXPECT_EQ(Drain(c), k.delivered) << ToHex(k.buffer);
  }
}

namespace {

// A packet of `count` refused-login frames of seven bytes: neither the plain
// six-byte handshake frame nor one that ends the handshake, so during the
// handshake each packet takes one of them and the rest wait.
std::string RefusalsPacket(int count, uint8_t code) {
  std::string frames;
  for (int i = 0; i < count; ++i)
    frames += ServerFrame(1, Bytes({0x00, code, static_cast<uint8_t>(i)}), ServerForm::Short);
  return WrapPacket(frames);
}

}  // namespace

TEST(ReceivePath, HandshakeFramesBeyondTheBufferBoundAreDroppedWithALogLine) {
  ScopedErrorLog log;
  Tqo_Commute c;
  const std::string packet = RefusalsPacket(9362, 0x05);  // 65,534 bytes of frames
  ASSERT_EQ(packet.size(), 2u + 65534u);
  for (int i = 0; i < 40; ++i) {
    Feed(c, packet);
    ASSERT_LE(c.FrameBuffer.size(), Tqo_Commute::kMaxFrameBuffer) << "packet " << i;
    ASSERT_TRUE(c.HandshakePending);
    ASSERT_EQ(c.ReceivedOpcodes.size(), static_cast<size_t>(i + 1)) << "one frame a packet";
  }
  // The frames come out in their order: the first packet's, one a packet.
  const std::vector<Message> got = Drain(c);
  for (size_t i = 0; i < got.size(); ++i) {
    ASSERT_EQ(got[i], Message(1, Bytes({0x00, 0x05, static_cast<uint8_t>(i)})));
  }
  EXPECT_NE(log.ErrorText().find("the handshake's frame buffer is full"), std::string::npos);
  EXPECT_TRUE(c.RawReceiveBuffer.empty());
}

TEST(ReceivePath, DescramblingOnEveryPathEqualsTheByteLoop) {
  std::mt19937 rng(31);
  std::vector<size_t> lengths;
  for (size_t n = 0; n <= 300; ++n) lengths.push_back(n);
  for (size_t n : {1023u, 4096u, 65535u}) lengths.push_back(n);
  for (VectorPath path : AvailableVectorPaths()) {
    ScopedVectorPath use(path);
    for (size_t n : lengths) {
      std::vector<uint8_t> scrambled(n);
      for (auto& b : scrambled) b = static_cast<uint8_t>(rng());
      // The byte loop of the frame scrambler, decoding.
      std::vector<uint8_t> expected = scrambled;
      if (n == 1) expected[0] ^= kFrameKey1;
      if (n >= 2) {
        expected[n - 2] ^= kFrameKey1;
        expected[n - 1] ^= kFrameKey2;
        for (size_t i = n - 2; i-- > 0;) expected[i] ^= expected[i + 2];
      }
      std::vector<uint8_t> inPlace = scrambled, apart(n + 1, 0xEE);
      Tqo_Commute::XorChainDecode(inPlace.data(), n);
      XorChainDecodeTo(apart.data(), scrambled.data(), n);
      ASSERT_EQ(inPlace, expected) << VectorPathName(path) << " " << n << " bytes";
      ASSERT_TRUE(std::equal(expected.begin(), expected.end(), apart.begin())) << VectorPathName(path) << " " << n;
      ASSERT_EQ(apart[n], 0xEE) << "nothing written past the end";
      // Encoding gives the bytes back.
      Tqo_Commute::XorChainEncode(inPlace.data(), n);
      ASSERT_EQ(inPlace, scrambled);
    }
  }
}

TEST(ReceivePath, TheMessageListsKeepTheirMemoryFromTickToTick) {
  ScopedMarkerPosition restore;
  Tqo_Commute c;
  c.HandshakePending = false;
  std::string stream;
  for (int i = 0; i < 300; ++i)
    stream += EncodeServerPacket(static_cast<uint8_t>(i), Payload(40 + i % 200, i), ServerForm::Short);
  std::string payload;
  uint8_t opcode;
  size_t capacity = 0;
  for (int tick = 0; tick < 4; ++tick) {
    Feed(c, stream);
    if (tick == 1) capacity = c.ReceivedPayloads.Capacity();
    if (tick > 1) {
      EXPECT_EQ(c.ReceivedPayloads.Capacity(), capacity) << "tick " << tick;
    }
    int i = 0;
    while (c.TakeReceived(opcode, payload)) {
      ASSERT_EQ(opcode, static_cast<uint8_t>(i));
      ASSERT_EQ(payload, Payload(40 + i % 200, i));
      ++i;
    }
    ASSERT_EQ(i, 300);
  }
  EXPECT_GT(capacity, 0u);
}

// A message taken into a string that held a longer or shorter one before
// holds exactly its own payload, whatever the two lengths.
TEST(ReceivePath, TakenPayloadsReplaceWhatTheStringHeld) {
  ScopedMarkerPosition restore;
  const size_t sizes[] = {0, 1, 7, 15, 16, 17, 24, 31, 32, 33, 100, 240, 251, 255, 256, 257, 300, 1000, 4000};
  std::mt19937 rng(41);
  std::vector<size_t> order;
  for (int round = 0; round < 20; ++round)
    for (size_t n : sizes) order.push_back(n);
  std::shuffle(order.begin(), order.end(), rng);
  Tqo_Commute c;
  c.HandshakePending = false;
  std::string stream;
  for (size_t i = 0; i < order.size(); ++i)
    stream += EncodeServerPacket(static_cast<uint8_t>(i), Payload(order[i], static_cast<int>(i)),
                                 order[i] <= 251 ? ServerForm::Short : ServerForm::Long);
  Feed(c, stream);
  std::string payload(5000, 'x');
  uint8_t opcode;
  for (size_t i = 0; i < order.size(); ++i) {
    ASSERT_TRUE(c.TakeReceived(opcode, payload));
    ASSERT_EQ(opcode, static_cast<uint8_t>(i));
    ASSERT_EQ(payload, Payload(order[i], static_cast<int>(i))) << order[i] << " bytes after message " << i;
  }
  EXPECT_FALSE(c.TakeReceived(opcode, payload));
}
