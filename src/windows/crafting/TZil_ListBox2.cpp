#include "windows/crafting/TZil_ListBox2.h"

#include "media/Tqo_CachePicDB.h"
#include "ui/TPaintContext.h"
#include "ui/WidgetRoutines.h"

TZil_ListBox2::TZil_ListBox2(Tqo_GrBasic* parent) : Tqo_ListBox(parent) {
  RowHeight = 18;
  TextColor = 0xFFFF;
  SelectedColour = 0x001F;
}

void TZil_ListBox2::Draw(const TPaintContext& ctx) {
  const TPoint at = ScreenPos();
  if (CachePicDB && PictureId >= 0) CachePicDB->DrawPicture(PictureId, ctx.Target, at.X, at.Y, 1);
}

void TZil_ListBox2::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  if (!IsOpen || !IsOpen()) return;
  const TPoint at = ScreenPos();
  for (size_t i = 0; i < Lines.size(); ++i) {
    const int32_t y = at.Y + kFirstRowOffset + static_cast<int32_t>(i) * RowHeight;
    if (static_cast<int64_t>(y) + RowHeight > static_cast<int64_t>(at.Y) + Height) break;
    const bool hovered = ctx.MouseIn(at.X, y, Width, RowHeight);
    const bool selected = static_cast<int32_t>(i) == Selected;
    if (hovered || selected)
      FillSurfaceRect(ctx.Target, at.X, y, Width, RowHeight, hovered ? kHoverBand : SelectedColour);
    DrawWidgetText(ctx.Target, FontSize, at.X + kTextLeft, y, Lines[i], hovered ? kHoverColour : TextColor, BackColor,
                   true, Width - kTextLeft);
    if (hovered) ctx.Claim(this);
  }
}

void TZil_ListBox2::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  if (!IsOpen || !IsOpen()) return;
  Tqo_ListBox::MouseDown(button, shift, x, y);
  if (Selected >= 0 && Selected < static_cast<int32_t>(Lines.size()) && OnPicked) OnPicked(Selected);
}
