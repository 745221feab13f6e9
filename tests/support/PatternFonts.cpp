#include "support/PatternFonts.h"

#include "testkit/FontWriter.h"

namespace testing_support {

bool WritePatternFonts(const std::string& smallPath, const std::string& largePath) {
  static const testkit::BitmapFontWriter fonts = [] {
    testkit::BitmapFontWriter f;
    f.SetDots([](testkit::GlyphKind, int number, int x, int y) { return (x * 7 + y * 3 + number) % 5 == 0; });
    return f;
  }();
  return fonts.Write(smallPath, largePath);
}

}  // namespace testing_support
