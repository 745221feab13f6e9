#include "ui/TFal_ShowHint.h"

#include <algorithm>

#include "ui/TPaintContext.h"
#include "ui/WidgetRoutines.h"

TFal_ShowHint::TFal_ShowHint(Tqo_GrBasic* parent) : Tqo_GrBasic(parent) {
  BackColor = 0x0841;
  TextColor = 0xFFFF;
  Tqo_GrBasic::SetVisible(false);
}

void TFal_ShowHint::Resize() {
  int64_t widest = 0;
  for (const std::string& line : Lines) widest = std::max<int64_t>(widest, static_cast<int64_t>(line.size()) * 8);
  const int64_t width = std::min<int64_t>(widest + 2 * kMargin, 4096);
  const int64_t height = std::min<int64_t>(static_cast<int64_t>(Lines.size()) * kLineHeight + 2 * kMargin, 4096);
  SetWidth(static_cast<int32_t>(width));
  SetHeight(static_cast<int32_t>(height));
}

void TFal_ShowHint::ShowLines(const std::vector<std::string>& lines, int32_t left, int32_t top) {
  Lines = lines;
  SetLeft(left);
  SetTop(top);
  Resize();
  SetVisible(!Lines.empty());
}

void TFal_ShowHint::HideHint() {
  Lines.clear();
  SetVisible(false);
}

void TFal_ShowHint::Draw(const TPaintContext& ctx) {
  if (Lines.empty()) return;
  const TPoint at = ScreenPos();
  FillSurfaceRect(ctx.Target, at.X, at.Y, Width, Height, BackColor);
  FillSurfaceRect(ctx.Target, at.X, at.Y, Width, 1, FrameColor);
  FillSurfaceRect(ctx.Target, at.X, at.Y + Height - 1, Width, 1, FrameColor);
  FillSurfaceRect(ctx.Target, at.X, at.Y, 1, Height, FrameColor);
  FillSurfaceRect(ctx.Target, at.X + Width - 1, at.Y, 1, Height, FrameColor);
  int32_t y = at.Y + kMargin;
  for (const std::string& line : Lines)
    y = std::max(y + kLineHeight, DrawWidgetText(ctx.Target, 0, at.X + kMargin, y, line, TextColor, 0, true,
                                                 std::max(8, Width - 2 * kMargin), kLineHeight));
}

// Drawn, never claimed: presses reach what lies under the hint.
void TFal_ShowHint::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
}
