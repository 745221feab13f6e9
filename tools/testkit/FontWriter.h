#pragma once
// Writes the two bitmap-font files of the client (docs/formats.md) glyph by
// glyph: used by the tests (tiny fonts with a few distinctive glyphs) and by
// the font builder.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace testkit {

enum class GlyphKind : uint8_t { SmallSingle, SmallDouble, LargeSingle, LargeDouble };

// Width and height of a glyph of that kind: 8 x 15, 16 x 15, 12 x 24, 24 x 24.
int GlyphWidth(GlyphKind kind);
int GlyphHeight(GlyphKind kind);

class BitmapFontWriter {
 public:
  BitmapFontWriter();  // both fonts blank, at their full sizes

  // Sets one dot of glyph `number` (a byte for the single-byte kinds, a
  // glyph number for the double-byte ones); dots outside the glyph, or an
  // unknown number, are ignored.
  void SetDot(GlyphKind kind, int number, int x, int y);
  // Walks every dot of every glyph of both fonts and sets those `lit`
  // answers true for (number as in SetDot).
  void SetDots(const std::function<bool(GlyphKind kind, int number, int x, int y)>& lit);
  // Sets the dots where (x * xStep + y * yStep + number) % period is 0: a
  // striped pattern without a call a dot, for callers built unoptimised.
  void SetStripedDots(int xStep, int yStep, int period);
  // Sets the glyph from rows drawn with '#' (a dot) and anything else
  // (none), top row first; missing rows and columns stay blank.
  void SetGlyph(GlyphKind kind, int number, const std::vector<std::string>& rows);

  // Writes both files (creating their folders); false on failure.
  bool Write(const std::string& smallPath, const std::string& largePath) const;

 private:
  std::string small_;
  std::string large_;
};

}  // namespace testkit
