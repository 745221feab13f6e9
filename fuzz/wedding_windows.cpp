// The wedding gift window, the invitation mailer, the invitation results
// and the invitation card with arbitrary payloads and bags, then what a
// player does with them: presses and releases on the grid and the gift
// slots, tabs, the scroll bar, OK and cancel with the dialog's answers,
// the mailer's name, friends and mailing, the results list's scrolling and
// rows, and presses on the card. No window reads past a payload
// (AddressSanitizer), and after every step the gift window's pages hold at
// most 310 cells with selections 0..3, every placed cell matches one gift
// slot and every filled slot one placed cell, the scroll positions stay
// within their maxima; the results list keeps one result per name, names
// of at most 16 bytes, a first row within 0..count - 12 and at most 12
// visible rows; the card shows a month 1..12, a day 1..30, double-hours of
// the branches and a name of at most 16 bytes; a window that closed has
// left the window manager and its global. A broken rule traps.
//
// Input, from the front (every field reads 0 past the end), steps until
// the end, each a step byte (taken modulo 10) and its fields:
//   0 the gift window: the kind (odd 1, even 2), for each of the four bags
//     a count byte and that many 6-byte entries (item id, count, key, flag
//     byte), then a payload length byte and that many bytes;
//   1 a grid cell (a byte modulo 20) pressed and released on a gift slot
//     (a byte: 0..2, anything else on the cell itself);
//   2 a gift slot (modulo 3) pressed and released;
//   3 a tab (modulo 4 + 1) or, with bit 7 set, the scroll bar moved to a
//     16-bit position;
//   4 OK (even) or cancel (odd), then the dialog's answer (a byte: 0 none,
//     1 yes, 2 no);
//   5 the results: the batch flag (1 first, else failures), a payload
//     length (16-bit, taken modulo 1024) and that many bytes;
//   6 the results list: an action (modulo 5: up, down, the thumb moved to a
//     coordinate, a press at a point of two coordinates, the close box);
//   7 the card: a payload length byte and that many bytes, then a press on
//     it (a byte, odd);
//   8 the mailer: its friends (a count byte, names byte-counted), the cards
//     of the third bag (a byte), the name typed (byte-counted), then an
//     action (modulo 4: OK, mailing, the friend of a 16-bit index, cancel);
//   9 a frame painted with the mouse at a point of two coordinates.
//
// The world is made once: the headless host, the standard dialogs, the
// scene with the own character, the options, the connection's queues, the
// message sender and an item table whose kinds fill every gift page.
// Before each input the stage lifetime's objects made after the world are
// ended and the queues emptied.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzDialogWorld.h"
#include "FuzzInput.h"
#include "FuzzWorld.h"
#include "core/Lifetime.h"
#include "core/ProgramRandom.h"
#include "media/DataFolders.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "session/TNoteLog.h"
#include "testkit/WorldTableWriters.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollBar.h"
#include "ui/Tqo_ScrollButton.h"
#include "windows/StandardDialogs.h"
#include "windows/TDru_RcvInvit.h"
#include "windows/TDru_ReadInvit.h"
#include "windows/TDru_SendInvitation.h"
#include "windows/TDru_WedGift.h"
#include "windows/Tqo_OKCancelForm.h"
#include "world/ItemTable.h"
#include "world/Tqo_PlayerManager.h"
#include "world/Tqo_Role.h"

namespace wedding_windows {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

constexpr int32_t kOwnId = 5000;
// Items of every gift page and of the refusals: kinds 1, 12, 20 and 34,
// the card 40386, a festival item, a glow piece and a barred id.
constexpr struct {
  uint16_t id;
  uint8_t kind;
} kItems[] = {{11001, 1}, {15001, 12}, {20001, 20}, {58264, 34}, {40386, 20}, {47040, 20}, {12020, 5}, {13017, 12}};

uint64_t& StageMark() {
  static uint64_t mark = 0;
  return mark;
}

void MakeWorld() {
  MakeFuzzWorld("wedding_windows");
  SetProgramRandomHook([](int32_t) { return 0; });
  std::string file = testkit::ItemFileHeader();
  for (const auto& item : kItems) file += testkit::ItemFileRecord(item.id, "item", item.kind);
  platform::CreateDirectories(DataPath("Dat"));
  platform::WriteFileAtomic(DataPath("Dat\\Item3.dat"), file);
  LoadItemTable(0);
  BuildItemIdIndex();
  MakeFuzzDialogWorld(kOwnId);
  SetPlayerName(*PlayerManager->PlayerAt(PlayerManager->AddPlayer(kOwnId)), "own");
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
  Role->ClearBags();
  GameSet->FriendNames.clear();
  NoteLog->Clear();
  Commute->NormalQueue.clear();
  Commute->PriorityQueue.clear();
}

std::string Bytes(TFuzzInput& in, size_t count) {
  std::string out;
  for (size_t i = 0; i < count && in.More(); ++i) out.push_back(static_cast<char>(in.U8()));
  return out;
}

std::string Counted(TFuzzInput& in) { return Bytes(in, in.U8()); }

// A coordinate held to a band around the screen, so sums with window
// corners stay in range.
int32_t Near(TFuzzInput& in) { return std::clamp(in.Coord(), -1000, 2000); }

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

void Answer(uint8_t answer) {
  if (!OKCancelForm || answer == 0) return;
  if (answer == 1) OKCancelForm->Confirm();
  else OKCancelForm->Cancel();
}

void GiftButtons(TFuzzInput& in) {
  const uint8_t button = in.U8(), answer = in.U8() % 3;
  if (!Dru_WedGift) return;
  if (button % 2 == 0) Dru_WedGift->ConfirmButton();
  else Dru_WedGift->CancelButton();
  Answer(answer);
}

void Results(TFuzzInput& in) {
  const uint8_t flag = in.U8();
  const std::string payload = Bytes(in, in.U16() % 1024);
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
  TDru_SendInvitation& w = *Dru_SendInvitation;
  w.NameEditor->SetText(typed);
  switch (action) {
    case 0: w.SendOne(); break;
    case 1: w.MailFriends(); break;
    case 2: w.PickFriend(index); break;
    default: w.Close(); break;
  }
}

void Paint(TFuzzInput& in) {
  const int32_t x = Near(in) * 3, y = Near(in) * 2;
  MenuHandler->MouseMove(0, x, y);
  MenuHandler->PaintWindows();
}

bool Registered(const Tqo_GrBasic* window) {
  for (const Tqo_GrBasic* w : MenuHandler->Windows.Items())
    if (w == window) return true;
  return false;
}

void CheckGifts() {
  if (!Dru_WedGift) {
    for (Tqo_GrBasic* window : MenuHandler->Windows.Items()) Check(dynamic_cast<TDru_WedGift*>(window) == nullptr);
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
    for (Tqo_GrBasic* window : MenuHandler->Windows.Items()) Check(dynamic_cast<TDru_RcvInvit*>(window) == nullptr);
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
    for (Tqo_GrBasic* window : MenuHandler->Windows.Items()) Check(dynamic_cast<TDru_ReadInvit*>(window) == nullptr);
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
    for (Tqo_GrBasic* window : MenuHandler->Windows.Items()) {
      Check(dynamic_cast<TDru_SendInvitation*>(window) == nullptr);
      Check(dynamic_cast<TDru_InvitPop*>(window) == nullptr);
    }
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
    switch (in.U8() % 10) {
      case 0: OpenGifts(in); break;
      case 1: GridToSlot(in); break;
      case 2: SlotClick(in); break;
      case 3: TabOrBar(in); break;
      case 4: GiftButtons(in); break;
      case 5: Results(in); break;
      case 6: ResultsAction(in); break;
      case 7: Card(in); break;
      case 8: Mailer(in); break;
      default: Paint(in); break;
    }
    MenuHandler->ProcessDeferred();
    Commute->NormalQueue.clear();
    Commute->PriorityQueue.clear();
    CheckGifts();
    CheckResults();
    CheckCard();
    CheckMailer();
  }
}

}  // namespace wedding_windows

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  wedding_windows::RunInput(data, size);
  return 0;
}
