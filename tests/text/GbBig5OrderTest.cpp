#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <sstream>
#include <string>

#include "platform/Encoding.h"
#include "support/TestSupport.h"
#include "text/GbBig5Order.h"

using testing_support::Hex;
using testing_support::ToHex;

namespace {

constexpr uint16_t kBlank = 0x2020;
constexpr uint16_t kWhiteSquare = 0xA1BC;

// Restores the built-in tables after a test that changes them.
class ChangedOrderTables : public ::testing::Test {
 protected:
  void TearDown() override { FillOrderTables(); }
};

std::string Pair(uint16_t code) { return WordToChars(code); }

uint16_t GbEntry(uint16_t gb) { return GbOrderEntry(GbCharIndex(Pair(gb))); }
uint16_t Big5Entry(uint16_t big5) { return Big5OrderEntry(Big5CharIndex(Pair(big5))); }

bool IsBig5Trail(int t) { return (t >= 0x40 && t <= 0x7E) || (t >= 0xA1 && t <= 0xFE); }

// "A1A8..A1A9 A1AD" -> the codes, stepping within one lead byte over the
// trail bytes of the encoding.
std::set<uint16_t> Codes(const std::string& list) {
  std::set<uint16_t> codes;
  std::istringstream in(list);
  std::string item;
  while (in >> item) {
    size_t dots = item.find("..");
    int first = std::stoi(item.substr(0, 4), nullptr, 16);
    int last = dots == std::string::npos ? first : std::stoi(item.substr(dots + 2), nullptr, 16);
    for (int c = first; c <= last; ++c)
      if (IsBig5Trail(c & 0xFF)) codes.insert(static_cast<uint16_t>(c));
  }
  return codes;
}

bool Decodes(uint16_t code, const char* encoding) {
  return platform::ConvertEncoding(Pair(code), encoding, "UTF-8") != "?";
}

const char* kGbBlankAssigned =
    "A1A1 A1A8..A1A9 A1AD A1BC..A1BD A1CA..A1CB A1CE A1D5..A1D8 A1DA..A1DB A1E4 A1E8 A1EB A1ED "
    "A1FE A2B1..A2E2 A2E5..A2EE A2FB..A2FC A3A2 A3DB A3DD..A3DE A3FE A6B0 A6B2 A7A1..A7C1 "
    "A7D1..A7F1 A8A1..A8BA A9A9..A9AF A9C2..A9C3 A9C5..A9C6 A9CA..A9CB A9CD..A9CE A9D1..A9D2 "
    "A9D5..A9D6 A9D9..A9DA A9DD..A9DE A9E1..A9E2 A9E4..A9E5 A9E7..A9EE F7FE";

const char* kGbWhiteSquare =
    "C3B8 CCAA D8BB D8E5 D8EF DBCA DBD2 DBE2 DBF0..DBF1 DBFE DCA8 DCAB DCAE DCC3 DCCE DCD0 DCDC "
    "DCE1 DDA4 DDA7 DDC1 DDC6 DDD6 DDDC DDEC DDFA DEEE DFA6 DFB0 DFC1 DFC5 DFDF DFE1 E0DD E1B9 "
    "E1EF E1F3 E2AA E2AD E2C7 E3F5 E4E2 E5C1 E6C0 E6D9 E7EB E8EA E8F0 E9AF E9EF E9F5 EAA6 EACF "
    "EBA4 EBB8 EBBF EBC2 EBC4 EBC9 EBCB..EBCC EBDB EBDF EBE6 EBEA..EBEB EBFA ECA1 ECC2..ECC3 "
    "ECCE ECD3 ECD5 EDBB EDBF EDC1 EDC5 EDD0 EDDB EDDE EDEE EDFC EEBD EFC1 EFE9 F0C5 F0D7 F0DF "
    "F0E7 F0E9 F1AF F1EC F1F2 F2AC F2ED F2F1 F2F4 F2FD F3B5 F3E0 F4B0 F4B8 F4D9 F5A3 F5AB F5DD "
    "F6CD F6D2 F6F1 F6F5 F6F7 F6FD..F6FE F7AB F7B3 F7B9 F7BE..F7BF F7DD F7F1";

const char* kBig5BlankAssigned = "A1C5 A3E1 C6A1..C6E6 C6E8..C6F8 C6FA..C6FE C740..C77E C7A1..C7FC";

}  // namespace

TEST(GbBig5Order, CharacterIndices) {
  struct Case {
    const char* bytes;
    int gb;
    int big5;
  } cases[] = {
      {"A1 40", -97, 0},  // the GB formula has no range check
      {"A1 7E", -35, 62},
      {"A1 A1", 0, 63},
      {"A1 FE", 93, 156},
      {"A2 40", 94 - 97, 157},
      {"F7 FE", 8177, 86 * 157 + 156},
      {"FE FE", 8835, 14757},
      {"DE B9", 13000, (0xDE - 161) * 157 + 63 + (0xB9 - 0xA1)},  // the exception row
      {"A1 80", -33, -1},                               // no BIG5 trail byte
      {"A1 20", -129, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GbCharIndex(Hex(c.bytes)), c.gb) << c.bytes;
    EXPECT_EQ(Big5CharIndex(Hex(c.bytes)), c.big5) << c.bytes;
  }
  for (const std::string& shortText : {std::string(), Hex("A1")}) {
    EXPECT_EQ(GbCharIndex(shortText), -1);
    EXPECT_EQ(Big5CharIndex(shortText), -1);
  }
}

TEST(GbBig5Order, CharacterTests) {
  struct Case {
    const char* bytes;
    bool big5;
    bool gb;
  } cases[] = {
      {"A1 40", true, false}, {"A1 7E", true, false}, {"A1 7F", false, false}, {"A1 A0", false, false},
      {"A1 A1", true, true},  {"FE FE", true, true},  {"F8 A1", true, true},   {"A0 A1", false, false},
      {"FF 40", true, false}, {"41 42", false, false}, {"B9 00", false, false}, {"B9", false, false},
      {"B0 EA 41", true, true},  // only the first two bytes count
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsBig5Char(Hex(c.bytes)), c.big5) << c.bytes;
    EXPECT_EQ(IsGbChar(Hex(c.bytes)), c.gb) << c.bytes;
  }
}

TEST(GbBig5Order, TellingRows) {
  struct Row {
    uint16_t from;
    uint16_t to;
  };
  const Row gbRows[] = {
      {0xB9FA, 0xB0EA}, {0xD5E2, 0xB36F}, {0xBAF3, 0xABE1}, {0xB7A2, 0xB56F}, {0xD6BB, 0xB0A6},
      {0xCCA8, 0xBB4F}, {0xA1A4, 0xA145}, {0xA1A7, 0xA14C}, {0xB0A1, 0xB0DA}, {0xA1A2, 0xA142},
      {0xA3AC, 0xA141}, {0xA3B1, 0xA2B0}, {0xA1A1, kBlank}, {0xF8A1, 0xC2C8},
      // Glyphs the fonts keep outside standard BIG5.
      {0xD8D6, 0xC87D}, {0xD8E9, 0x8BC7}, {0xDAA5, 0x8BE7}, {0xDAE2, 0x8BFB}, {0xDBC8, 0xFBFD},
      {0xDCB3, 0x994A}, {0xDED0, 0x8BCD}, {0xE1EB, 0x8BD5}, {0xE2BA, 0x8BC1}, {0xE2BB, 0x8BF2},
      {0xE2E0, 0x8BCB}, {0xE3DC, 0x8BD4}, {0xE3DF, 0x8BD0}, {0xECE1, 0x8BD2}, {0xECEA, 0x8BD8},
      {0xEEC4, 0x8BE9}, {0xF1B3, 0xFEC0}, {0xF1C2, 0x8BE4}, {0xF6D3, 0x916D}, {0xD7FA, 0x9657},
      {0xD7FB, 0x9658}, {0xD7FC, 0x9659}, {0xD7FD, 0x965A}, {0xD7FE, 0x965B},
      // The kana follow the fonts' BIG5 kana block.
      {0xA4A1, 0xC6E7}, {0xA4B3, 0xC6F9}, {0xA4B4, 0xC6FA}, {0xA4B9, 0xC740}, {0xA4F3, 0xC77A},
      {0xA5A1, 0xC77B}, {0xA5A5, 0xC7A1}, {0xA5F6, 0xC7F2},
  };
  for (const Row& r : gbRows) EXPECT_EQ(GbEntry(r.from), r.to) << std::hex << r.from;
  // DE B9 never reads its grid entry (B943): it goes to the last spare entry.
  EXPECT_EQ(GbOrderEntry((0xDE - 161) * 94 + (0xB9 - 161)), 0xB943);
  EXPECT_EQ(GbToBig5Text(Hex("DE B9"), true), "  ");

  const Row big5Rows[] = {
      {0xB0EA, 0xB9FA}, {0xBE76, 0xB7A2}, {0xB746, 0xB8C9}, {0xBBE4, 0xCCA8}, {0xA14B, 0xA9A9},
      {0xABE1, 0xE1E1}, {0xB0AE, 0xC7AC}, {0xA140, 0xA1A1}, {0xF9D8, 0xD159}, {0xDEB4, 0xAB60},
      {0xE2FC, 0xB574}, {0xAE61, 0xBCD2},
  };
  for (const Row& r : big5Rows) EXPECT_EQ(Big5Entry(r.from), r.to) << std::hex << r.from;
}

TEST(GbBig5Order, CompleteBlankAndWhiteSquareSets) {
  const std::set<uint16_t> listedBlank = Codes(kGbBlankAssigned);
  const std::set<uint16_t> withGlyph = Codes("D7FA..D7FE F8A1");
  const std::set<uint16_t> white = Codes(kGbWhiteSquare);
  ASSERT_EQ(listedBlank.size(), 217u);
  ASSERT_EQ(white.size(), 121u);

  int unassigned = 0;
  for (int lead = 0xA1; lead <= 0xFE; ++lead) {
    for (int trail = 0xA1; trail <= 0xFE; ++trail) {
      auto code = static_cast<uint16_t>(lead << 8 | trail);
      bool inGb2312 = Decodes(code, "EUC-CN");
      if (!inGb2312 && !withGlyph.count(code)) ++unassigned;
      bool blank = listedBlank.count(code) || (!inGb2312 && !withGlyph.count(code));
      uint16_t entry = GbOrderEntry((lead - 161) * 94 + (trail - 161));  // the grid entry, also for DE B9
      EXPECT_EQ(entry == kBlank, blank) << std::hex << code;
      // Besides the listed characters only the GB white square itself gives
      // the BIG5 white square.
      EXPECT_EQ(entry == kWhiteSquare, white.count(code) || code == 0xA1F5) << std::hex << code;
    }
  }
  EXPECT_EQ(unassigned, 1385);
  for (int i = 94 * 94; i <= kGbOrderLast; ++i) EXPECT_EQ(GbOrderEntry(i), kBlank) << i;

  const std::set<uint16_t> big5Listed = Codes(kBig5BlankAssigned);
  const std::set<uint16_t> big5Unassigned = Codes("C840..C87E C8A1..C8FE C7FD..C7FE");
  ASSERT_EQ(big5Listed.size(), 249u);
  int blanks = 0;
  for (int lead = 0xA1; lead <= 0xFE; ++lead) {
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      if (!IsBig5Trail(trail)) continue;
      auto code = static_cast<uint16_t>(lead << 8 | trail);
      bool blank = big5Listed.count(code) || big5Unassigned.count(code) || !Decodes(code, "CP950");
      blanks += blank;
      EXPECT_EQ(Big5Entry(code) == kBlank, blank) << std::hex << code;
    }
  }
  EXPECT_EQ(blanks, 1255);
}

TEST(GbBig5Order, TextScan) {
  struct Case {
    const char* name;
    const char* in;
    const char* out;
  };
  // B9 FA is 国 in GB and B0 EA is 國 in BIG5.
  const Case gbCases[] = {
      {"ascii", "41 62 20 7E", "41 62 20 7E"},
      {"country", "B9 FA BC D2", "B0 EA AE 61"},
      {"lone trailing lead byte", "B9 FA B9", "B0 EA B9"},
      {"lead byte before ascii", "B9 41 B9 FA", "B9 41 B0 EA"},
      {"item link", "00 B9 FA B9 FA B9 B9 FA", "00 B9 FA B9 FA B9 B0 EA"},
      {"item link cut short", "41 00 B9 FA", "41 00 B9 FA"},
      {"lead byte then item link", "B9 00 B9 FA 01 02 03 B9 FA", "B9 00 B9 FA 01 02 03 B0 EA"},
      {"ideographic space", "A1 A1 41", "20 20 41"},
      // A double-byte character that does not convert is copied whole, so
      // its trail byte is never taken for the lead of the next one.
      {"gbk extension first", "81 A1 B9 FA", "81 A1 B0 EA"},
      {"gbk extension with a high lead", "D1 59 B9 FA", "D1 59 B0 EA"},
  };
  for (const Case& c : gbCases) EXPECT_EQ(ToHex(GbToBig5Text(Hex(c.in), true)), c.out) << c.name;
  const Case big5Cases[] = {
      {"ascii", "41 62 20 7E", "41 62 20 7E"},
      {"lone trailing lead byte", "B0 EA B0", "B9 FA B0"},
      {"lead byte before a low byte", "B0 20 B0 EA", "B0 20 B9 FA"},
      {"item link", "00 B0 EA B0 EA B0 B0 EA", "00 B0 EA B0 EA B0 B9 FA"},
      {"item link cut short", "41 00 B0 EA", "41 00 B0 EA"},
      {"ideographic space", "A1 40", "A1 A1"},
      {"user rows first", "8E A1 B0 EA", "8E A1 B9 FA"},
  };
  for (const Case& c : big5Cases) EXPECT_EQ(ToHex(Big5ToGbText(Hex(c.in))), c.out) << c.name;
  // "国家" in GB and in BIG5.
  EXPECT_EQ(GbToBig5Text("国家", true), Hex("B0 EA AE 61"));
  EXPECT_EQ(Big5ToGbText(Hex("B0 EA AE 61")), "国家");
  EXPECT_EQ(GbToBig5Text("", true), "");
  EXPECT_EQ(Big5ToGbText(""), "");
  // Switched off, any text comes back byte for byte.
  const std::string anything = Hex("B9 FA 00 81 A1 FF") + "x";
  EXPECT_EQ(GbToBig5Text(anything, false), anything);
}

TEST(GbBig5Order, OutputLengthAlwaysEqualsInputLength) {
  uint32_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return static_cast<unsigned char>(seed >> 16);
  };
  for (int round = 0; round < 2000; ++round) {
    std::string text(next() % 24, '\0');
    for (char& c : text) {
      unsigned char b = next();
      // Favour the double-byte ranges and zero bytes.
      c = static_cast<char>(b < 40 ? 0 : b < 200 ? 0xA1 + b % 94 : b);
    }
    EXPECT_EQ(GbToBig5Text(text, true).size(), text.size()) << ToHex(text);
    EXPECT_EQ(Big5ToGbText(text).size(), text.size()) << ToHex(text);
  }
}

TEST(GbBig5Order, HexToInt) {
  struct Case {
    const char* text;
    int32_t value;
  } cases[] = {
      {"00A2", 162}, {"a2", 0},        {"", 0},          {"B0EA", 0xB0EA}, {"FFFF", 65535},
      {"1G", 0},     {" 12", 0},       {"7FFFFFFF", INT32_MAX},
      {"80000000", INT32_MAX},  // beyond 32 bits the value stays at the top
      {"123456789ABCDEF", INT32_MAX},
  };
  for (const Case& c : cases) EXPECT_EQ(HexToInt(c.text), c.value) << c.text;
}

TEST_F(ChangedOrderTables, SettersAndTheSpareEntry) {
  EXPECT_TRUE(SetGbOrderEntry(13000, 0xA440));
  EXPECT_EQ(GbToBig5Text(Hex("DE B9"), true), Hex("A4 40"));
  EXPECT_FALSE(SetGbOrderEntry(13000, 70000));
  EXPECT_FALSE(SetGbOrderEntry(13001, 0xA440));
  EXPECT_FALSE(SetGbOrderEntry(-1, 0xA440));
  EXPECT_FALSE(SetGbOrderEntry(0, -5));
  EXPECT_EQ(GbOrderEntry(13000), 0xA440);

  EXPECT_TRUE(SetBig5OrderEntry(14757, 70000));
  EXPECT_EQ(Big5OrderEntry(14757), kBlank);
  EXPECT_TRUE(SetBig5OrderEntry(14757, 0xB0A1));
  EXPECT_EQ(Big5ToGbText(Hex("FE FE")), Hex("B0 A1"));
  EXPECT_FALSE(SetBig5OrderEntry(14758, 0xB0A1));
  EXPECT_FALSE(SetBig5OrderEntry(-1, 0xB0A1));

  FillOrderTables();
  EXPECT_EQ(GbOrderEntry(13000), kBlank);
  EXPECT_EQ(GbToBig5Text(Hex("DE B9"), true), "  ");
  EXPECT_EQ(Big5OrderEntry(-1), kBlank);
  EXPECT_EQ(GbOrderEntry(13001), kBlank);
}

TEST(GbBig5Order, WordToChars) {
  EXPECT_EQ(WordToChars(0xB0EA), Hex("B0 EA"));
  EXPECT_EQ(WordToChars(0x2020), "  ");
  EXPECT_EQ(WordToChars(0x0041), Hex("00 41"));
}

TEST(GbBig5Order, PairConversionMatchesTheTextScan) {
  for (int lead = 0; lead <= 0xFF; ++lead)
    for (int trail = 0; trail <= 0xFF; ++trail) {
      const std::string pair{static_cast<char>(lead), static_cast<char>(trail)};
      const std::string big5 = GbToBig5Text(pair, true);
      const auto code = static_cast<uint16_t>(static_cast<uint8_t>(big5[0]) << 8 | static_cast<uint8_t>(big5[1]));
      ASSERT_EQ(GbPairToBig5(static_cast<uint8_t>(lead), static_cast<uint8_t>(trail)), code) << ToHex(pair);
    }
}
