#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Encoding.h"
#include "support/TestSupport.h"

using testing_support::Hex;

// Typed text arrives as UTF-8 from the window system and reaches the game as
// bytes of the system code page.
TEST(Encoding, TypedUtf8BecomesGameBytes) {
  struct Case {
    const char* utf8;
    int codePage;
    std::string expected;
  } cases[] = {
      {"\xE5\x9B\xBD\xE5\xAE\xB6", 936, Hex("B9 FA BC D2")},  // 国家
      {"\xE5\x9C\x8B\xE5\xAE\xB6", 950, Hex("B0 EA AE 61")},  // 國家
      {"abc", 936, "abc"},
      {"", 936, ""},
      {"\xF0\x9F\x98\x80x", 936, "?x"},  // no GBK form: one "?"
      {"\xE5\x9Bx", 936, "?x"},  // broken UTF-8
  };
  for (const Case& c : cases) {
    platform::SetTextCodePage(c.codePage);
    EXPECT_EQ(platform::Utf8ToGame(c.utf8), c.expected) << c.utf8;
  }
  platform::SetTextCodePage(936);
  EXPECT_EQ(platform::GameToUtf8(Hex("B9 FA BC D2")), "\xE5\x9B\xBD\xE5\xAE\xB6");
  // The literal in this source file is stored as GBK by the build.
  EXPECT_EQ(std::string("国家"), Hex("B9 FA BC D2"));
}

// One typed-character event per character: ASCII alone, a double-byte
// character as its two bytes in the system code page.
TEST(Encoding, TypedTextIsCutIntoCharactersOfTheSystemCodePage) {
  struct Case {
    const char* utf8;
    int codePage;
    std::vector<std::string> expected;
  } cases[] = {
      {"a\xE5\x9B\xBD" "1", 936, {"a", Hex("B9 FA"), "1"}},              // a国1
      {"\xE5\x9C\x8B\xE5\xAE\xB6", 950, {Hex("B0 EA"), Hex("AE 61")}},  // 國家, trail byte 0x61
      {"\xE4\xB8\x80x", 950, {Hex("A4 40"), "x"}},                       // 一, trail byte 0x40
      {"\xF0\x9F\x98\x80", 936, {"?"}},
      {"", 936, {}},
  };
  for (const Case& c : cases) {
    platform::SetTextCodePage(c.codePage);
    EXPECT_EQ(platform::TypedCharacters(c.utf8), c.expected) << c.utf8;
  }
  platform::SetTextCodePage(936);
}

// The strict conversion tells a character the target lacks from a "?" of
// the text itself.
TEST(Encoding, StrictConversionRefusesWhatTheTargetLacks) {
  struct Case {
    const char* name;
    std::string text;
    bool converts;
    std::string expected;
  } cases[] = {
      {"empty", "", true, ""},
      {"a question mark of the text", "a?b", true, "a?b"},
      {"a character BIG5 has", Hex("D6 D0"), true, Hex("A4 A4")},  // 中
      {"a character BIG5 lacks", Hex("86 99"), false, ""},  // 啓
      {"a broken pair", Hex("41 B9"), false, ""},
  };
  for (const Case& c : cases) {
    std::string out;
    EXPECT_EQ(platform::TryConvertEncoding(c.text, "CP936", "CP950", out), c.converts) << c.name;
    if (c.converts) {
      EXPECT_EQ(out, c.expected) << c.name;
    }
  }
  EXPECT_EQ(platform::ConvertEncoding(Hex("61 86 99"), "CP936", "CP950"), "a?");
}
