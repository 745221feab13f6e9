#include "support/TextAreas.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "media/Tqo_Chinese.h"

namespace testing_support {

TRect TextArea(bool large, int x, int y, std::string_view text, int lineHeight, int wrapWidth, int style) {
  if (text.empty()) return TRect{};
  const int half = Tqo_Chinese::HalfAdvance(large, style);
  const int cellHalf = large ? 12 : 8, height = large ? 24 : 15;
  // The outline rings the glyph; the shadow lies one pixel right and down.
  const int before = style == 1 ? 1 : 0, after = style == 1 || style == 2 ? 1 : 0;
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  const size_t n = text.size();
  TTextPen pen(x, y, wrapWidth, lineHeight);
  int64_t left = std::numeric_limits<int64_t>::max(), top = left;
  int64_t right = std::numeric_limits<int64_t>::min(), bottom = right;
  for (size_t i = 0; i < n;) {
    uint16_t glyph = 0;
    const bool wide = Tqo_Chinese::WideCharacterAt(bytes, i, n, glyph);
    i += wide ? 2 : 1;
    const int64_t at = pen.Place(wide ? 2 * half : half);
    left = std::min(left, at - before);
    top = std::min(top, pen.LineY - before);
    right = std::max(right, at + (wide ? 2 : 1) * cellHalf + after);
    bottom = std::max(bottom, pen.LineY + height + after);
  }
  return TRect{static_cast<int32_t>(left), static_cast<int32_t>(top), static_cast<int32_t>(right),
               static_cast<int32_t>(bottom)};
}

}  // namespace testing_support
