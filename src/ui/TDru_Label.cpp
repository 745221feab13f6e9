#include "ui/TDru_Label.h"

#include <algorithm>
#include <vector>

#include "platform/Host.h"
#include "ui/TPaintContext.h"
#include "ui/WidgetRoutines.h"

namespace {
constexpr uint16_t kHintBoxColour = 0xFFE0;
constexpr uint16_t kHintTextColour = 0x0841;
constexpr int32_t kLineHeight = 16;
constexpr int32_t kMargin = 3;
}  // namespace

void TDru_Label::ShowHint(const TPaintContext& ctx) {
  if (Hint.empty()) return;
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t i = 0; i <= Hint.size(); ++i)
    if (i == Hint.size() || Hint[i] == '\r' || Hint[i] == '\n') {
      if (i > start) lines.push_back(Hint.substr(start, i - start));
      if (i + 1 < Hint.size() && Hint[i] == '\r' && Hint[i + 1] == '\n') ++i;
      start = i + 1;
    }
  if (lines.empty()) return;
  size_t longest = 0;
  for (const std::string& l : lines) longest = std::max(longest, l.size());
  const int32_t width = TextPixelWidth(std::string(longest, ' '), 0) + 2 * kMargin;
  const int32_t height = static_cast<int32_t>(lines.size()) * kLineHeight + 2 * kMargin;
  const TPoint at = ScreenPos();
  const int32_t x = std::clamp(at.X, 0, std::max(0, platform::kScreenWidth - width));
  int32_t y = at.Y + Height + 2;
  if (y + height > platform::kScreenHeight) y = std::max(0, at.Y - height - 2);
  FillSurfaceRect(ctx.Target, x, y, width, height, kHintBoxColour);
  for (size_t i = 0; i < lines.size(); ++i)
    DrawWidgetText(ctx.Target, 0, x + kMargin, y + kMargin + static_cast<int32_t>(i) * kLineHeight, lines[i],
                   kHintTextColour, 0, true);
}
