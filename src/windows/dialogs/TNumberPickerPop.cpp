#include "windows/dialogs/TNumberPickerPop.h"

#include <cstdio>

#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"

namespace {
constexpr uint16_t kNumberPickerPopHoverText = 0x07E0;
constexpr uint16_t kNumberPickerPopHoverBack = 0xF800;
constexpr uint16_t kNumberPickerPopText = 0x0841;
constexpr int32_t kNumberPickerPopLineHeight = 15;
constexpr int32_t kNumberPickerPopWrapWidth = 20;
}  // namespace

TNumberPickerPop::TNumberPickerPop(const TNumberGrid& grid, const char* background) : Grid(grid) {
  Tag = 1;
  PictureId = UiPicture(background);
}

int32_t TNumberPickerPop::CellX(int32_t number) const { return Left + Grid.X + Grid.StepX * ((number - 1) % Grid.Columns); }
int32_t TNumberPickerPop::CellY(int32_t number) const { return Top + Grid.Y + Grid.StepY * ((number - 1) / Grid.Columns); }

int32_t TNumberPickerPop::NumberAt(int32_t x, int32_t y) const {
  for (int32_t n = 1; n <= Grid.Count; ++n) {
    const int32_t cx = CellX(n), cy = CellY(n);
    if (x >= cx && y >= cy && x < cx + Grid.CellWidth && y < cy + Grid.CellHeight) return n;
  }
  return 0;
}

void TNumberPickerPop::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 0);
  if (!ChineseText) return;
  const int32_t hovered = MenuHandler ? NumberAt(MenuHandler->MouseX, MenuHandler->MouseY) : 0;
  for (int32_t n = 1; n <= Grid.Count; ++n) {
    char text[12];  // any int32_t
    std::snprintf(text, sizeof text, "%2d", n);
    if (n == hovered)
      ChineseText->DrawText(CellX(n), CellY(n), 0, ctx.Target, text, kNumberPickerPopLineHeight, kNumberPickerPopWrapWidth, kNumberPickerPopHoverBack, kNumberPickerPopHoverText, 0);
    else
      ChineseText->DrawText(CellX(n), CellY(n), 1, ctx.Target, text, kNumberPickerPopLineHeight, kNumberPickerPopWrapWidth, 0, kNumberPickerPopText, 0);
  }
}

void TNumberPickerPop::Paint(const TPaintContext& ctx) { PaintWindow(ctx); }

void TNumberPickerPop::MouseDown(uint8_t, uint8_t, int32_t x, int32_t y) {
  if (const int32_t n = NumberAt(x, y)) Tag = n;
}
