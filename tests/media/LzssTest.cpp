#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "MediaTestSupport.h"
#include "media/Lzss.h"
#include "testkit/LzssEncoder.h"

using media_test::DataFolderFixture;
using testing_support::Hex;

namespace {

std::string Decode(const std::string& stream, int capacity) {
  std::string out(static_cast<size_t>(capacity), '\0');
  int32_t n = LzssDecode(static_cast<int32_t>(stream.size()), stream.data(), out.data(), capacity);
  out.resize(static_cast<size_t>(n));
  return out;
}

std::string Header(uint32_t size) {
  std::string h = Hex("4C 5A 53 53");
  for (int i = 0; i < 4; ++i) h.push_back(static_cast<char>(size >> (8 * i) & 0xFF));
  return h;
}

}  // namespace

TEST(Lzss, StreamVectors) {
  struct Case {
    const char* what;
    std::string stream;
    std::string expected;
  } cases[] = {
      {"literals", Hex("FF") + "ABCDEFGH" + Hex("01") + "I", "ABCDEFGHI"},
      // Position 0 of the fresh window holds a blank, like all of it.
      {"reference into the initial window", Hex("00 00 00"), "   "},
      {"initial window just before the start", Hex("00 ED F2 ED F2"), std::string(10, ' ')},
      // 'a' at 4078, then 10 bytes from 4078: each copied byte feeds the next.
      {"overlapping copy", Hex("01") + "a" + Hex("EE F7"), std::string(11, 'a')},
      {"maximum length", Hex("03") + "xy" + Hex("EE FF"), "xyxyxyxyxyxyxyxyxyxy"},
      // 20 literals fill 4078..4095 and 0..1; a reference from 4094 reads
      // across the end of the window.
      {"reference across the window's end", Hex("FF") + "01234567" + Hex("FF") + "89ABCDEF" + Hex("0F") + "GHIJ" +
                                                Hex("FE F1"),
       "0123456789ABCDEFGHIJGHIJ"},
      {"empty stream", "", ""},
      {"flag byte without items", Hex("FF"), ""},
      {"cut inside a reference", Hex("03") + "xy" + Hex("EE"), "xy"},
      {"cut before a literal", Hex("FF") + "abc", "abc"},
  };
  for (const Case& c : cases) EXPECT_EQ(Decode(c.stream, 64), c.expected) << c.what;
}

TEST(Lzss, NeverWritesPastItsOutput) {
  const std::string stream = Hex("03") + "xy" + Hex("EE FF");  // 20 bytes
  for (int cap : {1, 2, 5, 19, 20}) {
    std::string buf(32, '#');
    int32_t n = LzssDecode(static_cast<int32_t>(stream.size()), stream.data(), buf.data(), cap);
    EXPECT_EQ(n, cap);
    EXPECT_EQ(buf.substr(static_cast<size_t>(cap)), std::string(32 - static_cast<size_t>(cap), '#')) << cap;
  }
  // The fast path near the end of a large output.
  const std::string data(5000, 'k');
  const std::string packed = testkit::LzssEncode(data);
  std::string buf(5100, '#');
  EXPECT_EQ(LzssDecode(static_cast<int32_t>(packed.size()), packed.data(), buf.data(), 4321), 4321);
  EXPECT_EQ(buf.substr(4321), std::string(5100 - 4321, '#'));
  EXPECT_EQ(LzssDecode(0, packed.data(), buf.data(), 10), 0);
  EXPECT_EQ(LzssDecode(10, packed.data(), buf.data(), 0), 0);
}

TEST(Lzss, EncoderRoundTrips) {
  std::mt19937 rng(7);
  std::string random(20000, '\0');
  for (char& c : random) c = static_cast<char>(rng());
  std::string text;
  for (int i = 0; i < 3000; ++i) text += "map object " + std::to_string(i % 37) + (i % 5 ? " " : "\n");
  std::string blanks = std::string(300, ' ') + "tail";
  std::string mixed;
  for (int i = 0; i < 40000; ++i) mixed.push_back(static_cast<char>(i % 97 < 50 ? rng() % 4 : i % 251));
  for (const std::string* data : {&random, &text, &blanks, &mixed}) {
    const std::string entry = testkit::LzssPack(*data);
    EXPECT_EQ(LzssDecodedSize(entry.data(), entry.size()), static_cast<int32_t>(data->size()));
    std::string out;
    EXPECT_EQ(LzssDecodeEntry(entry, out), static_cast<int32_t>(data->size()));
    EXPECT_EQ(out, *data);
  }
  // Blanks at the start are references into the initial window.
  EXPECT_LT(testkit::LzssEncode(blanks).size(), 60u);
}

TEST(Lzss, HeaderThatDisagreesWithTheOutput) {
  DataFolderFixture f;
  const std::string stream = Hex("01") + "a" + Hex("EE F7");  // 11 bytes
  std::string out;
  // Says more: the real count comes back and the fault is logged.
  EXPECT_EQ(LzssDecodeEntry(Header(100) + stream, out), 11);
  EXPECT_EQ(out, std::string(11, 'a'));
  EXPECT_NE(f.ErrorLogText().find("decoded to 11 bytes, its header says 100"), std::string::npos);
  // Says less: decoding stops there.
  EXPECT_EQ(LzssDecodeEntry(Header(4) + stream, out), 4);
  EXPECT_EQ(out, "aaaa");
  // Says far more than the stream could ever give: no huge buffer.
  EXPECT_EQ(LzssDecodeEntry(Header(0x7FFFFFFF) + stream, out), 11);
  EXPECT_LE(out.capacity(), 1000u);
}

TEST(Lzss, HeaderChecks) {
  const std::string h = Header(1234);
  EXPECT_EQ(LzssDecodedSize(h.data(), h.size()), 1234);
  EXPECT_EQ(LzssDecodedSize(h.data(), 7), 0);
  const std::string noMagic = Hex("4C 5A 53 54 10 00 00 00");
  EXPECT_EQ(LzssDecodedSize(noMagic.data(), noMagic.size()), 0);
  const std::string tooBig = Header(0x80000000u);
  EXPECT_EQ(LzssDecodedSize(tooBig.data(), tooBig.size()), 0);
  EXPECT_EQ(LzssDecodedSize(nullptr, 8), 0);

  DataFolderFixture f;
  std::string out = "old";
  EXPECT_EQ(LzssDecodeEntry(noMagic + "abc", out), 0);
  EXPECT_EQ(out, "");
  EXPECT_NE(f.ErrorLogText().find("without its header"), std::string::npos);
}
