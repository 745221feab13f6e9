#include <gtest/gtest.h>

#include "support/TestSupport.h"
#include "world/NameCharRules.h"
#include "world/TextFilters.h"

using testing_support::Bytes;
using testing_support::ToHex;

TEST(TextFilters, FilterForbiddenChars) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"a b", "ab"},
      {Bytes({'x', 0, 'y'}), "xy"},
      {"  \t名字\r\n", "名字"},
      {Bytes({0xA1, 0x40, ' ', 0xFF, 0xFF, 0xA3, 0xBC}), ""},  // only listed characters and blanks
      {Bytes({'A', 0xC7, 0x3F, 'B', 0xFA, 0x40, 0xF9, 0xFF, 0xFC, 0xBC, 0xA0, 0xFF, 'C'}), "ABC"},
      {Bytes({'A', 0xA1, 0x41}), Bytes({'A', 0xA1, 0x41})},  // an allowed last character is kept
      {Bytes({'A', 'B', 0xB0}), "AB"},                       // a lone last lead byte is dropped
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ToHex(FilterForbiddenChars(c.in)), ToHex(c.out)) << ToHex(c.in);
}

TEST(TextFilters, MapUnsupportedCharBands) {
  struct Case {
    uint8_t lead, trail;
    char first, second;
  } cases[] = {
      {0xA5, 0x10, '!', '#'}, {0xF6, 0xFF, '}', '{'}, {0x41, 0x05, '$', '!'}, {159, 15, '$', '!'},
      {160, 16, '!', '#'},    {166, 30, '#', '#'},    {170, 31, '#', '$'},    {171, 45, '$', '$'},
      {196, 106, '\\', '\\'}, {200, 120, '\\', '\\'}, {241, 240, '{', ']'},   {245, 241, '{', '{'},
      {246, 0, '}', '!'},     {255, 255, '}', '{'},   {0, 0, '$', '!'},       {0, ' ', '$', '$'},
  };
  for (const Case& c : cases) {
    SubstitutePair p = MapUnsupportedChar(c.lead, c.trail);
    EXPECT_EQ(p.first, c.first) << int(c.lead) << "," << int(c.trail);
    EXPECT_EQ(p.second, c.second) << int(c.lead) << "," << int(c.trail);
  }
}

TEST(TextFilters, MapUnsupportedChars) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"ab", "ab"},
      {Bytes({'a', ' ', 0, 'b'}), "a$!b"},
      {Bytes({0xB0, 0xA1}), Bytes({0xB0, 0xA1})},      // a BIG5 pair that is shown
      {Bytes({0xA1, 0x40, 'x'}), "!&x"},               // blank-looking pair
      {Bytes({0x81, 0x40}), "$&"},                     // no BIG5 lead
      {Bytes({0xB0, 0x30}), "%%"},                     // no BIG5 trail
      {Bytes({'a', 'b', 0xB0}), ""},                   // a lone last lead byte empties the text
  };
  for (const Case& c : cases) EXPECT_EQ(ToHex(MapUnsupportedChars(c.in)), ToHex(c.out)) << ToHex(c.in);
}

TEST(TextFilters, IsValidText) {
  struct Case {
    std::string text;
    bool valid;
  } cases[] = {
      {"", true},
      {"abc_>", true},
      {"a!", false},
      {"[x", false},
      {"a b", false},
      {Bytes({'a', 0}), false},
      {Bytes({'\t'}), true},                 // control characters pass
      {Bytes({0xB0, 0xA1}), true},
      {Bytes({0xA1, 0xA1}), false},          // lead A1
      {Bytes({0xFA, 0xA1}), false},          // lead FA
      {Bytes({0xC7, 0x7E}), true},
      {Bytes({0xC7, 0xA1}), false},          // lead C7, trail 89 or more
      {Bytes({0xC8, 0x2A}), false},          // not a BIG5 trail at all
      {Bytes({0xC8, 0x40}), false},
      {Bytes({0xC8, 0xD3}), false},
      {Bytes({0xC8, 0xD4}), true},
      {Bytes({0xC6, 0xBF}), false},          // blank-looking
      {Bytes({0x81, 0x40}), false},          // not BIG5
      {Bytes({'a', 0xB0}), false},           // lone last lead byte
  };
  for (const Case& c : cases) EXPECT_EQ(IsValidText(c.text), c.valid) << ToHex(c.text);
}

TEST(TextFilters, NameCharRules) {
  EXPECT_TRUE(IsRefusedNameChar(1, 0, 0));
  EXPECT_TRUE(IsRefusedNameChar(1, ' ', 0));
  EXPECT_FALSE(IsRefusedNameChar(1, 'a', 0));
  for (uint16_t code : {0xA0FF, 0xA3F8, 0xC858, 0xFC61, 0xFFFF, 0xFD74})
    EXPECT_TRUE(IsRefusedNameChar(2, code >> 8, code & 0xFF)) << std::hex << code;
  for (uint16_t code : {0xA0FE, 0xB0A1, 0xFC62})
    EXPECT_FALSE(IsRefusedNameChar(2, code >> 8, code & 0xFF)) << std::hex << code;
  EXPECT_FALSE(IsRefusedNameChar(3, 0, 0));
}
