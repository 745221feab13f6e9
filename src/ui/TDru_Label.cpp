#include "ui/TDru_Label.h"

#include <algorithm>
#include <string_view>

#include "platform/Host.h"
#include "ui/TPaintContext.h"
#include "ui/WidgetRoutines.h"

namespace {
constexpr uint16_t kDruLabelHintBoxColour = 0xFFE0;
constexpr uint16_t kDruLabelHintTextColour = 0x0841;
constexpr int32_t kLineHeight = 16;
constexpr int32_t kMargin = 3;

// Calls `line` with each non-empty line of the text (CR, LF or CR LF end a
// line), in order.
template <typename Fn>
void ForEachHintLine(std::string_view text, Fn&& line) {
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i)
    if (i == text.size() || text[i] == '\r' || text[i] == '\n') {
      if (i > start) line(text.substr(start, i - start));
      if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') ++i;
      start = i + 1;
    }
}

}  // namespace

// Drawn every frame while the hint shows: the lines are views of the hint,
// measured in a first walk and drawn in a second.
void TDru_Label::ShowHint(const TPaintContext& ctx) {
  std::string_view longest;
  int32_t lines = 0;
  ForEachHintLine(Hint, [&](std::string_view line) {
    if (line.size() > longest.size()) longest = line;
    ++lines;
  });
  if (lines == 0) return;
  const int32_t width = TextPixelWidth(longest, 0) + 2 * kMargin;
  const int32_t height = lines * kLineHeight + 2 * kMargin;
  const TPoint at = ScreenPos();
  const int32_t x = std::clamp(at.X, 0, std::max(0, platform::kScreenWidth - width));
  int32_t y = at.Y + Height + 2;
  if (y + height > platform::kScreenHeight) y = std::max(0, at.Y - height - 2);
  FillSurfaceRect(ctx.Target, x, y, width, height, kDruLabelHintBoxColour);
  int32_t lineTop = y + kMargin;
  ForEachHintLine(Hint, [&](std::string_view line) {
    DrawWidgetText(ctx.Target, 0, x + kMargin, lineTop, line, kDruLabelHintTextColour, 0, true);
    lineTop += kLineHeight;
  });
}
