#include "ui/Tqo_Form.h"

#include <cstdio>

#include "media/Tqo_CachePicDB.h"
#include "ui/TPaintContext.h"

Tqo_Form::Tqo_Form() {
  Visible = false;
  LoadBorderSet(1);
}

void Tqo_Form::LoadBorderSet(int set) {
  borderSet_ = set;
  BorderPictures.fill(-1);
  // Set 1 and set 2 have eight numbered pictures; set 2 adds "brd211" and
  // set 3 has nine.
  const int numbered = set == 3 ? 9 : 8;
  for (int i = 0; i < kBorderPictureSlots; ++i) {
    int number = 0;
    if (i < numbered) number = set == 1 ? i + 1 : set * 100 + i + 1;
    else if (set == 2) number = 211;
    else continue;
    char name[16];  // "brd" and any int
    std::snprintf(name, sizeof name, "brd%03d", number);
    BorderPictures[i] = CachePicDB ? CachePicDB->FindPicture(name) : -1;
  }
}

void Tqo_Form::SetBorderWidth(int32_t width) { BorderWidth = width < 0 ? 0 : width; }

void Tqo_Form::Draw(const TPaintContext&) {}

void Tqo_Form::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  PaintChildren(ctx);
}

void Tqo_Form::PaintWindow(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
}

TPoint Tqo_Form::GetClientOrigin() const {
  const TPoint at = ScreenPos();
  return {at.X + BorderWidth, at.Y + BorderWidth + TitleHeight};
}

TRect Tqo_Form::GetClientRect() const {
  const TPoint origin = GetClientOrigin();
  const TPoint at = ScreenPos();
  return TRect{origin.X, origin.Y, at.X + Width - BorderWidth, at.Y + Height - BorderWidth};
}

void Tqo_Form::Activated() {}
