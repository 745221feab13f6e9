// The master, disciple and sect rules guide with a guide file
// "dat\Simulate.dat" of any bytes, then what a player does with it:
// presses on its choices, its back and example buttons, anywhere in or
// around it, and the guide opened anew. No read goes past the file's bytes
// (AddressSanitizer); after every step the guide holds no more pages than
// the whole pages the file carries (nor more than a non-negative count
// says), shows a page inside them, its history holds none outside them,
// and a guide that closed has left the window manager with its pop-up. A
// broken rule traps.
//
// Input, from the front (every field reads 0 past the end): the file's
// length (16-bit) and that many bytes (fewer at the input's end), written
// as the guide file; the guide is opened; then steps until the end, each a
// step byte (taken modulo 5) and its fields:
//   0 a press on a choice (a byte, taken modulo 5: the choice) in its area;
//   1 the back button;
//   2 the example button;
//   3 a press at a point (two bytes, each doubled, from 2 pixels above and
//     left of the guide's corner);
//   4 the guide opened anew when it is closed (the file read again).
//
// The world is made once: the headless host with a data folder, the
// standard dialogs and the message sender's world. Before each input the
// stage lifetime's objects made after the world are ended.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzDialogWorld.h"
#include "FuzzInput.h"
#include "FuzzWorld.h"
#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/StandardDialogs.h"
#include "windows/sects/TDru_MessageForm.h"
#include "windows/sects/TDru_Simulate.h"
#include "windows/sects/TDru_SimulatePop.h"

namespace guide_file {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

void MakeWorld() {
  MakeFuzzWorld("guide_file");
  platform::CreateDirectories(DataPath("dat"));
  MakeFuzzDialogWorld(5000);
  StageMark() = StageLifetime().Mark();
}

void ResetWorld() {
  DropStandardDialogQuestions();
  StageLifetime().EndAfter(StageMark());
  ResetFuzzWindowManager();
}

// The most pages the file can give: its whole pages, no more than a
// non-negative count.
size_t MostPages(const std::string& file) {
  if (file.size() < 4) return 0;
  const auto count = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint8_t>(file[0])) |
                                          static_cast<uint32_t>(static_cast<uint8_t>(file[1])) << 8 |
                                          static_cast<uint32_t>(static_cast<uint8_t>(file[2])) << 16 |
                                          static_cast<uint32_t>(static_cast<uint8_t>(file[3])) << 24);
  const size_t whole = (file.size() - 4) / TDru_Simulate::kPageBytes;
  return count >= 0 && static_cast<size_t>(count) < whole ? static_cast<size_t>(count) : whole;
}

void Open() {
  if (Dru_Simulate) return;
  OpenGuide();
  MenuHandler->ProcessDeferred();
}

void PressAt(int32_t x, int32_t y) {
  if (!Dru_Simulate) return;
  Dru_Simulate->MouseDown(platform::mbLeft, 0, Dru_Simulate->Left + x, Dru_Simulate->Top + y);
}

void PressChoice(TFuzzInput& in) {
  const size_t choice = in.U8() % TDru_Simulate::kChoices;
  if (!Dru_Simulate || !Dru_Simulate->ChoicePresent[choice]) return;
  PressAt(TDru_Simulate::kChoiceLeft + 5, Dru_Simulate->ChoiceTops[choice] + 2);
}

void PressButton(int32_t left) {
  PressAt(left + TDru_Simulate::kButtonWidth / 2, TDru_Simulate::kButtonTop + TDru_Simulate::kButtonHeight / 2);
}

void CheckGuide(size_t most) {
  if (Dru_Simulate) {
    const TDru_Simulate& w = *Dru_Simulate;
    Check(!w.Pages.empty() && w.Pages.size() <= most);
    Check(w.CurrentPage >= 0 && static_cast<size_t>(w.CurrentPage) < w.Pages.size());
    Check(!w.History.empty() && w.History.front() == 0 && w.History.back() == w.CurrentPage);
    for (const int32_t page : w.History) Check(page >= 0 && static_cast<size_t>(page) < w.Pages.size());
    for (const TDru_Simulate::TGuidePage& page : w.Pages) {
      Check(page.Text.size() <= 255 && page.Example.size() <= 255);
      for (const std::string& choice : page.Choices) Check(choice.size() <= 255);
    }
    const TDru_Simulate::TGuidePage& shown = w.Pages[static_cast<size_t>(w.CurrentPage)];
    for (size_t i = 0; i < TDru_Simulate::kChoices; ++i) Check(w.ChoicePresent[i] == !shown.Choices[i].empty());
    return;
  }
  for (Tqo_GrBasic* window : MenuHandler->Windows.Items()) {
    Check(dynamic_cast<TDru_Simulate*>(window) == nullptr);
    Check(dynamic_cast<TDru_SimulatePop*>(window) == nullptr);
  }
}

void RunInput(const uint8_t* data, size_t size) {
  static bool made = (MakeWorld(), true);
  (void)made;
  ResetWorld();
  TFuzzInput in(data, size);
  const size_t length = in.U16();
  std::string file;
  for (size_t i = 0; i < length && in.More(); ++i) file.push_back(static_cast<char>(in.U8()));
  Check(platform::WriteFileAtomic(DataPath("dat\\Simulate.dat"), file));
  const size_t most = MostPages(file);
  Open();
  CheckGuide(most);
  while (in.More()) {
    switch (in.U8() % 5) {
      case 0: PressChoice(in); break;
      case 1: PressButton(TDru_Simulate::kBackLeft); break;
      case 2: PressButton(TDru_Simulate::kExampleLeft); break;
      case 3: {
        const int32_t x = -2 + 2 * in.U8(), y = -2 + 2 * in.U8();
        PressAt(x, y);
        break;
      }
      default: Open(); break;
    }
    MenuHandler->ProcessDeferred();
    CheckGuide(most);
  }
}

}  // namespace guide_file

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  guide_file::RunInput(data, size);
  return 0;
}
