#include "ui/Tqo_Cursor.h"

#include <cstdio>
#include <utility>

#include "core/GameTickMs.h"
#include "media/CursorFile.h"
#include "media/DragIcon.h"
#include "platform/Host.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_GrBasic.h"
#include "ui/Tqo_MenuHandler.h"

Tqo_Cursor* Cursor = nullptr;

namespace {

uint32_t CursorNow() { return static_cast<uint32_t>(GameTickMs()); }

void CursorNotice(const std::string& text) {
  if (Cursor && Cursor->NoticeHook) Cursor->NoticeHook(text);
}

// Takes an armed callback out of its slot; the slot and its owner are
// cleared, so the callback can run (or be dropped) disarmed.
template <typename Fn>
Fn Disarm(Fn& slot, const void*& owner) {
  Fn taken = std::move(slot);
  slot = nullptr;
  owner = nullptr;
  return taken;
}

constexpr int32_t kMaxTrainingKind = 10;
constexpr int32_t kCraftKind = 48;  // keeps its pending action on a refusal

}  // namespace

// --- Shape ----------------------------------------------------------------------

void Tqo_Cursor::SetKind(int32_t kind) {
  following_ = false;
  followedWidget_ = nullptr;
  ShowKind(kind);
}

void Tqo_Cursor::ShowKind(int32_t kind) {
  Kind = kind;
  int32_t index = kDefaultCursor;
  if (kind < 0) index = kind;
  else if (screenCursors_.count(kind)) index = kind;
  // Setting the same cursor again would restart its animation.
  if (index != shownCursor_ || shownCursorChanged_) ApplyCursor(index);
}

void Tqo_Cursor::ApplyCursor(int32_t index) {
  shownCursor_ = index;
  shownCursorChanged_ = false;
  if (!platform::HostReady()) return;
  platform::Host& host = platform::host();
  host.ShowSystemCursor(index != kHiddenCursor);
  if (index == kHiddenCursor) return;
  // Any built-in shape and a number without a loaded cursor show the arrow
  // (the host's empty animation).
  static const platform::CursorAnimation kArrow;
  const platform::CursorAnimation* cursor = index > 0 ? ScreenCursor(index) : nullptr;
  host.SetCursorAnimation(cursor ? *cursor : kArrow);
}

bool Tqo_Cursor::RegisterCursorFile(int32_t number, const std::string& file) {
  platform::CursorAnimation cursor;
  const bool loaded = ::LoadCursorFile(file, cursor) && !cursor.Empty();
  if (loaded) screenCursors_[number] = std::move(cursor);
  else screenCursors_.erase(number);
  if (number == shownCursor_) shownCursorChanged_ = true;
  return loaded;
}

const platform::CursorAnimation* Tqo_Cursor::ScreenCursor(int32_t number) const {
  auto it = screenCursors_.find(number);
  return it == screenCursors_.end() ? nullptr : &it->second;
}

bool Tqo_Cursor::LoadCursorFile(int mode, int32_t number, const std::string& file) {
  const bool loaded = RegisterCursorFile(number, file);
  SetKind(number);
  ActionMode = true;
  if (mode == 2) StartTimedWork();
  return loaded;
}

bool Tqo_Cursor::LoadTrainingCursor(int32_t trainingKind) {
  if (trainingKind < 0 || trainingKind > kMaxTrainingKind) return false;
  char name[32];
  std::snprintf(name, sizeof name, "cursor\\cur%02d_02.ani", trainingKind);
  return RegisterCursorFile(kTrainingCursor, name);
}

void Tqo_Cursor::LoadToolCursors(int32_t itemId) {
  if (!ToolCursorResolver) return;
  for (const TCursorFile& f : ToolCursorResolver(itemId, false)) RegisterCursorFile(f.Number, f.File);
}

void Tqo_Cursor::LoadWorkToolCursors(int32_t itemId) {
  if (!ToolCursorResolver) return;
  for (const TCursorFile& f : ToolCursorResolver(itemId, true)) RegisterCursorFile(f.Number, f.File);
}

// --- Modes ------------------------------------------------------------------------

void Tqo_Cursor::SetActionMode(bool on) {
  ActionMode = on;
  if (!on) SetKind(0);
}

void Tqo_Cursor::SetClickHandler(TClickHandler handler, const void* owner) {
  clickHandler_ = std::move(handler);
  clickOwner_ = clickHandler_ ? owner : nullptr;
  PendingShortcut = kNoShortcut;
  ActionFlag = 1;
}

void Tqo_Cursor::Reset() {
  endDragHooks_.Call(false);
  CarriedObject = nullptr;
  Carrying = 0;
  Dragging = false;
  IconDragging = 0;
  if (MenuHandler) MenuHandler->CancelDrag();
  Disarm(clickHandler_, clickOwner_);
  ActionFlag = 0;
  ActionMode = false;
  Disarm(timedCallback_, timedOwner_);
  EndTimedWork();
  SetKind(0);
}

bool Tqo_Cursor::ActionArmed() const {
  return clickHandler_ || ActionMode || Dragging || IconDragging || Carrying || timedCallback_ ||
         TimedWorkRunning;
}

// --- Map clicks --------------------------------------------------------------------

bool Tqo_Cursor::FireClick(TPoint mapPoint) {
  if (clickHandler_) {
    const TClickHandler handler = Disarm(clickHandler_, clickOwner_);
    handler(mapPoint);
    return true;
  }
  return MapClick(mapPoint);
}

bool Tqo_Cursor::MapClick(TPoint mapPoint) {
  const TCursorKindActions* actions = ActionsOf(Kind);
  if (!actions || !actions->MapClick) return false;
  auto click = actions->MapClick;  // the action may change the registry
  return click(mapPoint);
}

void Tqo_Cursor::SetKindActions(int32_t kind, TCursorKindActions actions) { kindActions_[kind] = std::move(actions); }
void Tqo_Cursor::ClearKindActions(int32_t kind) { kindActions_.erase(kind); }

const TCursorKindActions* Tqo_Cursor::ActionsOf(int32_t kind) const {
  auto it = kindActions_.find(kind);
  return it == kindActions_.end() ? nullptr : &it->second;
}

// --- Timed work --------------------------------------------------------------------

void Tqo_Cursor::StartTimedWork() {
  TimedWorkRunning = true;
  TimedWorkStart = CursorNow();
  if (TimedWorkHook) TimedWorkHook(true, TimedWorkStart);
}

void Tqo_Cursor::EndTimedWork() {
  if (!TimedWorkRunning) return;
  TimedWorkRunning = false;
  TimedWorkStart = 0;
  if (TimedWorkHook) TimedWorkHook(false, 0);
}

void Tqo_Cursor::FinishTimedAction() {
  const TCursorKindActions* actions = ActionsOf(Kind);
  std::function<void()> finish = actions ? actions->Finish : nullptr;
  EndTimedWork();
  if (finish) finish();
  else Reset();
}

void Tqo_Cursor::TimedActionTick() {
  const TCursorKindActions* actions = ActionsOf(Kind);
  if (!actions || !actions->Progress) return;
  auto progress = actions->Progress;
  progress();
}

void Tqo_Cursor::ActionComplete() {
  const TCursorKindActions* actions = ActionsOf(Kind);
  if (!actions || !actions->Complete) return;
  auto complete = actions->Complete;
  complete();
}

void Tqo_Cursor::RefuseAction(uint8_t reason) {
  if (reason == 1) {
    if (Kind == 47 || Kind == 65 || Kind == 67) {
      CursorNotice("黄金PK时间不能使用");
      ActionTime = 0;
      ActionStage = 0;
    }
  } else if (reason == 2) {
    CursorNotice("条件不符，使用失败");
  }
  const bool holdsItem = Dragging || Carrying;
  if (holdsItem || Kind == kCraftKind) return;
  EndTimedWork();
  SetActionMode(false);
}

bool Tqo_Cursor::ResumeWork(int) {
  StartTimedWork();
  const TWorkResume result = WorkResumer ? WorkResumer() : TWorkResume::NoTool;
  if (result == TWorkResume::Resumed) {
    SetKind(kWorkingKind);
    ToolMode = 1;
    return true;
  }
  CursorNotice(result == TWorkResume::NoEnergy ? "(精力不足)无法工作" : "取消做技能");
  ToolMode = 0;
  Reset();
  return false;
}

// --- Timed action --------------------------------------------------------------------

void Tqo_Cursor::StartTimedAction(uint32_t durationMs, std::function<void()> callback, const void* owner) {
  timedCallback_ = std::move(callback);
  timedOwner_ = timedCallback_ ? owner : nullptr;
  timedStart_ = CursorNow();
  timedDuration_ = durationMs;
  SetKind(kTimedActionKind);
  // The chat line stays usable while the action runs: its editor belongs to
  // the control bar, so it shows exactly when the bar does.
  Tqo_GrBasic* editor = ChatEditorHook ? ChatEditorHook() : nullptr;
  if (editor && MenuHandler && editor->TopWindow()->Visible) MenuHandler->SetFocus(editor);
}

void Tqo_Cursor::SetPendingItem(uint16_t item, uint16_t serial, uint8_t key) {
  PendingItem = item;
  PendingItemSerial = serial;
  PendingItemKey = key;
}

// --- Per frame ----------------------------------------------------------------------

void Tqo_Cursor::DrawDragged() {
  if (platform::HostReady()) DrawDraggedOn(platform::host().BackBuffer());
}

void Tqo_Cursor::DrawDraggedOn(const platform::Surface16& target) {
  if (drawnThisFrame_ || !(Dragging || IconDragging) || !DragIconPicture) return;
  drawnThisFrame_ = true;
  const int32_t mx = MenuHandler ? MenuHandler->MouseX : 0;
  const int32_t my = MenuHandler ? MenuHandler->MouseY : 0;
  // The icon fills the picture's left part; the rest is its key colour.
  DragIconPicture->SetColorKey(0);
  DragIconPicture->SetColorKeyEnabled(1);
  Tqo_PlainPic frame;
  frame.Attach(target);
  frame.Draw(mx - kDragIconOffset, my - kDragIconOffset, 1, *DragIconPicture);
}

void Tqo_Cursor::Tick() {
  drawnThisFrame_ = false;

  if (timedCallback_ && CursorNow() - timedStart_ >= timedDuration_) {
    const std::function<void()> callback = Disarm(timedCallback_, timedOwner_);
    if (Kind == kTimedActionKind) SetKind(0);
    callback();
  }

  // The shape follows the hovered widget only while the cursor is in its
  // normal state (kind 0, or a kind taken from a widget): a kind the game
  // set keeps its shape until the game changes it.
  if (ActionArmed() || !(Kind == 0 || following_)) return;
  Tqo_GrBasic* widget = MenuHandler ? MenuHandler->HoveredWidget() : nullptr;
  if (widget) {
    const int32_t kind = widget->GetCursorKind();
    if (following_ && widget == followedWidget_ && kind == followedKind_) return;
    followedWidget_ = widget;
    followedKind_ = kind;
    following_ = true;
    if (kind != Kind) ShowKind(kind);
  } else if (following_) {
    following_ = false;
    followedWidget_ = nullptr;
    if (Kind == followedKind_ && Kind != 0) ShowKind(0);
  }
}

void Tqo_Cursor::ForgetObject(const void* object) {
  if (!object) return;
  if (CarriedObject == object) {
    CarriedObject = nullptr;
    Carrying = 0;
  }
  if (clickOwner_ == object) Disarm(clickHandler_, clickOwner_);
  if (timedOwner_ == object) Disarm(timedCallback_, timedOwner_);
  if (followedWidget_ == object) followedWidget_ = nullptr;
}
