// The child management window's lists (kinds 7, 8 and 9) opened over any
// stored keep and pickup lists and any resource keep blocks of the
// options, then what the player does with them: presses anywhere in the
// window (tabs, links, rows), scrolling, the confirm and clear buttons,
// the questions' and the name prompt's answers, painted frames and the own
// child leaving and coming back. No step reads past a list (AddressSanitizer);
// after every step an open list window has, on every tab, as many flags as
// ids, every flag 0 or 1, its shown entries within its ids and exactly
// its shown entries as rows; kind 7 has at most ten flags set over its
// four tabs and a count not below them, kind 8 at most eleven (its count
// starts at 0 with the stored ids already ticked) and a count of 0 or of
// its set flags; a closed window has left the window manager and the modal
// state. A broken rule traps.
//
// Input, from the front (every field reads 0 past the end), steps until
// the end, each a step byte (taken modulo 8) and its fields:
//   0 a window: the kind (7 + a byte modulo 3);
//   1 the stored lists: ten keep ids, then ten pickup ids, each a byte
//     (0 none, 1..127 an id of the candidate table, else a 16-bit id);
//   2 a keep block byte: a 16-bit place (modulo 600: below 200 the first
//     block, else the second) and its value (a byte);
//   3 a press in the window: two bytes, x and y times 2;
//   4 the scroll bar's position (a byte);
//   5 a button: a byte (even confirm, odd clear);
//   6 an answer: a byte (bit 0: the question, else the name prompt; bit 1
//     yes or OK) and, for the prompt, a byte choosing the name (even a
//     known item's, odd an unknown one);
//   7 a painted frame; a byte (1 in 8 the own child leaves, 1 in 8 it
//     comes back).
//
// The world is made once: the headless host, the standard dialogs, the
// options, an item table of the candidate ids and the children's registry
// with the own child. Before each input the window and the stored lists
// are cleared. The seeds are written by tools/scripts/make_child_lists_seeds.py.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzDialogWorld.h"
#include "FuzzInput.h"
#include "FuzzWorld.h"
#include "core/Lifetime.h"
#include "net/Tqo_Commute.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollBar.h"
#include "windows/family/TDru_ChildMenu.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/items/ItemTable.h"
#include "world/children/TDru_ChildMan.h"
#include "world/children/TDru_ChildManager.h"

namespace child_lists_fuzz {

using W = TDru_ChildMenu;

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

constexpr int32_t kOwnId = 5000;
// Candidate ids: of the four keep tabs, of kind 8's defaults, and one of
// neither.
constexpr std::array<uint16_t, 12> kCandidates = {44151, 44169, 44001, 44035, 44206, 55717,
                                                  44051, 40939, 58249, 33002, 12054, 50001};
const char* const kKnownName = "known";

TDru_ChildMan* ownChild = nullptr;

void MakeWorld() {
  MakeFuzzWorld("child_lists");
  platform::CreateDirectories(DataPath("Dat"));
  std::string items = testkit::ItemFileHeader();
  for (uint16_t id : kCandidates) items += testkit::ItemFileRecord(id, "item" + std::to_string(id));
  items += testkit::ItemFileRecord(60001, kKnownName);
  platform::WriteFileAtomic(DataPath("Dat\\Item3.dat"), items);
  LoadItemTable(0);
  BuildItemIdIndex();
  MakeFuzzDialogWorld(kOwnId);
  CreateGlobal(StageLifetime(), Dru_ChildManager, "Dru_ChildManager");
  ownChild = Dru_ChildManager->ChildAt(Dru_ChildManager->AddChild(kOwnId + 30000000));
  StageMark() = StageLifetime().Mark();
}

void ResetWorld() {
  DropStandardDialogQuestions();
  StageLifetime().EndAfter(StageMark());
  ResetFuzzWindowManager();
  Dru_ChildManager->OwnChild = ownChild;
  Dru_ChildManager->KeepList.fill(0);
  Dru_ChildManager->PickUpList.fill(0);
  GameSet->ResourceKeepFlags = {};
  Commute->NormalQueue.clear();
  Commute->PriorityQueue.clear();
}

uint16_t StoredId(TFuzzInput& in) {
  const uint8_t b = in.U8();
  if (b == 0) return 0;
  if (b < 128) return kCandidates[b % kCandidates.size()];
  return in.U16();
}

void StoreLists(TFuzzInput& in) {
  for (size_t n = 1; n <= 10; ++n) Dru_ChildManager->KeepList[n] = StoredId(in);
  for (size_t n = 1; n <= 10; ++n) Dru_ChildManager->PickUpList[n] = StoredId(in);
}

void KeepBlock(TFuzzInput& in) {
  const uint16_t at = in.U16() % 600;
  const uint8_t value = in.U8();
  auto& keep = GameSet->ResourceKeepFlags;
  if (at < keep.First.size()) keep.First[at] = value;
  else keep.Second[at - keep.First.size()] = value;
}

void Press(TFuzzInput& in) {
  const int32_t x = in.U8() * 2, y = in.U8() * 2;
  if (Dru_ChildMenu && !Dru_ChildMenu->Closed)
    Dru_ChildMenu->MouseDown(platform::mbLeft, 0, Dru_ChildMenu->Left + x, Dru_ChildMenu->Top + y);
}

void Scroll(TFuzzInput& in) {
  const uint8_t position = in.U8();
  if (Dru_ChildMenu && Dru_ChildMenu->ScrollBar) Dru_ChildMenu->ScrollBar->SetPosition(position);
}

void Button(TFuzzInput& in) {
  const bool confirm = in.U8() % 2 == 0;
  if (!Dru_ChildMenu || Dru_ChildMenu->Closed) return;
  PressFuzzButton(confirm ? Dru_ChildMenu->ConfirmButton : Dru_ChildMenu->ClearButton);
}

void Answer(TFuzzInput& in) {
  const uint8_t how = in.U8();
  const bool yes = how & 2;
  if (how & 1) {
    if (!OKCancelForm || !OKCancelForm->Visible) return;
    if (yes) OKCancelForm->Confirm();
    else OKCancelForm->Cancel();
    return;
  }
  const std::string name = in.U8() % 2 == 0 ? kKnownName : "unknown";
  FuzzAnswerTextInput(TextInputForm, yes, name);
}

void PaintFrame(TFuzzInput& in) {
  const uint8_t b = in.U8();
  if (b % 8 == 1) Dru_ChildManager->OwnChild = nullptr;
  if (b % 8 == 2) Dru_ChildManager->OwnChild = ownChild;
  PaintFuzzFrame();
}

void CheckWindow() {
  if (!Dru_ChildMenu) {
    for (Tqo_GrBasic* window : MenuHandler->Windows.Items()) {
      const W* menu = dynamic_cast<W*>(window);
      Check(menu == nullptr || menu->Closed);
    }
    return;
  }
  const W& w = *Dru_ChildMenu;
  if (w.Closed) {
    Check(MenuHandler->ModalWindow != &w);
    return;
  }
  Check(w.Kind >= W::kKeepPage && w.Kind <= W::kMaterialFilterPage);
  Check(w.CurrentTab >= 1 && w.CurrentTab <= W::kTabs);
  for (const W::TFilterTab& tab : w.Lists) {
    Check(tab.Ids.size() == tab.Flags.size());
    Check(tab.Shown <= tab.Ids.size());
    for (uint8_t f : tab.Flags) Check(f == 0 || f == 1);
  }
  Check(w.RowNames.size() == w.CurrentList().Shown);
  if (w.Kind == W::kKeepPage) {
    Check(w.CountKeepSelected() <= 10);
    Check(w.SelectedCount >= w.CountKeepSelected());
  } else if (w.Kind == W::kPickupPage) {
    Check(w.CountPickupSelected() <= 11);
    Check(w.SelectedCount == 0 || w.SelectedCount == w.CountPickupSelected());
  } else {
    for (int32_t t = 1; t <= W::kTabs; ++t) {
      const W::TFilterTab& tab = w.Lists[static_cast<size_t>(t - 1)];
      Check(tab.Shown == W::BaseIds(w.Kind, t).size());
      Check(tab.Ids.size() == tab.Shown + W::ExtraIds(t).size());
    }
  }
}

void RunInput(const uint8_t* data, size_t size) {
  static bool made = (MakeWorld(), true);
  (void)made;
  ResetWorld();
  TFuzzInput in(data, size);
  while (in.More()) {
    switch (in.U8() % 8) {
      case 0: OpenChildMenu(W::kKeepPage + in.U8() % 3); break;
      case 1: StoreLists(in); break;
      case 2: KeepBlock(in); break;
      case 3: Press(in); break;
      case 4: Scroll(in); break;
      case 5: Button(in); break;
      case 6: Answer(in); break;
      default: PaintFrame(in); break;
    }
    CheckWindow();
    EndFuzzStep();
    CheckWindow();
  }
}

}  // namespace child_lists_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  child_lists_fuzz::RunInput(data, size);
  return 0;
}
