#include "ui/TN_Image.h"

#include "media/Tqo_CachePicDB.h"
#include "platform/Input.h"
#include "ui/TPaintContext.h"
#include "ui/WidgetRoutines.h"

void TN_Image::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  Tqo_GrBasic::SetBounds(left, top, width, height);
  Source = TRect{0, 0, Width, Height};
}

void TN_Image::SetText(const std::string& text) {
  Text = text;
  TextX = (Width - TextPixelWidth(text, 0)) / 2;
  TextY = (Height - FontCellSize(0).Height) / 2;
}

void TN_Image::Draw(const TPaintContext& ctx) {
  const TPoint at = ScreenPos();
  if (CachePicDB) CachePicDB->DrawPictureRect(PictureId, ctx.Target, at.X, at.Y, Source, 1);
  if (!Text.empty()) DrawWidgetText(ctx.Target, 0, at.X + TextX, at.Y + TextY, Text, TextColor, BackColor, true);
}

void TN_Image::MouseDown(uint8_t button, uint8_t, int32_t, int32_t) {
  if (button != platform::mbLeft || !Enabled) return;
  if (const auto onClick = OnClick) onClick(Tag);
}

void TN_Label::MouseDown(uint8_t button, uint8_t, int32_t, int32_t) {
  if (button != platform::mbLeft || !Enabled) return;
  if (const auto onClick = OnClick) onClick(Tag);
}
