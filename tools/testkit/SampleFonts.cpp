#include "testkit/SampleFonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "media/Tqo_Chinese.h"
#include "platform/Encoding.h"
#include "platform/Files.h"
#include "testkit/FontWriter.h"
#include "text/GbBig5Order.h"

namespace testkit {

namespace {

// The Unicode character of one double-byte code in a code page; 0 when the
// code page has none (or only a private-use one, which no font draws).
char32_t Decode(uint16_t code, const char* codePage) {
  const std::string bytes{static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
  const std::string utf32 = platform::ConvertEncoding(bytes, codePage, "UTF-32LE");
  if (utf32.size() != 4) return 0;
  char32_t c = 0;
  for (int i = 3; i >= 0; --i) c = c << 8 | static_cast<uint8_t>(utf32[static_cast<size_t>(i)]);
  const bool privateUse = (c >= 0xE000 && c <= 0xF8FF) || c >= 0xF0000;
  return c < 0x80 || privateUse ? 0 : c;
}

// Which characters go where.
class CharacterMap {
 public:
  CharacterMap() : gbOf_(0x10000, 0), codesOf_(kDoubleGlyphCount) {
    // The GB character each BIG5 code comes from: the first in GB order (the
    // common characters come first there) of those that stand for the code.
    // A GB character the font table shows with a like-shaped character's
    // glyph (墒 with 商's, 钎 with 千's) only borrows it; it takes the glyph
    // only where no character stands for the code, so 商 stays 商.
    std::vector<uint16_t> firstOf(0x10000, 0);
    for (int lead = 0xA1; lead <= 0xFE; ++lead)
      for (int trail = 0xA1; trail <= 0xFE; ++trail) {
        const uint16_t big5 = GbPairToBig5(static_cast<uint8_t>(lead), static_cast<uint8_t>(trail));
        if (big5 == 0x2020) continue;
        const auto gb = static_cast<uint16_t>(lead << 8 | trail);
        if (firstOf[big5] == 0) firstOf[big5] = gb;
        if (gbOf_[big5] == 0 && StandsFor(gb, big5)) gbOf_[big5] = gb;
      }
    for (size_t big5 = 0; big5 < gbOf_.size(); ++big5)
      if (gbOf_[big5] == 0) gbOf_[big5] = firstOf[big5];
    for (int lead = 0x80; lead <= 0xFF; ++lead)
      for (int trail = 0x40; trail <= 0xFE; ++trail) {
        const uint16_t glyph = Tqo_Chinese::BIG5ToGlyphIndex(static_cast<uint8_t>(lead), static_cast<uint8_t>(trail));
        if (glyph <= kHighestGlyph) codesOf_[glyph].push_back(static_cast<uint16_t>(lead << 8 | trail));
      }
  }

  // The character of glyph `glyph` in a set; 0 for none.
  char32_t Character(int glyph, bool simplified) const {
    for (uint16_t code : codesOf_[static_cast<size_t>(glyph)]) {
      const char32_t c = simplified ? Simplified(code) : Traditional(code);
      if (c) return c;
    }
    return 0;
  }

 private:
  // Whether GB character `gb`, which the font table turns into BIG5 code
  // `big5`, stands for that code: it is the code's own character, or the
  // simplified form the table gives the code, or a character BIG5 can write
  // (the table then sent it to `big5` as its chosen traditional form, as 后
  // to 後). Any other GB character borrows the glyph of a character of like
  // shape because BIG5 has neither it nor its traditional form.
  static bool StandsFor(uint16_t gb, uint16_t big5) {
    const char32_t own = Decode(gb, "CP936");
    if (own != 0 && own == Decode(big5, "CP950")) return true;
    if (TableSimplified(big5) == gb) return true;
    std::string written;
    return own != 0 && platform::TryConvertEncoding(WordToChars(gb), "CP936", "CP950", written) && written.size() == 2;
  }

  // The GB code the font table turns BIG5 code `big5` back into.
  static uint16_t TableSimplified(uint16_t big5) { return Big5OrderEntry(Big5CharIndex(WordToChars(big5))); }

  char32_t FromGb(uint16_t big5) const { return gbOf_[big5] ? Decode(gbOf_[big5], "CP936") : 0; }
  char32_t Simplified(uint16_t code) const {
    if (char32_t c = FromGb(code)) return c;
    const uint16_t gb = TableSimplified(code);
    if (gb != 0x2020)
      if (char32_t c = Decode(gb, "CP936")) return c;
    return Decode(code, "CP950");
  }
  char32_t Traditional(uint16_t code) const {
    if (char32_t c = Decode(code, "CP950")) return c;
    return FromGb(code);
  }

  std::vector<uint16_t> gbOf_;
  std::vector<std::vector<uint16_t>> codesOf_;
};

class Renderer {
 public:
  Renderer(FT_Face face, int height) : face_(face) {
    FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(height));
    const double ascender = face_->size->metrics.ascender / 64.0;
    const double descender = -face_->size->metrics.descender / 64.0;
    baseline_ = static_cast<int>(height * ascender / (ascender + descender) + 0.5);
  }

  // Draws character `c` into glyph `number` of `kind` on the font's
  // baseline, centred across the cell, with the cell's last column left
  // blank so neighbouring glyphs never touch. A glyph wider than that (M
  // and W of a Latin font in the narrow single-byte cells) is narrowed to
  // fit instead of being cut. A character the font lacks stays blank.
  void Render(BitmapFontWriter& font, GlyphKind kind, int number, char32_t c) {
    if (!c || FT_Get_Char_Index(face_, c) == 0) return;
    const int room = GlyphWidth(kind) - 1;
    if (!Load(c, 1.0)) return;
    // Narrower until it fits (the rasteriser may round a pixel up).
    for (double scale = 1.0; static_cast<int>(face_->glyph->bitmap.width) > room && scale > 0.3;) {
      scale *= 0.97 * room / face_->glyph->bitmap.width;
      if (!Load(c, scale)) return;
    }
    const FT_GlyphSlot slot = face_->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    const bool mono = bitmap.pixel_mode == FT_PIXEL_MODE_MONO;
    if (!mono && bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return;
    const int width = static_cast<int>(bitmap.width);
    const int advance = static_cast<int>(slot->advance.x >> 6);
    const int centred = slot->bitmap_left + (GlyphWidth(kind) - advance) / 2;
    const int left = std::clamp(centred, 0, std::max(0, room - width));
    const int top = baseline_ - slot->bitmap_top;
    for (unsigned y = 0; y < bitmap.rows; ++y) {
      const unsigned char* row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
      for (unsigned x = 0; x < bitmap.width; ++x)
        if (mono ? (row[x / 8] & (0x80 >> (x % 8))) != 0 : row[x] >= kGreyDot)
          font.SetDot(kind, number, left + static_cast<int>(x), top + static_cast<int>(y));
    }
  }

 private:
  // Grey levels from this one become dots.
  static constexpr unsigned char kGreyDot = 88;

  // Renders `c`, its width scaled by `scale`: at full width as a hinted
  // one-bit bitmap; narrowed in grey levels (thresholded when drawn), which
  // keep the strokes of a squeezed letter even.
  bool Load(char32_t c, double scale) {
    FT_Matrix narrow{static_cast<FT_Fixed>(scale * 0x10000), 0, 0, 0x10000};
    const bool narrowed = scale < 1.0;
    FT_Set_Transform(face_, narrowed ? &narrow : nullptr, nullptr);
    const FT_Int32 target = narrowed ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO;
    const bool loaded = FT_Load_Char(face_, c, FT_LOAD_RENDER | target) == 0;
    FT_Set_Transform(face_, nullptr, nullptr);
    return loaded;
  }

  FT_Face face_;
  int baseline_ = 0;
};

std::string UnderFolder(const std::string& folder, const char* name) {
  std::string path = folder + "/" + name;
  for (char& c : path)
    if (c == '\\') c = '/';
  return path;
}

bool BuildSet(FT_Face face, const CharacterMap& map, bool simplified, const std::string& folder, std::string& error) {
  BitmapFontWriter font;
  for (bool large : {false, true}) {
    Renderer renderer(face, large ? 24 : 15);
    const GlyphKind single = large ? GlyphKind::LargeSingle : GlyphKind::SmallSingle;
    const GlyphKind wide = large ? GlyphKind::LargeDouble : GlyphKind::SmallDouble;
    for (int c = 0x21; c < 0x7F; ++c) renderer.Render(font, single, c, static_cast<char32_t>(c));
    for (int g = 0; g < kDoubleGlyphCount; ++g) renderer.Render(font, wide, g, map.Character(g, simplified));
  }
  const int type = simplified ? 0 : 1;
  const std::string small = UnderFolder(folder, SmallFontFile(type));
  const std::string large = UnderFolder(folder, LargeFontFile(type));
  if (font.Write(small, large)) return true;
  error = "cannot write " + small + " and " + large + " (can the folder be written?)";
  return false;
}

}  // namespace

bool BuildBitmapFonts(const FontBuildRequest& request, std::string& error) {
  FT_Library library;
  if (FT_Init_FreeType(&library) != 0) {
    error = "the FreeType library cannot be started";
    return false;
  }
  FT_Face face;
  if (!platform::FileExists(request.fontPath)) {
    error = "the font file " + request.fontPath + " does not exist";
    FT_Done_FreeType(library);
    return false;
  }
  if (FT_New_Face(library, request.fontPath.c_str(), request.faceIndex, &face) != 0) {
    error = request.faceIndex == 0
                ? "cannot read " + request.fontPath + " as a TrueType or OpenType font"
                : "cannot read font number " + std::to_string(request.faceIndex) + " of " + request.fontPath +
                      " (is it a TrueType or OpenType font holding that many?)";
    FT_Done_FreeType(library);
    return false;
  }
  const CharacterMap map;
  bool ok = true;
  if (request.simplified) ok = BuildSet(face, map, true, request.dataFolder, error);
  if (ok && request.traditional) ok = BuildSet(face, map, false, request.dataFolder, error);
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  return ok;
}

}  // namespace testkit
