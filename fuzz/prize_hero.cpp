// The tournament prize order and the hero-role choice fed by their contest
// messages with arbitrary payloads (169/7 and 169/21-24; a payload a
// handler refuses is a protocol error, which is caught), then what a player
// does with them: drags between the prize slots and onto anything, hovers
// that open the item card, the prize window's buttons, presses in the
// hero-role window (its arrows, rows and anywhere), its buttons, presses
// anywhere on the screen and steps of the game clock that run the
// countdown out. No window reads past a payload (AddressSanitizer); after
// every step each prize slot lies where the window placed it, is empty
// exactly when it holds no item and holds a candidate of one table row,
// no candidate is held twice, the hero-role window's page is 1..4, its
// choice 0..36 and its taken list 1..36 with at most five roles, every
// member name it draws lies on a row of the window, and a closed hero-role
// window has left the window manager. A broken rule traps.
//
// Input, from the front (every field reads 0 past the end), steps until
// the end, each a step byte (taken modulo 8) and its fields:
//   0 a 169/7 payload: a length byte and that many bytes;
//   1 a 169/21-24 payload: the sub-code (21 + a byte modulo 4), a length
//     byte and that many bytes;
//   2 a drag from prize slot (a byte modulo 21: candidates 0..17, places
//     18..20) to a slot (a byte below 21) or a screen point (two bytes,
//     times 4);
//   3 a hover: the mouse moved to a point (two coordinates, times 4) and
//     held there for a byte times 10 ms of game clock, with a frame
//     before and after;
//   4 a prize window button (modulo 4: OK, Cancel, the two dummies);
//   5 a press in the hero-role window: modulo 4 the down arrow, the up
//     arrow, a row (a byte modulo 12 and an offset byte) or a point (two
//     bytes from its corner);
//   6 a hero-role button (even: the first, odd: the second) or a clock step
//     of a byte times 500 ms (bit 1 of the step's byte), with a frame;
//   7 a press and release anywhere on the screen, with a frame.
//
// The world is made once: the headless host with a fake clock, the
// standard dialogs, the world's managers with a member of the team on the
// map, the hero table's names, the item card, the session, the queues and
// the message sender. Before each input the stage lifetime's objects made
// after the world are ended, the team slots cleared and the queues
// emptied. The seeds are in fuzz/seeds/prize_hero.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzDialogWorld.h"
#include "FuzzInput.h"
#include "FuzzWorld.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "handlers/contests/ContestEventMessages.h"
#include "platform/Input.h"
#include "scene/Tqo_SceneCtrl.h"
#include "text/StringTables.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/items/Tqo_ItemInfoForm.h"
#include "windows/contests/Tqo_PrizeForm.h"
#include "windows/contests/Tqo_PrizeImage.h"
#include "windows/contests/Trov_SelectNpcRole.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

namespace prize_hero {

using W = Tqo_PrizeForm;
using H = Trov_SelectNpcRole;

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

constexpr int32_t kOwnId = 10001, kMemberId = 10003;

void MakeWorld() {
  MakeFuzzWorld("prize_hero");
  platform::SetClock(&FuzzClock());
  MakeFuzzDialogWorld(kOwnId);
  if (!StringTables) CreateGlobal(ProgramLifetime(), StringTables, "StringTables");
  for (size_t i = 0; i < StringTables->RovNpcMartials.size(); ++i)
    StringTables->RovNpcMartials[i] = {"hero" + std::to_string(i + 1), "skill" + std::to_string(i + 1)};
  Tqo_Man& member = *qo_Mans->ManAt(qo_Mans->AddMan(kMemberId));
  member.SetMapNo(qo_Mans->MyRole->MapNo);
  CreateGlobalWindow(ItemInfoForm, "ItemInfoForm", false);
  StageMark() = StageLifetime().Mark();
}

void ResetWorld() {
  StageLifetime().EndAfter(StageMark());
  ResetFuzzWindowManager();
  SceneCtrl->TeamSlots.fill({});
  Commute->NormalQueue.clear();
  Commute->PriorityQueue.clear();
}

void Deliver(uint8_t sub, const std::string& body) {
  try {
    OnContestEvent(std::string(1, static_cast<char>(sub)) + body);
  } catch (const TProtocolError&) {
    // A refused payload is dropped; what it left is checked as usual.
  }
}

Tqo_PrizeImage* SlotAt(uint8_t index) {
  if (!PrizeForm) return nullptr;
  const size_t i = index % (W::kCandidateSlots + W::kPlaces);
  return i < static_cast<size_t>(W::kCandidateSlots) ? PrizeForm->Candidates[i]
                                                     : PrizeForm->Places[i - W::kCandidateSlots];
}

void MoveAndPaint(int32_t x, int32_t y) {
  MenuHandler->MouseMove(0, x, y);
  PaintFuzzFrame();
}

void Drag(TFuzzInput& in) {
  Tqo_PrizeImage* from = SlotAt(in.U8());
  const uint8_t to = in.U8();
  const int32_t px = 4 * in.U8(), py = 4 * in.U8();
  if (!from || !PrizeForm->Visible) return;
  const TPoint a = from->ScreenPos();
  MoveAndPaint(a.X + 18, a.Y + 18);
  MenuHandler->MouseDown(platform::mbLeft, 0, a.X + 18, a.Y + 18);
  TPoint b{px, py};
  if (to < W::kCandidateSlots + W::kPlaces) {
    const TPoint s = SlotAt(to)->ScreenPos();
    b = {s.X + 18, s.Y + 18};
  }
  MoveAndPaint(b.X, b.Y);
  MenuHandler->MouseUp(platform::mbLeft, 0, b.X, b.Y);
}

void Hover(TFuzzInput& in) {
  const int32_t x = std::clamp(in.Coord(), -25, 225) * 4, y = std::clamp(in.Coord(), -25, 175) * 4;
  const int64_t ms = 10 * static_cast<int64_t>(in.U8());
  MoveAndPaint(x, y);
  FuzzClock().Advance(ms);
  PaintFuzzFrame();
  PaintFuzzFrame();
}

void PrizeButton(TFuzzInput& in) {
  if (!PrizeForm || !PrizeForm->Visible) return;
  switch (in.U8() % 4) {
    case 0: return PressFuzzButton(PrizeForm->OkButton);
    case 1: return PressFuzzButton(PrizeForm->CancelButton);
    case 2: return PressFuzzButton(PrizeForm->UpButton);
    default: return PressFuzzButton(PrizeForm->DownButton);
  }
}

void HeroPress(TFuzzInput& in) {
  const uint8_t which = in.U8() % 4;
  const uint8_t a = in.U8(), b = in.U8();
  if (!Rov_SelectNpcRole) return;
  H& w = *Rov_SelectNpcRole;
  int32_t x = 0, y = 0;
  switch (which) {
    case 0: x = H::kArrowX + a % 30 - 2; y = H::kDownArrowY + b % 30 - 2; break;
    case 1: x = H::kArrowX + a % 30 - 2; y = H::kUpArrowY + b % 30 - 2; break;
    case 2: x = w.Left + 80 + b % 100; y = w.Top + 80 + H::kRowStep * (a % 12) + b % 20; break;
    default: x = w.Left + 2 * a; y = w.Top + 2 * b; break;
  }
  w.MouseDown(platform::mbLeft, 0, x, y);
}

void HeroButtonOrClock(TFuzzInput& in) {
  const uint8_t what = in.U8();
  const uint8_t value = in.U8();
  if (what & 2) {
    FuzzClock().Advance(500 * static_cast<int64_t>(value));
  } else if (Rov_SelectNpcRole) {
    PressFuzzButton(what % 2 ? Rov_SelectNpcRole->CancelButton : Rov_SelectNpcRole->OkButton);
    FuzzClock().Advance(300);
  }
  PaintFuzzFrame();
}

// --- The checks -------------------------------------------------------------------------

bool IsCandidate(uint16_t item) {
  for (const auto& row : PrizeCandidateTable)
    if (std::find(row.begin(), row.end(), item) != row.end()) return true;
  return false;
}

void CheckSlot(const Tqo_PrizeImage& slot, int32_t left, int32_t top, std::string& held) {
  Check(slot.Left == left && slot.Top == top && slot.Width == Tqo_PrizeImage::kSize &&
        slot.Height == Tqo_PrizeImage::kSize);
  Check(slot.Empty == (slot.Item == 0));
  if (slot.Item == 0) return;
  Check(IsCandidate(slot.Item));
  const std::string key(reinterpret_cast<const char*>(&slot.Item), 2);
  for (size_t i = 0; i < held.size(); i += 2) Check(held.compare(i, 2, key) != 0);
  held += key;
}

template <class T>
void CheckGone() {
  for (Tqo_GrBasic* window : MenuHandler->Windows.Items()) Check(dynamic_cast<T*>(window) == nullptr);
}

void CheckWindows() {
  if (PrizeForm) {
    std::string held;
    for (int32_t r = 0; r < W::kRows; ++r)
      for (int32_t c = 0; c < W::kColumns; ++c)
        CheckSlot(*PrizeForm->Candidates[static_cast<size_t>(r * W::kColumns + c)], 128 + 40 * c, 91 + 40 * r, held);
    for (int32_t i = 0; i < W::kPlaces; ++i) CheckSlot(*PrizeForm->Places[static_cast<size_t>(i)], 118 + 40 * i, 275, held);
    Check(held.size() <= 2 * kPrizeCandidates);
  }
  if (Rov_SelectNpcRole) {
    const H& w = *Rov_SelectNpcRole;
    Check(w.Page >= 1 && w.Page <= H::kPages);
    Check(w.SelectedRole >= 0 && w.SelectedRole <= H::kRoles);
    Check(w.TakenRoles.size() <= static_cast<size_t>(H::kMemberSlots));
    for (int32_t role : w.TakenRoles) Check(role >= 1 && role <= H::kRoles);
    for (const TDrawnText& t : w.FrameTexts(w.Left + 90, w.Top + 110))
      if (t.X == H::kMemberX) Check(t.Y >= w.Top + 80 + H::kRowStep && t.Y <= w.Top + 80 + H::kRowStep * H::kRolesPerPage);
  } else {
    CheckGone<H>();
  }
  Check(!MenuHandler->ModalOn || MenuHandler->ModalWindow != nullptr);
}

void RunInput(const uint8_t* data, size_t size) {
  static bool made = (MakeWorld(), true);
  (void)made;
  ResetWorld();
  TFuzzInput in(data, size);
  while (in.More()) {
    switch (in.U8() % 8) {
      case 0: Deliver(7, FuzzBytes(in, in.U8())); break;
      case 1: {
        const auto sub = static_cast<uint8_t>(21 + in.U8() % 4);
        Deliver(sub, FuzzBytes(in, in.U8()));
        break;
      }
      case 2: Drag(in); break;
      case 3: Hover(in); break;
      case 4: PrizeButton(in); break;
      case 5: HeroPress(in); break;
      case 6: HeroButtonOrClock(in); break;
      default:
        FuzzScreenPress(in);
        PaintFuzzFrame();
        break;
    }
    EndFuzzStep();
    CheckWindows();
  }
}

}  // namespace prize_hero

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  prize_hero::RunInput(data, size);
  return 0;
}
