#pragma once
// Renders the client's bitmap-font files from a TrueType or OpenType font
// (for example the WenQuanYi Micro Hei font of the Debian package
// fonts-wqy-microhei) through FreeType, for sample data. The client never
// runs this; it reads the files it writes.
//
// Both character sets keep their glyphs in BIG5 order, because the client
// turns GB text into BIG5 codes before it draws. The traditional set draws
// at each BIG5 code the character of that code; the simplified set draws
// the GB character that converts to it (the common one where several do),
// so GB text shows its own characters. A rare GB character that BIG5 lacks
// and that the GB table shows with the glyph of a like-shaped character
// (墒 with 商's) never replaces that character: 商 is drawn as 商 and 墒
// looks like it. Codes outside BIG5 that the GB table uses (radicals, kana)
// take their character from the GB side in both sets.
#include <string>

namespace testkit {

// The system font the sample data is built from (Debian package
// fonts-wqy-microhei).
constexpr const char* kSampleSystemFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

struct FontBuildRequest {
  std::string fontPath;
  long faceIndex = 0;
  bool simplified = true;   // font/ChsSmall.fnt and font/ChsLarge.fnt
  bool traditional = true;  // font/ChtSmall.fnt and font/ChtLarge.fnt
  std::string dataFolder;
};

// Writes the requested sets under the data folder; false with `error` set
// when the font cannot be opened or a file cannot be written.
bool BuildBitmapFonts(const FontBuildRequest& request, std::string& error);

}  // namespace testkit
