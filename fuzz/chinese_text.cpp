// The font renderer's character walk on arbitrary text (server chat, names,
// typed text): six bytes choose the size, style, key flag, position, wrap and
// line height, the rest is the text, drawn clipped onto a small picture with
// fonts of dense striped glyphs.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <unistd.h>
#include <string>
#include <string_view>

#include "media/Tqo_Chinese.h"
#include "media/Tqo_PlainPic.h"
#include "testkit/FontWriter.h"

namespace {

void LoadSolidFonts() {
  testkit::BitmapFontWriter w;
  w.SetDots([](testkit::GlyphKind, int number, int x, int) { return x % (1 + number % 3) == 0; });
  const std::string base = (std::filesystem::temp_directory_path() / "qo_fuzz_font_").string() +
                           std::to_string(static_cast<long>(getpid()));
  w.Write(base + "_s.fnt", base + "_l.fnt");
  LoadChineseFonts(base + "_s.fnt", base + "_l.fnt");
  std::remove((base + "_s.fnt").c_str());
  std::remove((base + "_l.fnt").c_str());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  LoadSolidFonts();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 6) return 0;
  static Tqo_Chinese text(3, 2, 5, 2);  // tiny caches: glyphs come and go
  Tqo_PlainPic target(61, 47);
  const bool large = data[0] & 1;
  const int style = data[0] >> 1 & 3;
  const uint8_t keyFlag = data[0] >> 3 & 1;
  const int x = static_cast<int8_t>(data[1]), y = static_cast<int8_t>(data[2]);
  const int wrap = static_cast<int8_t>(data[3]) * 4, lineHeight = static_cast<int8_t>(data[4]);
  const uint16_t second = static_cast<uint16_t>(data[5] * 0x0101);
  const std::string_view body(reinterpret_cast<const char*>(data + 6), size - 6);
  const int below = large ? text.DrawTextLargeToPic(x, y, keyFlag, target, body, lineHeight, wrap, second, 0xFFFF, style)
                          : text.DrawTextToPic(x, y, keyFlag, target, body, lineHeight, wrap, second, 0xFFFF, style);
  // Every character is at least a line: the result is y plus a whole number of lines.
  if (!body.empty() && lineHeight != 0 && (below - y) % lineHeight != 0) __builtin_trap();
  return 0;
}
