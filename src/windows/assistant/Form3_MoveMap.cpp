// The play assistant's remembered places: the tree of the move-map table
// and the travel request of a double click.
#include <cstdint>

#include "core/FileLog.h"
#include "media/DataFolders.h"
#include "requests/SmallRequests.h"
#include "ui/TN_TreeView.h"
#include "windows/assistant/TForm3.h"
#include "world/TPlugIn_Common.h"

void TForm3::LoadMoveMap() {
  moveMap_->Load(DataPath("Dat\\PlugIn_MoveMap.dat"));
  if (moveMap_->Count() > 0) FillMoveMapTree();
}

void TForm3::FillMoveMapTree() {
  TreeView1->Clear();
  int32_t heading = 0;
  for (size_t i = 0; i < moveMap_->Count(); ++i) {
    const TMoveMapRecord& record = *moveMap_->RecordAt(i);
    const auto position = static_cast<int32_t>(i);
    moveMap_->SetValue(i, position);
    if (record.Kind() != 0) {
      TreeView1->AddTopLevel(record.Text());
      heading = position;
    } else {
      // Before the first heading the node at `heading` may not exist yet:
      // the place then becomes a top-level node.
      TreeView1->AddChild(heading < TreeView1->Count() ? heading : -1, record.Text());
    }
  }
}

void TForm3::TreeView1DblClick() {
  const int32_t i = TreeView1->Selected;
  if (i < 0) return;
  const TMoveMapRecord* record = moveMap_->RecordAt(static_cast<size_t>(i));
  if (record && record->Kind() != 0) return;
  if (!MoveTimer.Expired(kMoveLockMs)) return;
  MoveTimer.Start();
  if (!record || record->Value() != i) return;
  const int32_t map = record->ValueAt(0);
  if (map < 0 || map > UINT16_MAX) {
    WriteErrorLog("move-map place " + std::to_string(i) + ": map " + std::to_string(map) + " does not fit; not sent");
    return;
  }
  TreeView1->SetEnabled(false);
  SendPlugInReport(i, map, record->ValueAt(1), record->ValueAt(2));
}

void TForm3::MoveMapUnlock() {
  if (!TreeView1->Enabled && MoveTimer.Expired(kMoveLockMs)) TreeView1->SetEnabled(true);
}
