#include "testkit/FontWriter.h"

#include "media/Tqo_Chinese.h"
#include "platform/Files.h"

namespace testkit {

namespace {

struct Layout {
  int width;
  int height;
  int bytesPerRow;
  int bytesPerGlyph;
  int start;
  int count;
  bool large;
};

Layout LayoutOf(GlyphKind kind) {
  switch (kind) {
    case GlyphKind::SmallSingle: return {8, 15, 1, kSmallSingleBytes, 0, 256, false};
    case GlyphKind::SmallDouble: return {16, 15, 2, kSmallDoubleBytes, kSmallDoubleStart, kDoubleGlyphCount, false};
    case GlyphKind::LargeSingle: return {12, 24, 2, kLargeSingleBytes, 0, 256, true};
    case GlyphKind::LargeDouble: return {24, 24, 3, kLargeDoubleBytes, kLargeDoubleStart, kDoubleGlyphCount, true};
  }
  return {};
}

}  // namespace

int GlyphWidth(GlyphKind kind) { return LayoutOf(kind).width; }
int GlyphHeight(GlyphKind kind) { return LayoutOf(kind).height; }

BitmapFontWriter::BitmapFontWriter() : small_(kSmallFontSize, '\0'), large_(kLargeFontSize, '\0') {}

void BitmapFontWriter::SetDot(GlyphKind kind, int number, int x, int y) {
  const Layout l = LayoutOf(kind);
  if (number < 0 || number >= l.count || x < 0 || x >= l.width || y < 0 || y >= l.height) return;
  std::string& font = l.large ? large_ : small_;
  const size_t at = static_cast<size_t>(l.start) + static_cast<size_t>(number) * l.bytesPerGlyph +
                    static_cast<size_t>(y) * l.bytesPerRow + static_cast<size_t>(x / 8);
  font[at] = static_cast<char>(static_cast<uint8_t>(font[at]) | 0x80 >> (x % 8));
}

void BitmapFontWriter::SetDots(const std::function<bool(GlyphKind kind, int number, int x, int y)>& lit) {
  for (GlyphKind kind : {GlyphKind::SmallSingle, GlyphKind::SmallDouble, GlyphKind::LargeSingle, GlyphKind::LargeDouble}) {
    const Layout l = LayoutOf(kind);
    for (int number = 0; number < l.count; ++number)
      for (int y = 0; y < l.height; ++y)
        for (int x = 0; x < l.width; ++x)
          if (lit(kind, number, x, y)) SetDot(kind, number, x, y);
  }
}

void BitmapFontWriter::SetStripedDots(int xStep, int yStep, int period) {
  if (period <= 0) return;
  for (GlyphKind kind : {GlyphKind::SmallSingle, GlyphKind::SmallDouble, GlyphKind::LargeSingle, GlyphKind::LargeDouble}) {
    const Layout l = LayoutOf(kind);
    for (int number = 0; number < l.count; ++number)
      for (int y = 0; y < l.height; ++y)
        for (int x = 0; x < l.width; ++x)
          if ((x * xStep + y * yStep + number) % period == 0) SetDot(kind, number, x, y);
  }
}

void BitmapFontWriter::SetGlyph(GlyphKind kind, int number, const std::vector<std::string>& rows) {
  for (size_t y = 0; y < rows.size(); ++y)
    for (size_t x = 0; x < rows[y].size(); ++x)
      if (rows[y][x] == '#') SetDot(kind, number, static_cast<int>(x), static_cast<int>(y));
}

bool BitmapFontWriter::Write(const std::string& smallPath, const std::string& largePath) const {
  for (const std::string* path : {&smallPath, &largePath}) {
    const size_t slash = path->find_last_of('/');
    if (slash != std::string::npos) platform::CreateDirectories(path->substr(0, slash));
  }
  return platform::WriteFileAtomic(smallPath, small_) && platform::WriteFileAtomic(largePath, large_);
}

}  // namespace testkit
