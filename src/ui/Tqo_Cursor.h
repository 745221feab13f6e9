#pragma once
// The mouse cursor: its kind and the screen cursor it shows, the dragged
// icon, the one-shot map-click handler, the cursor's timed action, and the
// state the game's actions keep on it (carried object, work step, pending
// item and shortcut, ...).
//
// Kinds and screen cursors. A kind is a number the game gives the cursor
// (0 normal; the callers name 1, 2, 4-6, 9-11, 15, 20-25, 45-50, 52, 53,
// 55-60, 63-65, 67, 70, 71, 88, 89, 101-103). The screen cursor table holds
// cursor files (".ani", ".cur" under the program folder) loaded under a
// number (LoadCursorFile). The picture a kind shows: the screen cursor
// loaded under the kind's own number when there is one, else the arrow; a
// negative kind names a built-in cursor (-1 hidden, any other the arrow).
//
// Game behaviour tied to a kind lives with the subsystem that owns it and is
// registered here (SetKindActions): the map click of the kind (cannon shot,
// snowball, snowman, wishes, ...), the end of its timed action, its
// progress step and its completion.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Cursor.h"
#include "platform/Surface16.h"
#include "ui/THookList.h"
#include "ui/TPoint.h"

class Tqo_GrBasic;
class Tqo_HoverObject;

// A handler armed for the next map click; it gets the clicked map point.
using TClickHandler = std::function<void(TPoint mapPoint)>;

// What one cursor kind does; each part may be empty.
struct TCursorKindActions {
  // A map click while the kind is current and no handler is armed; true
  // when it took the click.
  std::function<bool(TPoint mapPoint)> MapClick;
  // The kind's timed action ran its time (sends its result). Without one the
  // cursor resets.
  std::function<void()> Finish;
  // Every tick while the kind's timed action runs.
  std::function<void()> Progress;
  // An action interval of the kind ran out.
  std::function<void()> Complete;
};

// A cursor file to load under a screen cursor number.
struct TCursorFile {
  int32_t Number = 0;
  std::string File;
};

// What resuming an armed work found.
enum class TWorkResume : uint8_t { Resumed, NoTool, NoEnergy };

class Tqo_Cursor {
 public:
  static constexpr uint8_t kNoShortcut = 255;
  static constexpr int32_t kHiddenCursor = -1;
  static constexpr int32_t kArrowCursor = -2;
  static constexpr int32_t kDefaultCursor = 0;
  static constexpr int32_t kTrainingCursor = 15;     // screen cursor of the training pictures
  static constexpr int32_t kTimedActionKind = 103;   // shown while StartTimedAction waits
  static constexpr int32_t kWorkingKind = 22;
  static constexpr int32_t kDragIconOffset = 18;

  Tqo_Cursor() = default;
  Tqo_Cursor(const Tqo_Cursor&) = delete;
  Tqo_Cursor& operator=(const Tqo_Cursor&) = delete;

  // --- Shape ----------------------------------------------------------------
  // Sets the kind and shows its screen cursor.
  void SetKind(int32_t kind);
  // Shows screen cursor `index`: -1 hidden, -2 the arrow, 0 the default
  // (the arrow), a positive number the cursor loaded under it (the arrow
  // while none is).
  void ApplyCursor(int32_t index);
  int32_t ShownCursor() const { return shownCursor_; }
  // Loads a cursor file of the program folder under screen cursor `number`,
  // makes `number` the kind and turns the action mode on; mode 2 also
  // starts a timed work action from now. False when the file is missing or
  // damaged (logged; the number then shows the arrow); the kind and mode
  // are set all the same.
  bool LoadCursorFile(int mode, int32_t number, const std::string& file);
  // The training picture of training kind 0..10, "cursor\curNN_02.ani", as
  // screen cursor 15. False for another kind or a missing file.
  bool LoadTrainingCursor(int32_t trainingKind);
  // The cursor files of an advanced tool or a work tool, as the item table
  // names them through ToolCursorResolver.
  void LoadToolCursors(int32_t itemId);
  void LoadWorkToolCursors(int32_t itemId);
  // The cursor loaded under a screen cursor number; nullptr when none.
  const platform::CursorAnimation* ScreenCursor(int32_t number) const;

  // --- Modes ------------------------------------------------------------------
  // The special-action flag; clearing it returns the kind to 0.
  void SetActionMode(bool on);
  // The dragging-an-item flag; false ends the drag.
  void SetDragging(bool on) { Dragging = on; }
  // Arms `handler` for the next map click (once): the selected shortcut
  // slot is cleared (255) and the action flag set. `owner` is the object
  // the handler works on; destroying it disarms the handler.
  void SetClickHandler(TClickHandler handler, const void* owner);
  bool ClickHandlerArmed() const { return static_cast<bool>(clickHandler_); }
  // Ends any drag (the end-drag hooks drop a carried ground item or corpse)
  // and any pending action: handler forgotten, action mode off, timed work
  // and timed action ended, kind 0.
  void Reset();
  int32_t AddEndDragHook(std::function<void()> hook) { return endDragHooks_.Add(std::move(hook)); }
  void RemoveEndDragHook(int32_t id) { endDragHooks_.Remove(id); }
  // Whether an action keeps the cursor's shape (an armed handler, the action
  // mode, a drag, a carried object, a timed action or timed work).
  bool ActionArmed() const;

  // --- Map clicks -------------------------------------------------------------
  // A map click no window took: the armed handler (disarmed before it
  // runs), else the current kind's map-click action. True when one took it.
  bool FireClick(TPoint mapPoint);
  // The current kind's map-click action alone.
  bool MapClick(TPoint mapPoint);
  void SetKindActions(int32_t kind, TCursorKindActions actions);
  void ClearKindActions(int32_t kind);

  // --- Timed work (timed by the scene from the kind's duration) ----------------
  // Ends the running timed work and runs the kind's Finish (Reset without
  // one).
  void FinishTimedAction();
  // The kind's Progress while timed work runs.
  void TimedActionTick();
  // The kind's Complete.
  void ActionComplete();
  // Refuses the pending action: reason 1 tells "黄金PK时间不能使用" for
  // kinds 47, 65 and 67 and clears the action's time and stage; reason 2
  // tells "条件不符，使用失败". The pending action then ends (timed work
  // off, action mode off) unless the cursor holds an item or its kind is 48.
  void RefuseAction(uint8_t reason);
  // Continues an armed work step: the timed work restarts; with a tool and
  // the energy (WorkResumer) the kind becomes 22 and the tool mode 1, true;
  // otherwise "取消做技能" or "(精力不足)无法工作", tool mode 0, reset, false.
  bool ResumeWork(int mode);
  // Told when timed work starts (true, game clock) and ends (false, 0); the
  // scene keeps its action timer by it.
  std::function<void(bool running, uint32_t start)> TimedWorkHook;
  // Whether the own character can go on working (subsystem of the player).
  std::function<TWorkResume()> WorkResumer;
  // The cursor files of a tool item (advanced tool, or work tool).
  // Least version: no item table names the tools' cursor files (ToolCursorResolver) yet; tests set it
  std::function<std::vector<TCursorFile>(int32_t itemId, bool workTool)> ToolCursorResolver;
  // Where the cursor's refusals are told to the player (the chat log's
  // notice line); nothing is told while unset.
  std::function<void(const std::string& text)> NoticeHook;
  // The chat line's editor (the control bar's), focused while a timed action
  // runs; none while unset or when it returns nullptr.
  std::function<Tqo_GrBasic*()> ChatEditorHook;

  // --- Timed action ------------------------------------------------------------
  // Shows kind 103 and runs `callback` once, from Tick, when `durationMs`
  // have passed; focuses the control bar's chat editor while the bar shows.
  void StartTimedAction(uint32_t durationMs, std::function<void()> callback, const void* owner);
  bool TimedActionArmed() const { return static_cast<bool>(timedCallback_); }

  void SetPendingItem(uint16_t item, uint16_t serial, uint8_t key);

  // --- Per frame ----------------------------------------------------------------
  // Draws the dragged icon (DragIconPicture, keyed) with its corner 18 pixels
  // above and left of the mouse point, at most once a frame, while an item
  // or a command icon is dragged.
  void DrawDragged();
  void DrawDraggedOn(const platform::Surface16& target);
  // Once per drawn frame, after the dragged icon: a due timed action fires;
  // while no action is armed and the cursor shows its normal state, the
  // shape follows the hovered widget's GetCursorKind.
  void Tick();

  // The object is being destroyed: carried object, handler and timed-action
  // owners forget it.
  void ForgetObject(const void* object);

  // --- State the game's actions keep ----------------------------------------------
  int32_t Kind = 0;
  uint8_t PendingShortcut = kNoShortcut;  // selected or dragged shortcut slot
  uint16_t PendingItem = 0;               // item of a pending item use
  uint16_t PendingItemSerial = 0;
  uint8_t PendingItemKey = 0;
  uint8_t ActionFlag = 0;                 // a special map action waits for its click
  uint32_t LastSpecialUseTime = 0;
  Tqo_HoverObject* CarriedObject = nullptr;
  uint8_t Carrying = 0;
  bool Dragging = false;
  uint8_t IconDragging = 0;               // a command icon is dragged
  uint8_t DragKind = 0;
  // Least version: no message or press sets WorkItemValue, ActionSubKind, FarmingSubMode, PendingAction2 or CeremonyLock yet; tests set them
  uint8_t WorkKind = 0;                   // 1 or 2 while a work step is armed
  uint8_t WorkValue = 0;
  uint16_t WorkItemValue = 0;             // read and cleared by the player
  uint16_t WorkToolItem = 0;
  uint8_t WorkSlot = 0;                   // shortcut slot the work refreshes
  uint8_t ActivityCode = 0;               // 1 training, 2 tool work, 3 other tool actions
  uint8_t ActivityByte2 = 0;              // 2 while working with a tool
  uint8_t ActionSubKind = 0;
  uint32_t Kind53Duration = 0;            // the timed duration of kind 53
  uint8_t ToolMode = 0;
  uint8_t FarmingSubMode = 0;             // 4 gathering seeds
  uint8_t ToolClick = 0;                  // a work tool is in hand
  int16_t MapPointX = 0;                  // the last point the cursor chose on the map
  int16_t MapPointY = 0;
  uint16_t RingItemNumber = 0;
  uint8_t ActionStage = 0;
  uint32_t ActionTime = 0;
  uint32_t LastCraftTime = 0;
  bool PendingAction1 = false;
  bool PendingAction2 = false;
  int32_t PendingTarget = 0;
  uint8_t FlightFlag = 0;
  uint8_t SavedActionState = 0;           // 0 none, 1..3
  uint8_t CeremonyLock = 0;               // set by the marriage and duel handler
  bool ActionMode = false;                // special-action cursor
  bool TimedWorkRunning = false;
  uint32_t TimedWorkStart = 0;

 private:
  void ShowKind(int32_t kind);
  void StartTimedWork();
  void EndTimedWork();
  const TCursorKindActions* ActionsOf(int32_t kind) const;
  bool RegisterCursorFile(int32_t number, const std::string& file);

  std::map<int32_t, platform::CursorAnimation> screenCursors_;
  bool shownCursorChanged_ = false;  // the cursor under the shown number was reloaded
  std::map<int32_t, TCursorKindActions> kindActions_;
  THookList<std::function<void()>> endDragHooks_;
  int32_t shownCursor_ = kDefaultCursor;
  TClickHandler clickHandler_;
  const void* clickOwner_ = nullptr;
  std::function<void()> timedCallback_;
  const void* timedOwner_ = nullptr;
  uint32_t timedStart_ = 0;
  uint32_t timedDuration_ = 0;
  bool drawnThisFrame_ = false;
  // The hovered widget whose cursor kind the shape follows, and that kind.
  const void* followedWidget_ = nullptr;
  int32_t followedKind_ = 0;
  bool following_ = false;
};

extern Tqo_Cursor* Cursor;
