// The assistant's settings loader on arbitrary ini text: every list ends
// with a selection inside it or none, every editor holds a number, and once
// saved the settings load back to the same values. The two assistants (the
// one that loads and saves, the one that loads what was saved) are made
// once, with the world; before each input their 27 settings controls get
// back the values they were made with, which is all that loading, saving
// and the checks read of them, so an input finds what a new assistant has.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzWorld.h"
#include "media/DataFolders.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Host.h"
#include "platform/headless/HeadlessHost.h"
#include "ui/TN_CheckBox.h"
#include "ui/TN_ComboBox.h"
#include "ui/Tqo_Editor.h"
#include "windows/assistant/TForm3.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

void MakeWorld() {
  MakeFuzzWorld("assistant");
  platform::CreateDirectories(DataPath("mainpic"));
}

std::array<Tqo_Editor*, 11> Editors(const TForm3& f) {
  return {f.Edit1, f.Edit2, f.Edit3, f.Edit4, f.Edit5, f.Edit6, f.Edit7, f.Edit8, f.Edit9, f.Edit10, f.Edit11};
}
std::array<TN_CheckBox*, 9> Boxes(const TForm3& f) {
  return {f.CheckBox1, f.CheckBox2, f.CheckBox3, f.CheckBox4, f.CheckBox5, f.CheckBox6, f.CheckBox7, f.CheckBox8,
          f.CheckBox9};
}
std::array<TN_ComboBox*, 7> Lists(const TForm3& f) {
  return {f.ComboBox1, f.ComboBox2, f.ComboBox3, f.ComboBox4, f.ComboBox5, f.ComboBox6, f.ComboBox7};
}

std::vector<int32_t> Values(const TForm3& f) {
  std::vector<int32_t> out;
  for (Tqo_Editor* e : Editors(f)) {
    Check(e->Text == std::to_string(TForm3::EditValue(e)));
    out.push_back(TForm3::EditValue(e));
  }
  for (TN_CheckBox* b : Boxes(f)) out.push_back(b->Checked ? 1 : 0);
  for (TN_ComboBox* l : Lists(f)) {
    Check(l->ItemIndex >= -1 && l->ItemIndex < static_cast<int32_t>(l->Items.size()));
    out.push_back(l->ItemIndex);
  }
  return out;
}

// An assistant made once, and the settings controls' values it was made with.
class TKeptAssistant {
 public:
  TKeptAssistant() {
    for (Tqo_Editor* e : Editors(form_)) texts_.push_back(e->Text);
    for (TN_CheckBox* b : Boxes(form_)) checked_.push_back(b->Checked);
    for (TN_ComboBox* l : Lists(form_)) items_.push_back(l->ItemIndex);
  }
  // The settings controls as a new assistant has them.
  TForm3& Fresh() {
    size_t i = 0;
    for (Tqo_Editor* e : Editors(form_)) e->SetText(texts_[i++]);
    i = 0;
    for (TN_CheckBox* b : Boxes(form_)) b->SetChecked(checked_[i++]);
    i = 0;
    for (TN_ComboBox* l : Lists(form_)) l->SetItemIndex(items_[i++]);
    return form_;
  }

 private:
  TForm3 form_;
  std::vector<std::string> texts_;
  std::vector<bool> checked_;
  std::vector<int32_t> items_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool made = (MakeWorld(), true);
  (void)made;
  static TKeptAssistant firstKept, secondKept;
  platform::headless().ClearMessageBoxes();
  TForm3& first = firstKept.Fresh();
  const std::string path = first.SettingsPath();
  Check(platform::WriteFileAtomic(path, std::string(reinterpret_cast<const char*>(data), size)));
  first.LoadSettings();
  const std::vector<int32_t> loaded = Values(first);
  first.SaveSettings();
  TForm3& second = secondKept.Fresh();
  second.LoadSettings();
  Check(Values(second) == loaded);
  return 0;
}
