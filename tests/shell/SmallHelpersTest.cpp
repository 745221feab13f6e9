// The small shared helpers: little-endian peeks, the bit store, text
// helpers, durations and the resident identity number.
#include <gtest/gtest.h>

#include "core/ProtocolError.h"
#include "core/SmallHelpers.h"
#include "core/TextUtils.h"
#include "support/TestSupport.h"

using testing_support::Bytes;

TEST(SmallHelpers, PeeksAndByteTests) {
  EXPECT_EQ(PeekInt32(Bytes({0xFF, 0xFF, 0xFF, 0xFF})), -1);
  EXPECT_EQ(PeekInt32(Bytes({0x78, 0x56, 0x34, 0x12, 0x99})), 0x12345678);
  EXPECT_EQ(PeekInt16(Bytes({0x34, 0x12})), 4660);
  EXPECT_THROW(PeekInt32(Bytes({1, 2, 3})), TProtocolError);
  EXPECT_THROW(PeekInt16(Bytes({1})), TProtocolError);
  EXPECT_TRUE(ByteIsOne(1));
  EXPECT_FALSE(ByteIsOne(2));
  EXPECT_TRUE(FirstByteIsOne(Bytes({1, 0})));
  EXPECT_THROW(FirstByteIsOne(""), TProtocolError);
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
      EXPECT_EQ(RemoveBlanksLowerText("A" + character + "B"), "a" + character + "b");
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

TEST(SmallHelpers, ResidentIdentityNumbers) {
  testing_support::ScopedFakeClock clock({2024, 3, 9, 8, 0, 0, 0});
  // 11010519491231002X is a well-formed number of an adult.
  EXPECT_EQ(ResidentIdCheckChar("11010519491231002"), 'X');
  EXPECT_EQ(ValidateResidentId("11010519491231002X"), 0);
  EXPECT_EQ(ValidateResidentId("11010519491231002x"), 0);
  EXPECT_EQ(ValidateResidentId("11010519491231002"), 1);
  EXPECT_EQ(ValidateResidentId("11010517491231002X"), 2);
  EXPECT_EQ(ValidateResidentId("110105194913310020"), 3);
  EXPECT_EQ(ValidateResidentId("110105194904310020"), 5);
  EXPECT_EQ(ValidateResidentId("110105194901320020"), 4);
  EXPECT_EQ(ValidateResidentId("110105200102290020"), 6);  // 2001 is no leap year
  EXPECT_EQ(ValidateResidentId("110105194912310021"), 7);
  EXPECT_EQ(ValidateResidentId("1101051949A2310020"), -1);
  // Turning 18 today is still too young; tomorrow it is not.
  std::string today = "11010520060309001";
  today += ResidentIdCheckChar(today);
  EXPECT_EQ(ValidateResidentId(today), 8);
  clock->Advance(24LL * 3600 * 1000);
  EXPECT_EQ(ValidateResidentId(today), 0);
}
