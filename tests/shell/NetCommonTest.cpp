#include <gtest/gtest.h>

#include "core/NetCommon.h"
#include "support/TestSupport.h"

using testing_support::Bytes;
using testing_support::Hex;
using testing_support::ToHex;

TEST(ByteCodecs, LittleEndianLayouts) {
  EXPECT_EQ(Int32ToBytes(258), Bytes({0x02, 0x01, 0x00, 0x00}));
  EXPECT_EQ(Int32ToBytes(static_cast<uint32_t>(-2)), Hex("FE FF FF FF"));
  EXPECT_EQ(Int16ToBytes(4660), Hex("34 12"));
  EXPECT_EQ(Int16ToBytes(0x12345), Hex("45 23"));  // low 16 bits only
  struct Case {
    std::string bytes;
    int32_t value;
  } cases[] = {
      {"", 0},           {Hex("7F"), 127},         {Hex("FF FF"), 65535},
      {Hex("01 02 03"), 0}, {Hex("FF FF FF FF"), -1}, {Hex("01 02 03 04 05"), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(BytesToIntLE(c.bytes), c.value) << ToHex(c.bytes);
}

TEST(NetRead, ShortReadsGiveZeroAndKeepThePosition) {
  TNetCommon_Read r;
  r.SetData(Hex("0A 0B 0C"));
  EXPECT_EQ(r.ReadInt32(), 0);
  EXPECT_TRUE(r.Truncated());
  EXPECT_EQ(r.Position(), 1);
  EXPECT_EQ(r.ReadByte(), 0x0A);
  EXPECT_EQ(r.ReadWord(), 0x0C0B);
  EXPECT_TRUE(r.AtEnd());
  EXPECT_EQ(r.ReadByte(), 0);
  EXPECT_EQ(r.ReadString(), "");

  r.SetData(Hex("05"));
  EXPECT_FALSE(r.Truncated());
  EXPECT_EQ(r.ReadWord(), 0);
  EXPECT_EQ(r.ReadByte(), 5);
}

TEST(NetRead, Strings) {
  TNetCommon_Read r;
  r.SetData(Hex("00 00 41"));
  EXPECT_EQ(r.ReadString(), "");
  EXPECT_EQ(r.Position(), 3);
  EXPECT_FALSE(r.Truncated());

  r.SetData(Hex("05 00 41 42"));
  EXPECT_EQ(r.ReadString(), "");
  EXPECT_EQ(r.Position(), 3) << "the count stays consumed";
  EXPECT_TRUE(r.Truncated());

  r.SetData(Hex("02 00 41 42 07"));
  EXPECT_EQ(r.ReadString(), "AB");
  EXPECT_EQ(r.ReadByte(), 7);
}

TEST(NetWrite, BuildsRequestsFieldByField) {
  TNetCommon_Write w;
  w.WriteOpcode(0x7E);
  w.WriteWord(100);
  w.WriteByte(0x119);  // low byte only
  w.WriteInt32(-1);
  w.WriteInt32(0x01020304);
  EXPECT_TRUE(w.WriteString("ab"));
  EXPECT_FALSE(w.WriteString(""));
  EXPECT_EQ(ToHex(w.GetData()), "7E 64 00 19 FF FF FF FF 04 03 02 01 02 00 61 62 00 00");
  w.Clear();
  EXPECT_EQ(w.GetData(), "");
}

TEST(NetRoundTrip, EveryFieldKindReadsBackAndEveryPrefixIsSafe) {
  TNetCommon_Write w;
  w.WriteByte(200);
  w.WriteWord(65535);
  w.WriteInt32(-123456);
  w.WriteString("名字");
  const std::string full = w.GetData();
  TNetCommon_Read r;
  r.SetData(full);
  EXPECT_EQ(r.ReadByte(), 200);
  EXPECT_EQ(r.ReadWord(), 65535);
  EXPECT_EQ(r.ReadInt32(), -123456);
  EXPECT_EQ(r.ReadString(), "名字");
  EXPECT_TRUE(r.AtEnd());
  EXPECT_FALSE(r.Truncated());
  // Every truncation is read safely (AddressSanitizer watches) and flagged.
  for (size_t n = 0; n < full.size(); ++n) {
    r.SetData(full.substr(0, n));
    r.ReadByte();
    r.ReadWord();
    r.ReadInt32();
    r.ReadString();
    EXPECT_TRUE(r.Truncated()) << n;
  }
}
