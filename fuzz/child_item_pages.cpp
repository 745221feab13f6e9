// The item pages of the child management window (kinds 3 to 6: the
// equipment slots, the sell list, putting items into and taking them out
// of the child's bags) and the storage bag window, opened over random bags
// of the player and the child, random worn pieces and random storage
// contents, then what the player does with them: left and right presses
// anywhere in the window, drags from one point to another, the quantity
// prompt's and the questions' answers, the confirm and cancel buttons,
// painted frames with the clock moving on, and the server's answers
// (191/69-72 and 184/177-180, well formed or not).
//
// No step reads past a payload, a bag or a grid (AddressSanitizer). After
// every step:
// - every request the windows queued reads back whole as one of their
//   requests, and every item record in it (five bytes: id, extra, key)
//   names an item the giving side has held during the input: the player's
//   bags for [A4 08] and [98 AD], the child's bags or worn pieces for
//   [A4 09], [A4 0A], [A4 0B] and [A4 0F], the bag's contents for [98 AE];
//   a record list is never empty and [A4 0F]'s count is its records';
// - on kinds 4, 5 and 6 and in the storage bag window the two grids hold
//   together exactly the pieces they held when the window opened (a move
//   neither makes nor loses a piece; only the server changes the bags);
// - on kind 3 every slot grid holds at most one piece;
// - a closed window has left the window manager and the modal state.
// A broken rule traps.
//
// Input, from the front (every field reads 0 past the end), steps until
// the end, each a step byte (taken modulo 10) and its fields:
//   0 a child window: the kind (3 + a byte modulo 4);
//   1 a storage bag window: the kind (1 + a byte modulo 2), a record count
//     (a byte modulo 16), that many pieces, then a byte whose low two bits
//     are trailing bytes of a cut record;
//   2 pieces into the bags: a byte (bit 0 the child's, else the player's;
//     bits 1-3 the count) and that many pieces, each with a byte giving
//     the child's bag (modulo 4) and place (the next byte), or, when the
//     bag byte's bit 7 is set, a worn place (1 + modulo 9);
//   3 a left press and 4 a right press in the top window: x and y, bytes
//     times 2 from its top left;
//   5 a drag in the top window: from x, y to x, y (bytes times 2);
//   6 an answer: a byte (bit 0 the number prompt, else the question; bit 1
//     OK or yes) and, for the prompt, a byte: below 250 that number, else
//     a text that is not one;
//   7 a button: a byte choosing one of the windows' buttons;
//   8 a server message: a byte choosing 191/69-72 or 184/177-180 (bit 3:
//     shaped from pieces, else random bytes), then its fields;
//   9 a painted frame: a byte of 10 ms steps the clock moves on first.
// A piece is three bytes: the item (modulo the pool), the extra and the key
// (each from a small table).
//
// The world is made once: the headless host, the standard dialogs, an item
// table of the pool and the children's registry with the own child.
// Before each input the windows, the bags and the queues are cleared.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "FuzzDialogWorld.h"
#include "FuzzInput.h"
#include "FuzzWorld.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "handlers/family/ChildMessages.h"
#include "handlers/MiscFeatureMessages.h"
#include "net/Tqo_Commute.h"
#include "net/WireTables.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "testkit/RequestDecoder.h"
#include "testkit/WorldTableWriters.h"
#include "ui/TDru_Grid.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/family/TDru_ChildMenu.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/storage/TDru_SuperPiLi.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/items/ItemTable.h"
#include "world/children/TDru_ChildMan.h"
#include "world/children/TDru_ChildManager.h"
#include "world/role/Tqo_Role.h"

namespace child_item_pages_fuzz {

using W = TDru_ChildMenu;
using TPiece = std::tuple<uint16_t, uint16_t, uint8_t>;  // id, extra, key

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

constexpr int32_t kOwnId = 5000;
constexpr int32_t kOwnChildId = kOwnId + TDru_ChildManager::kChildIdOffset;

struct TPoolItem {
  uint16_t Id;
  uint8_t Kind, EquipPlace, Weight;
};
// Items of the four bag tabs, the child's carrying bags, the storage bag,
// pieces of every worn place, and the items the pages refuse or treat apart.
constexpr std::array<TPoolItem, 22> kPool = {{{60001, 1, 0, 10},  {60002, 1, 0, 60},  {60003, 1, 0, 0},
                                              {60004, 10, 0, 2},  {60005, 34, 0, 5},  {58413, 20, 0, 0},
                                              {58415, 20, 0, 0},  {58276, 20, 0, 1},  {12990, 2, 2, 3},
                                              {61001, 2, 1, 3},   {61003, 2, 3, 3},   {61004, 2, 4, 3},
                                              {61005, 2, 5, 3},   {61006, 2, 6, 3},   {61007, 2, 7, 3},
                                              {61008, 2, 8, 3},   {61009, 2, 9, 3},   {28019, 1, 0, 1},
                                              {11178, 1, 0, 1},   {40943, 20, 0, 1},  {58011, 1, 0, 1},
                                              {45992, 34, 0, 1}}};
constexpr std::array<uint16_t, 4> kExtras = {0, 1, 3, 1000};
constexpr std::array<uint8_t, 4> kKeys = {0, 1, 150, 200};

// The requests the windows send; the record lists are read by hand.
constexpr const char* kShapes =
    "[A4 08] + text; [A4 09] + text; [A4 0A] + uint16 + uint16 + uint8 + uint8;"
    "[A4 0B] + uint16 + uint16 + uint8 + uint8; [A4 0F] + uint16 + uint8 + text;"
    "[98 AD] + text; [98 AE] + text; [98 B0 01 00] + uint8";
enum { kPutShape, kTakeShape, kEquipShape, kUnequipShape, kSellShape, kStoreShape, kTakeOutShape, kCostumeShape };

// What the giving sides have held since the input began, and the pieces
// the open window's two grids held when it opened.
struct TRun {
  std::set<TPiece> PlayerHeld, ChildHeld, StorageHeld;
  const void* Window = nullptr;
  std::map<TPiece, int32_t> Opened;
};
TRun& Run() {
  static TRun run;
  return run;
}

void MakeWorld() {
  MakeFuzzWorld("child_item_pages");
  platform::SetClock(&FuzzClock());
  platform::CreateDirectories(DataPath("Dat"));
  std::string items = testkit::ItemFileHeader();
  for (const TPoolItem& i : kPool)
    items += testkit::ItemFileRecord(i.Id, "item" + std::to_string(i.Id), i.Kind, 0, i.EquipPlace, 0, i.Weight);
  platform::WriteFileAtomic(DataPath("Dat\\Item3.dat"), items);
  LoadItemTable(0);
  BuildItemIdIndex();
  MakeFuzzDialogWorld(kOwnId);
  CreateGlobal(StageLifetime(), Dru_ChildManager, "Dru_ChildManager");
  Dru_ChildManager->AddChild(kOwnChildId);
  StageMark() = StageLifetime().Mark();
}

void ResetWorld() {
  DropStandardDialogQuestions();
  if (Dru_ChildMenu) Dru_ChildMenu->Close();
  if (Dru_SuperPiLi) Dru_SuperPiLi->Close();
  StageLifetime().EndAfter(StageMark());
  ResetFuzzWindowManager();
  Dru_ChildManager->OwnChild = Dru_ChildManager->ChildAt(0);
  Dru_ChildManager->ClearBags();
  Dru_ChildManager->Equipment = {};
  Role->ClearBags();
  Role->ArmStrength = 100;
  Role->StorageBagFlag = 0;
  Commute->NormalQueue.clear();
  Commute->PriorityQueue.clear();
  Run() = TRun{};
}

TPiece ReadPiece(TFuzzInput& in) {
  const TPoolItem& item = kPool[in.U8() % kPool.size()];
  const uint16_t extra = kExtras[in.U8() % kExtras.size()];
  return {item.Id, extra, kKeys[in.U8() % kKeys.size()]};
}

std::string PieceBytes(const TPiece& p) {
  const auto [id, extra, key] = p;
  return {static_cast<char>(id & 0xFF),    static_cast<char>(id >> 8), static_cast<char>(extra & 0xFF),
          static_cast<char>(extra >> 8), static_cast<char>(key)};
}

void NoteHeld() {
  for (const Tqo_Role::TBag& bag : Role->Bags)
    for (const TBagSlot& b : bag.Slots)
      if (b.ItemId != 0) Run().PlayerHeld.insert({b.ItemId, static_cast<uint16_t>(b.Extra), b.Key});
  for (const auto& bag : Dru_ChildManager->Bags)
    for (const TChildBagEntry& e : bag)
      if (e.ItemId != 0) Run().ChildHeld.insert({e.ItemId, e.Extra, e.Key});
  for (const TChildItem& worn : Dru_ChildManager->Equipment)
    if (worn.ItemId != 0) Run().ChildHeld.insert({worn.ItemId, worn.Extra, worn.Key});
}

void FillBags(TFuzzInput& in) {
  const uint8_t how = in.U8();
  const int32_t count = (how >> 1) & 7;
  for (int32_t n = 0; n < count; ++n) {
    const TPiece p = ReadPiece(in);
    const auto [id, extra, key] = p;
    if (how & 1) {
      const uint8_t where = in.U8(), place = in.U8();
      if (where & 0x80) Dru_ChildManager->Equipment[1 + where % 9] = TChildItem{id, extra, key};
      else Dru_ChildManager->Bags[1 + where % 4][place] = TChildBagEntry{id, extra, key, 0};
    } else {
      Role->AddItem(id, static_cast<int16_t>(extra), 0, key);
    }
  }
}

void OpenStorage(TFuzzInput& in) {
  const uint8_t kind = static_cast<uint8_t>(1 + in.U8() % 2);
  const int32_t count = in.U8() % 16;
  std::string payload;
  for (int32_t n = 0; n < count; ++n) {
    const TPiece p = ReadPiece(in);
    Run().StorageHeld.insert(p);
    payload += PieceBytes(p);
  }
  payload += std::string(in.U8() % 4, '\x01');
  TDru_SuperPiLi::Create(kind)->Open(payload);
}

void MoveTo(int32_t x, int32_t y) {
  MenuHandler->MouseMove(0, x, y);
  PaintFuzzFrame();
}

Tqo_GrBasic* TopWindow() {
  if (TextInputForm && TextInputForm->Visible) return TextInputForm;
  if (OKCancelForm && OKCancelForm->Visible) return OKCancelForm;
  if (Dru_ChildMenu && !Dru_ChildMenu->Closed) return Dru_ChildMenu;
  return Dru_SuperPiLi;
}

void Press(TFuzzInput& in, uint8_t button) {
  const int32_t x = in.U8() * 2, y = in.U8() * 2;
  const Tqo_GrBasic* top = TopWindow();
  if (!top) return;
  MoveTo(top->Left + x, top->Top + y);
  MenuHandler->MouseDown(button, 0, top->Left + x, top->Top + y);
  MenuHandler->MouseUp(button, 0, top->Left + x, top->Top + y);
}

void Drag(TFuzzInput& in) {
  const int32_t x1 = in.U8() * 2, y1 = in.U8() * 2, x2 = in.U8() * 2, y2 = in.U8() * 2;
  const Tqo_GrBasic* top = TopWindow();
  if (!top) return;
  MoveTo(top->Left + x1, top->Top + y1);
  MenuHandler->MouseDown(platform::mbLeft, 0, top->Left + x1, top->Top + y1);
  MoveTo(top->Left + x2, top->Top + y2);
  MenuHandler->MouseUp(platform::mbLeft, 0, top->Left + x2, top->Top + y2);
}

void Answer(TFuzzInput& in) { AnswerFuzzDialog(in); }

void Button(TFuzzInput& in) {
  const uint8_t which = in.U8() % 8;
  if (which >= 6) {
    if (!Dru_SuperPiLi) return;
    if (which == 6) Dru_SuperPiLi->Confirm();
    else Dru_SuperPiLi->Cancel();
    return;
  }
  W* w = Dru_ChildMenu;
  if (!w || w->Closed) return;
  Tqo_Button* const buttons[] = {w->ConfirmButton,     w->SellConfirmButton, w->SellCancelButton,
                                 w->CancelTransferButton, w->ClearButton,    nullptr};
  if (which == 5) return w->ConfirmTransfer();
  PressFuzzButton(buttons[which]);
}

void Message(TFuzzInput& in) {
  const uint8_t how = in.U8();
  const uint8_t sub = static_cast<uint8_t>(how % 8 < 4 ? 69 + how % 4 : 177 + how % 4);
  std::string body;
  if (how & 8) {
    if (sub == 71 || sub == 72) {
      const int32_t id = in.U8() % 4 == 0 ? kOwnChildId + 1 : kOwnChildId;
      for (int32_t s = 0; s < 32; s += 8) body.push_back(static_cast<char>(id >> s));
      body += PieceBytes(ReadPiece(in));
      body.push_back(static_cast<char>(in.U8() % 11));
    } else {
      const int32_t count = in.U8() % 8;
      for (int32_t n = 0; n < count; ++n) body += PieceBytes(ReadPiece(in));
    }
  } else {
    body = FuzzBytes(in, in.U8() % 32);
  }
  if (sub == 177) {
    Dru_Form->UserValue1 = in.U8() % 3;
    Run().Window = nullptr;  // a new window may take the old one's place
    for (size_t at = 0; at + 5 <= body.size(); at += 5) {
      const auto byte = [&](size_t i) { return static_cast<uint8_t>(body[at + i]); };
      Run().StorageHeld.insert({static_cast<uint16_t>(byte(0) | byte(1) << 8),
                                static_cast<uint16_t>(byte(2) | byte(3) << 8), byte(4)});
    }
  }
  try {
    if (sub < 100) HandleChildMessage(std::string(1, static_cast<char>(sub)) + body);
    else OnMiscFeatures(std::string(1, static_cast<char>(sub)) + body);
  } catch (const TProtocolError&) {
  }
}

void PaintFrame(TFuzzInput& in) {
  FuzzClock().Advance(in.U8() * 10);
  PaintFuzzFrame();
}

// Reads the five-byte records of a request's list; false when the list is
// empty or cut.
bool Records(const std::string& list, std::vector<TPiece>& out) {
  if (list.empty() || list.size() % 5 != 0) return false;
  for (size_t at = 0; at < list.size(); at += 5) {
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(list[at + i]); };
    out.push_back({static_cast<uint16_t>(byte(0) | byte(1) << 8), static_cast<uint16_t>(byte(2) | byte(3) << 8), byte(4)});
  }
  return true;
}

void CheckRecords(const std::vector<TPiece>& records, const std::set<TPiece>& held) {
  for (const TPiece& p : records) Check(held.count(p) == 1);
}

void CheckRequests() {
  for (auto* queue : {&Commute->PriorityQueue, &Commute->NormalQueue}) {
    for (const std::string& request : *queue) {
      testkit::DecodedRequest d;
      Check(testkit::DecodeRequest(kShapes, request, SessionCheckByte, &d));
      std::vector<TPiece> records;
      const auto piece = [&] {
        return TPiece{static_cast<uint16_t>(d.numbers[0]), static_cast<uint16_t>(d.numbers[1]),
                      static_cast<uint8_t>(d.numbers[2])};
      };
      switch (d.shape) {
        case kPutShape:
        case kStoreShape:
          Check(Records(d.texts[0], records));
          CheckRecords(records, Run().PlayerHeld);
          break;
        case kTakeShape:
          Check(Records(d.texts[0], records));
          CheckRecords(records, Run().ChildHeld);
          break;
        case kTakeOutShape:
          Check(Records(d.texts[0], records));
          CheckRecords(records, Run().StorageHeld);
          break;
        case kSellShape:
          Check(Records(d.texts[0], records));
          Check(static_cast<size_t>(d.numbers[1]) == records.size());
          CheckRecords(records, Run().ChildHeld);
          break;
        case kEquipShape:
        case kUnequipShape: Check(Run().ChildHeld.count(piece()) == 1); break;
        default: break;
      }
    }
    queue->clear();
  }
}

void AddPieces(const TDru_Grid* grid, std::map<TPiece, int32_t>& pieces) {
  if (!grid) return;
  for (const auto& tab : grid->Tabs)
    for (const TDru_GridCell& c : tab)
      if (c.Occupied) ++pieces[{c.ItemId, c.Extra, c.Key}];
}

// The open window's two grids whose pieces only move between them; nil
// when no such window is open.
const void* PairedGrids(std::map<TPiece, int32_t>& pieces) {
  if (Dru_ChildMenu && !Dru_ChildMenu->Closed) {
    const W& w = *Dru_ChildMenu;
    if (w.Kind == W::kSellPage) AddPieces(w.BagGrid, pieces), AddPieces(w.SellGrid, pieces);
    else if (w.Kind == W::kPutPage || w.Kind == W::kTakePage)
      AddPieces(w.SourceGrid, pieces), AddPieces(w.SelectionGrid, pieces);
    else return nullptr;
    return &w;
  }
  if (!Dru_SuperPiLi) return nullptr;
  AddPieces(Dru_SuperPiLi->LeftGrid, pieces);
  AddPieces(Dru_SuperPiLi->Selection, pieces);
  return Dru_SuperPiLi;
}

void CheckWindows() {
  for (Tqo_GrBasic* window : MenuHandler->Windows.Items()) {
    const W* menu = dynamic_cast<W*>(window);
    Check(menu == nullptr || menu == Dru_ChildMenu);
  }
  if (Dru_ChildMenu && Dru_ChildMenu->Closed) Check(MenuHandler->ModalWindow != Dru_ChildMenu);
  if (Dru_ChildMenu && !Dru_ChildMenu->Closed && Dru_ChildMenu->Kind == W::kEquipmentPage)
    for (const TDru_Grid* slot : Dru_ChildMenu->SlotGrids) {
      int32_t worn = 0;
      for (const auto& tab : slot->Tabs)
        for (const TDru_GridCell& c : tab) worn += c.Occupied;
      Check(worn <= 1);
    }
  std::map<TPiece, int32_t> pieces;
  const void* window = PairedGrids(pieces);
  if (window != Run().Window) {
    // Opened (or closed) in this step: what it holds now is what it opened with.
    Run().Window = window;
    Run().Opened = pieces;
    return;
  }
  if (window) Check(pieces == Run().Opened);
}

void RunInput(const uint8_t* data, size_t size) {
  static bool made = (MakeWorld(), true);
  (void)made;
  ResetWorld();
  TFuzzInput in(data, size);
  while (in.More()) {
    switch (in.U8() % 10) {
      case 0:
        OpenChildMenu(W::kEquipmentPage + in.U8() % 4);
        Run().Window = nullptr;
        break;
      case 1:
        OpenStorage(in);
        Run().Window = nullptr;
        break;
      case 2: FillBags(in); break;
      case 3: Press(in, platform::mbLeft); break;
      case 4: Press(in, platform::mbRight); break;
      case 5: Drag(in); break;
      case 6: Answer(in); break;
      case 7: Button(in); break;
      case 8: Message(in); break;
      default: PaintFrame(in); break;
    }
    NoteHeld();
    CheckRequests();
    EndFuzzStep();
    CheckWindows();
  }
}

}  // namespace child_item_pages_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  child_item_pages_fuzz::RunInput(data, size);
  return 0;
}
