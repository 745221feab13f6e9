#pragma once
// Bitmap fonts for tests that draw text: every glyph lights its own pattern
// of dots, so different texts draw different pixels on screen.
#include <string>

namespace testing_support {

// Writes both font files (creating their folders); false when a file
// cannot be written. The fonts are rendered once per process (dot by dot,
// the slowest part of a world's set-up) and their bytes written anew for
// every caller, so each test still reads its own files.
bool WritePatternFonts(const std::string& smallPath, const std::string& largePath);

}  // namespace testing_support
