#include <gtest/gtest.h>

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
