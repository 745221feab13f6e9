#pragma once
// Bitmap-font text. Two fonts, small and large, each a file of 256
// single-byte glyphs followed by 13,910 double-byte glyphs in BIG5 order
// (layout and file names in docs/formats.md). Text inside the client is GB;
// every character is turned into the BIG5 code of its traditional form and
// drawn with the glyph stored there. The simplified and the traditional
// font files use the same order, so only the glyphs differ between them.
//
// Character walk: at the last byte of a text a character is single-byte;
// otherwise the pair goes through GbPairToBig5 and BIG5ToGlyphIndex, and a
// glyph number 0..13909 draws a double-byte character, anything else the
// first byte alone as a single-byte character.
//
// Widths: a single-byte character advances 8 pixels in the small font and
// 12 in the large one, a double-byte character twice that; style 1 adds one
// pixel per half width (9/18 and 13/26). Glyphs are 15 (small) or 24 (large)
// rows high; the glyph's top-left pixel lands on the pen position.
//
// Styles: 0 plain; 1 outlined (a one-pixel ring around the glyph, its eight
// neighbours); 2 shadowed (the glyph once more one pixel down and right,
// under it). Outline and shadow take the second colour when it is not 0,
// else a darker shade of the text colour (each channel a quarter). Any other
// style draws plain. The character cell (advance x glyph height) is filled
// with the second colour when the draw is not keyed and that colour is not
// 0; a keyed draw (key flag not 0) leaves the cell's background out.
//
// Wrapping: a character starts a new line at x, one line height lower, when
// it would end past x + wrap width; the first character of a line is always
// placed, so a wrap narrower than a character gives one character per line.
// The draws return the y below the last line (y + lines x line height), or y
// for an empty text.
//
// Glyph bits are read from the fonts loaded process-wide (LoadChineseFonts);
// each renderer keeps four caches of glyphs prepared for drawing (row masks,
// the outline ring and the shadow), sized by the four capacities it is
// created with, and the characters of the last texts it drew with their
// glyphs, so that a text drawn again unchanged is neither converted nor
// looked up again. The rows are painted by the pixel kernels
// (media/PixelKernels.h), many pixels at a time.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "media/TRect.h"
#include "platform/Surface16.h"

class Tqo_PlainPic;

// Glyph numbers of the double-byte part of the fonts.
constexpr int kDoubleGlyphCount = 13910;
constexpr int kHighestGlyph = kDoubleGlyphCount - 1;
constexpr int kSecondGlyphBlock = 13094;  // A1 40 and on
// BIG5ToGlyphIndex results that are not glyph numbers.
constexpr uint16_t kSingleByteLead = 65500;  // the lead byte is below 0x80
constexpr uint16_t kNoGlyph = 0xFFFE;

// Font file layout: the single-byte glyphs, then the double-byte ones.
constexpr int kSmallSingleBytes = 15;   // 8 x 15, one byte a row
constexpr int kSmallDoubleBytes = 30;   // 16 x 15, two bytes a row
constexpr int kLargeSingleBytes = 48;   // 12 x 24, two bytes a row
constexpr int kLargeDoubleBytes = 72;   // 24 x 24, three bytes a row
constexpr int kSmallDoubleStart = 256 * kSmallSingleBytes;  // 3840
constexpr int kLargeDoubleStart = 256 * kLargeSingleBytes;  // 12288
constexpr int kSmallFontSize = kSmallDoubleStart + kDoubleGlyphCount * kSmallDoubleBytes;
constexpr int kLargeFontSize = kLargeDoubleStart + kDoubleGlyphCount * kLargeDoubleBytes;

// The font files of a character set (0 simplified, any other traditional),
// under the data folder.
const char* SmallFontFile(int32_t chineseType);
const char* LargeFontFile(int32_t chineseType);

// Loads both fonts from the files; a missing file, or one of the wrong size,
// is written to the error log and leaves that font blank (or blank past the
// end of a short file). False when either file was not as expected.
bool LoadChineseFonts(const std::string& smallPath, const std::string& largePath);
// Loads the two font files of the current ChineseType from the data folder.
void LoadChineseFontFiles();
// Installs LoadChineseFontFiles as the font loader of SetChineseType; the
// program does this once at start-up, before the character set is set.
void InstallChineseFontLoader();

// The pen of a text's walk: a character that would end past the wrap width
// starts the next line, unless it is the line's first.
struct TTextPen {
  TTextPen(int x, int y, int wrapWidth, int lineHeight)
      : Left(x), Limit(int64_t{x} + wrapWidth), X(x), LineY(y), LineHeight(lineHeight) {}
  // The left edge of a character `advance` pixels wide (its line is LineY);
  // the pen moves past it.
  int64_t Place(int advance) {
    if (X + advance > Limit && X > Left) {
      X = Left;
      LineY += LineHeight;
    }
    const int64_t at = X;
    X += advance;
    return at;
  }
  int64_t Left, Limit, X, LineY;
  int LineHeight;
};

class Tqo_Chinese {
 public:
  // The four glyph-cache capacities, in the order of the cache numbers 1..4:
  // small single-byte, large single-byte, small double-byte, large
  // double-byte glyphs (a capacity below 1 counts as 1); the main form
  // takes them from the video class (VideoSettingsOf(class).glyphCacheEntries,
  // core/MachineClass.h).
  Tqo_Chinese(int capacity1, int capacity2, int capacity3, int capacity4);
  ~Tqo_Chinese();
  Tqo_Chinese(const Tqo_Chinese&) = delete;
  Tqo_Chinese& operator=(const Tqo_Chinese&) = delete;

  // The glyph number of a BIG5 pair: kSingleByteLead when the lead byte is
  // below 0x80; 0..13093 for the first block (A440-C67E, then C940-F9FE, 157
  // columns a lead byte: trail 40-7E, then A1-FE); from 13094 the second
  // block: A140-A3FE, C6A1-C6FE, C740-C7FE, C8A1-C8FE; the radicals and
  // extra characters the GB table sends outside BIG5 share the slots of
  // C8A1 onwards (docs/formats.md); kNoGlyph for any other pair.
  static uint16_t BIG5ToGlyphIndex(uint8_t lead, uint8_t trail);

  // Copies one glyph's bits from the loaded fonts into `dest`, reading from
  // byte `position` of the font: kind 1 = 30 bytes of the small font (a
  // double-byte glyph g lies at 3840 + 30 g), 2 = 15 bytes of the small font
  // (single byte c at 15 c), 3 = 72 bytes of the large font (12288 + 72 g),
  // 4 = 48 bytes of the large font (48 c). Rows top to bottom, each row's
  // bytes left to right, the most significant bit leftmost. Bytes outside
  // the font are 0; false for such a read or another kind (then `dest` is
  // zeroed for the kind's size, nothing for an unknown kind).
  static bool GetGlyphBits(uint8_t* dest, int kind, int position);
  // The position GetGlyphBits reads glyph `number` (a glyph number for the
  // kinds 1 and 3, a byte for 2 and 4) from; -1 for an unknown kind.
  static int GlyphPosition(int kind, int number);

  // Small font onto a surface (the back buffer) or a picture; the large font
  // the same. See the top of this file for the walk, styles and wrapping.
  int DrawText(int x, int y, uint8_t keyFlag, const platform::Surface16& target, std::string_view text,
               int lineHeight, int wrapWidth, uint16_t secondColour, uint16_t textColour, int style);
  int DrawTextLarge(int x, int y, uint8_t keyFlag, const platform::Surface16& target, std::string_view text,
                    int lineHeight, int wrapWidth, uint16_t secondColour, uint16_t textColour, int style);
  int DrawTextToPic(int x, int y, uint8_t keyFlag, Tqo_PlainPic& target, std::string_view text, int lineHeight,
                    int wrapWidth, uint16_t secondColour, uint16_t textColour, int style);
  int DrawTextLargeToPic(int x, int y, uint8_t keyFlag, Tqo_PlainPic& target, std::string_view text,
                         int lineHeight, int wrapWidth, uint16_t secondColour, uint16_t textColour, int style);

  // The pieces of the walk every draw takes, for laying text out without
  // drawing it. Whether the character at byte i of the n bytes is a
  // double-byte one (a pair whose BIG5 form has a glyph; its glyph number
  // then in `glyph`); the last byte is always single.
  static bool WideCharacterAt(const uint8_t* bytes, size_t i, size_t n, uint16_t& glyph);
  // How far a single-byte character moves the pen: 8 pixels in the small
  // font, 12 in the large, one more with the outline (style 1); a
  // double-byte character moves it twice as far.
  static int HalfAdvance(bool large, int style) { return (large ? 12 : 8) + (style == 1 ? 1 : 0); }

  int CacheCapacity(int cacheNumber) const;  // 1..4; 0 for another number

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The text renderer of the run; created and freed with the drawing surface.
extern Tqo_Chinese* ChineseText;
