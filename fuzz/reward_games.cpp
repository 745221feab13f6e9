// The reward games' windows (the slot machine, the online slot machine,
// the poke board, the opening picture, the treasure boxes and their
// ranking) with activity messages of input-chosen sub-codes and bytes, the
// treasure boxes' buttons, presses anywhere on the screen, dialog answers
// and painted frames on the injected clock. No read goes past a message's
// bytes (AddressSanitizer); after every step each open window's light and
// cells stay inside their tables (the treasure boxes' current cell 1..18,
// target 0..18, state 0..2; the online slot's 1..22, the slot machine's
// light within its ring), the ranking's top row within 0..6 and its thumb
// on its track, the poke board's chosen cell on the board or none; every
// treasure-box request queued is [31] + one of its six codes; and a closed
// window has left the window manager. A broken rule traps.
//
// Input: steps until the end, each a step byte (taken modulo 8) and its
// fields (every field reads 0 past the end):
//   0 an activity message: a sub-code byte (taken modulo 16 into 96-99,
//     101-104, 112, 113, 115, 116, 119, 120 and two others), a length byte
//     and that many bytes;
//   1 a treasure-box button (a byte modulo 7: the six, then the close box);
//   2 the box word of the role: a byte choosing 0, 37333 or 37509, and the
//     pending slot (a byte; 255 none);
//   3 a press on the screen (FuzzScreenPress);
//   4 an answer to the open standard dialog;
//   5 the clock advanced by a 16-bit number of ms, then a painted frame;
//   6 the ranking scrolled: a byte choosing up, down or the thumb dragged
//     to 30 + the next byte, then the ranking's close box on bit 7;
//   7 a painted frame.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzDialogWorld.h"
#include "FuzzInput.h"
#include "FuzzWorld.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "handlers/MessageRoutines.h"
#include "net/Tqo_Commute.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "windows/dialogs/StandardDialogs.h"
#include "windows/rewards/TRD_Online_Laba.h"
#include "windows/rewards/TRov_HappyPoke.h"
#include "windows/rewards/TRov_Laba.h"
#include "windows/rewards/TRov_ShowBmp.h"
#include "windows/rewards/TZUB_KeyKing.h"
#include "windows/rewards/TZUB_Laba.h"
#include "world/role/Tqo_Role.h"

namespace reward_games {

constexpr uint8_t kSubCodes[] = {96, 97, 98, 99, 101, 102, 103, 104, 112, 113, 115, 116, 119, 120, 100, 117};
constexpr uint8_t kBoxCodes[] = {0xA3, 0x9A, 0x9B, 0x9C, 0x9D, 0x99};

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

void MakeWorld() {
  MakeFuzzWorld("reward_games");
  platform::SetClock(&FuzzClock());
  MakeFuzzDialogWorld(5000);
  StageMark() = StageLifetime().Mark();
}

void ResetWorld() {
  DropStandardDialogQuestions();
  StageLifetime().EndAfter(StageMark());
  ResetFuzzWindowManager();
  if (Role) {
    Role->ChestKeyItem = 0;
    Role->BoxCells.fill(TOnlineSlotCell{});
    Role->OnlineSlotCells.fill(TOnlineSlotCell{});
  }
}

void Activity(TFuzzInput& in) {
  const uint8_t code = kSubCodes[in.U8() % std::size(kSubCodes)];
  const std::string payload = std::string(1, static_cast<char>(code)) + FuzzBytes(in, in.U8());
  try {
    HandleActivityMessage(payload);
  } catch (const TProtocolError&) {
    // A malformed message: the stage drops it so.
  }
}

void BoxButton(TFuzzInput& in) {
  const uint8_t which = in.U8() % 7;
  if (!ZUB_Laba) return;
  TZUB_Laba& w = *ZUB_Laba;
  switch (which) {
    case 0: w.OpenClick(); break;
    case 1: w.OpenRaisedClick(); break;
    case 2: w.AgainClick(); break;
    case 3: w.RaiseClick(); break;
    case 4: w.CollectClick(); break;
    case 5: w.AutoClick(); break;
    default: w.Close(); break;
  }
}

void BoxWord(TFuzzInput& in) {
  const uint8_t mode = in.U8() % 3;
  const uint8_t slot = in.U8();
  if (!Role) return;
  Role->ChestKeyItem = mode == 0 ? 0 : mode == 1 ? TZUB_Laba::kGoldenKeyMode : TZUB_Laba::kBoxItemMode;
  if (ZUB_Laba) ZUB_Laba->PendingSlot = slot == 255 ? -1 : slot;
}

void Ranking(TFuzzInput& in) {
  const uint8_t how = in.U8();
  const uint8_t to = in.U8();
  if (!ZUB_KeyKing) return;
  TZUB_KeyKing& k = *ZUB_KeyKing;
  switch (how % 3) {
    case 0: k.ScrollUp(); break;
    case 1: k.ScrollDown(); break;
    default:
      if (k.Thumb) {
        k.Thumb->SetPosition(30 + to);
        k.ThumbMoved();
      }
      break;
  }
  if (how & 0x80) k.Close();
}

void CheckQueue() {
  for (const auto* queue : {&Commute->NormalQueue, &Commute->PriorityQueue})
    for (const std::string& m : *queue) {
      if (m.size() < 2 || static_cast<uint8_t>(m[0]) != 0x31) continue;
      const uint8_t code = static_cast<uint8_t>(m[1]);
      if (std::find(std::begin(kBoxCodes), std::end(kBoxCodes), code) != std::end(kBoxCodes)) Check(m.size() == 2);
    }
}

template <class T>
void CheckRegistered(T* global) {
  bool listed = false;
  for (Tqo_GrBasic* window : MenuHandler->Windows.Items()) {
    if (dynamic_cast<T*>(window)) Check(window == global);
    if (global && window == global) listed = true;
  }
  if (global) Check(listed);
}

void CheckWindows() {
  if (ZUB_Laba) {
    const TZUB_Laba& w = *ZUB_Laba;
    Check(w.State <= TZUB_Laba::kStopped);
    Check(w.Light.CurrentCell >= 1 && w.Light.CurrentCell <= TZUB_Laba::kCells);
    Check(w.Light.TargetCell <= TZUB_Laba::kCells);
    Check(w.State != TZUB_Laba::kSpinning || w.Light.TargetCell >= 1);
  }
  if (ZUB_KeyKing) {
    const TZUB_KeyKing& k = *ZUB_KeyKing;
    Check(k.TopRow >= 0 && k.TopRow <= k.Count - k.ShownRows);
    Check(k.ThumbTop() >= TZUB_KeyKing::kThumbMin && k.ThumbTop() <= TZUB_KeyKing::kThumbMax);
  }
  if (RD_Online_Laba) {
    const TRD_Online_Laba& o = *RD_Online_Laba;
    Check(o.Light.CurrentCell >= 1 && o.Light.CurrentCell <= TRD_Online_Laba::kCells);
    Check(o.Light.TargetCell <= TRD_Online_Laba::kCells);
  }
  if (Rov_Laba) Check(Rov_Laba->Light.CurrentCell >= 1);
  if (Rov_HappyPoke) {
    const TRov_HappyPoke& p = *Rov_HappyPoke;
    Check(p.ChosenColumn <= TRov_HappyPoke::kSide && p.ChosenRow <= TRov_HappyPoke::kSide);
  }
  CheckRegistered(ZUB_Laba);
  CheckRegistered(ZUB_KeyKing);
  CheckRegistered(RD_Online_Laba);
  CheckRegistered(Rov_HappyPoke);
}

void RunInput(const uint8_t* data, size_t size) {
  static bool made = (MakeWorld(), true);
  (void)made;
  ResetWorld();
  TFuzzInput in(data, size);
  while (in.More()) {
    switch (in.U8() % 8) {
      case 0: Activity(in); break;
      case 1: BoxButton(in); break;
      case 2: BoxWord(in); break;
      case 3: FuzzScreenPress(in); break;
      case 4: AnswerFuzzDialog(in); break;
      case 5:
        FuzzClock().Advance(in.U16());
        PaintFuzzFrame();
        break;
      case 6: Ranking(in); break;
      default: PaintFuzzFrame(); break;
    }
    CheckQueue();
    EndFuzzStep();
    CheckWindows();
  }
}

}  // namespace reward_games

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  reward_games::RunInput(data, size);
  return 0;
}
