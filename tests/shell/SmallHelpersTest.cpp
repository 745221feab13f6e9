// The small shared helpers: the 32-bit peek, the bit store, text helpers
// and durations.
#include <gtest/gtest.h>

#include "core/ProtocolError.h"
#include "core/SmallHelpers.h"
#include "core/TextUtils.h"
#include "support/TestSupport.h"

using testing_support::Bytes;

TEST(SmallHelpers, PeeksAndItemIds) {
  EXPECT_EQ(PeekInt32(Bytes({0xFF, 0xFF, 0xFF, 0xFF})), -1);
  EXPECT_EQ(PeekInt32(Bytes({0x78, 0x56, 0x34, 0x12, 0x99})), 0x12345678);
  EXPECT_THROW(PeekInt32(Bytes({1, 2, 3})), TProtocolError);
  EXPECT_EQ(IdFromWordAndByte(5, 3), 65541);
}

TEST(SmallHelpers, SetBits16StoresUnderTheShiftedMask) {
  uint8_t bits[3] = {0xFF, 0xFF, 0xFF};
  SetBits16(bits, 1, 10, 0);
  EXPECT_EQ(bits[0], 0xFF);
  EXPECT_EQ(bits[1], 0xFB);
  EXPECT_EQ(bits[2], 0xFF);
  uint8_t more[2] = {0, 0};
  SetBits16(more, 3, 7, 3);
  EXPECT_EQ(more[0], 0x80);
  EXPECT_EQ(more[1], 0x01);
}

TEST(SmallHelpers, CaseChangesLeaveDoubleByteCharactersWhole) {
  // Every trail byte that is an ASCII letter, behind lead bytes of both code
  // pages; the letters around the character change.
  for (int lead : {0x81, 0xA4, 0xFE})
    for (int trail = 'A'; trail <= 'z'; ++trail) {
      if (trail > 'Z' && trail < 'a') continue;
      const std::string character{static_cast<char>(lead), static_cast<char>(trail)};
      SCOPED_TRACE(testing_support::ToHex(character));
      EXPECT_EQ(UpperCaseAscii("a" + character + "b"), "A" + character + "B");
    }
  EXPECT_EQ(UpperCaseAscii("ab\x81"), "AB\x81");  // a lone lead byte at the end
}

TEST(SmallHelpers, UpperCasingTakesOnlyLeadBytesWithTheirNextByte) {
  // Every byte value before a letter: a lead byte (0x81..0xFE) keeps the
  // letter as its trail byte; any other byte (0x80 and 0xFF too) is one
  // character, upper-cased when it is a small letter, and the letter after it
  // changes.
  for (int b = 0; b <= 0xFF; ++b) {
    const auto byte = static_cast<char>(b);
    SCOPED_TRACE(b);
    const bool lead = b >= 0x81 && b <= 0xFE;
    const char upper = b >= 'a' && b <= 'z' ? static_cast<char>(b - 'a' + 'A') : byte;
    const std::string expected = lead ? std::string{byte, 'q', 'X'} : std::string{upper, 'Q', 'X'};
    EXPECT_EQ(UpperCaseAscii(std::string{byte, 'q', 'x'}), expected);
  }
}

TEST(SmallHelpers, Texts) {
  EXPECT_EQ(ReverseString("abc"), "cba");
  EXPECT_EQ(UpperCaseAscii("abc中z"), "ABC中Z");
  EXPECT_EQ(SecondsToDayHourMinute(86400 + 3600 + 60 + 1), "1天1小时1分");
  EXPECT_EQ(SecondsToDayHourMinute(3600), "1小时");
  EXPECT_EQ(SecondsToDayHourMinute(59), "");
  EXPECT_EQ(SecondsToDayHourMinute(-120), "");
  EXPECT_FALSE(HasNoBlanks(""));
  EXPECT_TRUE(HasNoBlanks("ab\xC4"));  // a lone lead byte at the end
  EXPECT_FALSE(HasNoBlanks("a b"));
  EXPECT_FALSE(HasNoBlanks("a\tb"));
  EXPECT_TRUE(HasNoBlanks("\xB0\x20z"));  // a blank as a trail byte is not examined
  EXPECT_STREQ(MaterialNames[3], "炭火");
}
