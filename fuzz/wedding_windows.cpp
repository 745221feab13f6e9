// The wedding windows with arbitrary payloads and bags: the calendar, the
// proposal's answer window, the gift window, the invitation mailer, the
// invitation results and the invitation card, then what a player does with
// them: presses anywhere on the calendar at any double hour, the yes/no
// answers, OK and cancel, the mouse over the windows with them painted,
// the proposal's accept and refuse under any marriage state and sect, the
// game clock moved on; presses and releases on the gift grid and the gift
// slots, tabs, the scroll bar, the gift window's OK and cancel with the
// dialog's answers, the mailer's name, friends and mailing, the results
// list's scrolling and rows, and presses on the card. No window reads past
// a payload (AddressSanitizer), and after every step:
// - the calendar's clicked and chosen cells lie in the table (or are 255,
//   the clicked cell also 10 after a press outside the cells), its names
//   hold at most 16 bytes and their lines at most 8, a calendar that came
//   with the own booking keeps it chosen;
// - the gift window's pages hold at most 310 cells with selections 0..3,
//   every placed cell matches one filled gift slot, the grid's cells and
//   the scroll positions stay within their pages and maxima;
// - the results list keeps one result per name, names of at most 16
//   bytes, a first row within 0..count - 12, at most 12 visible rows and a
//   selected row below the count;
// - the card shows a month 1..12, a day 1..30, both double-hours and a
//   name of at most 16 bytes; the mailer keeps its friends' pop-up listed;
// - every request queued reads back whole: the proposal's answer (at most
//   once for each window shown), the booking (only from a booking-mode
//   calendar), the gifts set or changed (only from a gift window, changed
//   only from one of kind 2) and the invitations (only from the mailer: at
//   most 50 names of 1..16 bytes);
// - a window that closed has left the window manager and its global.
// A broken rule traps.
//
// Input, from the front (every field reads 0 past the end), steps until
// the end, each a step byte (taken modulo 18) and its fields:
//   0 a calendar: the mode (odd 1, even 2), the double hour (taken modulo
//     12), a payload length (16-bit, taken modulo 2048) and that many
//     bytes; nothing while a calendar is shown (as the handler drops it);
//   1 a press on the calendar: a point (two coordinates, each kept within
//     a million and times 3, from the window's corner);
//   2 the yes/no dialog's answer: even yes, odd no (nothing without a
//     question);
//   3 a calendar button: even OK, odd cancel;
//   4 the mouse moved to a point (as step 1) and the windows painted;
//   5 a proposal: the proposer (32-bit), a byte of the own state (bit 0
//     a spouse id, bit 1 a spouse name of blanks, bit 2 a spouse name,
//     bits 3-4 the sect 1, 10, 19 or 23, bits 5-6 the count 0..3 of the
//     sect's token in bag 3), a question (byte-counted); nothing while the
//     window is shown;
//   6 a proposal button: even accept, odd refuse;
//   7 the game clock moved on by a byte times 5,000 ms, then the windows
//     painted;
//   8 the gift window: the kind (odd 1, even 2), for each of the four bags
//     a count byte and that many 6-byte entries (item id, count, key, flag
//     byte; an id below 0xF000 picks one of the table's items), then a
//     payload length byte and that many bytes (kind 2: the old gifts);
//   9 a grid cell (a byte modulo 20) pressed and released on a gift slot
//     (a byte: 0..2, anything else on the cell itself);
//  10 a gift slot (modulo 3) pressed and released;
//  11 a tab (modulo 4 + 1) or, with bit 7 set, the scroll bar moved to a
//     16-bit position;
//  12 the gift window's OK (even) or cancel (odd), then the dialog's answer
//     (a byte modulo 3: 0 none, 1 yes, 2 no);
//  13 the results: the batch flag (1 first, else failures), a payload
//     length (16-bit, taken modulo 1024) and that many bytes;
//  14 the results list: an action (modulo 5: up, down, the thumb moved to
//     a coordinate, a press at a point, the close box) and two coordinates
//     (each held to -1000..2000);
//  15 the card: a payload length byte and that many bytes (a record of at
//     least 36 opens a card while none is shown), then a press on it (a
//     byte, odd);
//  16 the mailer: its friends (a count byte, names byte-counted), the cards
//     of the third bag (a byte), the name typed (byte-counted), then an
//     action (modulo 4: OK, mailing, the friend of a 16-bit index, cancel)
//     and that 16-bit index;
//  17 a frame painted with the mouse at a point of two coordinates (held as
//     in step 14, times 3 and 2).
//
// The world is made once: the headless host, the standard dialogs, the
// world's managers with the own character (its name in GBK, as the
// payloads carry it), the session, the options, the connection's queues,
// the message sender, a fake clock and an item table whose kinds fill every
// gift page. Before each input the stage lifetime's objects made after the
// world are ended, the dialogs' questions dropped, the own character's
// bags, spouse and sect reset and the queues emptied.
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
#include "media/DataFolders.h"
#include "net/Tqo_Commute.h"
#include "net/WireTables.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "testkit/RequestDecoder.h"
#include "testkit/WorldTableWriters.h"
#include "testkit/NoteLogReset.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollBar.h"
#include "ui/Tqo_ScrollButton.h"
#include "windows/FamilyWindows.h"
#include "windows/dialogs/StandardDialogs.h"
#include "windows/family/TDru_AskMarry.h"
#include "windows/family/TDru_BookWedding.h"
#include "windows/family/TDru_RcvInvit.h"
#include "windows/family/TDru_ReadInvit.h"
#include "windows/family/TDru_SendInvitation.h"
#include "windows/family/TDru_WedGift.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/items/ItemTable.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace wedding_windows {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

constexpr int32_t kOwnId = 5000;
constexpr const char* kOwnName = "\xCF\xC0\xBF\xCD";  // 侠客 in GBK
// The proposal's answer, the booking, the gifts set and changed (three
// 5-byte entries), the invitations (counted names, read apart).
constexpr const char* kShapes =
    "[8A 07] + int32 + uint8;"
    "[8A 02] + uint32;"
    "[8A 03] + uint16 + uint16 + uint8 + uint16 + uint16 + uint8 + uint16 + uint16 + uint8;"
    "[8A 08] + uint16 + uint16 + uint8 + uint16 + uint16 + uint8 + uint16 + uint16 + uint8;"
    "[8A 04] + text";
enum : int { kAnswerShape, kBookingShape, kSetGiftsShape, kChangeGiftsShape, kInvitationsShape };
constexpr int32_t kFarPoint = 1000000;
constexpr uint16_t kSects[] = {1, 10, 19, 23};
constexpr uint16_t kTokens[] = {0, 50060, 50521, 50606};
// Items of every gift page and of the refusals: kinds 1, 12, 20 and 34,
// the card 40386, a festival item, a glow piece and a barred id.
constexpr struct {
  uint16_t id;
  uint8_t kind;
} kItems[] = {{11001, 1}, {15001, 12}, {20001, 20}, {58264, 34}, {40386, 20}, {47040, 20}, {12020, 5}, {13017, 12}};

using W = TDru_BookWedding;

struct TRun {
  const TDru_AskMarry* Proposal = nullptr;  // the proposal window shown last
  int32_t Answers = 0;                      // its answers queued
  uint8_t CalendarMode = 0;                 // the mode of the calendar shown (0 none)
  int32_t GiftKind = 0;                     // the kind of the gift window shown (0 none)
  bool MailerShown = false;
};

TRun& Run() {
  static TRun run;
  return run;
}

void MakeWorld() {
  MakeFuzzWorld("wedding_windows");
  platform::SetClock(&FuzzClock());
  SetProgramRandomHook([](int32_t) { return 0; });
  std::string file = testkit::ItemFileHeader();
  for (const auto& item : kItems) file += testkit::ItemFileRecord(item.id, "item", item.kind);
  platform::CreateDirectories(DataPath("Dat"));
  platform::WriteFileAtomic(DataPath("Dat\\Item3.dat"), file);
  LoadItemTable(0);
  BuildItemIdIndex();
  MakeFuzzDialogWorld(kOwnId);
  SetPlayerName(*PlayerManager->PlayerAt(PlayerManager->AddPlayer(kOwnId)), kOwnName);
  qo_Mans->MyRole->SetPlayerName(kOwnName);
  CreateGlobal(StageLifetime(), NoteLog, "NoteLog");
  StageMark() = StageLifetime().Mark();
}

void ResetWorld() {
  DropStandardDialogQuestions();
  StageLifetime().EndAfter(StageMark());
  ResetFuzzWindowManager();
  Role->ClearBags();
  Role->SpouseId = 0;
  Role->SpouseName.clear();
  Role->SetProfession(1);
  SceneCtrl->Shichen = 0;
  GameSet->FriendNames.clear();
  testkit::ResetNoteLog(*NoteLog);
  Run() = {};
  Commute->NormalQueue.clear();
  Commute->PriorityQueue.clear();
}

std::string Counted(TFuzzInput& in) { return FuzzBytes(in, in.U8()); }

// A coordinate held to a band around the screen, so sums with window
// corners stay in range.
int32_t Near(TFuzzInput& in) { return std::clamp(in.Coord(), -1000, 2000); }

bool Blocked(const Tqo_GrBasic* window) { return MenuHandler->ModalOn && MenuHandler->ModalWindow != window; }

// --- the calendar and the proposal ----------------------------------------------

void OpenCalendar(TFuzzInput& in) {
  const uint8_t mode = in.U8() % 2 ? W::kBookingMode : W::kViewingMode;
  SceneCtrl->Shichen = static_cast<uint8_t>(in.U8() % 12);
  const std::string payload = FuzzBytes(in, in.U16() % 2048);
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
  if (Dru_BookWedding && !Blocked(Dru_BookWedding)) Dru_BookWedding->MouseDown(platform::mbLeft, 0, x, y);
}

void AnswerQuestion(TFuzzInput& in) {
  const bool yes = in.U8() % 2 == 0;
  if (!OKCancelForm->AnswerCallback) return;
  if (yes) OKCancelForm->Confirm();
  else OKCancelForm->Cancel();
}

void CalendarButton(TFuzzInput& in) {
  const bool ok = in.U8() % 2 == 0;
  if (!Dru_BookWedding || Blocked(Dru_BookWedding)) return;
  PressFuzzButton(ok ? Dru_BookWedding->OkButton : Dru_BookWedding->CancelButton);
}

void Hover(TFuzzInput& in) {
  int32_t x = 0, y = 0;
  PointOnCalendar(in, x, y);
  MenuHandler->MouseMove(0, x, y);
  PaintFuzzFrame();
}

void OpenProposal(TFuzzInput& in) {
  const int32_t proposer = in.I32();
  const uint8_t state = in.U8();
  const std::string question = Counted(in);
  if (WindowOpen(Dru_AskMarry)) return;
  Role->SpouseId = state & 1 ? 6001 : 0;
  Role->SpouseName = state & 4 ? "Mei" : state & 2 ? "   " : "";
  const size_t sect = (state >> 3) & 3;
  Role->SetProfession(kSects[sect]);
  Tqo_Role::TBag& bag = Role->Bags[3];
  bag.Length = 0;
  for (int i = 0; i < ((state >> 5) & 3) && kTokens[sect] != 0; ++i)
    bag.Slots[static_cast<size_t>(bag.Length++)] = {kTokens[sect], 0, 200, 1, 0, 0};
  CreateGlobalWindow(Dru_AskMarry, "Dru_AskMarry", false);
  Dru_AskMarry->ProposerId = proposer;
  Dru_AskMarry->Show(question);
  Run().Proposal = Dru_AskMarry;
  Run().Answers = 0;
}

void ProposalButton(TFuzzInput& in) {
  const bool accept = in.U8() % 2 == 0;
  if (!Dru_AskMarry || Blocked(Dru_AskMarry)) return;
  PressFuzzButton(accept ? Dru_AskMarry->AcceptButton : Dru_AskMarry->RefuseButton);
}

void MoveClock(TFuzzInput& in) {
  FuzzClock().Advance(static_cast<int64_t>(in.U8()) * 5000);
  PaintFuzzFrame();
}

// --- the gifts, the invitations and the card -------------------------------------

uint16_t ItemOf(uint16_t value) {
  // Mostly the table's items, sometimes any id.
  return value < 0xF000 ? kItems[value % std::size(kItems)].id : value;
}

void ReleaseOn(Tqo_Image* source, Tqo_GrBasic* target) {
  const TPoint at = target->ScreenPos();
  source->MouseDown(platform::mbLeft, 0, at.X, at.Y);
  MenuHandler->DropTarget = target;
  MenuHandler->ReleasingSource = source;
  source->MouseUp(platform::mbLeft, 0, at.X, at.Y);
  MenuHandler->ReleasingSource = nullptr;
  MenuHandler->DropTarget = nullptr;
  MenuHandler->CancelDrag();
}

void OpenGifts(TFuzzInput& in) {
  const int32_t kind = in.U8() % 2 ? 1 : 2;
  Role->ClearBags();
  for (int32_t bag = 1; bag <= 4; ++bag) {
    const int32_t count = in.U8();
    Tqo_Role::TBag& b = Role->Bags[static_cast<size_t>(bag)];
    for (int32_t i = 0; i < count; ++i) {
      TBagSlot& s = b.Slots[static_cast<size_t>(i)];
      s.ItemId = ItemOf(in.U16());
      s.Extra = in.I16();
      s.Key = in.U8();
      s.State = in.U8();
    }
    b.Length = count;
  }
  const std::string payload = Counted(in);
  if (!Dru_WedGift) CreateGlobalWindow(Dru_WedGift, "Dru_WedGift", false);
  Dru_WedGift->Open(kind, payload);
  Run().GiftKind = kind;
}

void GridToSlot(TFuzzInput& in) {
  const uint8_t cell = in.U8() % (TDru_WedGift::kColumns * TDru_WedGift::kRows), slot = in.U8();
  if (!Dru_WedGift) return;
  MenuHandler->PaintWindows();  // the cells find their items
  TDru_WedImage* image = Dru_WedGift->Grid[cell];
  Tqo_GrBasic* target = slot < TDru_WedGift::kSlots ? static_cast<Tqo_GrBasic*>(Dru_WedGift->GiftSlots[slot]) : image;
  ReleaseOn(image, target);
}

void SlotClick(TFuzzInput& in) {
  const uint8_t slot = in.U8() % TDru_WedGift::kSlots;
  if (!Dru_WedGift) return;
  MenuHandler->PaintWindows();
  ReleaseOn(Dru_WedGift->GiftSlots[slot], Dru_WedGift->GiftSlots[slot]);
}

void TabOrBar(TFuzzInput& in) {
  const uint8_t b = in.U8();
  const uint16_t position = (b & 0x80) ? in.U16() : 0;
  if (!Dru_WedGift) return;
  if (b & 0x80) {
    Dru_WedGift->ScrollBar->SetPosition(static_cast<int16_t>(position));
    if (Dru_WedGift->ScrollBar->OnChange) Dru_WedGift->ScrollBar->OnChange(Dru_WedGift->ScrollBar->Position());
  } else {
    Dru_WedGift->SelectPage(b % 4 + 1);
  }
}

void GiftButtons(TFuzzInput& in) {
  const uint8_t button = in.U8(), answer = in.U8() % 3;
  if (!Dru_WedGift) return;
  if (button % 2 == 0) Dru_WedGift->ConfirmButton();
  else Dru_WedGift->CancelButton();
  if (!OKCancelForm || answer == 0) return;
  if (answer == 1) OKCancelForm->Confirm();
  else OKCancelForm->Cancel();
}

void Results(TFuzzInput& in) {
  const uint8_t flag = in.U8();
  const std::string payload = FuzzBytes(in, in.U16() % 1024);
  if (flag == 1) {
    if (!Dru_RcvInvit) CreateGlobalWindow(Dru_RcvInvit, "Dru_RcvInvit", false);
    Dru_RcvInvit->ShowSucceeded(payload);
  } else if (Dru_RcvInvit) {
    Dru_RcvInvit->AddFailed(payload);
  }
}

void ResultsAction(TFuzzInput& in) {
  const uint8_t action = in.U8() % 5;
  const int32_t x = Near(in), y = Near(in);
  if (!Dru_RcvInvit) return;
  TDru_RcvInvit& w = *Dru_RcvInvit;
  switch (action) {
    case 0: w.ScrollUp(); break;
    case 1: w.ScrollDown(); break;
    case 2:
      w.Thumb->SetTop(std::clamp(y, 78, 300));
      w.OnThumbMoved();
      break;
    case 3: w.MouseDown(platform::mbLeft, 0, w.Left + x, w.Top + y); break;
    default: w.Close(); break;
  }
}

void Card(TFuzzInput& in) {
  const std::string record = Counted(in);
  const bool press = in.U8() % 2;
  if (!Dru_ReadInvit && record.size() >= TDru_ReadInvit::kRecordBytes) {
    CreateGlobalWindow(Dru_ReadInvit, "Dru_ReadInvit", false);
    Dru_ReadInvit->Open(record);
  }
  if (press && Dru_ReadInvit) Dru_ReadInvit->MouseDown(platform::mbLeft, 0, Dru_ReadInvit->Left, Dru_ReadInvit->Top);
}

void Mailer(TFuzzInput& in) {
  const uint8_t friends = in.U8();
  GameSet->FriendNames.clear();
  for (uint8_t i = 0; i < friends; ++i) GameSet->FriendNames.push_back(Counted(in));
  const uint8_t cards = in.U8();
  Tqo_Role::TBag& bag = Role->Bags[3];
  for (uint8_t i = 0; i < cards; ++i) bag.Slots[i].ItemId = TDru_SendInvitation::kInvitationCard;
  bag.Length = std::max<int32_t>(bag.Length, cards);
  const std::string typed = Counted(in);
  const uint8_t action = in.U8() % 4;
  const int32_t index = in.I16();
  if (!Dru_SendInvitation) {
    CreateGlobalWindow(Dru_SendInvitation, "Dru_SendInvitation", false);
    Dru_SendInvitation->Show();
  }
  Run().MailerShown = true;
  TDru_SendInvitation& w = *Dru_SendInvitation;
  w.NameEditor->SetText(typed);
  switch (action) {
    case 0: w.SendOne(); break;
    case 1: w.MailFriends(); break;
    case 2: w.PickFriend(index); break;
    default: w.Close(); break;
  }
}

void PaintScreen(TFuzzInput& in) {
  const int32_t x = Near(in) * 3, y = Near(in) * 2;
  MenuHandler->MouseMove(0, x, y);
  MenuHandler->PaintWindows();
}

// --- the checks -------------------------------------------------------------------

// The invitations: counted names of 1..16 bytes, at most 50, nothing left.
bool ValidInvitations(const std::string& names) {
  size_t at = 0;
  int32_t count = 0;
  while (at < names.size()) {
    const size_t length = static_cast<uint8_t>(names[at]);
    if (length < 1 || length > TDru_SendInvitation::kNameBytes || at + 1 + length > names.size()) return false;
    at += 1 + length;
    ++count;
  }
  return count <= TDru_SendInvitation::kMostNames;
}

// Every request queued since the last step reads back whole as one of the
// windows' requests, from a window that sends it; the queues are emptied.
void CheckRequests() {
  for (auto* queue : {&Commute->PriorityQueue, &Commute->NormalQueue}) {
    for (const std::string& request : *queue) {
      testkit::DecodedRequest decoded;
      Check(testkit::DecodeRequest(kShapes, request, SessionCheckByte, &decoded));
      switch (decoded.shape) {
        case kAnswerShape:
          Check(Run().Proposal != nullptr);
          Check(++Run().Answers <= 1);
          Check(decoded.numbers.size() == 2 && (decoded.numbers[1] == 1 || decoded.numbers[1] == 2));
          break;
        case kBookingShape: Check(Run().CalendarMode == W::kBookingMode); break;
        case kSetGiftsShape: Check(Run().GiftKind != 0); break;
        case kChangeGiftsShape: Check(Run().GiftKind == 2); break;
        default:
          Check(Run().MailerShown);
          Check(decoded.texts.size() == 1 && ValidInvitations(decoded.texts[0]));
          break;
      }
    }
    queue->clear();
  }
}

bool Registered(const Tqo_GrBasic* window) {
  for (const Tqo_GrBasic* w : MenuHandler->Windows.Items())
    if (w == window) return true;
  return false;
}

template <typename T>
bool AnyListed() {
  for (Tqo_GrBasic* window : MenuHandler->Windows.Items())
    if (dynamic_cast<T*>(window)) return true;
  return false;
}

bool ValidCell(uint8_t column, uint8_t row) { return column < W::kColumns && row < W::kRows; }

void CheckCalendar() {
  if (!Dru_BookWedding) {
    Check(!AnyListed<W>());
    Run().CalendarMode = 0;
    return;
  }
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

void CheckProposal() {
  if (!Dru_AskMarry) Check(!AnyListed<TDru_AskMarry>());
}

void CheckGifts() {
  if (!Dru_WedGift) {
    Check(!AnyListed<TDru_WedGift>());
    Run().GiftKind = 0;
    return;
  }
  const TDru_WedGift& w = *Dru_WedGift;
  Check(Registered(&w));
  Check(w.CurrentPage >= 1 && w.CurrentPage <= TDru_WedGift::kPages);
  int32_t placed = 0;
  for (int32_t p = 1; p <= TDru_WedGift::kPages; ++p) {
    const size_t pi = static_cast<size_t>(p - 1);
    Check(w.PageCellCount[pi] >= 0 && w.PageCellCount[pi] <= TDru_WedGift::kPageCells);
    Check(w.ScrollPosition[pi] >= 0 && w.ScrollPosition[pi] <= std::max(w.ScrollMaximum[pi], 0));
    for (const TDru_WedGift::TCell& c : w.Page(p)) {
      Check(c.Selection <= TDru_WedGift::kNotOfferable);
      if (c.Selection == TDru_WedGift::kPlaced) ++placed;
    }
  }
  int32_t filled = 0;
  for (const TDru_WedGiftImage* slot : w.GiftSlots) {
    if (!slot->HoldsItem()) continue;
    ++filled;
    Check(slot->SourcePage >= 1 && slot->SourcePage <= TDru_WedGift::kPages);
  }
  Check(placed == filled);
  for (const TDru_WedImage* image : w.Grid) Check(image->CellIndex() < TDru_WedGift::kPageCells);
}

void CheckResults() {
  if (!Dru_RcvInvit) {
    Check(!AnyListed<TDru_RcvInvit>());
    return;
  }
  const TDru_RcvInvit& w = *Dru_RcvInvit;
  Check(w.Names.size() == w.Results.size());
  Check(w.RowCount == static_cast<int32_t>(w.Names.size()));
  for (const std::string& name : w.Names) Check(name.size() <= TDru_RcvInvit::kNameBytes);
  Check(w.TopRow >= 0 && w.TopRow <= std::max(w.RowCount - TDru_RcvInvit::kVisibleRows, 0));
  Check(w.VisibleRows() >= 0 && w.VisibleRows() <= TDru_RcvInvit::kVisibleRows);
  Check(w.SelectedRow < w.RowCount);
}

void CheckCard() {
  if (!Dru_ReadInvit) {
    Check(!AnyListed<TDru_ReadInvit>());
    return;
  }
  const TDru_ReadInvit& w = *Dru_ReadInvit;
  const int32_t month = std::stoi(w.MonthText), day = std::stoi(w.DayText);
  Check(month >= 1 && month <= 12 && day >= 1 && day <= 30);
  Check(!w.FirstShichen.empty() && !w.LastShichen.empty());
  Check(w.HostName.size() <= TDru_ReadInvit::kNameBytes);
}

void CheckMailer() {
  if (!Dru_SendInvitation) {
    Check(!AnyListed<TDru_SendInvitation>() && !AnyListed<TDru_InvitPop>());
    Run().MailerShown = false;
    return;
  }
  Check(Dru_SendInvitation->Pop && Registered(Dru_SendInvitation->Pop));
}

void RunInput(const uint8_t* data, size_t size) {
  static bool made = (MakeWorld(), true);
  (void)made;
  ResetWorld();
  TFuzzInput in(data, size);
  while (in.More()) {
    switch (in.U8() % 18) {
      case 0: OpenCalendar(in); break;
      case 1: PressCalendar(in); break;
      case 2: AnswerQuestion(in); break;
      case 3: CalendarButton(in); break;
      case 4: Hover(in); break;
      case 5: OpenProposal(in); break;
      case 6: ProposalButton(in); break;
      case 7: MoveClock(in); break;
      case 8: OpenGifts(in); break;
      case 9: GridToSlot(in); break;
      case 10: SlotClick(in); break;
      case 11: TabOrBar(in); break;
      case 12: GiftButtons(in); break;
      case 13: Results(in); break;
      case 14: ResultsAction(in); break;
      case 15: Card(in); break;
      case 16: Mailer(in); break;
      default: PaintScreen(in); break;
    }
    CheckRequests();
    MenuHandler->ProcessDeferred();
    CheckCalendar();
    CheckProposal();
    CheckGifts();
    CheckResults();
    CheckCard();
    CheckMailer();
  }
  Check(Role && PlayerManager && MenuHandler);
}

}  // namespace wedding_windows

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  wedding_windows::RunInput(data, size);
  return 0;
}
