// The assistant's settings loader on arbitrary ini text: every list ends
// with a selection inside it or none, every editor holds a number, and once
// saved the settings load back to the same values.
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
#include "windows/TForm3.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

void MakeWorld() {
  MakeFuzzWorld("assistant");
  platform::CreateDirectories(DataPath("mainpic"));
}

std::vector<int32_t> Values(const TForm3& f) {
  std::vector<int32_t> out;
  for (Tqo_Editor* e : {f.Edit1, f.Edit2, f.Edit3, f.Edit4, f.Edit5, f.Edit6, f.Edit7, f.Edit8, f.Edit9, f.Edit10,
                        f.Edit11}) {
    Check(e->Text == std::to_string(TForm3::EditValue(e)));
    out.push_back(TForm3::EditValue(e));
  }
  for (TN_CheckBox* b : {f.CheckBox1, f.CheckBox2, f.CheckBox3, f.CheckBox4, f.CheckBox5, f.CheckBox6, f.CheckBox7,
                         f.CheckBox8, f.CheckBox9})
    out.push_back(b->Checked ? 1 : 0);
  for (TN_ComboBox* l : {f.ComboBox1, f.ComboBox2, f.ComboBox3, f.ComboBox4, f.ComboBox5, f.ComboBox6, f.ComboBox7}) {
    Check(l->ItemIndex >= -1 && l->ItemIndex < static_cast<int32_t>(l->Items.size()));
    out.push_back(l->ItemIndex);
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool made = (MakeWorld(), true);
  (void)made;
  platform::headless().ClearMessageBoxes();
  TForm3 first;
  const std::string path = first.SettingsPath();
  Check(platform::WriteFileAtomic(path, std::string(reinterpret_cast<const char*>(data), size)));
  first.LoadSettings();
  const std::vector<int32_t> loaded = Values(first);
  first.SaveSettings();
  TForm3 second;
  second.LoadSettings();
  Check(Values(second) == loaded);
  return 0;
}
