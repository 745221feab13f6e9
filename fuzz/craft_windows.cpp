// The crafting windows driven with arbitrary values: a recipe file of any
// records (up to 16 of 55 arbitrary bytes), the recipe window opened for
// any kind and the category chooser for any tool, rows selected at any
// list position, the pages turned, the make and automatic buttons pressed
// over any bag contents, their questions answered yes or no, the work
// cursor's finish step, equipment rows chosen by any number, clock steps
// with a painted frame, and the cancel buttons. After every step the row
// count stays within 256, the page lies in 0 .. the last page, the
// described row is 255 or a list position, the detail list holds at most
// 1 + 5 + 2 + 1 lines, every [1B] request has its 13 bytes and every
// [96 C9] its 7, and a closed window has left the modal state behind. A
// broken rule traps.
//
// Input, from the front (every field reads 0 past the end), steps until
// the end, each a step byte (taken modulo 12) and its fields:
//   0 recipe file: a count byte (modulo 17) and that many 55-byte records;
//     the table is freed so the next window reads the file;
//   1 recipe window: the kind (16-bit);
//   2 category chooser: the tool (16-bit), a row byte, then OK (odd byte)
//     or cancel;
//   3 select: a list position byte;
//   4 pages: a byte (odd: down, even: up);
//   5 make; 6 automatic;
//   7 the pending question answered: a byte (odd: yes);
//   8 the work cursor's finish step;
//   9 equipment row: a byte (taken as a signed row);
//   10 a bag entry: bag byte (1..4), slot byte, item id (16-bit);
//   11 clock step: milliseconds (16-bit), then a painted frame, then the
//     recipe window's cancel when the next byte is odd.
//
// The world is made once: the headless host, the standard dialogs, the
// session, the scene with the own character, the queues and the message
// sender. Before each input the stage lifetime's objects made after the
// world are ended. The seeds are written by
// tools/scripts/make_craft_windows_seeds.py.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "FuzzDialogWorld.h"
#include "FuzzInput.h"
#include "FuzzWorld.h"
#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "net/Tqo_Commute.h"
#include "platform/Clock.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/crafting/CraftRecipeAccess.h"
#include "windows/crafting/TZil_ComChooseForm1.h"
#include "windows/crafting/TZil_ComChooseForm2.h"
#include "windows/crafting/TZil_ListBox2.h"
#include "windows/crafting/TZil_ListBox4.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/role/Tqo_Role.h"

namespace craft_windows {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

constexpr int32_t kOwnId = 5000;
constexpr size_t kRecordBytes = 55, kMaxRecords = 16;
constexpr size_t kMaxDetailLines = 9;

void MakeWorld() {
  MakeFuzzWorld("craft_windows");
  platform::SetClock(&FuzzClock());
  MakeFuzzDialogWorld(kOwnId);
  InstallCraftWindowHooks();
  StageMark() = StageLifetime().Mark();
}

void ResetWorld() {
  StageLifetime().EndAfter(StageMark());
  ResetFuzzWindowManager();
  FreeCraftRecipeTable();
  for (Tqo_Role::TBag& bag : Role->Bags) bag = {};
  Role->Spirit = 500;
  if (OKCancelForm) OKCancelForm->AnswerCallback = nullptr;
  Commute->NormalQueue.clear();
  Commute->PriorityQueue.clear();
}

void WriteRecipes(TFuzzInput& in) {
  const size_t count = in.U8() % (kMaxRecords + 1);
  std::string file;
  for (size_t i = 0; i < count * kRecordBytes; ++i) file.push_back(static_cast<char>(in.U8()));
  std::ofstream(DataPath("Dat\\Cmpnent.Dat"), std::ios::binary) << file;
  FreeCraftRecipeTable();
}

void Chooser(TFuzzInput& in) {
  const uint16_t tool = in.U16();
  const uint8_t row = in.U8();
  const bool ok = in.U8() & 1;
  OpenCategoryChooser(tool);
  if (!Zil_ComChooseForm1) return;
  Zil_ComChooseForm1->ToggleList();
  Zil_ComChooseForm1->PickRow(row);
  if (ok) Zil_ComChooseForm1->OkClick();
  else Zil_ComChooseForm1->CancelClick();
}

void Answer(TFuzzInput& in) {
  const bool yes = in.U8() & 1;
  if (!OKCancelForm || !OKCancelForm->AnswerCallback) return;
  auto answer = OKCancelForm->AnswerCallback;
  OKCancelForm->AnswerCallback = nullptr;
  answer(yes, 0);
}

void BagEntry(TFuzzInput& in) {
  const int32_t bag = in.U8() % 4 + 1;
  const int32_t slot = in.U8() % 50;
  const uint16_t item = in.U16();
  Tqo_Role::TBag& b = Role->Bags[static_cast<size_t>(bag)];
  b.Slots[static_cast<size_t>(slot)] = {item, 0, 200, 1, 0, 0};
  b.Length = std::max(b.Length, slot + 1);
}

void ClockStep(TFuzzInput& in) {
  FuzzClock().Advance(in.U16());
  PaintFuzzFrame();
  if ((in.U8() & 1) && Zil_ComChooseForm2) Zil_ComChooseForm2->CancelClick();
}

void CheckRequests() {
  for (const auto* queue : {&Commute->NormalQueue, &Commute->PriorityQueue})
    for (const std::string& r : *queue) {
      if (r.empty()) continue;
      const uint8_t code = static_cast<uint8_t>(r[0]);
      if (code == 0x1B) Check(r.size() == 13);
      if (code == 0x96 && r.size() >= 2 && static_cast<uint8_t>(r[1]) == 0xC9) Check(r.size() == 7);
    }
}

void CheckWindows() {
  Check(!MenuHandler->ModalOn || MenuHandler->ModalWindow != nullptr);
  if (Zil_ComChooseForm1) Check(Zil_ComChooseForm1->DropList->Lines.size() <= 6);
  if (!Zil_ComChooseForm2) return;
  const TZil_ComChooseForm2& w = *Zil_ComChooseForm2;
  Check(w.RowCount() <= TZil_ComChooseForm2::kMaxRows);
  Check(w.Page >= 0 && w.Page <= std::max(w.LastPage(), 0));
  Check(w.DescribedRow == TZil_ComChooseForm2::kNoDescribedRow ||
        (w.DescribedRow >= 0 && w.DescribedRow < TZil_ComChooseForm2::kMaxRows));
  Check(w.DetailList->Lines.size() <= kMaxDetailLines);
}

void RunInput(const uint8_t* data, size_t size) {
  static bool made = (MakeWorld(), true);
  (void)made;
  ResetWorld();
  TFuzzInput in(data, size);
  while (in.More()) {
    switch (in.U8() % 12) {
      case 0: WriteRecipes(in); break;
      case 1: OpenRecipeWindow(in.U16()); break;
      case 2: Chooser(in); break;
      case 3: {
        const uint8_t position = in.U8();
        if (Zil_ComChooseForm2) Zil_ComChooseForm2->SelectPosition(position);
        break;
      }
      case 4: {
        const bool down = in.U8() & 1;
        if (Zil_ComChooseForm2) down ? Zil_ComChooseForm2->PageDown() : Zil_ComChooseForm2->PageUp();
        break;
      }
      case 5:
        if (Zil_ComChooseForm2) Zil_ComChooseForm2->MakeClick();
        break;
      case 6:
        if (Zil_ComChooseForm2) Zil_ComChooseForm2->AutoClick();
        break;
      case 7: Answer(in); break;
      case 8:
        if (Cursor) Cursor->FinishTimedAction();
        break;
      case 9: {
        const int32_t row = static_cast<int8_t>(in.U8());
        if (Zil_ComChooseForm2) Zil_ComChooseForm2->EquipmentChosen(row);
        break;
      }
      case 10: BagEntry(in); break;
      default: ClockStep(in); break;
    }
    CheckRequests();
    EndFuzzStep();
    CheckWindows();
  }
}

}  // namespace craft_windows

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  craft_windows::RunInput(data, size);
  return 0;
}
