// The window manager's input routing: filters, the modal gate, the pop-up,
// the hovered or focused widget, then the map.
#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

#include "core/GameTickMs.h"
#include "platform/Host.h"
#include "platform/Input.h"
#include "ui/TInputFilter.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_GrBasic.h"
#include "ui/Tqo_MenuHandler.h"

namespace {

bool OnScreen(int32_t x, int32_t y) {
  return x >= 0 && y >= 0 && x < platform::kScreenWidth && y < platform::kScreenHeight;
}

}  // namespace

// --- Filters ------------------------------------------------------------------

void Tqo_MenuHandler::AddInputFilter(TInputFilter* filter, int32_t order, bool runsWhileModal) {
  if (!filter) return;
  auto list = std::make_shared<std::vector<FilterEntry>>();
  if (filters_)
    std::copy_if(filters_->begin(), filters_->end(), std::back_inserter(*list),
                 [filter](const FilterEntry& e) { return e.filter != filter; });
  auto at = std::upper_bound(list->begin(), list->end(), order,
                             [](int32_t o, const FilterEntry& e) { return o < e.order; });
  list->insert(at, FilterEntry{filter, order, runsWhileModal});
  filters_ = std::move(list);
}

void Tqo_MenuHandler::RemoveInputFilter(TInputFilter* filter) {
  if (!HasFilter(filter)) return;
  auto list = std::make_shared<std::vector<FilterEntry>>(*filters_);
  list->erase(std::remove_if(list->begin(), list->end(), [filter](const FilterEntry& e) { return e.filter == filter; }),
              list->end());
  filters_ = std::move(list);
}

bool Tqo_MenuHandler::HasFilter(const TInputFilter* filter) const {
  return filter && filters_ &&
         std::any_of(filters_->begin(), filters_->end(), [filter](const FilterEntry& e) { return e.filter == filter; });
}

template <typename Offer>
bool Tqo_MenuHandler::RunFilters(const Offer& offer) {
  // A filter may add or remove filters (itself included) while it runs: the
  // pass walks the list it began with and skips the entries that have gone
  // meanwhile.
  const std::shared_ptr<const std::vector<FilterEntry>> pass = filters_;
  if (!pass) return false;
  for (const FilterEntry& entry : *pass) {
    if (pass != filters_ && !HasFilter(entry.filter)) continue;
    if (ModalOn && !entry.runsWhileModal) continue;
    if (offer(*entry.filter)) return true;
  }
  return false;
}

bool Tqo_MenuHandler::PassesModalGate(Tqo_GrBasic* target) const {
  if (!ModalOn) return true;
  if (!ModalWindow || !target) return false;
  return target->IsInside(ModalWindow) || (Popup && target->IsInside(Popup));
}

// --- Keys ---------------------------------------------------------------------

void Tqo_MenuHandler::KeyDown(uint16_t& key, uint8_t shift) {
  if (RunFilters([&](TInputFilter& f) { return f.FilterKeyDown(key, shift) || key == 0; })) return;
  Tqo_GrBasic* widget = FocusWidget;
  if (widget && widget->Enabled && PassesModalGate(widget)) widget->KeyDown(key, shift);
}

void Tqo_MenuHandler::KeyUp(uint16_t& key, uint8_t shift) {
  if (RunFilters([&](TInputFilter& f) { return f.FilterKeyUp(key, shift) || key == 0; })) return;
  Tqo_GrBasic* widget = FocusWidget;
  if (widget && widget->Enabled && PassesModalGate(widget)) widget->KeyUp(key, shift);
}

void Tqo_MenuHandler::KeyPress(const std::string& character) {
  if (RunFilters([&](TInputFilter& f) { return f.FilterKeyPress(character); })) return;
  Tqo_GrBasic* widget = FocusWidget;
  if (widget && widget->Enabled && PassesModalGate(widget)) widget->KeyPress(character);
}

// --- Mouse ----------------------------------------------------------------------

void Tqo_MenuHandler::SetMousePos(int32_t x, int32_t y) {
  MouseX = x;
  MouseY = y;
}

void Tqo_MenuHandler::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  SetMousePos(x, y);
  if (RunFilters([&](TInputFilter& f) { return f.FilterMouseDown(button, shift, x, y); })) return;
  if (ClickFocused(button, shift, x, y)) return;
  if (ModalOn) return;  // nothing reaches the map under a modal state
  if (button == platform::mbRight && CancelCurrentAction(button, x, y, shift)) return;
  MapPress(button, shift, x, y);
}

bool Tqo_MenuHandler::ClickFocused(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_GrBasic* target = HoveredWidget();
  if (ModalOn && !PassesModalGate(target)) return true;
  if (PopupMouseDown(button, shift, x, y)) return true;
  if (!target) return false;
  DeliverPress(target, button, shift, x, y);
  return true;
}

bool Tqo_MenuHandler::PopupMouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_GrBasic* popup = Popup;
  if (!popup) return false;
  Tqo_GrBasic* target = HoveredWidget();
  if (target && target != popup && target->IsInside(popup)) {
    // Its buttons and thumb keep it open.
    DeliverPress(target, button, shift, x, y);
    return true;
  }
  ClosePopup();
  if (target != popup) return false;
  // Closed (so hidden) now, it still takes the press that closed it.
  if (popup->Enabled) PressWidget(popup, button, shift, x, y);
  return true;
}

void Tqo_MenuHandler::DeliverPress(Tqo_GrBasic* target, uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  // A disabled widget, or one hidden since the paint found it, swallows the
  // press.
  if (target->Enabled && target->Visible) PressWidget(target, button, shift, x, y);
}

void Tqo_MenuHandler::PressWidget(Tqo_GrBasic* target, uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  if (button == platform::mbRight) target->RightMouseDown(button, shift, x, y);
  else target->MouseDown(button, shift, x, y);
}

void Tqo_MenuHandler::DeliverRelease(Tqo_GrBasic* target, uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  if (button == platform::mbRight) target->RightMouseUp(button, shift, x, y);
  else target->MouseUp(button, shift, x, y);
}

bool Tqo_MenuHandler::CancelCurrentAction(uint8_t button, int32_t x, int32_t y, uint8_t shift) {
  if (cancelHandlers_.Call(true, button, x, y, shift)) return true;
  if (Cursor && (Cursor->ActionArmed() || Cursor->Kind != 0)) {
    Cursor->Reset();
    return true;
  }
  return false;
}

TPoint Tqo_MenuHandler::MapPointOf(int32_t x, int32_t y) const {
  const TPoint origin = mapInput_ ? mapInput_->ViewOrigin() : TPoint{};
  TPoint p{origin.X + x, origin.Y + y};
  // The map's cells pair up along x: an odd x + y belongs to the cell right
  // of it.
  if ((static_cast<int64_t>(p.X) + p.Y) & 1) ++p.X;
  return p;
}

void Tqo_MenuHandler::MapPress(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  if (!mapInput_ || !OnScreen(x, y)) return;
  const uint32_t sinceSceneChange = static_cast<uint32_t>(GameTickMs()) - SceneChangeTime;
  if (sinceSceneChange <= kSceneEntryClickMs) return;
  if (mapInput_->MapClickRefused()) return;
  const TPoint point = MapPointOf(x, y);
  if (button == platform::mbLeft && Cursor && Cursor->FireClick(point)) return;
  if (mapInput_) mapInput_->MapMouseDown(button, shift, point, x, y);
}

void Tqo_MenuHandler::MouseUp(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  SetMousePos(x, y);
  if (RunFilters([&](TInputFilter& f) { return f.FilterMouseUp(button, shift, x, y); })) return;
  if (Tqo_GrBasic* source = DragSource) {
    // The dragged widget gets the release wherever it happens.
    DragSource = nullptr;
    DropTarget = HoveredWidget();
    ReleasingSource = source;
    DeliverRelease(source, button, shift, x, y);
    ReleasingSource = nullptr;
    DropTarget = nullptr;
    return;
  }
  if (Tqo_GrBasic* target = HoveredWidget()) {
    if (target->Enabled && target->Visible && PassesModalGate(target)) DeliverRelease(target, button, shift, x, y);
    return;
  }
  if (ModalOn || !mapInput_ || !OnScreen(x, y)) return;
  mapInput_->MapMouseUp(button, shift, MapPointOf(x, y), x, y);
}

void Tqo_MenuHandler::MouseMove(uint8_t shift, int32_t x, int32_t y) {
  if (x != MouseX || y != MouseY) LastMoveTime = static_cast<uint32_t>(GameTickMs());
  SetMousePos(x, y);
  if (DragSource) DragSource->MouseDrag(shift, x, y);
  RunFilters([&](TInputFilter& f) { return f.FilterMouseMove(shift, x, y); });
}

void Tqo_MenuHandler::DblClick() {
  if (RunFilters([](TInputFilter& f) { return f.FilterDblClick(); })) return;
  if (Tqo_GrBasic* target = HoveredWidget()) {
    if (target->Enabled && target->Visible && PassesModalGate(target)) target->DblClick();
    return;
  }
  if (ModalOn || !mapInput_ || !OnScreen(MouseX, MouseY)) return;
  mapInput_->MapDblClick(MapPointOf(MouseX, MouseY), MouseX, MouseY);
}
