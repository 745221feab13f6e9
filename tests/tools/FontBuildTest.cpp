#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <string>

#include "media/Tqo_Chinese.h"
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

int GlyphOf(const char* gb) {
  const uint16_t big5 = GbPairToBig5(static_cast<uint8_t>(gb[0]), static_cast<uint8_t>(gb[1]));
  return Tqo_Chinese::BIG5ToGlyphIndex(static_cast<uint8_t>(big5 >> 8), static_cast<uint8_t>(big5));
}

}  // namespace

TEST(FontBuild, RendersBothCharacterSetsFromASystemFont) {
  if (!platform::FileExists(kSystemFont)) GTEST_SKIP() << kSystemFont << " is not installed";
  testing_support::TempDir dir;
  const std::string command = std::string("\"") + QO_FONTBUILD_PATH + "\" \"" + kSystemFont + "\" \"" + dir.Path() + "\" > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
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
  const std::string command = std::string("\"") + QO_FONTBUILD_PATH + "\" \"" + kSystemFont + "\" \"" + dir.Path() +
                              "\" > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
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
