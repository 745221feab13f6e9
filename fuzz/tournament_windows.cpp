// The tournament query and history windows fed with arbitrary answers of
// the contest messages (169 sub-codes 5, 6, 8, 9 and 14..20), then what a
// player and the clock do with them: the windows shown for a division, a
// sect or the team, presses on their items and anywhere, answers to the
// name and edition prompts, the close boxes, the tournament pop-up's rows
// and clock steps with a painted frame. No step reads past a payload
// (AddressSanitizer); after every step each window keeps its items, holds
// no more lines than the longest answer had bytes (plus its fixed lines)
// and no line longer than that answer (plus its fixed texts), the sect
// hero list holds at most seven names, and a hidden window holds no modal
// state. A broken rule traps.
//
// Input, from the front (every field reads 0 past the end), steps until
// the end, each a step byte (taken modulo 8) and its fields:
//   0 a message: the sub-code (a byte indexing 5, 6, 8, 9, 14..20), a
//     length (a byte, doubled) and that many bytes;
//   1 a window shown: which (a byte modulo 3: martial, sect, team) and a
//     16-bit value (the division or the sect code);
//   2 a press on an item: the window (a byte modulo 5) and the item (a
//     byte modulo 5);
//   3 the prompt's answer: a byte (even OK) and a byte-counted text;
//   4 a close box: the window (a byte modulo 5);
//   5 the pop-up: the kind (a byte), the row count and the row (a byte
//     modulo 8 each), shown and its row pressed;
//   6 a clock step (a 16-bit count of 10 ms) and a painted frame;
//   7 a press and release anywhere on the screen (two coordinates).
//
// The world is made once: the headless host, the standard dialogs, the
// world's managers with the own character of sect 23, the session, the
// queues and the message sender. Before each input the stage lifetime's
// objects made after the world are ended and the queues emptied. The
// seeds are written by tools/scripts/make_tournament_windows_seeds.py.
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
#include "handlers/contests/ContestEventMessages.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_Editor.h"
#include "windows/services/ServiceWindows.h"
#include "windows/dialogs/StandardDialogs.h"
#include "windows/contests/Tqo_FactionHistoryForm.h"
#include "windows/contests/Tqo_FactionRaceForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/contests/Tqo_WugonHistoryForm.h"
#include "windows/contests/Tqo_WugonRaceForm.h"
#include "windows/contests/Trov_NpcRaceForm.h"
#include "windows/contests/Trov_Pop_5.h"
#include "world/role/Tqo_Role.h"

namespace tournament_windows {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

constexpr int32_t kOwnId = 5000;
constexpr uint16_t kOwnSect = 23;
constexpr uint8_t kSubs[] = {5, 6, 8, 9, 14, 15, 16, 17, 18, 19, 20};
// The fixed lines an answer adds beyond one per byte, and the longest
// fixed text a line carries besides the answer's bytes (a date text).
constexpr size_t kFixedLines = 8, kFixedBytes = 64;

size_t& LongestAnswer() {
  static size_t longest = 0;
  return longest;
}

void MakeWorld() {
  MakeFuzzWorld("tournament_windows");
  platform::SetClock(&FuzzClock());
  SetProgramStartTime();
  SetProgramRandomHook([](int32_t) { return 0; });
  MakeFuzzDialogWorld(kOwnId);
  StageMark() = StageLifetime().Mark();
}

void ResetWorld() {
  DropStandardDialogQuestions();
  StageLifetime().EndAfter(StageMark());
  ResetFuzzWindowManager();
  Role->SetProfession(kOwnSect);
  Role->HistoryDivision = 0;
  LongestAnswer() = 0;
  Commute->NormalQueue.clear();
  Commute->PriorityQueue.clear();
}

TTournamentForm* WindowOf(uint8_t which) {
  switch (which % 5) {
    case 0: return WugonRaceForm;
    case 1: return WugonHistoryForm;
    case 2: return FactionRaceForm;
    case 3: return FactionHistoryForm;
    default: return NpcRaceForm;
  }
}

void Message(TFuzzInput& in) {
  const uint8_t sub = kSubs[in.U8() % std::size(kSubs)];
  const std::string fields = FuzzBytes(in, 2 * static_cast<size_t>(in.U8()));
  LongestAnswer() = std::max(LongestAnswer(), fields.size());
  try {
    OnContestEvent(std::string(1, static_cast<char>(sub)) + fields);
  } catch (const TProtocolError&) {
    // A message cut short is dropped.
  }
}

void ShowWindow(TFuzzInput& in) {
  const uint8_t which = in.U8() % 3;
  const uint16_t value = in.U16();
  if (which == 0) GlobalWindowOnce(WugonRaceForm, "WugonRaceForm").Show(value);
  else if (which == 1) GlobalWindowOnce(FactionRaceForm, "FactionRaceForm").Show(value);
  else GlobalWindowOnce(NpcRaceForm, "NpcRaceForm").Show();
}

void PressItem(TFuzzInput& in) {
  TTournamentForm* w = WindowOf(in.U8());
  const int32_t item = in.U8() % 5;
  if (!w || !w->Visible) return;
  w->MouseDown(platform::mbLeft, 0, w->Left + TTournamentForm::kItemX + 2, w->Top + w->ItemsTop + 20 * item + 2);
}

void Answer(TFuzzInput& in) {
  const bool ok = in.U8() % 2 == 0;
  const std::string text = FuzzBytes(in, in.U8());
  if (!TextInputForm || !TextInputForm->Visible) return;
  if (TextInputForm->Editor) TextInputForm->Editor->SetText(text);
  ok ? TextInputForm->Confirm() : TextInputForm->Cancel();
}

void CloseBox(TFuzzInput& in) {
  if (TTournamentForm* w = WindowOf(in.U8())) w->CloseBox();
}

void PopupRow(TFuzzInput& in) {
  const int32_t kind = in.U8();
  const int32_t rows = in.U8() % 8;
  const int32_t row = in.U8() % 8;
  Pop5Window().Show(rows, kind);
  Rov_Pop_5->PressRow(row);
}

void ClockStep(TFuzzInput& in) {
  FuzzClock().Advance(static_cast<int64_t>(in.U16()) * 10);
  PaintFuzzFrame();
}

void CheckWindow(const TTournamentForm* w, size_t items) {
  if (!w) return;
  Check(w->Items.size() == items);
  Check(w->Lines.size() <= LongestAnswer() + kFixedLines);
  for (const std::string& line : w->Lines) Check(line.size() <= LongestAnswer() + kFixedBytes);
  if (!w->Visible) Check(MenuHandler->ModalWindow != w);
}

void CheckWindows() {
  CheckWindow(WugonRaceForm, 4);
  CheckWindow(WugonHistoryForm, 1);
  CheckWindow(FactionRaceForm, 3);
  CheckWindow(FactionHistoryForm, 1);
  CheckWindow(NpcRaceForm, 2);
  if (FactionHistoryForm) Check(FactionHistoryForm->Lines.size() <= 2 + 7);
  if (WugonRaceForm) Check(WugonRaceForm->Division <= 255);
}

void RunInput(const uint8_t* data, size_t size) {
  static bool made = (MakeWorld(), true);
  (void)made;
  ResetWorld();
  TFuzzInput in(data, size);
  while (in.More()) {
    switch (in.U8() % 8) {
      case 0: Message(in); break;
      case 1: ShowWindow(in); break;
      case 2: PressItem(in); break;
      case 3: Answer(in); break;
      case 4: CloseBox(in); break;
      case 5: PopupRow(in); break;
      case 6: ClockStep(in); break;
      default: FuzzScreenPress(in); break;
    }
    EndFuzzStep();
    CheckWindows();
  }
}

}  // namespace tournament_windows

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tournament_windows::RunInput(data, size);
  return 0;
}
