// The bounded helpers every handler reads through: the 5-byte wide value,
// the 1- to 4-byte value, the record-list walker and the sub-code; and the
// byte cut that never ends inside a double-byte character.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/NetCommon.h"
#include "core/ProtocolError.h"
#include "core/TextUtils.h"
#include "net/TPayloadReader.h"
#include "support/TestSupport.h"

using testing_support::Bytes;

TEST(PayloadFields, TheWideValueIsUnsignedWithAFlagAndSignedWithout) {
  struct Case {
    std::string bytes;
    int64_t value;
  } cases[] = {
      {Bytes({1, 0xFF, 0xFF, 0xFF, 0xFF}), 4294967295LL},
      {Bytes({0, 0xFF, 0xFF, 0xFF, 0xFF}), -1},
      {Bytes({7, 0x00, 0x00, 0x00, 0x80}), 2147483648LL},
      {Bytes({0, 0x00, 0x00, 0x00, 0x80}), -2147483648LL},
      {Bytes({0, 0x10, 0x00, 0x00, 0x00}), 16},
  };
  for (const Case& c : cases) {
    const std::string payload = "x" + c.bytes;
    TPayloadReader r(payload);
    EXPECT_EQ(r.WideInt(1), c.value);
    const std::string cut = payload.substr(0, 5);
    TPayloadReader shortOne(cut);
    EXPECT_THROW(shortOne.WideInt(1), TProtocolError);
  }
}

TEST(PayloadFields, OneToFourByteValuesAreUnsignedAndOtherWidthsAreRefused) {
  const std::string payload = Bytes({0xFE, 0xFF, 0xFF, 0xFF});
  TPayloadReader r(payload);
  EXPECT_EQ(r.UIntLE(0, 1), 0xFEu);
  EXPECT_EQ(r.UIntLE(0, 2), 0xFFFEu);
  EXPECT_EQ(r.UIntLE(0, 3), 0xFFFFFEu);
  EXPECT_EQ(r.UIntLE(0, 4), 0xFFFFFFFEu);
  EXPECT_EQ(r.UIntLE(3, 1), 0xFFu);
  EXPECT_THROW(r.UIntLE(1, 4), TProtocolError);
  EXPECT_THROW(r.UIntLE(0, 0), TProtocolError);
  EXPECT_THROW(r.UIntLE(0, 5), TProtocolError);
}

TEST(PayloadFields, TheRecordWalkerVisitsWholeRecordsAndLeavesATrailingPartUnread) {
  const std::string payload = Bytes({9, 1, 0, 2, 0, 3, 0, 4});  // a head byte, three words, one byte over
  TPayloadReader r(payload);
  std::vector<uint16_t> seen;
  EXPECT_EQ(r.ForEachRecord(1, 2, [&](const TPayloadReader& rec) {
    EXPECT_EQ(rec.Size(), 2u);
    EXPECT_THROW(rec.Byte(2), TProtocolError);  // a record reader ends with its record
    seen.push_back(rec.Word(0));
  }),
            3u);
  EXPECT_EQ(seen, (std::vector<uint16_t>{1, 2, 3}));
  EXPECT_EQ(r.RecordCount(1, 2), 3u);
  EXPECT_EQ(r.RecordCount(9, 2), 0u);
  EXPECT_EQ(r.ForEachRecord(1, 0, [](const TPayloadReader&) { FAIL(); }), 0u);
  EXPECT_EQ(r.ForEachRecord(20, 2, [](const TPayloadReader&) { FAIL(); }), 0u);
  EXPECT_EQ(r.SubCode(), 9);
  const std::string empty;
  TPayloadReader none(empty);
  EXPECT_THROW(none.SubCode(), TProtocolError);
}

TEST(PayloadFields, TheByteCutNeverEndsInsideADoubleByteCharacter) {
  const std::string text = "ab侠客c";  // 2 + 2 + 2 + 1 bytes
  struct Case {
    size_t n;
    std::string cut;
  } cases[] = {{0, ""}, {2, "ab"}, {3, "ab"}, {4, "ab侠"}, {5, "ab侠"}, {6, "ab侠客"}, {7, text}, {50, text}};
  for (const Case& c : cases) EXPECT_EQ(CutTextAt(text, c.n), c.cut) << c.n;
  // A lead byte with its trail byte is one character, even when the trail
  // byte is a letter; a lone lead byte at the very end counts as one byte.
  const std::string lone = "a\xB0";
  EXPECT_EQ(CutTextAt(lone + "b", 2), "a");
  EXPECT_EQ(CutTextAt(lone, 2), lone);
  EXPECT_EQ(CutTextAt(lone, 1), "a");
}

TEST(PayloadFields, ThePackersWriteLowByteFirst) {
  EXPECT_EQ(Int32ToBytes(1), Bytes({1, 0, 0, 0}));
  EXPECT_EQ(Int16ToBytes(static_cast<uint32_t>(-2)), Bytes({0xFE, 0xFF}));
}
