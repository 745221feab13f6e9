#include "ui/Tqo_Button.h"

#include "core/GameTickMs.h"
#include "media/Tqo_CachePicDB.h"
#include "platform/Input.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"

namespace {

uint32_t ButtonNow() { return static_cast<uint32_t>(GameTickMs()); }

void HideWindowOf(Tqo_GrBasic* widget) {
  if (MenuHandler) MenuHandler->HideLater(widget->TopWindow());
}

}  // namespace

// --- Tqo_Button -------------------------------------------------------------------

Tqo_Button::Tqo_Button(Tqo_GrBasic* parent) : Tqo_GrBasic(parent) { Transparent = true; }

int32_t Tqo_Button::CurrentFrame() const {
  if (Pressed) return kPressedFrame;
  return Enabled ? kNormalFrame : kDisabledFrame;
}

void Tqo_Button::UpdatePress() {
  if (Pressed && ButtonNow() - PressTime > kPressedMs) {
    Pressed = false;
    PressEnded();
  }
}

void Tqo_Button::Draw(const TPaintContext& ctx) {
  UpdatePress();
  DrawFrame(ctx);
}

void Tqo_Button::DrawFrame(const TPaintContext& ctx) {
  const TPoint at = ScreenPos();
  DrawPictureFrame(PictureId, ctx.Target, at.X, at.Y, CurrentFrame(), Width, Height, 1);
  if (!Caption.empty())
    DrawWidgetText(ctx.Target, FontSize, at.X + CaptionX, at.Y + CaptionY, Caption, TextColor, BackColor,
                   Transparent, Width);
}

void Tqo_Button::Press() {
  Pressed = true;
  PressTime = ButtonNow();
}

void Tqo_Button::FireClick() {
  // The handler may free the button (closing its window at once): both
  // handlers and the tag are copied before the first call.
  const TWidgetEvent onClick = OnClick;
  const TTagEvent onTag = OnClickTag;
  const int32_t tag = Tag;
  if (onClick) onClick(this);
  if (onTag) onTag(tag);
}

void Tqo_Button::MouseDown(uint8_t button, uint8_t, int32_t, int32_t) {
  if (button != platform::mbLeft || !Enabled || Pressed) return;
  Press();
  FireClick();
}

void Tqo_Button::Changed() {
  if (Caption.empty()) return;
  CaptionX = (Width - TextPixelWidth(Caption, FontSize)) / 2;
  CaptionY = (Height - FontCellSize(FontSize).Height) / 2;
}

// --- Modal, do-close and close buttons -----------------------------------------------

void Tqo_ModalButton::PressEnded() { HideWindowOf(this); }

void Tqo_DoCloseButton::MouseDown(uint8_t button, uint8_t, int32_t, int32_t) {
  if (button != platform::mbLeft || !Enabled || Pressed) return;
  Press();
}

void Tqo_DoCloseButton::PressEnded() {
  HideWindowOf(this);
  if (const TWidgetEvent onClick = OnClick) onClick(this);
}

Tqo_CloseButton::Tqo_CloseButton(Tqo_GrBasic* form) : Tqo_Button(form) {
  Width = kSize;
  Height = kSize;
  CursorKind = kCloseCursorKind;
}

int32_t Tqo_CloseButton::CurrentFrame() const { return Pressed ? kPressedFrame : kNormalFrame; }

void Tqo_CloseButton::PressEnded() {
  if (HidesOwner) HideWindowOf(this);
}

// --- Tab button -------------------------------------------------------------------------

void Tqo_TabButton::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  if (button != platform::mbLeft || !Enabled || Pressed) return;
  if (Parent) Parent->Tag = Tag;
  Tqo_Button::MouseDown(button, shift, x, y);
}

int32_t Tqo_TabButton::CurrentFrame() const { return Selected ? kPressedFrame : Tqo_Button::CurrentFrame(); }

// --- Add button ---------------------------------------------------------------------------

void Tqo_AddButton::MouseDown(uint8_t button, uint8_t, int32_t, int32_t) {
  if (button != platform::mbLeft || !Enabled) return;
  FrameIndex = kPressedFrame;
  if (const TTagEvent onAdd = OnAdd) onAdd(Tag);
}

void Tqo_AddButton::Draw(const TPaintContext& ctx) {
  if (FrameIndex == kPressedFrame && ++DrawCount > 1) {
    FrameIndex = kNormalFrame;
    DrawCount = 0;
  }
  DrawFrame(ctx);
}

void Tqo_AddButton::Paint(const TPaintContext& ctx) {
  if (!Visible || ZeroBounds()) return;
  Draw(ctx);
  if (Contains(ctx.MouseX, ctx.MouseY) && CachePicDB) {
    const TPoint at = ScreenPos();
    const int64_t px = static_cast<int64_t>(ctx.MouseX) - at.X + static_cast<int64_t>(FrameIndex) * Width;
    if (CachePicDB->IsOpaqueAt(PictureId, static_cast<int>(px), ctx.MouseY - at.Y)) ctx.Claim(this);
  }
  PaintChildren(ctx);
}

void SetAddButtonEnabled(Tqo_AddButton* button, bool enabled) {
  if (!button) return;
  button->SetEnabled(enabled);
  button->FrameIndex = enabled ? Tqo_Button::kNormalFrame : Tqo_Button::kDisabledFrame;
}
