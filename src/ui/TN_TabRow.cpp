#include "ui/TN_TabRow.h"

#include "platform/Input.h"
#include "ui/TPaintContext.h"
#include "ui/WidgetRoutines.h"

namespace {
constexpr uint16_t kActiveFace = 0xFFFF, kIdleFace = 0xC618, kFrame = 0x8410, kTabRowText = 0x0000;
}

TN_TabRow::TN_TabRow(Tqo_GrBasic* parent) : Tqo_GrBasic(parent) {}

int32_t TN_TabRow::AddTab(const std::string& caption) {
  Tabs.push_back({caption, true});
  return static_cast<int32_t>(Tabs.size()) - 1;
}

void TN_TabRow::SetTabShown(int32_t index, bool shown) {
  if (index >= 0 && index < static_cast<int32_t>(Tabs.size())) Tabs[static_cast<size_t>(index)].Shown = shown;
}

bool TN_TabRow::TabShown(int32_t index) const {
  return index >= 0 && index < static_cast<int32_t>(Tabs.size()) && Tabs[static_cast<size_t>(index)].Shown;
}

bool TN_TabRow::SetActive(int32_t index) {
  if (!TabShown(index)) return false;
  Active = index;
  return true;
}

int32_t TN_TabRow::TabAt(int32_t x, int32_t y) const {
  const TPoint at = ScreenPos();
  if (y < at.Y || y >= at.Y + Height) return -1;
  int32_t left = at.X;
  for (size_t i = 0; i < Tabs.size(); ++i) {
    if (!Tabs[i].Shown) continue;
    const int32_t width = TextPixelWidth(Tabs[i].Caption, FontSize) + kTabPadding;
    if (x >= left && x < left + width) return static_cast<int32_t>(i);
    left += width;
  }
  return -1;
}

void TN_TabRow::Draw(const TPaintContext& ctx) {
  const TPoint at = ScreenPos();
  int32_t left = at.X;
  for (size_t i = 0; i < Tabs.size(); ++i) {
    if (!Tabs[i].Shown) continue;
    const int32_t width = TextPixelWidth(Tabs[i].Caption, FontSize) + kTabPadding;
    FillSurfaceRect(ctx.Target, left, at.Y, width, Height, kFrame);
    FillSurfaceRect(ctx.Target, left + 1, at.Y + 1, width - 2, Height - 1,
                    static_cast<int32_t>(i) == Active ? kActiveFace : kIdleFace);
    DrawWidgetText(ctx.Target, FontSize, left + kTabPadding / 2, at.Y + 2, Tabs[i].Caption, kTabRowText, 0, true);
    left += width;
  }
}

void TN_TabRow::MouseDown(uint8_t button, uint8_t /*shift*/, int32_t x, int32_t y) {
  if (button != platform::mbLeft || !Enabled) return;
  const int32_t tab = TabAt(x, y);
  if (!SetActive(tab)) return;
  if (OnChange) OnChange(tab);
}
