#include "ui/Tqo_GrBasic.h"

#include <algorithm>

#include "media/Tqo_Chinese.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"

namespace {

constexpr uint16_t kGrBasicHintBoxColour = 0xFFE0;
constexpr uint16_t kGrBasicHintTextColour = 0x0841;
constexpr int32_t kHintBoxHeight = 19;
constexpr int32_t kHintCharWidth = 8;

int32_t NotNegative(int32_t v) { return v < 0 ? 0 : v; }

}  // namespace

Tqo_GrBasic::Tqo_GrBasic(Tqo_GrBasic* parent) {
  if (parent) parent->AddChild(this);
}

Tqo_GrBasic::~Tqo_GrBasic() {
  // Each child detaches itself from Children while it is destroyed.
  while (!Children.empty()) {
    Tqo_GrBasic* child = Children.back();
    delete child;
  }
  if (Parent) Parent->RemoveChild(this);
  if (MenuHandler) MenuHandler->ForgetWidget(this);
}

int32_t Tqo_GrBasic::GetCursorKind() { return CursorKind; }

void Tqo_GrBasic::SetVisible(bool visible) {
  Visible = visible;
  for (Tqo_GrBasic* child : Children) child->SetVisible(visible);
  if (!visible && MenuHandler) MenuHandler->ClearFocusInside(this);
}

void Tqo_GrBasic::SetCursorKind(int32_t kind) { CursorKind = kind; }

void Tqo_GrBasic::Draw(const TPaintContext&) {}

void Tqo_GrBasic::Paint(const TPaintContext& ctx) {
  if (!Visible || ZeroBounds()) return;
  Draw(ctx);
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
}

void Tqo_GrBasic::PaintChildren(const TPaintContext& ctx) {
  // By index, so a child that removes itself while painting never leaves a
  // stale pointer behind.
  for (size_t i = Children.size(); i-- > 0;) {
    if (i >= Children.size()) continue;
    Tqo_GrBasic* child = Children[i];
    if (child->Visible) child->Paint(ctx);
  }
}

void Tqo_GrBasic::ShowHint(const TPaintContext& ctx) {
  if (Hint.empty()) return;
  const TPoint at = ScreenPos();
  const int32_t width = static_cast<int32_t>(Hint.size()) * kHintCharWidth + 4;
  FillSurfaceRect(ctx.Target, at.X, at.Y, width, kHintBoxHeight, kGrBasicHintBoxColour);
  if (ChineseText)
    ChineseText->DrawText(at.X + 2, at.Y + 2, 1, ctx.Target, Hint, kHintBoxHeight, width, 0, kGrBasicHintTextColour, 0);
}

void Tqo_GrBasic::MouseEnter() {
  if (OnMouseEnter) OnMouseEnter(this);
}

void Tqo_GrBasic::MouseLeave() {
  if (OnMouseLeave) OnMouseLeave(this);
}

void Tqo_GrBasic::DblClick() {}
void Tqo_GrBasic::MouseDown(uint8_t, uint8_t, int32_t, int32_t) {}
void Tqo_GrBasic::MouseUp(uint8_t, uint8_t, int32_t, int32_t) {}
void Tqo_GrBasic::RightMouseDown(uint8_t, uint8_t, int32_t, int32_t) {}
void Tqo_GrBasic::RightMouseUp(uint8_t, uint8_t, int32_t, int32_t) {}
void Tqo_GrBasic::MouseDrag(uint8_t, int32_t, int32_t) {}
void Tqo_GrBasic::Idle() {}
void Tqo_GrBasic::KeyDown(uint16_t&, uint8_t) {}
void Tqo_GrBasic::KeyUp(uint16_t&, uint8_t) {}
void Tqo_GrBasic::KeyPress(const std::string&) {}
void Tqo_GrBasic::LoadFromStream(TNetCommon_Read&) {}
void Tqo_GrBasic::SaveToStream(TNetCommon_Write&) {}

void Tqo_GrBasic::AddChild(Tqo_GrBasic* child) {
  if (!child || child == this || child->Parent == this) return;
  if (child->Parent) child->Parent->RemoveChild(child);
  child->Parent = this;
  Children.push_back(child);
}

void Tqo_GrBasic::RemoveChild(Tqo_GrBasic* child) {
  // From the back: a widget being destroyed lets its children go last
  // first, so the child is found at once.
  auto it = std::find(Children.rbegin(), Children.rend(), child);
  if (it == Children.rend()) return;
  Children.erase(std::next(it).base());
  child->Parent = nullptr;
}

void Tqo_GrBasic::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  Left = NotNegative(left);
  Top = NotNegative(top);
  Width = NotNegative(width);
  Height = NotNegative(height);
  Changed();
}

void Tqo_GrBasic::SetLeft(int32_t left) { SetBounds(left, Top, Width, Height); }
void Tqo_GrBasic::SetTop(int32_t top) { SetBounds(Left, top, Width, Height); }
void Tqo_GrBasic::SetWidth(int32_t width) { SetBounds(Left, Top, width, Height); }
void Tqo_GrBasic::SetHeight(int32_t height) { SetBounds(Left, Top, Width, height); }

void Tqo_GrBasic::SetCaption(const std::string& text) {
  Caption = text;
  Changed();
}

void Tqo_GrBasic::Changed() {}

bool Tqo_GrBasic::Contains(int32_t x, int32_t y) {
  if (Width <= 0 || Height <= 0) return false;
  const TPoint at = ScreenPos();
  return x >= at.X && y >= at.Y && static_cast<int64_t>(x) < static_cast<int64_t>(at.X) + Width &&
         static_cast<int64_t>(y) < static_cast<int64_t>(at.Y) + Height;
}

TPoint Tqo_GrBasic::GetClientOrigin() const {
  const TPoint at = ScreenPos();
  return {at.X, at.Y + TitleHeight};
}

Tqo_GrBasic* Tqo_GrBasic::TopWindow() {
  Tqo_GrBasic* w = this;
  while (w->Parent) w = w->Parent;
  return w;
}

bool Tqo_GrBasic::IsInside(const Tqo_GrBasic* ancestor) const {
  if (!ancestor) return false;
  for (const Tqo_GrBasic* w = this; w; w = w->Parent)
    if (w == ancestor) return true;
  return false;
}

TPoint Tqo_GrBasic::ScreenPos() const {
  if (!Parent) return {Left, Top};
  const TPoint origin = Parent->GetClientOrigin();
  return {origin.X + Left, origin.Y + Top};
}
