#include "ui/Tqo_MenuHandler.h"

#include <algorithm>

#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "media/Tqo_DXSurItemDB.h"
#include "media/Tqo_PlainPic.h"
#include "platform/Host.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_Form.h"
#include "ui/Tqo_GrBasic.h"

Tqo_MenuHandler* MenuHandler = nullptr;

namespace {

// The media layer's picture hit tests hand over the object they found.
void HoverFromPicture(void* object) {
  if (MenuHandler) MenuHandler->HoverObject = static_cast<Tqo_HoverObject*>(object);
}

void EraseAll(std::vector<Tqo_GrBasic*>& list, const Tqo_GrBasic* widget) {
  list.erase(std::remove(list.begin(), list.end(), widget), list.end());
}

void QueueOnce(std::vector<Tqo_GrBasic*>& list, Tqo_GrBasic* widget) {
  if (widget && std::find(list.begin(), list.end(), widget) == list.end()) list.push_back(widget);
}

// Runs the entries queued before the call, front first. Each is taken off
// the list before it runs, and a widget destroyed meanwhile has left the
// list, so nothing runs on a freed widget or twice.
template <typename Fn>
void RunQueue(std::vector<Tqo_GrBasic*>& list, Fn&& run) {
  for (size_t n = list.size(); n > 0 && !list.empty(); --n) {
    Tqo_GrBasic* widget = list.front();
    list.erase(list.begin());
    run(widget);
  }
}

bool Inside(Tqo_HoverObject* object, Tqo_GrBasic* widget) {
  Tqo_GrBasic* w = object ? object->AsWidget() : nullptr;
  return w && w->IsInside(widget);
}

bool Inside(Tqo_GrBasic* w, Tqo_GrBasic* widget) { return w && w->IsInside(widget); }

}  // namespace

Tqo_MenuHandler::Tqo_MenuHandler() { SetPictureHoverHandler(HoverFromPicture); }

Tqo_MenuHandler::~Tqo_MenuHandler() {
  while (!freeLater_.empty()) {
    Tqo_GrBasic* window = freeLater_.front();
    freeLater_.erase(freeLater_.begin());
    RemoveWindow(window);
    delete window;
  }
  if (MenuHandler == this) SetPictureHoverHandler(nullptr);
}

// --- Windows ------------------------------------------------------------------

void Tqo_MenuHandler::AddWindow(Tqo_GrBasic* window) {
  if (window && !Windows.Contains(window)) Windows.Add(window);
}

void Tqo_MenuHandler::RemoveWindow(Tqo_GrBasic* window) {
  if (!window || Windows.Remove(window) < 0) return;
  ClearReferencesInside(window);
}

bool Tqo_MenuHandler::HasWindow(const Tqo_GrBasic* window) const { return Windows.Contains(window); }

void Tqo_MenuHandler::SetWindowVisible(Tqo_GrBasic* window, bool visible) {
  if (!window) return;
  window->SetVisible(visible);
  if (!visible) ClearReferencesInside(window);
}

Tqo_GrBasic* Tqo_MenuHandler::SetFocus(Tqo_GrBasic* widget) {
  Tqo_GrBasic* previous = FocusWidget;
  if (widget == previous) return previous;
  if (!widget) {
    SetFocusWidget(nullptr);
    return previous;
  }
  Tqo_GrBasic* window = widget->TopWindow();
  window->SetVisible(true);
  const int32_t index = Windows.IndexOf(window);
  if (index >= 0) {
    Windows.BringToFront(index);
    if (auto* form = dynamic_cast<Tqo_Form*>(window)) form->Activated();
  }
  SetFocusWidget(widget);
  return previous;
}

void Tqo_MenuHandler::SetFocusWidget(Tqo_GrBasic* widget) {
  if (FocusWidget) FocusWidget->Focused = false;
  FocusWidget = widget;
  if (widget) widget->Focused = true;
  // Typed characters are wanted only while an editor has the focus.
  if (platform::HostReady()) platform::host().SetTextInput(widget && widget->TakesText());
}

void Tqo_MenuHandler::ResetFocus() {
  HoverObject = nullptr;
  PrevHoverObject = nullptr;
  SetFocusWidget(nullptr);
  ModalOn = false;
  ModalWindow = nullptr;
}

void Tqo_MenuHandler::SetModal(bool on, Tqo_GrBasic* window) {
  if (!on) {
    ModalOn = false;
    ModalWindow = nullptr;
    return;
  }
  // A hook may cancel the dialog it replaces, which turns the modal state
  // off; the new window takes it over afterwards.
  modalHooks_.Call(false, ModalOn ? ModalWindow : nullptr, window);
  ModalOn = true;
  ModalWindow = window;
}

// --- Pop-up -------------------------------------------------------------------

void Tqo_MenuHandler::SetPopup(Tqo_GrBasic* popup) {
  if (popup && popup == Popup) {
    pendingPopup_ = nullptr;
    return;
  }
  ClosePopup();
  pendingPopup_ = popup;
}

void Tqo_MenuHandler::ClosePopup() {
  Tqo_GrBasic* popup = Popup;
  Popup = nullptr;
  if (!popup) return;
  SetWindowVisible(popup, false);
  RemoveWindow(popup);
}

void Tqo_MenuHandler::OpenPendingPopup() {
  Tqo_GrBasic* popup = pendingPopup_;
  pendingPopup_ = nullptr;
  if (!popup) return;
  const int32_t index = Windows.IndexOf(popup);
  if (index >= 0) Windows.BringToFront(index);
  else Windows.Add(popup);
  popup->SetVisible(true);
  Popup = popup;
}

// --- Deferred work ------------------------------------------------------------

void Tqo_MenuHandler::ShowLater(Tqo_GrBasic* widget) { QueueOnce(showLater_, widget); }
void Tqo_MenuHandler::HideLater(Tqo_GrBasic* window) { QueueOnce(hideLater_, window); }
void Tqo_MenuHandler::CancelHideLater(Tqo_GrBasic* window) { EraseAll(hideLater_, window); }
bool Tqo_MenuHandler::HidesLater(const Tqo_GrBasic* window) const {
  return std::find(hideLater_.begin(), hideLater_.end(), window) != hideLater_.end();
}
void Tqo_MenuHandler::FreeLater(Tqo_GrBasic* window) { QueueOnce(freeLater_, window); }

void Tqo_MenuHandler::ProcessDeferred() {
  RunQueue(hideLater_, [this](Tqo_GrBasic* w) { SetWindowVisible(w, false); });
  RunQueue(showLater_, [this](Tqo_GrBasic* w) {
    w->TopWindow()->SetVisible(true);
    SetFocus(w);
  });
  OpenPendingPopup();
  RunQueue(freeLater_, [this](Tqo_GrBasic* w) {
    RemoveWindow(w);
    delete w;
  });
  RunDeferredFrees();
}

// --- Painting and hover ---------------------------------------------------------

void Tqo_MenuHandler::PaintWindows() {
  if (platform::HostReady()) PaintWindowsOn(platform::host().BackBuffer());
}

void Tqo_MenuHandler::PaintWindowsOn(const platform::Surface16& target) {
  if (!HideInterface) {
    const TPaintContext ctx{target, MouseX, MouseY, &HoverObject};
    // By index: a window that leaves the list while painting never leaves a
    // stale pointer behind (the next one may wait a frame).
    for (int32_t i = 0; i < Windows.Count(); ++i) {
      Tqo_GrBasic* window = Windows.Get(i);
      if (window->Visible) window->Paint(ctx);
    }
    if (PaintNotes) PaintNotes(ctx);
    PaintHint(ctx);
    PaintDraggedIcon(ctx);
  }
  if (NotesTick) NotesTick();
}

void Tqo_MenuHandler::PaintHint(const TPaintContext& ctx) {
  Tqo_GrBasic* widget = HoveredWidget();
  if (!widget || !widget->HasHint || widget->Hint.empty()) return;
  const uint32_t rest = static_cast<uint32_t>(GameTickMs()) - LastMoveTime;
  if (rest > kHintDelayMs) widget->ShowHint(ctx);
}

void Tqo_MenuHandler::PaintDraggedIcon(const TPaintContext& ctx) {
  if (DragItemNumber != 0) {
    // A bag slot dragging its item names it anew every frame.
    if (ItemPictureDB)
      ItemPictureDB->DrawIcon(MouseX - kDragIconOffset, MouseY - kDragIconOffset, 1, 0, DragItemNumber);
    DragItemNumber = 0;
  } else if (Cursor) {
    Cursor->DrawDraggedOn(ctx.Target);
  }
}

void Tqo_MenuHandler::DispatchHoverChange() {
  Tqo_HoverObject* previous = PrevHoverObject;
  Tqo_HoverObject* current = HoverObject;
  if (current == previous || HoverFrozen()) return;
  PrevHoverObject = current;  // a second call in the same frame sends nothing
  if (Tqo_GrBasic* w = previous ? previous->AsWidget() : nullptr) w->MouseLeave();
  // MouseLeave may have destroyed the new object; it is then forgotten.
  if (HoverObject == current)
    if (Tqo_GrBasic* w = current ? current->AsWidget() : nullptr) w->MouseEnter();
}

void Tqo_MenuHandler::BeginHoverPass() {
  PrevHoverObject = HoverObject;
  HoverObject = nullptr;
}

Tqo_GrBasic* Tqo_MenuHandler::HoveredWidget() const { return HoverObject ? HoverObject->AsWidget() : nullptr; }

// --- Drag and references ----------------------------------------------------------

void Tqo_MenuHandler::CancelDrag() {
  DragSource = nullptr;
  DropTarget = nullptr;
  DragItemNumber = 0;
}

void Tqo_MenuHandler::ClearFocusInside(Tqo_GrBasic* widget) {
  if (Inside(FocusWidget, widget)) SetFocusWidget(nullptr);
}

void Tqo_MenuHandler::ClearReferencesInside(Tqo_GrBasic* widget) {
  if (!widget) return;
  ClearFocusInside(widget);
  if (Inside(HoverObject, widget)) HoverObject = nullptr;
  if (Inside(PrevHoverObject, widget)) PrevHoverObject = nullptr;
  if (Inside(ModalWindow, widget)) {
    ModalWindow = nullptr;
    ModalOn = false;
  }
  if (Inside(Popup, widget)) Popup = nullptr;
  if (Inside(pendingPopup_, widget)) pendingPopup_ = nullptr;
  if (Inside(DragSource, widget)) DragSource = nullptr;
  if (Inside(DropTarget, widget)) DropTarget = nullptr;
  if (Inside(ReleasingSource, widget)) ReleasingSource = nullptr;
}

void Tqo_MenuHandler::ForgetWidget(Tqo_GrBasic* widget) {
  if (!widget) return;
  Windows.Remove(widget);
  EraseAll(hideLater_, widget);
  EraseAll(showLater_, widget);
  EraseAll(freeLater_, widget);
  // The children went first, so a reference inside is the widget itself.
  ClearReferencesInside(widget);
  ForgetObject(widget);
  if (!forgetHooks_.Empty()) forgetHooks_.Call(false, widget);
}

void Tqo_MenuHandler::ForgetObject(Tqo_HoverObject* object) {
  if (!object) return;
  if (HoverObject == object) HoverObject = nullptr;
  if (PrevHoverObject == object) PrevHoverObject = nullptr;
}
