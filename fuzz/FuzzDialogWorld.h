#pragma once
// The windows' world of a fuzz target, made once after MakeFuzzWorld: the
// menu picture cache, the standard dialogs, the options (their defaults),
// the connection's queues and the message sender, the session and the
// scene with its world, the own character `ownId` as the session's, the
// role's and the own map character's id. With the steps every window
// target takes between inputs and between steps.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzInput.h"
#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_PlainPic.h"
#include "net/Tqo_Commute.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "session/Tqo_GameSet.h"
#include "testkit/FakeClock.h"
#include "testkit/TextInputTyping.h"
#include "ui/TPoint.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_GrBasic.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/StandardDialogs.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

// The stage lifetime's mark after the kept world was made: each input ends
// the stage objects made after it.
inline uint64_t& StageMark() {
  static uint64_t mark = 0;
  return mark;
}

// The clock a target that steps time installs once.
inline testkit::FakeClock& FuzzClock() {
  static testkit::FakeClock clock;
  return clock;
}

inline void MakeFuzzDialogWorld(int32_t ownId) {
  CreateGlobal(SurfaceLifetime(), CachePicDB, "CachePicDB", "pic\\menu.mrg");
  CreateStandardDialogs();
  CreateGlobal(ProgramLifetime(), GameSet, "GameSet");
  GameSet->SetDefaults();
  CreateGlobal(ProgramLifetime(), Commute, "Commute");
  CreateGlobal(ProgramLifetime(), MsgSender, "MsgSender");
  CreateGlobal(ProgramLifetime(), Session, "Session");
  Session->OwnId = ownId;
  CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
  SceneCtrl->CreateWorld();
  Role->RoleId = ownId;
  qo_Mans->MyRole->SetId(ownId);
}

// The window manager as an input starts: no drag, pop-up or modal window,
// the deferred frees done.
inline void ResetFuzzWindowManager() {
  MenuHandler->CancelDrag();
  MenuHandler->SetPopup(nullptr);
  MenuHandler->SetModal(false, nullptr);
  MenuHandler->ProcessDeferred();
}

// The end of one step of an input: the deferred frees done, the requests
// the step queued dropped.
inline void EndFuzzStep() {
  MenuHandler->ProcessDeferred();
  Commute->NormalQueue.clear();
  Commute->PriorityQueue.clear();
}

// One painted frame of the open windows on an 800 x 600 surface; its hover
// pass finds the widget under the pointer.
inline void PaintFuzzFrame() {
  static Tqo_PlainPic frame(800, 600);
  MenuHandler->BeginHoverPass();
  MenuHandler->PaintWindowsOn(frame.View());
}

// Up to `count` bytes off the front of the input.
inline std::string FuzzBytes(TFuzzInput& in, size_t count) {
  std::string out;
  for (size_t i = 0; i < count && in.More(); ++i) out.push_back(static_cast<char>(in.U8()));
  return out;
}

// A press of a shown button with bounds, as the player's click gives it.
inline void PressFuzzButton(Tqo_Button* button) {
  if (!button || !button->Visible || button->ZeroBounds()) return;
  button->ClearPressed();
  button->MouseDown(platform::mbLeft, 0, 0, 0);
}

// A click at a point of the screen and a band around it (a coordinate of
// the input, held to -100..900 by -100..700 in steps of 4), the pointer
// moved there first.
inline void FuzzScreenPress(TFuzzInput& in) {
  const int32_t x = std::clamp(in.Coord(), -25, 225) * 4, y = std::clamp(in.Coord(), -25, 175) * 4;
  MenuHandler->MouseMove(0, x, y);
  MenuHandler->MouseDown(platform::mbLeft, 0, x, y);
  MenuHandler->MouseUp(platform::mbLeft, 0, x, y);
}

// A click at the centre of a control as the player gives it: the pointer
// moved there and a frame painted (its hover pass finds what lies under
// the pointer), the press and the release, what they deferred done.
inline void FuzzClickCentreOf(const Tqo_GrBasic& control) {
  const TPoint at = control.ScreenPos();
  const int32_t x = at.X + control.Width / 2, y = at.Y + control.Height / 2;
  MenuHandler->MouseMove(0, x, y);
  PaintFuzzFrame();
  MenuHandler->MouseDown(platform::mbLeft, 0, x, y);
  MenuHandler->MouseUp(platform::mbLeft, 0, x, y);
  MenuHandler->ProcessDeferred();
}

// The player's answer to a text-input dialog (`form` a Tqo_TextInputForm
// or a Tux_TextInputForm): `text` typed into its editor, then OK (ok) or
// Cancel clicked. False, nothing typed or clicked, when its editor is not
// shown or a click into it leaves the focus elsewhere.
template <typename Form>
bool FuzzAnswerTextInput(Form* form, bool ok, const std::string& text) {
  return form && testkit::AnswerTextInput(*form, ok, text, FuzzClickCentreOf) == testkit::TTyping::Typed;
}

// An answer to the open standard dialog: a byte (bit 0 the number prompt,
// else the yes/no question; bit 1 OK or yes) and, for the prompt, a byte:
// below 250 that number, else a text that is not one. Nothing when that
// dialog is not open.
inline void AnswerFuzzDialog(TFuzzInput& in) {
  const uint8_t how = in.U8();
  const bool yes = how & 2;
  if (how & 1) {
    const uint8_t n = in.U8();
    FuzzAnswerTextInput(TextInputForm, yes, n < 250 ? std::to_string(n) : "x");
    return;
  }
  if (!OKCancelForm || !OKCancelForm->Visible) return;
  if (yes) OKCancelForm->Confirm();
  else OKCancelForm->Cancel();
}
