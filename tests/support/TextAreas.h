#pragma once
// Where a text draw paints, measured on the renderer's own walk without
// drawing: labels are laid out and checked with it.
#include <string_view>

#include "media/TRect.h"

namespace testing_support {

// The rectangle a draw of `text` at (x, y) paints in: each character's cell
// (its glyph's width by the font's height, on its line of the walk and
// wrapping above), one pixel beyond it on every side for the outline
// (style 1), one pixel right and down for the shadow (style 2). Empty for an
// empty text.
TRect TextArea(bool large, int x, int y, std::string_view text, int lineHeight, int wrapWidth, int style);

}  // namespace testing_support
