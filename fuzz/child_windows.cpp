// The nursery's child visit window fed by the children's list (191/67) and
// their visit times (191/84) on arbitrary bytes, through the message
// handler, with the nursery's choice, clock steps with painted frames,
// clicks on and around the figure and anywhere, the step buttons and the
// close box, and the program's random source giving the input's values.
// No step reads past a payload or a table (AddressSanitizer); after every
// step an open window shows a kept child (the index inside the list, no
// kept child of stage 5), a look of 10590..10596, frame and facing 0..7, a
// figure state 1..5, a previous waypoint 0..6, a play step 0..4 (4 only
// while away, the away flag set exactly in state 4), the
// previous button shown exactly when a child comes before the shown one
// and the next button exactly when one follows, and holds the modal
// state; a closed window has left the window manager and the modal state.
// A broken rule traps.
//
// Input, from the front (every field reads 0 past the end), steps until
// the end, each a step byte (taken modulo 7) and its fields:
//   0 the list 191/67: the nursery's choice (a byte modulo 3), the count
//     (a byte modulo 8) and a byte-counted run of record bytes, times 2;
//   1 the visit times 191/84: the count (a byte modulo 8) and a
//     byte-counted run of bytes;
//   2 a clock step (a 16-bit count of milliseconds) and a painted frame;
//   3 a click at an offset from the figure's drawn point (two signed
//     bytes);
//   4 a step button or the close box (a byte modulo 3);
//   5 the random source's next values (a byte: the value every draw
//     gives, kept below the draw's range);
//   6 a press and release anywhere on the screen (two coordinates, each
//     times 4).
//
// The world is made once: the headless host, the standard dialogs (with
// the shared list window), the world's managers with the own character.
// Before each input the stage lifetime's objects made after the world are
// ended and the queues emptied. The seeds are written by
// tools/scripts/make_child_visit_seeds.py.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzDialogWorld.h"
#include "FuzzInput.h"
#include "FuzzWorld.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "core/ProgramRandom.h"
#include "core/ProtocolError.h"
#include "handlers/family/PregnancyMessages.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/StandardDialogs.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/family/TDru_ViewChild.h"
#include "world/role/Tqo_Role.h"

namespace child_windows_fuzz {

using W = TDru_ViewChild;

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

constexpr int32_t kOwnId = 5000;

uint8_t& RandomValue() {
  static uint8_t value = 0;
  return value;
}

void MakeWorld() {
  MakeFuzzWorld("child_windows");
  platform::SetClock(&FuzzClock());
  SetProgramStartTime();
  SetProgramRandomHook([](int32_t range) { return range <= 0 ? 0 : RandomValue() % range; });
  MakeFuzzDialogWorld(kOwnId);
  StageMark() = StageLifetime().Mark();
}

void ResetWorld() {
  DropStandardDialogQuestions();
  StageLifetime().EndAfter(StageMark());
  ResetFuzzWindowManager();
  Role->RoleId = kOwnId;
  Role->Sex = 1;
  RandomValue() = 0;
  if (Dru_Form && Dru_Form->Shown) Dru_Form->Close();
  Commute->NormalQueue.clear();
  Commute->PriorityQueue.clear();
}

void Handle(uint8_t sub, const std::string& body) {
  try {
    HandlePregnancyMessage(std::string(1, static_cast<char>(sub)) + body);
  } catch (const TProtocolError&) {
    // A malformed message is the dispatcher's to drop.
  }
}

void ChildList(TFuzzInput& in) {
  const int32_t choice = in.U8() % 3;
  const uint8_t count = in.U8() % 8;
  const std::string records = FuzzBytes(in, static_cast<size_t>(in.U8()) * 2);
  if (Dru_Form) Dru_Form->UserValue1 = choice;
  Handle(67, std::string(1, static_cast<char>(count)) + records);
}

void VisitTimes(TFuzzInput& in) {
  const uint8_t count = in.U8() % 8;
  const std::string records = FuzzBytes(in, in.U8());
  Handle(84, std::string(1, static_cast<char>(count)) + records);
}

void ClockStep(TFuzzInput& in) {
  FuzzClock().Advance(in.U16());
  PaintFuzzFrame();
}

void FigureClick(TFuzzInput& in) {
  const int32_t dx = static_cast<int8_t>(in.U8()), dy = static_cast<int8_t>(in.U8());
  if (!Dru_ViewChild) return;
  W& w = *Dru_ViewChild;
  w.MouseDown(platform::mbLeft, 0, w.Left + w.X + dx, w.Top + w.Y + dy);
}

void ButtonPress(TFuzzInput& in) {
  const uint8_t which = in.U8() % 3;
  if (!Dru_ViewChild) return;
  W& w = *Dru_ViewChild;
  PressFuzzButton(which == 0 ? w.PrevButton : which == 1 ? w.NextButton : w.CloseButton);
}

void CheckWindow() {
  if (!Dru_ViewChild) {
    for (Tqo_GrBasic* window : MenuHandler->Windows.Items()) {
      const W* view = dynamic_cast<W*>(window);
      Check(view == nullptr || view->Closed);
    }
    return;
  }
  const W& w = *Dru_ViewChild;
  if (w.Closed) {
    Check(MenuHandler->ModalWindow != &w);
    return;
  }
  Check(!w.Children.empty() && w.Shown < w.Children.size());
  for (const TChildListRecord& c : w.Children) Check(c.Stage != 5);
  Check(w.LookId >= W::kBabyLook && w.LookId <= W::kGirlLook);
  Check(w.AnimFrame >= 0 && w.AnimFrame <= 7);
  Check(w.Facing >= 0 && w.Facing <= 7);
  Check(w.FigureState >= W::kSpinning && w.FigureState <= W::kTired);
  Check(w.PreviousWaypoint >= 0 && w.PreviousWaypoint <= 6);
  Check(w.PlayStep >= 0 && w.PlayStep <= 4 && (w.PlayStep < 4 || w.Away));
  Check(w.Away == (w.FigureState == W::kAway));
  Check(w.PrevButton && w.PrevButton->Visible == (w.Shown > 0));
  Check(w.NextButton && w.NextButton->Visible == (static_cast<size_t>(w.Shown) + 1 < w.Children.size()));
  Check(MenuHandler->ModalWindow == &w);
}

void RunInput(const uint8_t* data, size_t size) {
  static bool made = (MakeWorld(), true);
  (void)made;
  ResetWorld();
  TFuzzInput in(data, size);
  while (in.More()) {
    switch (in.U8() % 7) {
      case 0: ChildList(in); break;
      case 1: VisitTimes(in); break;
      case 2: ClockStep(in); break;
      case 3: FigureClick(in); break;
      case 4: ButtonPress(in); break;
      case 5: RandomValue() = in.U8(); break;
      default: FuzzScreenPress(in); break;
    }
    CheckWindow();
    EndFuzzStep();
    CheckWindow();
  }
}

}  // namespace child_windows_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  child_windows_fuzz::RunInput(data, size);
  return 0;
}
