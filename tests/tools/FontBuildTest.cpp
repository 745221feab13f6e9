#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <string>
#include <vector>

#include "media/Tqo_Chinese.h"
#include "platform/Encoding.h"
#include "platform/Files.h"
#include "support/TestSupport.h"
#include "text/GbBig5Order.h"

namespace {

// The CJK font of the Debian package fonts-wqy-microhei (scripts/install-deps).
const char* kSystemFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

std::string Bits(int kind, int number) {
  std::string bits(72, '\0');
  Tqo_Chinese::GetGlyphBits(reinterpret_cast<uint8_t*>(bits.data()), kind, Tqo_Chinese::GlyphPosition(kind, number));
  return bits;
}

int Dots(const std::string& bits) {
  int n = 0;
  for (char c : bits) n += std::popcount(static_cast<uint8_t>(c));
  return n;
}

// Runs the font builder on the system font into `dir`; its exit status.
int BuildFonts(const testing_support::TempDir& dir) {
  const std::string command = std::string("\"") + QO_FONTBUILD_PATH + "\" \"" + kSystemFont + "\" \"" + dir.Path() + "\" > /dev/null";
  return std::system(command.c_str());
}

int Big5Glyph(uint16_t big5) {
  return Tqo_Chinese::BIG5ToGlyphIndex(static_cast<uint8_t>(big5 >> 8), static_cast<uint8_t>(big5));
}

int GlyphOf(const char* gb) { return Big5Glyph(GbPairToBig5(static_cast<uint8_t>(gb[0]), static_cast<uint8_t>(gb[1]))); }

// Both sizes of every double-byte glyph of the set loaded last.
std::vector<std::string> AllDoubleGlyphs() {
  std::vector<std::string> glyphs;
  for (int g = 0; g < kDoubleGlyphCount; ++g) glyphs.push_back(Bits(1, g) + Bits(3, g));
  return glyphs;
}

// The character of a two-byte code in a code page, in UTF-8; empty when the
// code page has none.
std::string CharacterOf(uint16_t code, const char* codePage) {
  std::string utf8;
  if (!platform::TryConvertEncoding(WordToChars(code), codePage, "UTF-8", utf8)) return "";
  return utf8;
}

}  // namespace

TEST(FontBuild, RendersBothCharacterSetsFromASystemFont) {
  if (!platform::FileExists(kSystemFont)) GTEST_SKIP() << kSystemFont << " is not installed";
  testing_support::TempDir dir;
  ASSERT_EQ(BuildFonts(dir), 0);
  EXPECT_EQ(dir.Read("font/ChsSmall.fnt").size(), static_cast<size_t>(kSmallFontSize));
  EXPECT_EQ(dir.Read("font/ChtLarge.fnt").size(), static_cast<size_t>(kLargeFontSize));

  const int guo = GlyphOf("\xB9\xFA");  // 国, at the BIG5 code of 國
  const int ren = GlyphOf("\xC8\xCB");  // 人, the same in both sets
  const int knife = GlyphOf("\xD8\xD6");  // 刂, outside BIG5

  ASSERT_TRUE(LoadChineseFonts(dir.File("font/ChsSmall.fnt"), dir.File("font/ChsLarge.fnt")));
  const std::string simplifiedGuo = Bits(1, guo), simplifiedRen = Bits(3, ren);
  EXPECT_GT(Dots(simplifiedGuo), 20);
  EXPECT_GT(Dots(Bits(1, knife)), 5);
  EXPECT_GT(Dots(Bits(2, 'A')), 10);
  EXPECT_GT(Dots(Bits(4, 'A')), 20);
  EXPECT_EQ(Dots(Bits(2, ' ')), 0);

  ASSERT_TRUE(LoadChineseFonts(dir.File("font/ChtSmall.fnt"), dir.File("font/ChtLarge.fnt")));
  const std::string traditionalGuo = Bits(1, guo);
  EXPECT_GT(Dots(traditionalGuo), Dots(simplifiedGuo));  // 國 has more strokes than 国
  EXPECT_EQ(Bits(3, ren), simplifiedRen);
}

// Wide Latin letters are scaled into their cell: every letter of the login
// editors' test text keeps a blank column to its right (so neighbours never
// touch), is not cut on its left, and keeps most of the cell's width.
TEST(FontBuild, WideLatinLettersFitTheirCells) {
  if (!platform::FileExists(kSystemFont)) GTEST_SKIP() << kSystemFont << " is not installed";
  testing_support::TempDir dir;
  ASSERT_EQ(BuildFonts(dir), 0);
  ASSERT_TRUE(LoadChineseFonts(dir.File("font/ChsSmall.fnt"), dir.File("font/ChsLarge.fnt")));
  struct Cell {
    int kind, width, height, bytesPerRow;
  } cells[] = {{2, 8, 15, 1}, {4, 12, 24, 2}};
  for (const Cell& cell : cells)
    for (char letter : std::string("QOGDMWqo")) {
      SCOPED_TRACE(std::string(1, letter) + " in kind " + std::to_string(cell.kind));
      const std::string bits = Bits(cell.kind, static_cast<unsigned char>(letter));
      int first = cell.width, last = -1;
      for (int y = 0; y < cell.height; ++y)
        for (int x = 0; x < cell.width; ++x)
          if (static_cast<uint8_t>(bits[static_cast<size_t>(y * cell.bytesPerRow + x / 8)]) & (0x80 >> (x % 8))) {
            first = std::min(first, x);
            last = std::max(last, x);
          }
      ASSERT_GE(last, 0);
      EXPECT_LT(last, cell.width - 1);               // the last column stays blank
      EXPECT_GE(last - first + 1, cell.width / 2);   // not squeezed away
    }
}

// Where several GB characters convert to one BIG5 code they share its glyph,
// and the simplified set must draw the one the code belongs to. A rare GB
// character that BIG5 lacks borrows the glyph of a like-shaped one (墒 is
// drawn like 商); it must not take that glyph over, or every 商 of the game
// reads 墒. Only where a common simplified character has chosen the code as
// its traditional form (后 -> 後) does the code's own GB character (後) give
// way, as the two cannot both be drawn at one place.
TEST(FontBuild, TheSimplifiedSetDrawsEachSharedGlyphAsTheCharacterItBelongsTo) {
  if (!platform::FileExists(kSystemFont)) GTEST_SKIP() << kSystemFont << " is not installed";
  testing_support::TempDir dir;
  ASSERT_EQ(BuildFonts(dir), 0);
  ASSERT_TRUE(LoadChineseFonts(dir.File("font/ChsSmall.fnt"), dir.File("font/ChsLarge.fnt")));
  const std::vector<std::string> simplified = AllDoubleGlyphs();
  ASSERT_TRUE(LoadChineseFonts(dir.File("font/ChtSmall.fnt"), dir.File("font/ChtLarge.fnt")));
  const std::vector<std::string> traditional = AllDoubleGlyphs();
  // The traditional set draws at each BIG5 code that code's own character.
  auto drawnAsItself = [&](int glyph) { return simplified[static_cast<size_t>(glyph)] == traditional[static_cast<size_t>(glyph)]; };

  // The look-alikes of the GB table, each before its like-shaped character
  // in GB order: both show the second one.
  struct LookAlike {
    const char* borrower;
    const char* owner;
  } lookAlikes[] = {
      {"\xC9\xCA", "\xC9\xCC"},  // 墒 商
      {"\xC7\xA5", "\xC7\xA7"},  // 钎 千
      {"\xCF\xC7", "\xD0\xC0"},  // 锨 欣
      {"\xD9\xDB", "\xD9\xE0"},  // 氽 汆
      {"\xED\xB1", "\xED\xB2"},  // 肀 聿
      {"\xE6\xF9", "\xF4\xE9"},  // 纟 糸
      {"\xDE\xEA", "\xE9\xAB"},  // 揸 楂
      {"\xA1\xC3", "\xA3\xBA"},  // ∶ ：
  };
  for (const LookAlike& pair : lookAlikes) {
    SCOPED_TRACE(platform::ConvertEncoding(pair.owner, "CP936", "UTF-8"));
    EXPECT_EQ(GlyphOf(pair.borrower), GlyphOf(pair.owner));
    EXPECT_TRUE(drawnAsItself(GlyphOf(pair.owner)));
  }

  // A common character and the GB character of the traditional form it
  // converts to: the glyph shows the common one.
  struct Merge {
    const char* common;
    uint16_t commonBig5;  // where the traditional set draws it
    const char* rare;
  } merges[] = {
      {"\xBA\xF3", 0xA65A, "\xE1\xE1"},  // 后 後
      {"\xB8\xC9", 0xA47A, "\xC7\xAC"},  // 干 乾
      {"\xD3\xDA", 0xA45F, "\xEC\xB6"},  // 于 於
      {"\xB3\xC1", 0xA849, "\xC9\xF2"},  // 沉 沈
      {"\xD5\xF7", 0xA9BA, "\xE1\xE7"},  // 征 徵
  };
  std::vector<std::string> expectedOthers;
  for (const Merge& merge : merges) {
    SCOPED_TRACE(platform::ConvertEncoding(merge.common, "CP936", "UTF-8"));
    ASSERT_EQ(GlyphOf(merge.common), GlyphOf(merge.rare));
    EXPECT_EQ(simplified[static_cast<size_t>(GlyphOf(merge.rare))],
              traditional[static_cast<size_t>(Big5Glyph(merge.commonBig5))]);
    expectedOthers.push_back(platform::ConvertEncoding(merge.rare, "CP936", "UTF-8"));
  }

  // Every GB character converted to the BIG5 code of the same character is
  // drawn as itself, but for the rare halves of those pairs.
  std::vector<std::string> others;
  for (int lead = 0xA1; lead <= 0xFE; ++lead)
    for (int trail = 0xA1; trail <= 0xFE; ++trail) {
      const auto gb = static_cast<uint16_t>(lead << 8 | trail);
      const uint16_t big5 = GbPairToBig5(static_cast<uint8_t>(lead), static_cast<uint8_t>(trail));
      const int glyph = Big5Glyph(big5);
      if (glyph > kHighestGlyph) continue;
      const std::string own = CharacterOf(gb, "CP936");
      if (own.empty() || own != CharacterOf(big5, "CP950")) continue;
      if (!drawnAsItself(glyph)) others.push_back(own);
    }
  std::sort(others.begin(), others.end());
  std::sort(expectedOthers.begin(), expectedOthers.end());
  EXPECT_EQ(others, expectedOthers);
}
