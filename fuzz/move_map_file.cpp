// The assistant's move-map table on arbitrary files: a table is kept only
// when its count fits the file, every name stays within its field, and the
// assistant's tree built from it has one node per record whose parent
// precedes it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzWorld.h"
#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Host.h"
#include "platform/headless/HeadlessHost.h"
#include "ui/TN_TreeView.h"
#include "windows/assistant/TForm3.h"
#include "world/TPlugIn_Common.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

void MakeWorld() {
  MakeFuzzWorld("move_map");
  platform::CreateDirectories(DataPath("dat"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool made = (MakeWorld(), true);
  (void)made;
  platform::headless().ClearMessageBoxes();
  const std::string path = DataPath("dat\\PlugIn_MoveMap.dat");
  Check(platform::WriteFileAtomic(path, std::string(reinterpret_cast<const char*>(data), size)));
  TPlugIn_Common table;
  table.Load(path);
  Check(size >= 4 || table.Count() == 0);
  Check(table.Count() <= (size < 4 ? 0 : (size - 4) / kMoveMapRecordSize));
  for (size_t i = 0; i < table.Count(); ++i) Check(table.RecordAt(i)->Text().size() <= 255);

  TForm3 form;
  Check(form.TreeView1->Count() == static_cast<int32_t>(table.Count()));
  for (int32_t n = 0; n < form.TreeView1->Count(); ++n) {
    Check(form.TreeView1->Nodes[static_cast<size_t>(n)].Parent < n);
    Check(form.TreeView1->RowOf(n) == n);
  }
  return 0;
}
