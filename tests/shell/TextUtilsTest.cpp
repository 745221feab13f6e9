#include <gtest/gtest.h>

#include "core/TextUtils.h"
#include "support/TestSupport.h"

using testing_support::Hex;

TEST(TextUtils, ZeroPad) {
  std::string r = "keep";
  ZeroPad(r, "", 5, 8);
  EXPECT_EQ(r, "00000005");
  ZeroPad(r, "x", 123, 5);
  EXPECT_EQ(r, "x00123");
  r = "keep";
  ZeroPad(r, "", 1000000000, 8);
  EXPECT_EQ(r, "keep");
  ZeroPad(r, "", 7, 3);  // other widths use 8 digits
  EXPECT_EQ(r, "00000007");
}

TEST(TextUtils, NormalizeAccountText) {
  struct Case {
    const char* account;
    const char* prefix;
    const char* expected;
  } cases[] = {
      {"123", "", "00000123"},   {" 42 ", "p", "p00000042"}, {"Ab 12", "", "ab00000012"},
      {"ab12cd", "", "ab12cd"},  {"abcdefghij1", "", "abcdefghij1"}, {"abc", "", "abc"},
  };
  for (const Case& c : cases) EXPECT_EQ(NormalizeAccountText(c.account, c.prefix), c.expected) << c.account;
}

TEST(TextUtils, RemoveBlanksLowerLowersEveryByteTheServerCompares) {
  struct Case {
    const char* name;
    std::string text;
    std::string wire;  // RemoveBlanksLower: every byte A..Z
  } cases[] = {
      {"ascii", "A b C", "abc"},
      // 0xB5 0x41 is a double-byte character whose trail byte is "A".
      {"trail byte A", Hex("B5 41 41"), Hex("B5 61 61")},
      {"blanks go first", Hex("B5 20 41"), Hex("B5 61")},
      {"a lone lead byte at the end", Hex("41 B5"), Hex("61 B5")},
      {"bytes around the letters", Hex("40 5A 5B 7A C1 FE"), Hex("40 7A 5B 7A C1 FE")},
  };
  for (const Case& c : cases)
    EXPECT_EQ(testing_support::ToHex(RemoveBlanksLower(c.text)), testing_support::ToHex(c.wire)) << c.name;
}

TEST(TextUtils, DigitsFieldsAndIntegers) {
  EXPECT_TRUE(IsDigitsAfterTrim(" 42 "));
  EXPECT_FALSE(IsDigitsAfterTrim("4 2"));
  EXPECT_TRUE(IsDigitsAfterTrim(""));
  EXPECT_EQ(ExtractField("x;y;z", 2, ';'), "y");
  EXPECT_EQ(ExtractField("x;y;z", 3, ';'), "z");
  EXPECT_EQ(ExtractField("x;y;z", 4, ';'), "");
  EXPECT_EQ(ExtractField("x;;z", 2, ';'), "");
  EXPECT_EQ(ExtractField("x", 0, ';'), "");
  EXPECT_EQ(StrToIntOrZero("-17"), -17);
  EXPECT_EQ(StrToIntOrZero("2147483648"), 0);
  EXPECT_EQ(StrToIntOrZero("-2147483648"), INT32_MIN);
  EXPECT_EQ(StrToIntOrZero("1a"), 0);
  EXPECT_EQ(StrToIntOrZero(""), 0);
  EXPECT_TRUE(HasAllBits(6, 4));
  EXPECT_FALSE(HasAllBits(6, 5));
  EXPECT_TRUE(HasAllBits(0, 0));
  EXPECT_TRUE(HasAllBits8(0xF0, 0x30));
}

TEST(TextUtils, VersionTextIsNeverEmpty) {
  EXPECT_FALSE(ReadFileVersion("client").empty());
  EXPECT_EQ(ReadFileVersion(""), "");
}
