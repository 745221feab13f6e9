// The wedding calendar with arbitrary calendar payloads and the proposal's
// answer window, then what a player does with them: presses anywhere on
// the calendar at any double hour, the yes/no answers, OK and cancel, the
// mouse over the calendar with the windows painted, the proposal's accept
// and refuse under any marriage state and sect, and the game clock moved
// on. No window reads past a payload (AddressSanitizer), and after every
// step the calendar's clicked and chosen cells lie in the table (or are
// 255, the clicked cell also 10 after a press outside the cells), its
// names hold at most 16 bytes and their lines at most 8, a calendar that
// came with the own booking keeps it chosen, every request queued reads
// back as the proposal's answer or the booking, the booking only from a
// booking-mode calendar, the proposal's answer at most once for each
// window shown, and a window that closed has left the window manager and
// its global. A broken rule traps.
//
// Input, from the front (every field reads 0 past the end), steps until
// the end, each a step byte (taken modulo 8) and its fields:
//   0 a calendar: the mode (odd 1, even 2), the double hour (taken modulo
//     12), a payload length (16-bit, taken modulo 2048) and that many
//     bytes; nothing while a calendar is shown (as the handler drops it);
//   1 a press on the calendar: a point (two coordinates, each kept within
//     a million and times 3, from the window's corner);
//   2 the yes/no dialog's answer: even yes, odd no;
//   3 a calendar button: even OK, odd cancel;
//   4 the mouse moved to a point (as step 1) and the windows painted;
//   5 a proposal: the proposer (32-bit), a byte of the own state (bit 0
//     a spouse id, bit 1 a spouse name of blanks, bit 2 a spouse name,
//     bits 3-4 the sect 1, 10, 19 or 23, bits 5-6 the count 0..3 of the
//     sect's token in bag 3), a question (byte-counted); nothing while the
//     window is shown;
//   6 a proposal button: even accept, odd refuse;
//   7 the game clock moved on by a byte times 5,000 ms, then the windows
//     painted.
//
// The world is made once: the headless host, the standard dialogs, the
// world's managers with the own character (its name in GBK, as the
// payloads carry it), the session, the connection's queues and the message
// sender. Before each input the stage lifetime's objects made after the
// world are ended, the dialogs' questions dropped and the queues emptied.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzDialogWorld.h"
#include "FuzzInput.h"
#include "FuzzWorld.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "media/Tqo_PlainPic.h"
#include "net/Tqo_Commute.h"
#include "net/WireTables.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "testkit/RequestDecoder.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/FamilyWindows.h"
#include "windows/StandardDialogs.h"
#include "windows/TDru_AskMarry.h"
#include "windows/TDru_BookWedding.h"
#include "windows/Tqo_OKCancelForm.h"
#include "world/Tqo_Man.h"
#include "world/Tqo_ManManager.h"
#include "world/Tqo_PlayerManager.h"
#include "world/Tqo_Role.h"

namespace wedding_windows {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

constexpr int32_t kOwnId = 5000;
constexpr const char* kOwnName = "\xCF\xC0\xBF\xCD";  // 侠客 in GBK
constexpr const char* kShapes = "[8A 07] + int32 + uint8;[8A 02] + uint32";
constexpr int32_t kFarPoint = 1000000;
constexpr uint16_t kSects[] = {1, 10, 19, 23};
constexpr uint16_t kTokens[] = {0, 50060, 50521, 50606};

using W = TDru_BookWedding;

struct TRun {
  const TDru_AskMarry* Proposal = nullptr;  // the proposal window shown last
  int32_t Answers = 0;                      // its answers queued
  uint8_t CalendarMode = 0;                 // the mode of the calendar shown (0 none)
};

TRun& Run() {
  static TRun run;
  return run;
}

uint64_t& StageMark() {
  static uint64_t mark = 0;
  return mark;
}

platform::FakeClock& Clock() {
  static platform::FakeClock clock;
  return clock;
}

void MakeWorld() {
  MakeFuzzWorld("wedding_windows");
  platform::SetClock(&Clock());
  MakeFuzzDialogWorld(kOwnId);
  SetPlayerName(*PlayerManager->PlayerAt(PlayerManager->AddPlayer(kOwnId)), kOwnName);
  qo_Mans->MyRole->SetPlayerName(kOwnName);
  CreateGlobal(StageLifetime(), NoteLog, "NoteLog");
  StageMark() = StageLifetime().Mark();
}

void ResetWorld() {
  DropStandardDialogQuestions();
  StageLifetime().EndAfter(StageMark());
  MenuHandler->CancelDrag();
  MenuHandler->SetPopup(nullptr);
  MenuHandler->SetModal(false, nullptr);
  MenuHandler->ProcessDeferred();
  Role->SpouseId = 0;
  Role->SpouseName.clear();
  Role->SetProfession(1);
  Role->Bags[3].Length = 0;
  SceneCtrl->Shichen = 0;
  NoteLog->Clear();
  Run() = {};
  Commute->NormalQueue.clear();
  Commute->PriorityQueue.clear();
}

std::string Bytes(TFuzzInput& in, size_t count) {
  std::string out;
  for (size_t i = 0; i < count && in.More(); ++i) out.push_back(static_cast<char>(in.U8()));
  return out;
}

void Press(Tqo_Button* button) {
  if (!button || !button->Visible || button->ZeroBounds()) return;
  button->ClearPressed();
  button->MouseDown(platform::mbLeft, 0, 0, 0);
}

void Paint() {
  static Tqo_PlainPic frame(800, 600);
  MenuHandler->BeginHoverPass();
  MenuHandler->PaintWindowsOn(frame.View());
}

void OpenCalendar(TFuzzInput& in) {
  const uint8_t mode = in.U8() % 2 ? W::kBookingMode : W::kViewingMode;
  SceneCtrl->Shichen = static_cast<uint8_t>(in.U8() % 12);
  const std::string payload = Bytes(in, in.U16() % 2048);
  if (WindowOpen(Dru_BookWedding)) return;
  CreateGlobalWindow(Dru_BookWedding, "Dru_BookWedding", false);
  Dru_BookWedding->Open(mode, payload);
  Run().CalendarMode = mode;
}

void PointOnCalendar(TFuzzInput& in, int32_t& x, int32_t& y) {
  const int32_t left = Dru_BookWedding ? Dru_BookWedding->Left : W::kLeft;
  const int32_t top = Dru_BookWedding ? Dru_BookWedding->Top : W::kTop;
  // Screen points: a wide coordinate is kept within a million pixels.
  x = left + std::clamp(in.Coord(), -kFarPoint, kFarPoint) * 3;
  y = top + std::clamp(in.Coord(), -kFarPoint, kFarPoint) * 3;
}

void PressCalendar(TFuzzInput& in) {
  int32_t x = 0, y = 0;
  PointOnCalendar(in, x, y);
  if (Dru_BookWedding && !(MenuHandler->ModalOn && MenuHandler->ModalWindow != Dru_BookWedding))
    Dru_BookWedding->MouseDown(platform::mbLeft, 0, x, y);
}

void AnswerQuestion(TFuzzInput& in) {
  const bool yes = in.U8() % 2 == 0;
  if (!OKCancelForm->AnswerCallback) return;
  if (yes) OKCancelForm->Confirm();
  else OKCancelForm->Cancel();
}

void CalendarButton(TFuzzInput& in) {
  const bool ok = in.U8() % 2 == 0;
  if (!Dru_BookWedding || (MenuHandler->ModalOn && MenuHandler->ModalWindow != Dru_BookWedding)) return;
  Press(ok ? Dru_BookWedding->OkButton : Dru_BookWedding->CancelButton);
}

void Hover(TFuzzInput& in) {
  int32_t x = 0, y = 0;
  PointOnCalendar(in, x, y);
  MenuHandler->MouseMove(0, x, y);
  Paint();
}

void OpenProposal(TFuzzInput& in) {
  const int32_t proposer = in.I32();
  const uint8_t state = in.U8();
  const std::string question = Bytes(in, in.U8());
  if (WindowOpen(Dru_AskMarry)) return;
  Role->SpouseId = state & 1 ? 6001 : 0;
  Role->SpouseName = state & 4 ? "Mei" : state & 2 ? "   " : "";
  const size_t sect = (state >> 3) & 3;
  Role->SetProfession(kSects[sect]);
  Role->Bags[3].Length = 0;
  for (int i = 0; i < ((state >> 5) & 3) && kTokens[sect] != 0; ++i) {
    Tqo_Role::TBag& bag = Role->Bags[3];
    bag.Slots[static_cast<size_t>(bag.Length++)] = {kTokens[sect], 0, 200, 1, 0, 0};
  }
  CreateGlobalWindow(Dru_AskMarry, "Dru_AskMarry", false);
  Dru_AskMarry->ProposerId = proposer;
  Dru_AskMarry->Show(question);
  Run().Proposal = Dru_AskMarry;
  Run().Answers = 0;
}

void ProposalButton(TFuzzInput& in) {
  const bool accept = in.U8() % 2 == 0;
  if (!Dru_AskMarry || (MenuHandler->ModalOn && MenuHandler->ModalWindow != Dru_AskMarry)) return;
  Press(accept ? Dru_AskMarry->AcceptButton : Dru_AskMarry->RefuseButton);
}

void MoveClock(TFuzzInput& in) {
  Clock().Advance(static_cast<int64_t>(in.U8()) * 5000);
  Paint();
}

// Every request queued since the last step reads back whole as an answer
// or a booking; the queues are emptied.
void CheckRequests() {
  for (auto* queue : {&Commute->PriorityQueue, &Commute->NormalQueue}) {
    for (const std::string& request : *queue) {
      testkit::DecodedRequest decoded;
      Check(testkit::DecodeRequest(kShapes, request, SessionCheckByte, &decoded));
      if (decoded.shape == 0) {
        Check(Run().Proposal != nullptr);
        Check(++Run().Answers <= 1);
        Check(decoded.numbers.size() == 2 && (decoded.numbers[1] == 1 || decoded.numbers[1] == 2));
      } else {
        Check(Run().CalendarMode == W::kBookingMode);
      }
    }
    queue->clear();
  }
}

bool ValidCell(uint8_t column, uint8_t row) { return column < W::kColumns && row < W::kRows; }

void CheckWindows() {
  bool calendarListed = false, proposalListed = false;
  for (Tqo_GrBasic* window : MenuHandler->Windows.Items()) {
    if (dynamic_cast<W*>(window)) calendarListed = true;
    if (dynamic_cast<TDru_AskMarry*>(window)) proposalListed = true;
  }
  if (!Dru_BookWedding) {
    Check(!calendarListed);
    Run().CalendarMode = 0;
  } else {
    const W& w = *Dru_BookWedding;
    Check(w.Mode == W::kBookingMode || w.Mode == W::kViewingMode);
    Check((ValidCell(w.ClickedColumn, w.ClickedRow)) || (w.ClickedColumn == W::kNoCell && w.ClickedRow == W::kNoCell) ||
          (w.ClickedColumn == W::kOutsideCells && w.ClickedRow == W::kOutsideCells));
    Check(ValidCell(w.ChosenColumn, w.ChosenRow) || (w.ChosenColumn == W::kNoCell && w.ChosenRow == W::kNoCell));
    for (int32_t c = 0; c < W::kColumns; ++c)
      for (int32_t r = 0; r < W::kRows; ++r) {
        Check(w.CellName[c][r].size() <= W::kNameBytes);
        Check(w.CellLine1[c][r].size() <= 8 && w.CellLine2[c][r].size() <= 8);
      }
    if (w.AlreadyBooked) {
      Check(ValidCell(w.ChosenColumn, w.ChosenRow));
      Check(w.CellName[w.ChosenColumn][w.ChosenRow] == kOwnName);
    }
    for (int32_t c = 0; c < W::kColumns; ++c) Check(w.HeaderMonth[c].size() <= 2 && w.HeaderDay[c].size() == 2);
  }
  if (!Dru_AskMarry) Check(!proposalListed);
}

void RunInput(const uint8_t* data, size_t size) {
  static bool made = (MakeWorld(), true);
  (void)made;
  ResetWorld();
  TFuzzInput in(data, size);
  while (in.More()) {
    switch (in.U8() % 8) {
      case 0: OpenCalendar(in); break;
      case 1: PressCalendar(in); break;
      case 2: AnswerQuestion(in); break;
      case 3: CalendarButton(in); break;
      case 4: Hover(in); break;
      case 5: OpenProposal(in); break;
      case 6: ProposalButton(in); break;
      default: MoveClock(in); break;
    }
    CheckRequests();
    MenuHandler->ProcessDeferred();
    CheckWindows();
  }
  Check(Role && PlayerManager && MenuHandler);
}

}  // namespace wedding_windows

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  wedding_windows::RunInput(data, size);
  return 0;
}
