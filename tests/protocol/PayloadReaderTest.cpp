// The handlers' payload reader: fields at offsets and in order, a field the
// payload does not hold raising TProtocolError, and no reader made from a
// temporary string (it would look at freed bytes).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <type_traits>

#include "core/ProtocolError.h"
#include "net/TPayloadReader.h"
#include "support/TestSupport.h"

static_assert(std::is_constructible_v<TPayloadReader, const std::string&>);
static_assert(std::is_constructible_v<TPayloadReader, std::string&>);
static_assert(!std::is_constructible_v<TPayloadReader, std::string>, "a temporary payload must not compile");
static_assert(!std::is_constructible_v<TPayloadReader, std::string&&>);
static_assert(!std::is_constructible_v<TPayloadReader, const std::string&&>);

using testing_support::Bytes;

TEST(PayloadReader, ReadsLittleEndianFieldsAtOffsetsAndInOrder) {
  const std::string payload = Bytes({0x05, 0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF, 0x02, 'h', 'i', 0x03, 0x00}) + "abc!";
  TPayloadReader p(payload);
  EXPECT_EQ(p.Byte(0), 5);
  EXPECT_EQ(p.Word(1), 0x1234);
  EXPECT_EQ(p.Int32(3), -2);
  EXPECT_EQ(p.Bytes(8, 2), "hi");
  EXPECT_EQ(p.Rest(12), "abc!");
  EXPECT_EQ(p.Rest(payload.size()), "");

  EXPECT_EQ(p.ReadByte(), 5);
  EXPECT_EQ(p.ReadWord(), 0x1234);
  EXPECT_EQ(p.ReadInt32(), -2);
  EXPECT_EQ(p.ReadShortText(), "hi");
  EXPECT_EQ(p.ReadLongText(), "abc");
  EXPECT_EQ(p.ReadRest(), "!");
  EXPECT_EQ(p.Position(), payload.size());
}

TEST(PayloadReader, AFieldPastTheEndRaisesAProtocolError) {
  const std::string payload = Bytes({1, 2, 3});
  TPayloadReader p(payload);
  EXPECT_THROW(p.Byte(3), TProtocolError);
  EXPECT_THROW(p.Word(2), TProtocolError);
  EXPECT_THROW(p.Int32(0), TProtocolError);
  EXPECT_THROW(p.Int64(0), TProtocolError);
  EXPECT_THROW(p.Bytes(1, 3), TProtocolError);
  EXPECT_THROW(p.Bytes(SIZE_MAX, 2), TProtocolError);
  EXPECT_THROW(p.Rest(4), TProtocolError);
  EXPECT_THROW(p.Seek(4), TProtocolError);
  p.Seek(2);
  EXPECT_THROW(p.ReadShortText(), TProtocolError);  // 3 bytes announced, none left
}

TEST(PayloadReader, AnEightByteFieldIsReadInOrderAndACutOneLeavesThePosition) {
  const std::string payload = Bytes({0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x10, 0x27, 0, 0, 0, 0, 0});
  TPayloadReader p(payload);
  EXPECT_EQ(p.ReadInt64(), -2);
  EXPECT_EQ(p.Position(), 8u);
  EXPECT_THROW(p.ReadInt64(), TProtocolError);  // seven bytes left
  EXPECT_EQ(p.Position(), 8u);
}
