// The appearance window driven with arbitrary values: opened as its three
// openers do on an own portrait and figure of any byte value, with the
// third-turn flag on or off, then the four arrows (called whether enabled
// or not), the two sliders dragged by the mouse to any place, clock steps
// with a painted frame (the preview's poses), OK, cancel, the scene change
// that hides it, and the flag changed while it is open. After every step
// the window's portrait and figure lie in the set it uses (the normal set:
// portraits 1-4 and 128-132, figures 1 to its male maximum and 128 to its
// female maximum without 5 and 131; the special set: 11-18 and 138-145),
// its maxima are those of that set, the portrait's picture number is one
// of the head pictures (1-16), the sliders lie on their tracks, the pose is
// 2-6, and a closed window has left the window manager without leaving the
// modal state behind. A broken rule traps.
//
// Input, from the front (every field reads 0 past the end), steps until
// the end, each a step byte (taken modulo 8) and its fields:
//   0 open: the own portrait and figure (two bytes), the third-turn flag
//     (a byte, odd: on) and the kind (a byte, taken modulo 4);
//   1 an arrow: a byte (modulo 4: next portrait, previous portrait, next
//     figure, previous figure);
//   2 a slider drag: a byte (even: the portrait's, odd: the figure's) and
//     a place byte (from 20 left of the track's start);
//   3 a clock step: milliseconds (16-bit), then a painted frame;
//   4 OK; 5 cancel; 6 the scene change;
//   7 the third-turn flag (a byte, odd: on).
//
// The world is made once: the headless host, the standard dialogs, the
// session, the scene with the own character, the queues and the message
// sender. Before each input the stage lifetime's objects made after the
// world are ended. The seeds are written by
// tools/scripts/make_appearance_window_seeds.py.
#include <cstddef>
#include <cstdint>

#include "FuzzDialogWorld.h"
#include "FuzzInput.h"
#include "FuzzWorld.h"
#include "core/Lifetime.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "windows/social/HideSocialWindows.h"
#include "windows/character/Tux_FaceOffForm.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace appearance_window {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

constexpr int32_t kOwnId = 5000;
using W = Tux_FaceOffForm;

void MakeWorld() {
  MakeFuzzWorld("appearance_window");
  platform::SetClock(&FuzzClock());
  MakeFuzzDialogWorld(kOwnId);
  StageMark() = StageLifetime().Mark();
}

void ResetWorld() {
  StageLifetime().EndAfter(StageMark());
  ResetFuzzWindowManager();
  Role->ThirdRebirth = 0;
  Commute->NormalQueue.clear();
  Commute->PriorityQueue.clear();
}

bool InRange(int32_t v, int32_t low, int32_t high) { return v >= low && v <= high; }

void Open(TFuzzInput& in) {
  Tqo_Man* own = OwnMan();
  own->SetPlayerLook(in.U8());
  own->SetPlayerBattleLook(in.U8());
  Role->ThirdRebirth = in.U8() & 1;
  const int32_t kind = in.U8() % 4;
  GlobalWindowOnce(FaceOffForm, "FaceOffForm").ShowChoice(own->PlayerLook(), own->PlayerBattleLook(), kind);
}

void Arrow(TFuzzInput& in) {
  const uint8_t which = in.U8() % 4;
  if (!FaceOffForm) return;
  W& w = *FaceOffForm;
  switch (which) {
    case 0: w.NextPortrait(); break;
    case 1: w.PreviousPortrait(); break;
    case 2: w.NextFigure(); break;
    default: w.PreviousFigure(); break;
  }
}

void Drag(TFuzzInput& in) {
  const bool figure = in.U8() & 1;
  const int32_t place = in.U8();
  if (!FaceOffForm) return;
  W& w = *FaceOffForm;
  Tqo_ScrollButton* thumb = figure ? w.SecondThumb : w.FirstThumb;
  const int32_t start = figure ? W::kSecondThumbMin : W::kFirstThumbMin;
  const TPoint at = thumb->ScreenPos();
  thumb->MouseDown(platform::mbLeft, 0, at.X + 1, at.Y + 1);
  thumb->MouseDrag(0, w.GetClientOrigin().X + start - 20 + place + 1, at.Y + 1);
  thumb->MouseUp(platform::mbLeft, 0, 0, 0);
}

void ClockStep(TFuzzInput& in) {
  FuzzClock().Advance(in.U16());
  PaintFuzzFrame();
}

void CheckWindow() {
  Check(!MenuHandler->ModalOn || MenuHandler->ModalWindow != nullptr);
  if (!FaceOffForm) {
    for (Tqo_GrBasic* window : MenuHandler->Windows.Items()) Check(dynamic_cast<W*>(window) == nullptr);
    return;
  }
  const W& w = *FaceOffForm;
  const int32_t p = w.Portrait, f = w.Figure;
  if (w.Special) {
    Check(w.MaxMalePortrait == 14 && w.MaxFemalePortrait == 141);
    Check(w.MaxMaleFigure == 18 && w.MaxFemaleFigure == 145);
    Check(InRange(p, 11, 18) || InRange(p, 138, 145));
    Check(InRange(f, 11, 18) || InRange(f, 138, 145));
  } else {
    Check(w.MaxMalePortrait == 4 && w.MaxFemalePortrait == 132);
    Check((w.MaxMaleFigure == 8 && w.MaxFemaleFigure == 134) || (w.MaxMaleFigure == 14 && w.MaxFemaleFigure == 140));
    Check(InRange(p, 1, 4) || InRange(p, 128, 132));
    Check(InRange(f, 1, w.MaxMaleFigure) || InRange(f, 128, w.MaxFemaleFigure));
    Check(f != W::kSkippedFigure && f != W::kSkippedFemaleFigure);
  }
  Check(InRange(W::PortraitPictureOf(p, w.Special).Number, 1, 16));
  Check(InRange(W::SpriteOfFigure(f, Role->ThirdRebirth != 0), 1, 151));
  Check(InRange(w.FirstThumb->Left, W::kFirstThumbMin, W::kFirstThumbMax));
  Check(InRange(w.SecondThumb->Left, W::kSecondThumbMin, W::kSecondThumbMax));
  Check(InRange(w.Animation.Action, 2, 6));
  Check(InRange(w.Kind, 0, 3));
}

void RunInput(const uint8_t* data, size_t size) {
  static bool made = (MakeWorld(), true);
  (void)made;
  ResetWorld();
  TFuzzInput in(data, size);
  while (in.More()) {
    switch (in.U8() % 8) {
      case 0: Open(in); break;
      case 1: Arrow(in); break;
      case 2: Drag(in); break;
      case 3: ClockStep(in); break;
      case 4:
        if (FaceOffForm) FaceOffForm->Confirm();
        break;
      case 5:
        if (FaceOffForm) FaceOffForm->Cancel();
        break;
      case 6: HideSocialWindowsOnSceneEnter(); break;
      default: Role->ThirdRebirth = in.U8() & 1; break;
    }
    EndFuzzStep();
    CheckWindow();
  }
}

}  // namespace appearance_window

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  appearance_window::RunInput(data, size);
  return 0;
}
