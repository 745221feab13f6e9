#include "windows/controlbar/Tqo_TagButton.h"

#include "platform/Input.h"
#include "ui/TPaintContext.h"
#include "ui/WidgetRoutines.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "world/CommandTables.h"

namespace {

constexpr int32_t kSystemGroup = 8;
constexpr int32_t kSystemTab = 6;
constexpr int32_t kDragOffset = 18;

// The panel's tab of a code's group, and the index inside it; false for a
// code that has neither (negative, or its tab or index out of the tables).
bool TabAndIndex(int32_t code, int32_t& tab, int32_t& index) {
  if (code < 0) return false;
  int32_t group = code;
  while (group >= 10) group /= 10;  // the first decimal digit
  const int64_t position = static_cast<int64_t>(code) - static_cast<int64_t>(group) * 1000;
  tab = group == kSystemGroup ? kSystemTab : group;
  if (tab < 1 || tab > kSystemTab || position < 0 || position >= CommandPositions(tab)) return false;
  index = static_cast<int32_t>(position);
  return true;
}

}  // namespace

Tqo_TagButton::Tqo_TagButton(Tqo_GrBasic* parent) : Tqo_Button(parent) { HasHint = true; }

std::string_view Tqo_TagButton::CodeName(int32_t code) {
  if (code < 0) return {};
  const int32_t group = code / 1000;
  return CommandName(group == kSystemGroup ? kSystemTab : (group >= 1 && group <= 5 ? group : 0), code % 1000);
}

void Tqo_TagButton::SetCommand(int32_t code) {
  Code = code;
  Hint = std::string(CodeName(code));
  int32_t tab = 0, index = 0;
  const int32_t picture = code != kEmpty && TabAndIndex(code, tab, index) && CommandForm
                              ? CommandForm->CommandPicture(tab, index)
                              : -1;
  PictureId = picture;
  Empty = picture == -1 ? 1 : 0;
}

void Tqo_TagButton::Draw(const TPaintContext& ctx) {
  UpdatePress();
  if (PictureId >= 0) {
    const TPoint at = Dragging ? TPoint{ctx.MouseX - kDragOffset, ctx.MouseY - kDragOffset} : ScreenPos();
    DrawPictureFrame(PictureId, ctx.Target, at.X, at.Y, Pressed ? kPressedFrame : kNormalFrame, Width, Height, 1);
  }
  if (!Caption.empty()) {
    const TPoint at = ScreenPos();
    DrawWidgetText(ctx.Target, FontSize, at.X + CaptionX, at.Y + CaptionY, Caption, TextColor, BackColor,
                   Transparent, Width);
  }
}

void Tqo_TagButton::Paint(const TPaintContext& ctx) {
  if (!Visible || ZeroBounds()) return;
  Draw(ctx);
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
}

void Tqo_TagButton::ShowHint(const TPaintContext& ctx) {
  if (Empty || Dragging || Hint.empty()) return;
  Tqo_GrBasic::ShowHint(ctx);
}

void Tqo_TagButton::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  if (button != platform::mbLeft || Empty) return;
  Tqo_Button::MouseDown(button, shift, x, y);
  if (const TCommandEvent onCommand = OnCommand) onCommand(this, Code);
}

void Tqo_TagButton::RightMouseDown(uint8_t, uint8_t, int32_t, int32_t) {
  if (!Enabled || Empty) return;
  Dragging = 1;
  BeginIconDrag(this, PictureId);
  if (const std::function<void()> onStart = OnDragStart) onStart();
}

void Tqo_TagButton::RightMouseUp(uint8_t, uint8_t, int32_t, int32_t) {
  if (!Dragging) return;
  Dragging = 0;
  Tqo_GrBasic* target = EndIconDrag(this);
  if (const TDropEvent onDrop = OnDrop) onDrop(this, target);
}
