#include "windows/services/LBW_BodyGaurdListBox.h"

#include <algorithm>

#include "platform/Input.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/items/Tqo_ItemInfoForm.h"

LBW_BodyGaurdListBox::LBW_BodyGaurdListBox(Tqo_GrBasic* parent) : Tqo_GrBasic(parent) {}

void LBW_BodyGaurdListBox::Clear() {
  Lines.clear();
  Selected.fill(false);
  Anchor = -1;
  FirstLine = 0;
  HoverLine = -1;
  TooltipShown = false;
}

void LBW_BodyGaurdListBox::SetFontMode(uint8_t mode) {
  if (mode <= 2) FontMode = mode;
}

int32_t LBW_BodyGaurdListBox::LineHeight() const { return FontCellSize(FontMode).Height; }

int32_t LBW_BodyGaurdListBox::LineAt(int32_t x, int32_t y) const {
  const TPoint at = ScreenPos();
  if (x < at.X || y < at.Y || static_cast<int64_t>(x) >= static_cast<int64_t>(at.X) + Width ||
      static_cast<int64_t>(y) >= static_cast<int64_t>(at.Y) + Height)
    return -1;
  const int32_t shown = (y - at.Y) / LineHeight();
  if (shown >= kShownLines) return -1;
  const int64_t line = static_cast<int64_t>(FirstLine) + shown;
  return line < LineCount() ? static_cast<int32_t>(line) : -1;
}

bool LBW_BodyGaurdListBox::IsSelected(int32_t line) const {
  return line >= 0 && line < kSelectable && Selected[static_cast<size_t>(line)];
}

std::vector<int32_t> LBW_BodyGaurdListBox::SelectedLines() const {
  std::vector<int32_t> lines;
  for (int32_t i = 0; i < kSelectable && i < LineCount(); ++i)
    if (Selected[static_cast<size_t>(i)]) lines.push_back(i);
  return lines;
}

void LBW_BodyGaurdListBox::ClickLine(int32_t line, uint8_t shift) {
  if (line < 0 || line >= kSelectable || line >= LineCount()) return;
  if ((shift & platform::ssShift) && Anchor >= 0 && line != Anchor) {
    for (int32_t i = std::min(line, Anchor); i <= std::max(line, Anchor); ++i) Selected[static_cast<size_t>(i)] = true;
  } else if ((shift & platform::ssCtrl) && Anchor >= 0) {
    Selected[static_cast<size_t>(line)] = true;
  } else {
    Selected.fill(false);
    Selected[static_cast<size_t>(line)] = true;
  }
  Anchor = line;
  if (OnSelect) OnSelect(Anchor);
}

void LBW_BodyGaurdListBox::DeselectLine(int32_t line) {
  if (line < 0 || line >= kSelectable) return;
  Selected[static_cast<size_t>(line)] = false;
  if (line != Anchor) return;
  Anchor = -1;
  for (int32_t i = kSelectable - 1; i >= 0; --i)
    if (Selected[static_cast<size_t>(i)]) {
      Anchor = i;
      break;
    }
}

void LBW_BodyGaurdListBox::PageUp() {
  if (FirstLine >= kShownLines) FirstLine -= kShownLines;
}

void LBW_BodyGaurdListBox::PageDown() {
  if (static_cast<int64_t>(LineCount()) - FirstLine > kShownLines) FirstLine += kShownLines;
}

void LBW_BodyGaurdListBox::Draw(const TPaintContext& /*ctx*/) {}

void LBW_BodyGaurdListBox::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  const TPoint at = ScreenPos();
  FillSurfaceRect(ctx.Target, at.X, at.Y, Width, Height, kFillColour);
  const bool inside = ctx.MouseIn(at.X, at.Y, Width, Height);
  const int32_t hovered = inside ? LineAt(ctx.MouseX, ctx.MouseY) : -1;
  if (hovered != HoverLine) {
    // Another line allows the next card; no line closes the open one.
    if (hovered < 0 && TooltipShown && MenuHandler) MenuHandler->SetPopup(nullptr);
    TooltipShown = false;
    HoverLine = hovered;
  }
  const int32_t height = LineHeight();
  const int32_t textWidth = std::max(0, Width - kTextLeft);
  for (int32_t shown = 0; shown < kShownLines; ++shown) {
    const int64_t line = static_cast<int64_t>(FirstLine) + shown;
    if (line >= LineCount()) break;
    const int32_t y = at.Y + shown * height;
    const bool hover = MultiSelect && line == hovered;
    const bool selected = IsSelected(static_cast<int32_t>(line));
    const std::string& text = Lines[static_cast<size_t>(line)];
    uint16_t colour = kLineText;
    if (hover || selected) {
      const int64_t band = std::min<int64_t>(static_cast<int64_t>(text.size()) * FontCellSize(FontMode).Width, textWidth);
      FillSurfaceRect(ctx.Target, at.X + kTextLeft, y, static_cast<int32_t>(band), height,
                      hover ? kHoverBack : kSelectedBack);
      colour = hover ? kHoverText : kSelectedText;
    }
    DrawWidgetText(ctx.Target, FontMode, at.X + kTextLeft, y, text, colour, 0, true, textWidth, height);
  }
  if (MultiSelect && hovered >= 0 && !TooltipShown && LineItem) {
    const TLineItem item = LineItem(hovered);
    TooltipShown = true;
    if (item.ItemId != 0 && ItemInfoForm) ItemInfoForm->ShowItemInfo(item.ItemId, item.Extra, -1, 150, 150, item.Key);
  }
  if (inside) ctx.Claim(this);
}

void LBW_BodyGaurdListBox::MouseLeave() {
  Tqo_GrBasic::MouseLeave();
  if (TooltipShown && MenuHandler) MenuHandler->SetPopup(nullptr);
  TooltipShown = false;
  HoverLine = -1;
}

void LBW_BodyGaurdListBox::MouseDown(uint8_t /*button*/, uint8_t shift, int32_t x, int32_t y) {
  ClickLine(LineAt(x, y), shift);
}

void LBW_BodyGaurdListBox::RightMouseDown(uint8_t /*button*/, uint8_t /*shift*/, int32_t x, int32_t y) {
  DeselectLine(LineAt(x, y));
}
