#include <gtest/gtest.h>

#include "support/TestSupport.h"
#include "text/TGBBIG5Convert.h"

using testing_support::Hex;
using testing_support::ToHex;

TEST(TGBBIG5Convert, SimplifiedAndTraditionalTexts) {
  struct Case {
    const char* name;
    std::string gb;
    std::string big5;
  } cases[] = {
      {"country", "国家", Hex("B0 EA AE 61")},
      {"empty", "", ""},
      {"ascii", "OK 123!", "OK 123!"},
      {"mixed", "发 ok", Hex("B5 6F 20 6F 6B")},  // 發
      {"same character", "中文", Hex("A4 A4 A4 E5")},
      {"punctuation", "，。", Hex("A1 41 A1 43")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToHex(TGBBIG5Convert::GbToBig5(c.gb)), ToHex(c.big5)) << c.name;
    EXPECT_EQ(TGBBIG5Convert::Big5ToGb(c.big5), c.gb) << c.name;
  }
}

TEST(TGBBIG5Convert, CharactersTheOtherCodePageLacksBecomeQuestionMarks) {
  // 酶 has no BIG5 form; Cyrillic А is not in BIG5 either.
  EXPECT_EQ(TGBBIG5Convert::GbToBig5("a酶b"), "a?b");
  EXPECT_EQ(TGBBIG5Convert::GbToBig5(Hex("A7 A1")), "?");
  // BIG5 bytes that form no character.
  EXPECT_EQ(TGBBIG5Convert::Big5ToGb(Hex("41 FA 40 42")), "A?B");
  // A traditional character GB keeps from the GBK extension.
  EXPECT_EQ(ToHex(TGBBIG5Convert::Big5ToGb(Hex("B0 EA"))), ToHex("国"));
}

TEST(TGBBIG5Convert, TraditionalFormsBig5LacksTakeTheFontTablesStandardVariant) {
  struct Case {
    const char* name;
    std::string gb;
    std::string big5;
  } cases[] = {
      {"启动: 啓 is not in BIG5, the font table gives 啟", "启动", Hex("B1 D2 B0 CA")},
      {"钩: 鈎 is not in BIG5, the font table gives 鉤", "钩", Hex("B9 5F")},
      {"among text that converts", "a启b", Hex("61 B1 D2 62")},
      {"the start-up message", "无法单独启动客户端", Hex("B5 4C AA 6B B3 E6 BF 57 B1 D2 B0 CA AB C8 A4 E1 BA DD")},
  };
  for (const Case& c : cases) EXPECT_EQ(ToHex(TGBBIG5Convert::GbToBig5(c.gb)), ToHex(c.big5)) << c.name;
}
