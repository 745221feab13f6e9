#pragma once
// The window manager: the top-level windows in z-order, focus, the modal
// window, the one pop-up, the deferred hide/show/free lists, painting with
// hit testing, hints, hover changes, the drag source, and the routing of
// keys, characters and mouse events (TInputFilter.h) to a filter of a later
// subsystem, a widget or the map. It also parks a few values that other
// subsystems fill and read (the game master's last command, map flags,
// time stamps).
//
// No stale reference: hiding, removing or destroying a window clears every
// reference the manager keeps into it (focus, hover, previous hover, modal,
// pop-up, drag); destroying any widget or hovered object makes the manager
// forget it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Surface16.h"
#include "ui/THookList.h"
#include "ui/TPoint.h"
#include "ui/Tqo_ZOrderList.h"

class Tqo_GrBasic;
class Tqo_HoverObject;
class TInputFilter;
class TMapInput;
struct TPaintContext;

// The last game-master command [73], kept for Alt+Z to send again.
struct TGmCommandRecord {
  uint32_t PlayerId = 0;
  uint8_t Command = 0;
  int32_t Number = 0;
  uint8_t Count = 0;
  std::string Text;
};

// The headquarters scene of the game master's "#" prompt, which is also the
// siege target and the war-test map: a map number (9601..9613) and a value
// (seconds). One record under the names its users give it.
struct THqSceneRecord {
  int32_t Map = 9602;
  int32_t Value = 300;
};

// Called when a window is made modal, with the window that was modal before
// (nullptr when none) and the new one (nullptr for "no window takes input").
// The standard dialogs register one that cancels a question that a new
// modal window replaces.
using TModalHook = std::function<void(Tqo_GrBasic* previous, Tqo_GrBasic* next)>;
// A right press that no widget took: true when the handler cancelled
// something (then the press ends there).
using TCancelHandler = std::function<bool(uint8_t button, int32_t x, int32_t y, uint8_t shift)>;
// A widget is being destroyed (its own parts already gone). The standard
// dialogs register one that drops a question the widget asked.
using TForgetHook = std::function<void(Tqo_GrBasic* widget)>;

class Tqo_MenuHandler {
 public:
  static constexpr uint8_t kHoverFrozen = 1;            // bit of HoverFlags
  static constexpr uint32_t kHintDelayMs = 400;         // rest before a hint
  static constexpr uint32_t kSceneEntryClickMs = 250;   // map presses refused after a scene change
  static constexpr int32_t kDragIconOffset = 18;        // the dragged icon's corner above-left of the mouse

  // Installs the picture hit-test handler of the media layer (a map object
  // hit while drawing becomes the hovered object).
  Tqo_MenuHandler();
  // Frees the windows still queued for FreeLater.
  ~Tqo_MenuHandler();
  Tqo_MenuHandler(const Tqo_MenuHandler&) = delete;
  Tqo_MenuHandler& operator=(const Tqo_MenuHandler&) = delete;

  // --- Windows ------------------------------------------------------------
  // Appends a top-level window (any widget may be one) as the front-most,
  // without showing it. A window already in the list stays where it is.
  void AddWindow(Tqo_GrBasic* window);
  // Removes a window and clears every reference into it; an unknown window
  // changes nothing.
  void RemoveWindow(Tqo_GrBasic* window);
  bool HasWindow(const Tqo_GrBasic* window) const;
  // Shows or hides a window with all its children; hiding clears every
  // reference into it.
  void SetWindowVisible(Tqo_GrBasic* window, bool visible);
  // Shows the widget's window (with all its children), moves it to the front
  // and focuses the widget; returns the widget focused before. Nothing
  // changes when the widget already has the focus; nullptr focuses nothing.
  Tqo_GrBasic* SetFocus(Tqo_GrBasic* widget);
  // Forgets the hovered and previously hovered objects, the focus and the
  // modal state.
  void ResetFocus();
  // on: `window` becomes the modal window (input then reaches only it and
  // its descendants); with no window nothing takes input. The modal hooks
  // run first. off: no modal state.
  void SetModal(bool on, Tqo_GrBasic* window);
  int32_t AddModalHook(TModalHook hook) { return modalHooks_.Add(std::move(hook)); }
  void RemoveModalHook(int32_t id) { modalHooks_.Remove(id); }

  // --- Pop-up -------------------------------------------------------------
  // Hides the open pop-up at once (taking it out of the window list) and
  // opens `popup` at the end of the frame: put in front, shown, not
  // focused. nullptr only closes.
  void SetPopup(Tqo_GrBasic* popup);
  void SetPopForm(Tqo_GrBasic* popup) { SetPopup(popup); }
  bool PopupShown() const { return Popup != nullptr; }

  // --- Deferred work (once per tick, ProcessDeferred) -----------------------
  // Each queues a widget at most once; nullptr is ignored.
  void ShowLater(Tqo_GrBasic* widget);  // shown and focused
  void HideLater(Tqo_GrBasic* window);
  void CancelHideLater(Tqo_GrBasic* window);
  // Whether the window waits to be hidden at the end of the frame.
  bool HidesLater(const Tqo_GrBasic* window) const;
  void FreeLater(Tqo_GrBasic* window);  // removed and destroyed
  // Runs the queued hides, then the shows and the new pop-up, then the
  // frees, then the lifetimes' deferred frees (FreeGlobalLater). A widget
  // destroyed meanwhile has already left the queues.
  void ProcessDeferred();

  // --- Painting and hover -------------------------------------------------
  // Paints onto the back buffer: every visible window back to front (each
  // claims the hover where the mouse is over it), then the notes, the hint
  // of the hovered widget after the mouse rested more than 400 ms, the
  // dragged icon, then the notes' tick. Nothing is painted while
  // HideInterface is set.
  void PaintWindows();
  void PaintWindowsOn(const platform::Surface16& target);
  // The frame's hover steps, before the paint: when the hovered object
  // changed since the last pass and hover is not frozen, the previous one
  // gets MouseLeave and the new one MouseEnter (widgets only), once per
  // change. Then BeginHoverPass: previously hovered := hovered, hovered :=
  // none, for the paint to find the new one.
  void DispatchHoverChange();
  void BeginHoverPass();
  Tqo_GrBasic* HoveredWidget() const;
  bool HoverFrozen() const { return (HoverFlags & kHoverFrozen) != 0; }
  // Painted after the windows, and run after the dragged icon; the chat log
  // sets them.
  std::function<void(const TPaintContext&)> PaintNotes;
  std::function<void()> NotesTick;

  // --- Input entries (the stage controller's method pointers) -----------------
  void KeyDown(uint16_t& key, uint8_t shift);
  void KeyUp(uint16_t& key, uint8_t shift);
  void KeyPress(const std::string& character);
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y);
  void MouseUp(uint8_t button, uint8_t shift, int32_t x, int32_t y);
  void MouseMove(uint8_t shift, int32_t x, int32_t y);
  void DblClick();

  // Stores the mouse point (every mouse event does).
  void SetMousePos(int32_t x, int32_t y);
  // A press for the windows: the modal gate, the pop-up, the hovered widget.
  // True when the windows took it (or the modal gate swallowed it).
  bool ClickFocused(uint8_t button, uint8_t shift, int32_t x, int32_t y);
  // The pop-up step of a press: true when the press went to the pop-up or
  // one of its parts. A press anywhere but on its parts closes it.
  bool PopupMouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y);
  // A right press that no widget took: the cancel handlers in order, else
  // an armed cursor action is reset. True when something was cancelled.
  bool CancelCurrentAction(uint8_t button, int32_t x, int32_t y, uint8_t shift);
  int32_t AddCancelHandler(TCancelHandler handler) { return cancelHandlers_.Add(std::move(handler)); }
  void RemoveCancelHandler(int32_t id) { cancelHandlers_.Remove(id); }

  // Filters run in ascending `order` (TInputFilterOrder); while a modal state
  // is set only those registered with `runsWhileModal` run. Adding a filter
  // again moves it.
  void AddInputFilter(TInputFilter* filter, int32_t order, bool runsWhileModal = false);
  void RemoveInputFilter(TInputFilter* filter);
  void SetMapInput(TMapInput* map) { mapInput_ = map; }
  TMapInput* MapInput() const { return mapInput_; }
  // The map point of a screen point: the point plus the view origin, x + 1
  // when x + y is then odd.
  TPoint MapPointOf(int32_t x, int32_t y) const;

  // --- Drag -----------------------------------------------------------------
  // The widget being dragged: it gets MouseDrag on every move and the
  // release wherever it happens (DropTarget then holds the widget under the
  // mouse, nullptr over the map).
  void SetDragSource(Tqo_GrBasic* widget) { DragSource = widget; }
  void CancelDrag();

  // --- References -----------------------------------------------------------
  // A widget is being destroyed: every reference to it goes, then the
  // forget hooks hear of it.
  void ForgetWidget(Tqo_GrBasic* widget);
  int32_t AddForgetHook(TForgetHook hook) { return forgetHooks_.Add(std::move(hook)); }
  void RemoveForgetHook(int32_t id) { forgetHooks_.Remove(id); }
  // A hovered object is being destroyed.
  void ForgetObject(Tqo_HoverObject* object);
  // Clears the focus when the focused widget lies inside `widget`.
  void ClearFocusInside(Tqo_GrBasic* widget);
  // Clears focus, hover, previous hover, modal, pop-up and drag where they
  // lie inside `widget`.
  void ClearReferencesInside(Tqo_GrBasic* widget);

  // --- State ----------------------------------------------------------------
  Tqo_ZOrderList Windows;  // back to front
  Tqo_GrBasic* FocusWidget = nullptr;
  Tqo_GrBasic* ModalWindow = nullptr;
  bool ModalOn = false;
  Tqo_GrBasic* Popup = nullptr;
  // What the last paint found under the mouse (a widget or a map object),
  // what the paint before found, and the freeze bit (kHoverFrozen).
  Tqo_HoverObject* HoverObject = nullptr;
  Tqo_HoverObject* PrevHoverObject = nullptr;
  // Least version: no key or message freezes the hover (HoverFlags) or hides the interface (HideInterface) yet; tests set them
  uint8_t HoverFlags = 0;
  int32_t MouseX = 0;
  int32_t MouseY = 0;
  uint32_t LastMoveTime = 0;  // game clock of the last mouse movement
  Tqo_GrBasic* DragSource = nullptr;
  Tqo_GrBasic* DropTarget = nullptr;
  // The drag source while its release is delivered (DropTarget is then
  // meaningful); nullptr otherwise.
  Tqo_GrBasic* ReleasingSource = nullptr;
  uint16_t DragItemNumber = 0;  // item icon drawn at the mouse this frame; 0 none
  uint8_t InputLock = 0;
  uint8_t HideInterface = 0;  // nothing is painted while set

  // Parked values, plain storage filled and read by their owners.
  TGmCommandRecord LastGmCommand;
  THqSceneRecord HqScene;
  int32_t& HqSceneNumber = HqScene.Map;
  int32_t& HqSceneSeconds = HqScene.Value;
  int32_t& SiegeTargetMap = HqScene.Map;
  int32_t& WarTestMap = HqScene.Map;
  int32_t& WarTestValue = HqScene.Value;
  uint8_t WorldMapOpen = 0;
  uint8_t MazeMapOpen = 0;            // the maze (map item) window is shown
  int32_t CompositorValues[2] = {};   // copied to the compositor before each character
  uint8_t BattleWidgetOn = 0;         // the battle widget kit takes the presses
  uint8_t ShipPanelVisible = 0;       // visibility slots kept across a battle
  uint8_t ControlBarVisible = 0;
  uint32_t SceneChangeTime = 0;       // game clock of the last scene change or battle end
  int32_t MapNumber = 0;

 private:
  struct FilterEntry {
    TInputFilter* filter;
    int32_t order;
    bool runsWhileModal;
  };
  // Offers the event to the filters (offer(filter) true: taken).
  template <typename Offer>
  bool RunFilters(const Offer& offer);
  bool HasFilter(const TInputFilter* filter) const;
  bool PassesModalGate(Tqo_GrBasic* target) const;
  void DeliverPress(Tqo_GrBasic* target, uint8_t button, uint8_t shift, int32_t x, int32_t y);
  void PressWidget(Tqo_GrBasic* target, uint8_t button, uint8_t shift, int32_t x, int32_t y);
  void DeliverRelease(Tqo_GrBasic* target, uint8_t button, uint8_t shift, int32_t x, int32_t y);
  void MapPress(uint8_t button, uint8_t shift, int32_t x, int32_t y);
  void ClosePopup();
  void OpenPendingPopup();
  void SetFocusWidget(Tqo_GrBasic* widget);
  void PaintHint(const TPaintContext& ctx);
  void PaintDraggedIcon(const TPaintContext& ctx);

  // In order. A change replaces the list and never alters it in place, so a
  // routing pass keeps walking the list it began with, without a copy.
  std::shared_ptr<const std::vector<FilterEntry>> filters_;
  TMapInput* mapInput_ = nullptr;
  THookList<TModalHook> modalHooks_;
  THookList<TCancelHandler> cancelHandlers_;
  THookList<TForgetHook> forgetHooks_;
  std::vector<Tqo_GrBasic*> hideLater_;
  std::vector<Tqo_GrBasic*> showLater_;
  std::vector<Tqo_GrBasic*> freeLater_;
  Tqo_GrBasic* pendingPopup_ = nullptr;
};

extern Tqo_MenuHandler* MenuHandler;
