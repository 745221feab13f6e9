// The top-ten windows with board messages (57) of any bytes, the chooser
// opened in any kind, presses anywhere in and around both windows, the
// pointer moved and their close boxes pressed. No read goes past a
// message's bytes (AddressSanitizer); after every step the chooser shows
// min(entries, 17) entries of a kind it knows, a point hits one of them or
// none, every request queued is a board request [56] of a code its entries
// send, a result window exists only for a code with a title and its labels
// carry its entries, and a window that closed has left the window manager.
// A broken rule traps.
//
// Input: steps until the end, each a step byte (taken modulo 6) and its
// fields (every field reads 0 past the end):
//   0 a board message: a length byte and that many bytes (fewer at the
//     input's end), handled as the server's message 57;
//   1 the chooser opened (when neither window is open) in the kind of a
//     byte, taken modulo 5 (0 and 4 are kinds it does not know);
//   2 a press on the chooser at a point (two bytes, each doubled, from 2
//     pixels above and left of its corner);
//   3 the pointer moved to such a point and a press of the window manager
//     there;
//   4 the chooser's close box;
//   5 the result window's close box.
//
// The world is made once: the headless host with a data folder, the
// standard dialogs and the message sender's world. Before each input the
// stage lifetime's objects made after the world are ended.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzDialogWorld.h"
#include "FuzzInput.h"
#include "FuzzWorld.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "handlers/WorldMessages.h"
#include "media/TRect.h"
#include "platform/Input.h"
#include "ui/StageWindows.h"
#include "ui/TDru_Label.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/StandardDialogs.h"
#include "windows/social/TDru_TenBoard.h"
#include "windows/social/TDru_billboard.h"

namespace board_windows {

constexpr uint8_t kBoardRequest = 0x56;

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

void MakeWorld() {
  MakeFuzzWorld("board_windows");
  MakeFuzzDialogWorld(5000);
  StageMark() = StageLifetime().Mark();
}

void ResetWorld() {
  DropStandardDialogQuestions();
  StageLifetime().EndAfter(StageMark());
  ResetFuzzWindowManager();
}

void BoardMessage(TFuzzInput& in) {
  const std::string payload = FuzzBytes(in, in.U8());
  try {
    OnTopTenBoard(payload);
  } catch (const TProtocolError&) {
    // A malformed message: the stage drops it so.
  }
}

void OpenChooser(TFuzzInput& in) {
  const int32_t kind = in.U8() % 5;
  if (Dru_billboard || Dru_TenBoard) return;
  CreateGlobalWindow(Dru_billboard, "Dru_billboard", false);
  Dru_billboard->Open(kind);
}

TPoint NearChooser(TFuzzInput& in) {
  const int32_t left = Dru_billboard ? Dru_billboard->Left : TDru_billboard::kLeft;
  const int32_t top = Dru_billboard ? Dru_billboard->Top : TDru_billboard::kTop;
  return {left - 2 + 2 * in.U8(), top - 2 + 2 * in.U8()};
}

// The codes the chooser's kind sends.
bool SentByKind(int32_t kind, uint8_t code) {
  const int32_t count = static_cast<int32_t>(TDru_billboard::EntryNames(kind).size());
  for (int32_t e = 0; e < count; ++e)
    if (TDru_billboard::BoardCode(kind, e) == code) return true;
  return false;
}

void CheckQueue(int32_t kind) {
  for (const auto* queue : {&Commute->NormalQueue, &Commute->PriorityQueue})
    for (const std::string& m : *queue)
      if (!m.empty() && static_cast<uint8_t>(m[0]) == kBoardRequest)
        Check(m.size() == 2 && SentByKind(kind, static_cast<uint8_t>(m[1])));
}

void CheckWindows() {
  if (Dru_billboard) {
    const TDru_billboard& b = *Dru_billboard;
    Check(b.Entries == TDru_billboard::EntryNames(b.Kind));
    Check(b.ShownCount == std::min<int32_t>(static_cast<int32_t>(b.Entries.size()), TDru_billboard::kMaxShown));
    Check(b.SelectedEntry >= -1 && b.SelectedEntry < b.ShownCount);
    for (int32_t i = 0; i < b.ShownCount; ++i) {
      const TRect r = b.EntryRect(i);
      Check(!r.IsEmpty() && b.EntryAt(r.Left, r.Top) == i);
    }
    Check(b.EntryRect(b.ShownCount).IsEmpty());
  }
  if (Dru_TenBoard) {
    TDru_TenBoard& t = *Dru_TenBoard;
    Check(TDru_TenBoard::HasTitle(t.Code) && t.Title == TDru_TenBoard::TitleOfCode(t.Code));
    t.FillLabels();
    for (size_t i = 0; i < t.Labels.size(); ++i) {
      Check(t.Labels[i] != nullptr && t.Labels[i]->Caption == t.Entries[i].Name);
      Check(t.Labels[i]->HasHint == (t.Entries[i].Value != 0));
    }
  }
  for (Tqo_GrBasic* window : MenuHandler->Windows.Items()) {
    if (dynamic_cast<TDru_billboard*>(window)) Check(window == Dru_billboard);
    if (dynamic_cast<TDru_TenBoard*>(window)) Check(window == Dru_TenBoard);
  }
}

void RunInput(const uint8_t* data, size_t size) {
  static bool made = (MakeWorld(), true);
  (void)made;
  ResetWorld();
  TFuzzInput in(data, size);
  while (in.More()) {
    const int32_t kind = Dru_billboard ? Dru_billboard->Kind : 0;
    switch (in.U8() % 6) {
      case 0: BoardMessage(in); break;
      case 1: OpenChooser(in); break;
      case 2: {
        const TPoint p = NearChooser(in);
        if (Dru_billboard) Dru_billboard->MouseDown(platform::mbLeft, 0, p.X, p.Y);
        break;
      }
      case 3: {
        const TPoint p = NearChooser(in);
        MenuHandler->MouseMove(0, p.X, p.Y);
        MenuHandler->MouseDown(platform::mbLeft, 0, p.X, p.Y);
        MenuHandler->MouseUp(platform::mbLeft, 0, p.X, p.Y);
        break;
      }
      case 4:
        if (Dru_billboard) PressFuzzButton(Dru_billboard->CloseButton);
        break;
      default:
        if (Dru_TenBoard) PressFuzzButton(Dru_TenBoard->CloseButton);
        break;
    }
    CheckQueue(kind);
    EndFuzzStep();
    CheckWindows();
  }
}

}  // namespace board_windows

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  board_windows::RunInput(data, size);
  return 0;
}
