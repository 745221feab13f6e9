#include "ui/TWindowLayout.h"

#include <vector>

#include "core/FileLog.h"
#include "media/CharacterSet.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_DragButton.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_Image.h"
#include "ui/Tqo_Label.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "ui/WidgetRoutines.h"

namespace {

Tqo_GrBasic* CreateControl(const TChildDecl& row, Tqo_GrBasic* parent) {
  if (row.Create) return row.Create(parent);
  switch (row.Kind) {
    case TChildKind::Widget: return new Tqo_GrBasic(parent);
    case TChildKind::Button: return new Tqo_Button(parent);
    case TChildKind::ModalButton: return new Tqo_ModalButton(parent);
    case TChildKind::DoCloseButton: return new Tqo_DoCloseButton(parent);
    case TChildKind::CloseButton: return new Tqo_CloseButton(parent);
    case TChildKind::TabButton: return new Tqo_TabButton(parent);
    case TChildKind::AddButton: return new Tqo_AddButton(parent);
    case TChildKind::DragButton: return new Tqo_DragButton(parent);
    case TChildKind::Editor: return new Tqo_Editor(parent);
    case TChildKind::PasswdEditor: return new Tqo_PasswdEditor(parent);
    case TChildKind::Label: return new Tqo_Label(parent);
    case TChildKind::FixedLabel: return new Tqo_FixedLabel(parent);
    case TChildKind::Image: return new Tqo_Image(parent);
    case TChildKind::ScrollThumb: return new Tqo_ScrollButton(parent);
  }
  return new Tqo_GrBasic(parent);
}

void Place(Tqo_GrBasic* child, const TBounds& b) {
  if (b.Width == 0 && b.Height == 0) {
    if (b.Left != 0 || b.Top != 0) child->SetBounds(b.Left, b.Top, child->Width, child->Height);
    return;
  }
  child->SetBounds(b.Left, b.Top, b.Width, b.Height);
}

void ApplyStyle(Tqo_GrBasic* child, const TTextStyle& style) {
  if (auto* editor = dynamic_cast<Tqo_Editor*>(child)) {
    if (style.Caret) editor->SetCaretPicture(style.Caret);
    editor->SetMaxLength(style.MaxBytes);
    editor->SetFontSize(style.FontSize);
    editor->SetTextColor(style.TextColour);
    editor->SetBackColor(style.BackColour);
    editor->SetAlignment(style.Alignment);
    if (style.DigitsOnly) {
      editor->SetInputFilter(Tqo_Editor::kDigitsOnly);
      editor->MinValue = style.MinValue;
      editor->MaxValue = style.MaxValue;
    }
  } else if (auto* label = dynamic_cast<Tqo_Label*>(child)) {
    label->SetFontSize(style.FontSize);
    label->SetTextColor(style.TextColour);
    label->SetBackColor(style.BackColour);
    label->SetAlignment(style.Alignment);
    if (auto* fixed = dynamic_cast<Tqo_FixedLabel*>(label)) fixed->SetBlink(style.Blink);
  }
}

void Focus(Tqo_GrBasic* widget) {
  if (MenuHandler) MenuHandler->SetFocus(widget);
}

// The control's events call the window's handlers; the window is the
// children's owner, so it outlives every call.
void BindEvents(Tqo_GrBasic* window, const TChildDecl& row, Tqo_GrBasic* child, Tqo_GrBasic* next) {
  const TChildHandler event = row.Event, release = row.Release;
  if (auto* editor = dynamic_cast<Tqo_Editor*>(child)) {
    if (next) editor->OnTab = [next](Tqo_GrBasic*) { Focus(next); };
    if (event) editor->OnEnter = [window, event](Tqo_GrBasic* sender) { event(window, sender->Tag); };
    else if (next) editor->OnEnter = editor->OnTab;
    return;
  }
  if (auto* thumb = dynamic_cast<Tqo_ScrollButton*>(child)) {
    if (event) thumb->OnMove = [window, event](Tqo_GrBasic* sender) { event(window, sender->Tag); };
    if (release) thumb->OnRelease = [window, release](Tqo_GrBasic* sender) { release(window, sender->Tag); };
    return;
  }
  if (auto* image = dynamic_cast<Tqo_Image*>(child)) {
    if (event) image->OnDblClick = [window, event](int32_t tag) { event(window, tag); };
    return;
  }
  if (auto* add = dynamic_cast<Tqo_AddButton*>(child)) {
    if (event) add->OnAdd = [window, event](int32_t tag) { event(window, tag); };
    return;
  }
  if (auto* drag = dynamic_cast<Tqo_DragButton*>(child)) {
    if (release) drag->OnDragEnd = [window, release](Tqo_GrBasic* sender) { release(window, sender->Tag); };
  }
  if (auto* button = dynamic_cast<Tqo_Button*>(child)) {
    if (event) button->OnClick = [window, event](Tqo_GrBasic* sender) { event(window, sender->Tag); };
  }
}

}  // namespace

int32_t LayoutPicture(const TPictureNames& names) {
  const char* name = names.Other && !IsSimplifiedChinese(false) ? names.Other : names.Simplified;
  return name ? UiPicture(name) : -1;
}

void BuildChildren(Tqo_GrBasic* window, const TChildDecl* table, size_t count) {
  std::vector<Tqo_GrBasic*> made(count, nullptr);
  for (size_t i = 0; i < count; ++i) {
    const TChildDecl& row = table[i];
    Tqo_GrBasic* child = CreateControl(row, window);
    made[i] = child;
    Place(child, row.Bounds);
    if (row.Picture.Simplified) child->PictureId = LayoutPicture(row.Picture);
    if (row.Style) ApplyStyle(child, *row.Style);
    if (auto* thumb = dynamic_cast<Tqo_ScrollButton*>(child)) {
      thumb->SetAxis(row.Vertical ? Tqo_ScrollButton::kVertical : Tqo_ScrollButton::kHorizontal);
      thumb->SetMin(row.ThumbMin);
      thumb->SetMax(row.ThumbMax);
    }
    child->Tag = row.Tag;
    if (row.Caption) child->SetCaption(row.Caption);
    if (!row.Enabled) child->SetEnabled(false);
    if (row.Slot && !row.Slot(window, child))
      WriteErrorLog("Window layout: child " + std::to_string(i) + " is not of its slot's class");
  }
  for (size_t i = 0; i < count; ++i) {
    const int32_t next = table[i].Next;
    Tqo_GrBasic* target = next >= 0 && static_cast<size_t>(next) < count ? made[next] : nullptr;
    BindEvents(window, table[i], made[i], target);
  }
}
